// The substitute dialog: construction, the add-in list, the parameters with their
// description, help and closing.

#include "appendimpl.h"

#include "bottomwindow.h"
#include "catalogio.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "mainwindow.h"
#include "projectparameters.h"
#include "prompt.h"
#include "propertystringlistvalue.h"

#include <QCloseEvent>
#include <QTextEdit>

namespace {

// Null while there is no main window or bottom window, so the pointer has to be tested before each
// use.
QTextEdit *correctionsTab()
{
    MainWindow *window = MainWindow::instance;
    return window && window->bottomWindow ? window->bottomWindow->correctionTab : nullptr;
}

QString noAddInsMessage()
{
    return QStringLiteral("Files to add section:\nPush button \"Browse\" to browse catalogs for add "
                          "action");
}

} // namespace

AppendImpl::AppendImpl(QWidget *owner, ProjectParameters *projectParameters, int taskMode)
    : TaskDialog(owner, projectParameters, taskMode, listTaskName(ListTask::SubstituteCatalogs),
                 &MainWindow::substituteCatalogPos, &MainWindow::substituteCatalogSize),
      taskMode(taskMode)
{
    setupUi(this);
    // Needs the widgets that setupUi creates, and has to exist before showParameters, which clears
    // and fills it. The panel still holds the form's captions at this point, and the list keeps
    // them for later.
    addInList = std::make_unique<AddInList>(
        this, listWidget, addInFiles, lastDirectory,
        CatalogChoice::InfoPanel{labelNameAdd, labelRecordAdd, labelDateAddStart,
                                 labelDateAddFinish},
        countNotesOfRun());
    setUpFrame(textLabel, nullptr, buttonOk, toolButtonProject);
    // In the wizard there is no open catalog to describe; showParameters fills this panel in the
    // Tool mode only.
    if (taskMode == TaskMode::Wizard)
        groupBoxCatalogIns->hide();
    // No form field is bound to this value, so it is added by hand. showParameters and
    // storeParameters carry it to and from the list.
    values << projectParameters->substituteAddInList;
    showParameters();

    correctionPane = correctionsTab();
    // One line end: a run's lines follow the header directly.
    if (taskMode == TaskMode::Tool)
        writeProtocol(taskBeginMarker() + taskName() + QStringLiteral(" ***\n"));
    connectSlots();
    // Last: the folder of a stored add-in does not count.
    if (const MainWindow *window = MainWindow::instance)
        lastDirectory = window->openUserFileDirectory;
    watchParameters();
}

AppendImpl::~AppendImpl()
{
    // The project owns the value.
    values.clear();
}

