/*
 * Fills one generic form from a table row chosen by the setting's id. The constructor applies the
 * row's texts and limits before the value, and the Default button looks the same row up again. OK
 * and Cancel only close the dialog with a result code, leaving the number in the spin box.
 */
#include "bufsizebaseimpl.h"

#include "dictionary.h"

#include <QCoreApplication>

namespace {

// What the dialog shows for one setting. Without a label of its own the setting's name is
// the label and the form's title stays; otherwise the name is the title.
struct PageSize {
    int id;
    const char *label;
    int lower;
    int upper;
    int step;
    QString (*name)();
    QString (*defaultText)();
};

// Only marked for translation here; the constructor translates it when the dialog is made. The
// context string must be the same in both places, or the lookup finds nothing.
const char *const recordsLabel
    = QT_TRANSLATE_NOOP("BufSizeBaseImpl", "Number of records in a segment");
const char *const linesLabel = QT_TRANSLATE_NOOP("BufSizeBaseImpl", "Maximum number of lines");

const PageSize pageSizes[] = {
    {settingSegmentSizeId(), recordsLabel, settingSegmentSizeLower(), settingSegmentSizeUpper(),
     settingSegmentSizeStep(), settingSegmentSizeLabel, settingSegmentSizeDefault},
    {settingErrorPageSizeId(), linesLabel, settingErrorPageSizeLower(),
     settingErrorPageSizeUpper(), settingErrorPageSizeStep(), settingErrorPageSizeLabel,
     settingErrorPageSizeDefault},
    {settingDoubleLinesId(), nullptr, settingDoubleLinesLower(), settingDoubleLinesUpper(),
     settingDoubleLinesStep(), settingDoubleLinesLabel, settingDoubleLinesDefault},
    {settingCorrectionPageSizeId(), linesLabel, settingCorrectionPageSizeLower(),
     settingCorrectionPageSizeUpper(), settingCorrectionPageSizeStep(),
     settingCorrectionPageSizeLabel, settingCorrectionPageSizeDefault},
};

// Null for an id that has no row: the constructor then leaves the form's own texts and limits, and
// the Default button does nothing.
const PageSize *pageSizeOf(int id)
{
    for (const PageSize &size : pageSizes) {
        if (size.id == id)
            return &size;
    }
    return nullptr;
}

} // namespace

BufSizeBaseImpl::BufSizeBaseImpl(QWidget *owner, int id, int value) : QDialog(nullptr), id(id)
{
    setupUi(this);
    if (const PageSize *size = pageSizeOf(id)) {
        if (size->label) {
            SizeBufferLabel->setText(QCoreApplication::translate("BufSizeBaseImpl", size->label));
            setWindowTitle(size->name());
        } else {
            SizeBufferLabel->setText(size->name());
        }
        spinBoxNumber->setRange(size->lower, size->upper);
        spinBoxNumber->setSingleStep(size->step);
    }
    // Follows setRange because a spin box clamps to the range in force: with limits of 10 and 500,
    // a value of 900 shows as 500.
    spinBoxNumber->setValue(value);
    cancelButton->setFocus();
    if (owner)
        setFont(owner->font());
    connect(okButton, &QPushButton::clicked, this, &BufSizeBaseImpl::accept);
    connect(cancelButton, &QPushButton::clicked, this, &BufSizeBaseImpl::reject);
    connect(defaultButton, &QPushButton::clicked, this, &BufSizeBaseImpl::buttonDefault);
}

void BufSizeBaseImpl::accept()
{
    done(QDialog::Accepted);
}

void BufSizeBaseImpl::reject()
{
    done(QDialog::Rejected);
}

void BufSizeBaseImpl::buttonDefault()
{
    // Text that is not a decimal number converts to 0, which the spin box then raises to its lower
    // limit if that is greater.
    if (const PageSize *size = pageSizeOf(id))
        spinBoxNumber->setValue(size->defaultText().toInt(nullptr, 10));
}
