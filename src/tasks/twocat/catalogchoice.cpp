/*
 * Turns a path picked by the user or named by a project into an admitted catalog, and a catalog's
 * count and end records into label texts. chooseCatalog sends its pick through admitCatalog, while
 * chooseFiles returns its picks untested. The info panel fills its labels from readCatalogEnds.
 * Between calls only the set of count warnings already shown is kept here.
 */
#include "catalogchoice.h"

#include "catalogfilemessages.h"
#include "catalogio.h"
#include "dictionary.h"
#include "filenames.h"
#include "mainwindow.h"
#include "prompt.h"
#include "taskdialog.h"
#include "workfolder.h"

#include <QFileInfo>
#include <QLabel>
#include <QSet>

namespace {

// Without a main window the filter is an empty string, so the file dialogs can still be opened.
QString catalogFilter()
{
    return MainWindow::instance ? MainWindow::instance->catalogFilter : QString();
}

// True the first time a file with these counts is told of in this run of the program.
bool firstToldOf(const QString &path, const CatalogIO::RecordCounts &counts)
{
    static QSet<QString> told;
    // The counts are part of the key, so a file whose counts have changed is told of again: "120
    // 118 /data/a" and "121 118 /data/a" are two keys. The path is added after the arg calls, so a
    // percent sign in it is not taken for a place marker.
    const QString key = QStringLiteral("%1 %2 ")
                            .arg(counts.records)
                            .arg(counts.headerCount)
        + QFileInfo(path).absoluteFilePath();
    if (told.contains(key))
        return false;
    told.insert(key);
    return true;
}

} // namespace

bool CatalogChoice::admitCatalog(const QString &path, QString *notes)
{
    CatalogIO::RecordCounts counts;
    if (!CatalogIO().isStandardCatalog(path, &counts))
        return false;
    if (counts.agree())
        return true;
    const QString text = CatalogFileMessage::secondHeaderCountDisagrees(path, counts.records,
                                                                        counts.headerCount);
    // A run with notes does not reach firstToldOf: it gets its line each time, and does not use up
    // the one warning of a later interactive call.
    if (notes)
        *notes += text + QLatin1Char('\n');
    else if (firstToldOf(path, counts))
        Prompt::warning(nullptr, appTitle(), text);
    return true;
}

QString CatalogChoice::chooseCatalog(QWidget *parent, const QString &caption,
                                     QString &lastDirectory)
{
    const QString path = Prompt::openFileName(parent, caption, lastDirectory, catalogFilter());
    // A cancelled dialog and a rejected file both return before lastDirectory is set, so the next
    // dialog starts where this one did.
    if (path.isEmpty() || !admitCatalog(path))
        return QString();
    lastDirectory = QFileInfo(path).absolutePath();
    return path;
}

QStringList CatalogChoice::chooseFiles(QWidget *parent, const QString &caption,
                                       const QString &lastDirectory)
{
    return Prompt::openFileNames(parent, caption, lastDirectory, catalogFilter());
}

bool CatalogChoice::readCatalogEnds(const QString &path, CatalogEnds &ends)
{
    const CatalogIO io;
    CatalogIO::CatalogEnds read;
    if (!io.readCatalogEnds(path, read))
        return false;
    // What the zeros of a file without records would read as is no time of any record.
    const bool empty = read.records == 0;
    ends.records = QString::number(read.records);
    ends.first = empty ? QString() : io.recordTimeText(read.first);
    ends.last = empty ? QString() : io.recordTimeText(read.last);
    return true;
}

void CatalogChoice::InfoPanel::show(const QString &path) const
{
    show(path, path);
}

void CatalogChoice::InfoPanel::show(const QString &shownFile, const QString &catalogFile) const
{
    CatalogEnds ends;
    // Returning before the first setText keeps the panel from mixing the texts of two catalogs.
    if (!readCatalogEnds(catalogFile, ends))
        return;
    const QString shown
        = shownFile.isEmpty() ? WorkFolder::unnamedCatalogName() : strippedName(shownFile);
    name->setText(QStringLiteral("Catalog: \"%1\"").arg(shown));
    records->setText(QStringLiteral("Records: ") + ends.records);
    first->setText(QStringLiteral("First record: ") + ends.first);
    last->setText(QStringLiteral("Last  record: ") + ends.last);
}

void CatalogChoice::InfoPanel::showOpenCatalog() const
{
    show(TaskDialog::openCatalogFile(), WorkFolder::openBinPath());
}

QStringList CatalogChoice::InfoPanel::texts() const
{
    return {name->text(), records->text(), first->text(), last->text()};
}

void CatalogChoice::InfoPanel::showTexts(const QStringList &texts) const
{
    // The order must match that of texts(), as the texts are put back by position.
    const QList<QLabel *> labels{name, records, first, last};
    // The shorter list ends the loop: with two texts only name and records are set, and an empty
    // list changes nothing.
    for (int i = 0; i < labels.size() && i < texts.size(); ++i)
        labels.at(i)->setText(texts.at(i));
}
