/*
 * Carries what the task dialogs share: binding input fields to project values, guarding the OK
 * button, writing the task protocol and closing. Fields registered through bindField are copied
 * into their values by storeBoundFields, while reset, project and defaults change the values first
 * and then refresh the fields. A derived dialog calls setUpFrame once its widgets exist; OK then
 * stays disabled until a run enables it, and a change to a watched field disables it again.
 * Finishing through finishAccept makes the current values the new initial ones, whereas closing
 * the window returns to the old ones. The mode decides whether the dialog has an owner table, asks
 * questions or writes to the messages pane's tab.
 */
#include "taskdialog.h"

#include "bottomwindow.h"
#include "catalogio.h"
#include "cattable.h"
#include "dictionary.h"
#include "helpopener.h"
#include "linedocproperty.h"
#include "mainwindow.h"
#include "messagetab.h"
#include "prompt.h"
#include "propertyvalue.h"
#include "storedgeometry.h"
#include "widgetfit.h"
#include "workfolder.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Null while there is no main window, so callers test the result before using it.
BottomWindow *bottomWindow()
{
    MainWindow *window = MainWindow::instance;
    return window ? window->bottomWindow : nullptr;
}

} // namespace

// The dialog gets no Qt parent, so the owner widget does not delete it; whoever creates it has to,
// as CatTable::openSampleTool does before opening another. The owner widget lends its font in
// every mode, but owner stays null in the wizard and whenever the widget is not a CatTable.
TaskDialog::TaskDialog(QWidget *ownerWidget, ProjectParameters *projectParameters, int mode,
                       const QString &taskName, PositionMember position, SizeMember size)
    : QDialog(nullptr), projectParameters(projectParameters), mode(mode), name(taskName),
      positionMember(position), sizeMember(size)
{
    if (ownerWidget)
        setFont(ownerWidget->font());
    setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
    setModal(true);
    if (mode != TaskMode::Wizard)
        owner = qobject_cast<CatTable *>(ownerWidget);
    if (BottomWindow *panel = bottomWindow())
        messages = panel->messageTab;
}

TaskDialog::~TaskDialog()
{
    // The bindings were created in bindField and belong to the dialog; the property values are
    // only listed here, so their list is cleared without deleting them.
    qDeleteAll(editBindings);
    editBindings.clear();
    values.clear();
}

void TaskDialog::setUpFrame(QLabel *label, QProgressBar *progressBar, QPushButton *okButton,
                            QToolButton *projectButton)
{
    // The form's own title is not kept.
    setWindowTitle(name);
    commentLabel = label;
    commentLabel->clear();
    if (mode == TaskMode::Wizard)
        commentLabel->hide();
    if (progressBar) {
        connect(progressBar, &QProgressBar::valueChanged, this, &TaskDialog::ProgressBarChanged);
        progressBar->setValue(0);
    }
    // Enabled by the first run that completes.
    acceptButton = okButton;
    okButton->setEnabled(false);
    if (mode == TaskMode::Tool) {
        projectButton->hide();
        showMessagesTab();
    }
}

// Finds the child widgets present at the time of the call, so it has to run after the form is
// built; a field added later would not disable OK.
void TaskDialog::watchParameters()
{
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        // The editors inside spin boxes and combo boxes change with their owners.
        QWidget *holder = edit->parentWidget();
        if (!qobject_cast<QAbstractSpinBox *>(holder) && !qobject_cast<QComboBox *>(holder))
            connect(edit, &QLineEdit::textChanged, this, &TaskDialog::parametersChanged);
    }
    for (QSpinBox *spin : findChildren<QSpinBox *>())
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &TaskDialog::parametersChanged);
    for (QDateTimeEdit *edit : findChildren<QDateTimeEdit *>())
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, &TaskDialog::parametersChanged);
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, &TaskDialog::parametersChanged);
    }
    for (QComboBox *combo : findChildren<QComboBox *>())
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &TaskDialog::parametersChanged);
    // A list widget has no single signal for edits of its content, so its model is watched for
    // added, removed, moved and rewritten rows.
    for (QListWidget *list : findChildren<QListWidget *>()) {
        const QAbstractItemModel *model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &TaskDialog::parametersChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TaskDialog::parametersChanged);
        connect(model, &QAbstractItemModel::rowsMoved, this, &TaskDialog::parametersChanged);
        connect(model, &QAbstractItemModel::dataChanged, this, &TaskDialog::parametersChanged);
    }
}

// A result on screen no longer matches changed parameters, so it cannot be accepted. Changes made
// by code count as well: a run that fills watched fields itself must do so before it enables the
// button. The button is null until setUpFrame has stored it.
void TaskDialog::parametersChanged()
{
    if (acceptButton)
        acceptButton->setEnabled(false);
}

// Binding also enters the value in the list that reset, project, defaults and the saving of
// initial values go through; a value stored by other means is not covered by them.
void TaskDialog::bindField(QWidget *field, PropertyValue *value)
{
    values.append(value);
    editBindings.append(new LineDocProperty(field, value));
}

void TaskDialog::showParameters()
{
    for (LineDocProperty *binding : qAsConst(editBindings))
        binding->refresh();
}

void TaskDialog::storeBoundFields()
{
    for (LineDocProperty *binding : qAsConst(editBindings)) {
        // Line edit text is stored exactly as typed, without validation here. A spin box gives its
        // number in plain digits, so 1500 becomes "1500" whatever prefix, suffix or grouping the
        // box displays. A binding with neither widget is skipped.
        if (binding->lineEdit)
            binding->value->setValue(binding->lineEdit->text());
        else if (binding->spinBox)
            binding->value->setValue(QString::number(binding->spinBox->value()));
    }
}

