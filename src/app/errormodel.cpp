/*
 * Holds the texts of the error table and decides which cell takes what. The column positions and
 * titles come from the dictionary functions, so a changed column order needs no change here. Texts
 * go in through setCell, whose bounds check also covers the summary.
 */
#include "errormodel.h"

#include "dictionary.h"

ErrorModel::ErrorModel(int rows, int columns, QObject *parent)
    : QStandardItemModel(rows, columns, parent)
{
    setHeaders();
    setSummary(noCatalogText());
}

QString ErrorModel::noCatalogText()
{
    return tr("No input catalog");
}

void ErrorModel::setHeaders()
{
    const std::pair<int, QString> titles[] = {
        {errorColumnRecordIndex(), errorColumnRecordTitle()},
        {errorColumnIconIndex(), errorColumnIconTitle()},
        {errorColumnDescriptionIndex(), errorColumnDescriptionTitle()},
        {errorColumnNumberIndex(), errorColumnNumberTitle()},
    };
    for (const auto &title : titles)
        setHeaderData(title.first, Qt::Horizontal, title.second);
}

void ErrorModel::setCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    // The mark is stored under the check state role, so the cell has no display text.
    if (column == errorColumnIconIndex())
        setData(index(row, column), Qt::Unchecked, Qt::CheckStateRole);
    else
        setData(index(row, column), text, Qt::DisplayRole);
}

void ErrorModel::setSummary(const QString &text)
{
    setCell(0, errorColumnDescriptionIndex(), text);
    setHeaderData(0, Qt::Vertical, QString());
}
