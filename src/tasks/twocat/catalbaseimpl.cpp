// The merge and compare dialog: construction, destruction, help, closing, the add-in list
// of the merge and the reference catalog of the comparison.

#include "catalbaseimpl.h"

#include "bottomwindow.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "filenames.h"
#include "linedocproperty.h"
#include "mainwindow.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertyintspinvalue.h"
#include "propertyintvalue.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "propertytransformfunction.h"
#include "settingsparameters.h"

#include <QCloseEvent>
#include <QTextEdit>

namespace {

// An empty string when there is no main window. The constructor keeps the answer in lastDirectory,
// the directory that BrowseSecondCatalogName passes to the catalog chooser.
QString mainWindowDirectory()
{
    return MainWindow::instance ? MainWindow::instance->openUserFileDirectory : QString();
}

// A quarter of the corrections page size: the pairs listed line by line.
int stopLimitSetting()
{
    const MainWindow *window = MainWindow::instance;
    // With no main window, no settings or no page-size value the limit is 0, the same as for a
    // page size that cannot be read.
    if (!window || !window->appSettings || !window->appSettings->correctionPageSize)
        return 0;
    // Integer division drops the remainder: a page size of 50 gives 12, while sizes 0 to 3 and
    // text that is no whole number give 0.
    return window->appSettings->correctionPageSize->value.toInt(nullptr, 10) / 4;
}

// Null without a main window or a bottom window. The constructor asks once and keeps the pointer;
// writeCorrections and closeEvent test it before use.
QTextEdit *correctionsTab()
{
    MainWindow *window = MainWindow::instance;
    return window && window->bottomWindow ? window->bottomWindow->correctionTab : nullptr;
}

} // namespace

// Static and given the mode as an argument, because the constructor calls it while the base class
// is being built, before the member of the same name has a value.
QString CatalBaseImpl::taskNameOf(int mode)
{
    return mode == Merge ? listTaskName(ListTask::MergeCatalogs) : taskNameCompare();
}

