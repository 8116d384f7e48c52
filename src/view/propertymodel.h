#pragma once
// The editable table model of the catalog table, also behind the polygon vertex table and
// the duplicate pair table. Each cell keeps its display text in the standard model, and
// beside it one cell object (an IProperty) that tells the cell's kind, bounds, initial text
// and error and edited flags.
//
// Layouts of `cells`:
// - catalog table: columns + 1 objects per row, rows in model order: the row's record-number
//   cell (read-only, invalid index), then one cell per column;
// - vertex table: one object per column and row, no record-number cell;
// - duplicate pair table: one read-only object per column of each built row, in build order.
//
// A change of rows goes in three steps: the caller inserts or removes the model rows, calls
// the matching builder or remover here, then re-indexes from the first changed row. In
// between, the cell objects of moved rows still carry their old indexes.

#include <QList>
#include <QStandardItemModel>
#include <QStringList>

class EditBlock;
class IProperty;

class PropertyModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // The catalog and pair tables: rows x columns empty cells and the field titles.
    PropertyModel(int rows, int columns, QObject *owner);
    // The vertex table: the titles "Lat", "Lon" and "#".
    PropertyModel(QObject *owner, int rows, int columns);
    ~PropertyModel() override;

    void setCatalogHeader();

    // The first cell object in list order that shadows index; null if none.
    IProperty *propertyAt(const QModelIndex &index) const;
    // Sets the display text only; the cell object is not touched.
    void setCellText(const QModelIndex &index, const QString &text);
    // The record number in the row's vertical header; -1 when the header holds none.
    int recordNumber(int row) const;
    // The display texts of the row's fieldCount() columns.
    QStringList rowValues(int row) const;
    // Catalog layout: the texts the row's cells were built with, joined by single blanks.
    QString rowText(int row) const;
    // Vertex layout: every cell from row on gets the index of its position.
    void reindexFrom(int row);
    // Catalog layout: the same, skipping the record-number cells.
    void reindexRecordsFrom(int row);

    // Catalog table.
    void setRecordRow(int row, int recordNumber, const QString &recordText);
    void addEmptyRecordRow(int row);
    void insertEmptyRecords(int first, int count);
    void addRecordRow(int row, int blockRow, EditBlock *block);
    void insertRecords(int first, int count, EditBlock *block);
    void removeRecordRows(int first, int count);
    // Deletes every cell object (before another page is built on an empty list).
    void clearCells();

    // Duplicate pair table. Rebuilding a row replaces the cell objects it had.
    void setReadOnlyRecords(int row, int recordNumber, const QString &recordText);

    // Vertex table.
    void setVertices(int row, const QString &latitude, const QString &longitude);
    void addVertexRow(int row);
    void insertVertexRow(int first, int count);
    void removeVertexRows(int first, int count);

    QList<IProperty *> cells;   // owned
    int columns;

private:
    // Gives every cell from row on the index of its position, where each row holds
    // `leading` cell objects before its column cells.
    void reindexCells(int row, int leading);
    // Sets the display texts and vertical header of a row restored from a block and appends
    // its cell objects to out.
    void buildRecordRow(int row, int blockRow, const EditBlock *block, QList<IProperty *> &out);
    void insertCells(int position, const QList<IProperty *> &added);
    void removeCells(int position, int count);
};
