#include "comtable.h"

#include "dictionary.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace {
QString noCatalogText()
{
    return ComTable::tr("No input catalog");
}
} // namespace

ComTable::ComTable(int rows, int columns, QWidget *panel)
    : QTableView(panel), rows(rows), columns(columns), panel(panel)
{
    model = new QStandardItemModel(rows, columns, this);
    model->setHorizontalHeaderItem(errorColumnRecordIndex(),
                                   new QStandardItem(errorColumnRecordTitle()));
    model->setHorizontalHeaderItem(errorColumnIconIndex(),
                                   new QStandardItem(errorColumnIconTitle()));
    model->setHorizontalHeaderItem(errorColumnDescriptionIndex(),
                                   new QStandardItem(errorColumnDescriptionTitle()));
    model->setHorizontalHeaderItem(errorColumnNumberIndex(),
                                   new QStandardItem(errorColumnNumberTitle()));
    setAlternatingRowColors(true);
    setModel(model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QFontMetrics metrics(font());
    horizontalHeader()->resizeSection(errorColumnRecordIndex(),
                                      metrics.horizontalAdvance(errorColumnRecordWidthText()));
    horizontalHeader()->resizeSection(errorColumnNumberIndex(),
                                      metrics.horizontalAdvance(errorColumnNumberWidthText()));
    horizontalHeader()->setStretchLastSection(true);
    setColumnHidden(errorColumnIconIndex(), true);
    setSummary(noCatalogText());
    setColumnWidth(errorColumnDescriptionIndex(), int(0.6 * panel->width()));
}

void ComTable::clearErrors()
{
    if (model->rowCount() > 1)
        model->removeRows(1, model->rowCount() - 1);
    rows = 1;
    setSummary(noCatalogText());
}

void ComTable::setSummary(const QString &text)
{
    model->setData(model->index(0, errorColumnDescriptionIndex()), text);
    model->setHeaderData(0, Qt::Vertical, QString());
}