CatalBaseImpl::CatalBaseImpl(QWidget *owner, ProjectParameters *projectParameters, int mode,
                             int taskMode)
    : TaskDialog(owner, projectParameters, taskMode, taskNameOf(mode),
                 &MainWindow::twoCatalogActionPos, &MainWindow::twoCatalogActionSize),
      mode(mode), taskMode(taskMode)
{
    setupUi(this);
    // The list is given the list widget and the info labels, so it can be made only after setupUi
    // has created them. Every add-in button slot goes through it.
    addInList = std::make_unique<AddInList>(
        this, listWidget, addInFiles, lastDirectory,
        CatalogChoice::InfoPanel{labelNameAdd, labelRecordAdd, labelDateAddStart,
                                 labelDateAddFinish},
        countNotesOfRun());
    if (mode == Merge) {
        groupBoxCatalogAdd->setTitle(tr("Add-in catalog:"));
        compareMode = PairIdentification::Merge;
        // The merge keeps the form's first page and the comparison drops it, so for either task
        // the page that stays is at index 0, which setCurrentIndex(0) selects below.
        tabWidget->removeTab(1);
    } else {
        tabWidget->removeTab(0);
    }
    lastDirectory = mainWindowDirectory();
    stopLimit = stopLimitSetting();

    setUpFrame(textLabel, progressBar, buttonOk, toolButtonProject);
    if (taskMode == TaskMode::Wizard) {
        groupBoxCatalogIns->hide();
        groupBoxCatalogInsC->hide();
    }

    ProjectParameters &project = *projectParameters;
    comboBoxDeltaFunction->clear();
    // The items come from the project value itself. storeParameters writes the combo's index back
    // as text, so the combo must keep the order of these items.
    comboBoxDeltaFunction->addItems(project.twoCatalogDeltaMagnitudeFunction->items);
    priorityCombos = {comboBoxDeltaM1, comboBoxDeltaM2, comboBoxDeltaM3, comboBoxDeltaM4};
    for (QComboBox *combo : qAsConst(priorityCombos))
        combo->clear();
    // Empty parts are kept so that a combo index stays the position of the name in the list:
    // "A@@B" gives three items with B at index 2. magnitudeName() splits in the same way and
    // relies on it.
    for (const QString &name : magnitudeNames().split(QLatin1Char('@'), Qt::KeepEmptyParts)) {
        for (QComboBox *combo : qAsConst(priorityCombos))
            combo->addItem(name);
    }

    // Entry k belongs to row k of functionRows(): showing and storing walk the two lists by the
    // same index, so they must be changed together.
    functionValues = {project.twoCatalogMagnitudeFunction1, project.twoCatalogMagnitudeFunction2,
                      project.twoCatalogMagnitudeFunction3, project.twoCatalogMagnitudeFunction4};
    // The values gathered from here on are those that closeEvent sets back to their initial state
    // when the dialog is closed after a run.
    values << project.twoCatalogDeltaMagnitudeFunction << project.compareMode;
    for (PropertyTransformFunction *function : functionValues)
        values << function;
    values << project.twoCatalogDeltaTime << project.twoCatalogDeltaDepth
           << project.twoCatalogDeltaLatitude << project.twoCatalogDeltaLongitude
           << project.twoCatalogDeltaMagnitude;
    if (mode == Merge) {
        values << project.twoCatalogAssignMagnitudes << project.twoCatalogSelectedMagnitude
               << project.twoCatalogRemovedMagnitude << project.mergeAddInList
               << project.compareReference;
    }

    correctionPane = correctionsTab();
    if (taskMode == TaskMode::Tool)
        writeTaskHeader();
    connectSlots();
    // The order matters: createParameters reads functionValues and makes coefficientValues, which
    // showParameters then fills. The combos must have their items by now, as showParameters
    // selects among them by index.
    createParameters();
    showParameters();
    for (QComboBox *combo : qAsConst(priorityCombos))
        combo->adjustSize();

    textLabel->clear();
    progressBar->setValue(0);
    tabWidget->setCurrentIndex(0);
    watchParameters();
}

// The combos and project values are only dropped from their lists, as this dialog does not own
// them. The bindings and the coefficient values are its own and are deleted.
CatalBaseImpl::~CatalBaseImpl()
{
    criterion.reset();
    addInFiles.clear();
    priorityCombos.clear();
    values.clear();
    // The bindings go before the values they are bound to.
    qDeleteAll(editBindings);
    // qDeleteAll frees the objects but leaves their pointers in the list, so the list is emptied
    // straight after.
    editBindings.clear();
    qDeleteAll(coefficientValues);
    coefficientValues.clear();
}