void AppendImpl::connectSlots()
{
    connect(buttonOk, &QPushButton::clicked, this, &AppendImpl::accept);
    // Cancel takes the way through closeEvent, which restores the values and writes the canceled
    // lines; the frame's reject does nothing.
    connect(buttonCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(buttonHelp, &QPushButton::clicked, this, &AppendImpl::helpButton);
    connect(pushButtonStart, &QPushButton::clicked, this, &AppendImpl::start);
    connect(toolButtonIns, &QToolButton::clicked, this, &AppendImpl::ins);
    connect(toolButtonDel, &QToolButton::clicked, this, &AppendImpl::del);
    connect(toolButtonBrowse, &QToolButton::clicked, this, &AppendImpl::browse);
    connect(toolButtonDown, &QToolButton::clicked, this, &AppendImpl::down);
    connect(toolButtonUp, &QToolButton::clicked, this, &AppendImpl::up);
    connect(toolButtonReset, &QToolButton::clicked, this, &TaskDialog::reset);
    connect(toolButtonProject, &QToolButton::clicked, this, &TaskDialog::project);
    // The frame's slot is not virtual, so the connection has to name this class's version for the
    // panel captions to be put back.
    connect(toolButtonDefault, &QToolButton::clicked, this, &AppendImpl::defaults);
    connect(listWidget, &QListWidget::itemClicked, this, &AppendImpl::RowClicked);
}

// Does not change addInFiles itself: the caller has to assign the returned list, or the rows and
// the paths no longer match.
QStringList AppendImpl::setAddInFiles(const QStringList &files)
{
    return addInList->setFiles(files);
}

void AppendImpl::showParameters()
{
    if (taskMode == TaskMode::Tool) {
        CatalogChoice::InfoPanel{labelNameIn, labelRecordIn, labelDateInStart, labelDateInFinish}
            .showOpenCatalog();
    }
    // Empties addInFiles too, which the list holds by reference, so a project without stored
    // add-ins leaves no old rows or paths.
    addInList->clear();
    const QStringList stored = projectParameters->substituteAddInList->items;
    // Only the admitted catalogs come back, so the list can be shorter than the stored one. If
    // none is admitted, the paths become empty like the widget cleared above.
    if (!stored.isEmpty())
        addInFiles = setAddInFiles(stored);
}

void AppendImpl::storeParameters()
{
    projectParameters->substituteAddInList->setList(addInFiles);
}

// Builds the text anew on each call, so a repeated run does not pile up descriptions. Add-ins are
// numbered from 1 in list order, which is the order in which a run brings them in.
void AppendImpl::describeParameters()
{
    description.clear();
    const CatalogIO io;
    QString list = QStringLiteral("List of add-in catalogs:\n");
    for (int i = 0; i < addInFiles.size(); ++i)
        list += QStringLiteral("%1: %2").arg(QString::number(i + 1), io.catalogSummary(addInFiles.at(i)));
    description = catalogSummaryLine() + list;
}

// True means stop, after the message has been shown. checkParameters and runTask both ask this
// before they build a description.
bool AppendImpl::refuseEmptyList() const
{
    if (!addInFiles.isEmpty())
        return false;
    showCriticalError(noAddInsMessage(), QString());
    return true;
}

bool AppendImpl::checkParameters()
{
    if (refuseEmptyList())
        return false;
    // Has to come before the question, which quotes the description.
    describeParameters();
    if (taskMode == TaskMode::ProjectRun)
        return true;
    return askToExecute();
}

void AppendImpl::storeToProject()
{
    // The frame writes the header before this function runs; afterwards it makes the values
    // initial and writes the description. The list therefore has to be in the project value by the
    // time the function returns, and the end line below closes the block.
    storeDescribed([this] {
        describeParameters();
        storeParameters();
    });
    writeProtocol(endLine(QStringLiteral("\n\n")));
}

QString AppendImpl::endLine(const QString &lineEnds) const
{
    // The marker ends in ": " already; the task's end line has a second one.
    return taskEndMarker() + QStringLiteral(": ") + taskName() + QStringLiteral(" ***") + lineEnds;
}

void AppendImpl::ins() { addInList->insert(); }
void AppendImpl::del() { addInList->remove(); }
void AppendImpl::browse() { addInList->browse(); }
void AppendImpl::down() { addInList->moveDown(); }
void AppendImpl::up() { addInList->moveUp(); }
void AppendImpl::RowClicked(QListWidgetItem *) { addInList->showCurrent(); }

void AppendImpl::defaults()
{
    // Goes first, because reloading the default list may show an add-in in the panel; the captions
    // then replace it.
    TaskDialog::defaults();
    labelNameAdd->setText(QStringLiteral("Catalog:"));
    labelRecordAdd->setText(QStringLiteral("Records:"));
    labelDateAddStart->setText(QStringLiteral("Start Date:"));
    labelDateAddFinish->setText(QStringLiteral("Finish Date:"));
}

void AppendImpl::helpButton()
{
    showHelp(helpSubstitutePage());
}

void AppendImpl::closeEvent(QCloseEvent *event)
{
    // Before the first run nothing was stored into the project.
    if (!notRun) {
        for (PropertyValue *value : qAsConst(values))
            value->restoreInitial();
    }
    writeProtocol(taskCanceledMarker() + QLatin1Char('\n'));
    // When an add-in fails, substituteAll returns before writing its text, so closing the dialog
    // next is what brings that text into the pane. Before the first run the text is empty and only
    // a line end is written.
    writeCorrections(substituteText + QLatin1Char('\n'));
    writeCorrections(taskCanceledMarker() + QLatin1Char('\n'));
    if (correctionPane)
        correctionPane->ensureCursorVisible();
    keepGeometry();
    if (MainWindow *window = MainWindow::instance)
        window->restoreStatus();
    event->accept();
}

// Inserts at the pane's text cursor rather than at its end, and drops the text when there is no
// pane.
void AppendImpl::writeCorrections(const QString &text)
{
    if (correctionPane)
        correctionPane->insertPlainText(text);
}
