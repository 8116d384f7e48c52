#pragma once
// The three format lists that start-up builds from the titles of the format description
// file: the titles in file order (the import dialog's format choice), the file dialog
// filters of the import, and the export formats (the first three titles: the 20-byte
// binary catalog, the compact text format and the wide text format). Written once at
// start-up, read-only afterwards.

#include <QString>
#include <QStringList>

const QStringList &formatTitles();
const QStringList &formatFilters();
const QStringList &exportFormats();

// Builds the three lists from the titles, each the text after "TITLE" on a title line.
void setFormatTitles(const QStringList &titles);

// The file dialog filter of one title "<short name> - <description>": "%1 (*.%2)" with the
// description (the text after the last '-') and the extension (the text before the first
// '-', blanks removed). Empty for a title without '-'.
QString formatFilterOf(const QString &title);