// OK goes to accept(), the start button to a run, and Cancel to close(), so that canceling passes
// through closeEvent and its restoring of the project values.
void CatalBaseImpl::connectSlots()
{
    connect(buttonOk, &QPushButton::clicked, this, &CatalBaseImpl::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(buttonHelp, &QPushButton::clicked, this, &CatalBaseImpl::btHelp);
    connect(pushButtonStart, &QPushButton::clicked, this, &CatalBaseImpl::start);
    connect(toolButtonFileName, &QToolButton::clicked, this,
            &CatalBaseImpl::BrowseSecondCatalogName);
    connect(toolButtonIns, &QToolButton::clicked, this, &CatalBaseImpl::ins);
    connect(toolButtonDel, &QToolButton::clicked, this, &CatalBaseImpl::del);
    connect(toolButtonBrowse, &QToolButton::clicked, this, &CatalBaseImpl::browse);
    connect(toolButtonDown, &QToolButton::clicked, this, &CatalBaseImpl::down);
    connect(toolButtonUp, &QToolButton::clicked, this, &CatalBaseImpl::up);
    connect(toolButtonReset, &QToolButton::clicked, this, &TaskDialog::reset);
    connect(toolButtonProject, &QToolButton::clicked, this, &TaskDialog::project);
    connect(toolButtonDefault, &QToolButton::clicked, this, &TaskDialog::defaults);
    // The frame has connected the progress bar to ProgressBarChanged.
    connect(listWidget, &QListWidget::itemClicked, this, &CatalBaseImpl::RowClicked);
}

void CatalBaseImpl::btHelp()
{
    showHelp(mode == Merge ? helpMergePage() : helpComparePage());
}

// Reached by Cancel and by a Yes to the empty-result question of accept(). It leaves the canceled
// marker in the protocol and in the corrections pane.
void CatalBaseImpl::closeEvent(QCloseEvent *event)
{
    // Before the first run nothing was stored into the project.
    if (!notRun) {
        for (PropertyValue *value : qAsConst(values))
            value->restoreInitial();
    }
    keepGeometry();
    writeProtocol(taskCanceledMarker() + QStringLiteral("\n\n"));
    // This is the text of the last identification only. A merge clears it before each add-in, so
    // after three add-ins it holds the pairs of the third.
    writeCorrections(duplicatesText + QLatin1Char('\n'));
    writeCorrections(taskCanceledMarker() + QStringLiteral("\n\n"));
    if (correctionPane)
        correctionPane->ensureCursorVisible();
    if (MainWindow *window = MainWindow::instance)
        window->restoreStatus();
    event->accept();
}

void CatalBaseImpl::writeCorrections(const QString &text)
{
    // The text goes in at the pane's text cursor; without a pane it is dropped.
    if (correctionPane)
        correctionPane->insertPlainText(text);
}

void CatalBaseImpl::showCatalogInfo(const QString &path, QLabel *name, QLabel *records,
                                    QLabel *first, QLabel *last)
{
    CatalogChoice::InfoPanel{name, records, first, last}.show(path);
}

QStringList CatalBaseImpl::setAddInFiles(QStringList &files)
{
    // The argument is overwritten with the files the list kept, so the caller's variable and the
    // returned list agree.
    files = addInList->setFiles(files);
    return files;
}

void CatalBaseImpl::ins() { addInList->insert(); }
void CatalBaseImpl::del() { addInList->remove(); }
void CatalBaseImpl::browse() { addInList->browse(); }
void CatalBaseImpl::down() { addInList->moveDown(); }
void CatalBaseImpl::up() { addInList->moveUp(); }
void CatalBaseImpl::RowClicked(QListWidgetItem *) { addInList->showCurrent(); }

void CatalBaseImpl::BrowseSecondCatalogName()
{
    const QString path = CatalogChoice::chooseCatalog(
        this, QStringLiteral("Open Reference Catalog"), lastDirectory);
    // An empty path leaves the former reference and its label as they are.
    if (path.isEmpty())
        return;
    secondCatalogPath = path;
    // Path and label must change together, since describeParameters looks at the label to learn
    // whether a reference was chosen.
    showReference();
    parametersChanged();
}

void CatalBaseImpl::showReference()
{
    showSecondLabel();
    showCatalogInfo(secondCatalogPath, labelNameAddC, labelRecordAddC, labelDateAddStartC,
                    labelDateAddFinishC);
}

void CatalBaseImpl::showSecondLabel()
{
    // The reference's name in black, or the prompt to choose one in bold dark blue.
    const bool chosen = !secondCatalogPath.isEmpty();
    QFont labelFont = font();
    labelFont.setWeight(chosen ? QFont::Normal : QFont::Bold);
    labelSecond->setFont(labelFont);
    QPalette palette = labelSecond->palette();
    palette.setBrush(QPalette::WindowText, chosen ? QColor(Qt::black) : QColor(0, 0, 127));
    labelSecond->setPalette(palette);
    // The quotation marks round the name also keep it from ever equalling the prompt, whatever the
    // file is called.
    labelSecond->setText(chosen ? QStringLiteral("\"%1\"").arg(strippedName(secondCatalogPath))
                                : browseCatalogPrompt());
}
