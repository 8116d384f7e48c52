/*
 * Lets the user choose a text file and the catalog fields to write into it, in the order in which
 * they were ticked. A field is known by its index in fieldCheckBoxes, which is also its index in
 * numberLabels; fieldOrder holds these indexes in ticking order and drives the number pictures
 * beside the boxes. browse sets the file name, checkBox and clear maintain the order, and accept
 * closes the dialog once both are present and the user has confirmed.
 */
#include "exportuser.h"

#include "dictionary.h"
#include "helpopener.h"
#include "mainwindow.h"
#include "prompt.h"
#include "savename.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>

namespace {

// The number pictures 1 to 14, in numbering order.
const char *const numberPictures[] = {"one",    "two",    "three",    "four",    "five",
                                      "six",    "seven",  "eight",    "nine",    "ten",
                                      "eleven", "tvelve", "thirteen", "fourteen"};

// A name without a matching resource gives a null pixmap and no error, and the label then stays
// empty.
QPixmap numberPicture(const QString &name)
{
    return QPixmap(QStringLiteral(":/images/numbers/%1.png").arg(name));
}

} // namespace

ExportUser::ExportUser(MainWindow *mainWindow) : QDialog(nullptr), mainWindow(mainWindow)
{
    setFont(mainWindow->font());
    setupUi(this);
    setWindowTitle(tr("Select TEXT output"));
    // The field shows the file Browse chose (which asked before replacing one); a typed
    // name would not be the file written.
    lineEditFileName->setReadOnly(true);
    connect(toolButtonBrowse, &QAbstractButton::clicked, this, &ExportUser::browse);
    connect(buttonOk, &QAbstractButton::clicked, this, &ExportUser::accept);
    connect(buttonHelp, &QAbstractButton::clicked, this, &ExportUser::btnHelp);
    connect(buttonCancel, &QAbstractButton::clicked, this, &QWidget::close);
    connect(toolButtonClear, &QAbstractButton::clicked, this, &ExportUser::clear);

    // Both lists must name the fields in the same order, since one index serves both. There are
    // fourteen fields and fourteen number pictures, so the last box ticked still finds its
    // picture.
    numberLabels = {labelYear,     labelMonth,     labelDay,   labelHour, labelMinute,
                    labelSecond,   labelLatitude,  labelLohgitude, labelDepth, labelM1,
                    labelM2,       labelM3,        labelM4,    labelIntensity};
    fieldCheckBoxes = {checkBoxYear,     checkBoxMonth,     checkBoxDay,   checkBoxHour,
                       checkBoxMin,      checkBoxSec,       checkBoxLatitude,
                       checkBoxLongitude, checkBoxDepth,    checkBoxM1,    checkBoxM2,
                       checkBoxM3,       checkBoxM4,        checkBoxIntensity};
    // The clicked signal comes from the user's clicks and not from setChecked, so clear() can
    // untick the boxes without running checkBox for each.
    for (QCheckBox *box : qAsConst(fieldCheckBoxes))
        connect(box, &QAbstractButton::clicked, this, &ExportUser::checkBox);
    for (const char *name : numberPictures)
        numberPixmaps << numberPicture(QLatin1String(name));
    blankPixmap = numberPicture(QStringLiteral("empties"));
    for (QLabel *label : qAsConst(numberLabels))
        showBlank(label);
    tickedCount = 0;
}

void ExportUser::showBlank(QLabel *label)
{
    label->setPixmap(blankPixmap);
}

void ExportUser::showNumbers()
{
    // Position i in the order gets picture i, which shows the number i + 1.
    for (int i = 0; i < fieldOrder.size(); ++i)
        numberLabels.at(fieldOrder.at(i))->setPixmap(numberPixmaps.at(i));
}

void ExportUser::browse()
{
    // A cancelled dialog, or No to replacing a file whose name got the extension only after
    // the dialog, keeps the previous choice.
    const QString extension = userExportFileExtension();
    const QString name = chooseSaveName(this, tr("Save the catalog under a new name"),
                                        mainWindow->exportUserFileDirectory,
                                        tr("txt files (*%1);;All Files (*)").arg(extension),
                                        extension);
    if (name.isEmpty())
        return;
    // The full name is kept for the export question; the field shows what strippedName makes of
    // it.
    fileName = name;
    lineEditFileName->setText(mainWindow->strippedName(name));
}

// Ticking appends the field and gives it the next number; unticking closes the gap. With Year,
// Month and Day ticked in turn, fieldOrder is 0, 1, 2; unticking Month leaves 0, 2, blanks its
// label and changes Day's picture from 3 to 2.
void ExportUser::checkBox()
{
    const auto *clicked = qobject_cast<QCheckBox *>(sender());
    if (!clicked)
        return;
    int field = -1;
    for (int i = 0; i < fieldCheckBoxes.size() && field < 0; ++i) {
        // The field is found by the box's text, so the fourteen texts must differ: with two alike,
        // the first would be taken for both.
        if (fieldCheckBoxes.at(i)->text() == clicked->text())
            field = i;
    }
    if (field < 0)
        return;
    if (clicked->isChecked()) {
        if (fieldOrder.contains(field))
            return;
        fieldOrder.append(field);
        numberLabels.at(field)->setPixmap(numberPixmaps.at(tickedCount));
        ++tickedCount;
    } else {
        if (!fieldOrder.removeOne(field))
            return;
        // tickedCount must stay equal to the size of fieldOrder, because it picks the picture of
        // the next ticked field.
        --tickedCount;
        showBlank(numberLabels.at(field));
        showNumbers();
    }
}

void ExportUser::clear()
{
    fieldOrder.clear();
    for (QLabel *label : qAsConst(numberLabels))
        showBlank(label);
    for (QCheckBox *box : qAsConst(fieldCheckBoxes))
        box->setChecked(false);
    tickedCount = 0;
}

// Without a file or without a field the dialog stays open after a warning, and so it does when the
// user answers No. The question lists the fields in export order, one on each line.
void ExportUser::accept()
{
    if (fileName.isEmpty()) {
        Prompt::warning(nullptr, appTitle(), tr("Browse files and choose one for export"));
        return;
    }
    QString fields;
    for (const int field : qAsConst(fieldOrder))
        fields += fieldCheckBoxes.at(field)->text() + QLatin1Char('\n');
    if (fieldOrder.isEmpty()) {
        Prompt::warning(nullptr, appTitle(), tr("Select at least one field for exporting file"));
        return;
    }
    const QMessageBox::StandardButton answer = Prompt::warning(
        nullptr, windowTitle(),
        tr("Do you want to output - \n\n%1\ninto the file\n%2 ?").arg(fields, fileName),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No);
    if (answer != QMessageBox::No)
        QDialog::accept();
}

// QDialog calls this for the Escape key; the empty body keeps the dialog open then.
void ExportUser::reject() { }

void ExportUser::btnHelp()
{
    openHelpWindow(this, helpContentsPage());
}

// The base class would call reject() here and refuse to close while the dialog is still visible.
// As reject() does nothing, the event is accepted directly, which lets Cancel and the window's
// close button work.
void ExportUser::closeEvent(QCloseEvent *event)
{
    event->accept();
}
