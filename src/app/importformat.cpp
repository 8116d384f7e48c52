/*
 * Tests a file against the catalog formats by having CatalogIO preview it, and shows the outcome
 * in textEdit. A choice in the combo box previews the owner's selected file in that one format,
 * while detectFormat goes through the list until a format fits. Both ways get their text from
 * preview and end in showResult, which hands the outcome back.
 */
#include "importformat.h"

#include "formattitles.h"
#include "importformatsetdialogs.h"
#include "myopenfiledialog.h"
#include "prompt.h"

#include <QFileInfo>

ImportFormat::ImportFormat(ImportFormatSetDialogs *owner) : owner(owner)
{
    setupUi(this);
    setFont(owner->font());
    comboBox->addItems(formatTitles());
    // The first text format: most catalogs to import are text.
    comboBox->setCurrentIndex(1);
    textEdit->setReadOnly(true);
    // textActivated comes only from a choice by the user, so the setCurrentIndex in detectFormat
    // does not start a second preview.
    connect(comboBox, &QComboBox::textActivated, this, &ImportFormat::textChangeComboBox);
}

bool ImportFormat::preview(const QString &file, int formatIndex, QString &text,
                           bool *fileFailed) const
{
    text.clear();
    // Index -1, which a combo box with nothing selected gives, is taken as the binary format too.
    if (formatIndex <= 0)
        return catalogIO.previewShortBinaryCatalog(file, text, fileFailed);
    return catalogIO.previewTextCatalog(file, formatIndex, text, fileFailed);
}

bool ImportFormat::showResult(bool ok, const QString &text)
{
    textEdit->clear();
    if (ok) {
        // The colour applies to text inserted afterwards, so it is set before the insert.
        textEdit->setTextColor(QColor(QStringLiteral("blue")));
        // Every preview begins with a line end.
        textEdit->insertPlainText(text.mid(1));
    } else {
        textEdit->setTextColor(QColor(QStringLiteral("red")));
        textEdit->insertPlainText(
            tr(" ----------------------  Error format  -----------------------"));
    }
    return ok;
}

bool ImportFormat::showPreview(const QString &file, int formatIndex)
{
    QString text;
    const bool ok = preview(file, formatIndex, text);
    return showResult(ok, text);
}

bool ImportFormat::detectFormat(const QString &file)
{
    // A file that does not open, or cannot be read, fails every format alike: the first
    // preview that finds it out tells so, once.
    QString text;
    for (int i = 0; i < comboBox->count(); ++i) {
        bool fileFailed = false;
        // The lowest index wins: a file that fits formats 2 and 5 is shown as 2.
        if (preview(file, i, text, &fileFailed)) {
            comboBox->setCurrentIndex(i);
            return showResult(true, text);
        }
        if (fileFailed)
            break;
    }
    return showResult(false, QString());
}

void ImportFormat::clearPreview()
{
    textEdit->clear();
}

void ImportFormat::textChangeComboBox(const QString &)
{
    const QStringList files = owner->fileDialog->selectedFiles();
    if (files.isEmpty()) {
        Prompt::warning(nullptr, ImportFormatSetDialogs::title(),
                        tr("Select some file in the list of files of the selected directory"),
                        QMessageBox::Ok);
        return;
    }
    // A selected folder is passed over, and the preview shown before stays.
    if (QFileInfo(files.first()).isFile())
        showPreview(files.first(), comboBox->currentIndex());
}