// QDialog calls this on Escape; the empty body keeps the dialog open, so that cancelling goes
// through closeEvent, which restores the values and writes the protocol.
void TaskDialog::reject() { }

void TaskDialog::restoreInitialValues()
{
    for (PropertyValue *value : qAsConst(values))
        value->restoreInitial();
}

void TaskDialog::reset()
{
    restoreInitialValues();
    showParameters();
}

void TaskDialog::project()
{
    for (PropertyValue *value : qAsConst(values))
        value->restoreSaved();
    showParameters();
}

void TaskDialog::defaults()
{
    for (PropertyValue *value : qAsConst(values))
        value->restoreDefault();
    showParameters();
}

void TaskDialog::ProgressBarChanged(int value)
{
    // Values 0 and 1 leave the label alone, so resetting the bar after "Record: 500" does not
    // replace that text with "Record: 0".
    if (value < 2 || !commentLabel)
        return;
    commentLabel->setText(tr("Record: %1").arg(value));
    // No events are processed while a pass runs.
    commentLabel->repaint();
}

void TaskDialog::closeEvent(QCloseEvent *event)
{
    // The widgets keep what they show: the dialog is closing.
    for (PropertyValue *value : qAsConst(values))
        value->restoreInitial();
    writeProtocol(taskCanceledMarker() + QLatin1Char('\n'));
    keepGeometry();
    if (MainWindow *window = MainWindow::instance)
        window->restoreStatus();
    event->accept();
}

void TaskDialog::writeProtocol(const QString &text)
{
    if (messages)
        messages->insertPlainText(text);
}

// Only a project run collects count notes; the null result tells the caller that there is no
// buffer. The notes stay in the buffer until writeCountNotes puts them in the protocol and empties
// it.
QString *TaskDialog::countNotesOfRun()
{
    return mode == TaskMode::ProjectRun ? &countNotes : nullptr;
}

void TaskDialog::writeCountNotes()
{
    writeProtocol(countNotes);
    countNotes.clear();
}

void TaskDialog::writeTaskHeader()
{
    writeProtocol(taskBeginMarker() + name + QLatin1String(" ***\n\n"));
}

void TaskDialog::writeTaskEnd()
{
    writeProtocol(taskEndMarker() + name + QLatin1String(" ***\n\n"));
}

// The callback both fills the description and may store values, so it has to run before the values
// are saved as initial and before the description is written below the header.
void TaskDialog::storeDescribed(const std::function<void()> &describe)
{
    description.clear();
    writeTaskHeader();
    describe();
    for (PropertyValue *value : qAsConst(values))
        value->saveAsInitial();
    writeProtocol(description);
}

void TaskDialog::showMessagesTab()
{
    if (BottomWindow *panel = bottomWindow())
        panel->showMessages();
}

QString TaskDialog::catalogSummaryLine() const
{
    switch (mode) {
    case TaskMode::Tool:
        return openCatalogSummary();
    case TaskMode::ProjectRun:
        return QStringLiteral("Current catalog ") + workingCatalogSummary();
    default:
        return QString();
    }
}

QString TaskDialog::openCatalogSummary()
{
    return CatalogIO().initialCatalogSummary(openCatalogFile(), WorkFolder::openBinPath());
}

QString TaskDialog::workingCatalogSummary()
{
    return CatalogIO().catalogSummaryShort(WorkFolder::openBinPath());
}

QString TaskDialog::openCatalogFile()
{
    return MainWindow::instance ? MainWindow::instance->curFile : QString();
}

bool TaskDialog::askToExecute()
{
    return askQuestion(QStringLiteral("Do you want to execute %1?\n\n"));
}

bool TaskDialog::askQuestion(const QString &lead)
{
    Prompt::Message question;
    question.icon = QMessageBox::Warning;
    question.title = windowTitle();
    // The task name is put into the lead before the description is appended, so a "%1" inside the
    // description stays as it is.
    question.text = lead.arg(name) + description;
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    question.defaultButton = QMessageBox::Yes;
    question.escapeButton = QMessageBox::No;
    return Prompt::current().message(question) != QMessageBox::No;
}

void TaskDialog::finishAccept(bool catalogChanged, QTextEdit *corrections)
{
    for (PropertyValue *value : qAsConst(values))
        value->saveAsInitial();
    MainWindow *window = MainWindow::instance;
    if (window) {
        // The flag is only ever raised here: a task that left the catalog alone must not hide an
        // earlier unsaved change.
        if (catalogChanged)
            window->catalogModified = true;
        window->protocolModified = true;
    }
    if (mode == TaskMode::Tool) {
        for (QTextEdit *pane : {corrections, messages}) {
            if (pane)
                pane->ensureCursorVisible();
        }
    }
    keepGeometry();
    if (window)
        window->restoreStatus();
    done(1);
}

void TaskDialog::showAtKeptGeometry()
{
    // Its least size counts every tab, so that choosing one never grows the dialog.
    WidgetFit::measureAnew(this);
    // Placed before it shows: a window manager frames a shown window where it stands, and
    // would move it by its frame at each opening.
    const MainWindow *window = MainWindow::instance;
    if (window && positionMember && sizeMember)
        StoredGeometry{window->*positionMember, window->*sizeMember}.applyTo(*this);
    // Returns at once; being modal, the dialog blocks the other windows while the event loop goes
    // on.
    show();
}

// Position and size are kept separately through pointers to main window members; a dialog
// constructed with a null pointer for one of them does not keep that one.
void TaskDialog::keepGeometry()
{
    MainWindow *window = MainWindow::instance;
    if (!window)
        return;
    if (positionMember)
        window->*positionMember = pos();
    if (sizeMember)
        window->*sizeMember = QSize(width(), height());
}

void TaskDialog::showHelp(const QString &page)
{
    helpWindow = openHelpWindow(this, page);
}
