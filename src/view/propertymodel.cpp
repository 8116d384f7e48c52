/*
 * Builds, splices and deletes the cell objects that stand beside the display texts of a
 * QStandardItemModel. The builders write a row's texts with setData and add one object per cell,
 * its class chosen by column in makeRecordCell or makeVertexCell. Model rows and `cells` change
 * separately: list positions are computed from row numbers, so a row's builder counts on the rows
 * before it being in the list already. After a change in the middle, reindexFrom or
 * reindexRecordsFrom ties objects and positions together again; until then propertyAt can return
 * the object of the row that stood there before.
 */
#include "propertymodel.h"

#include "catalogrecord.h"
#include "dictionary.h"
#include "editblock.h"
#include "propertydouble.h"
#include "propertyint.h"
#include "propertynotedit.h"
#include "propertystring.h"
#include "recordcolumns.h"

#include <algorithm>

namespace {

// What the cells of a new row hold until the user types: values that no record field
// can take, so the row never passes for a record it was not built from.
const QString newRowText = QStringLiteral("-1");
// The coordinates need placeholders of their own because -1 is a valid latitude and longitude; 100
// and 190 lie beyond the limits of 90 and 180.
const QString newLatitudeText = QStringLiteral("100");
const QString newLongitudeText = QStringLiteral("190");

// The vertex table's bounds are its own, not the field descriptors'.
constexpr double vertexLatitudeLimit = 90.0;
constexpr double vertexLongitudeLimit = 180.0;
constexpr int vertexDecimals = 3;

// The free-text column behind the record fields.
constexpr int numberColumn = FieldNumber;

QString newCellText(int column)
{
    switch (column) {
    case FieldLatitude:
        return newLatitudeText;
    case FieldLongitude:
        return newLongitudeText;
    case numberColumn:
        return QString();
    default:
        return newRowText;
    }
}

// The caller takes ownership of the returned object. Bounds are held as double for both numeric
// kinds, so an integer column narrows them back to int here.
IProperty *makeRecordCell(int column, const QModelIndex &index, const QString &text)
{
    const RecordColumn &descriptor = recordColumn(column);
    switch (descriptor.kind) {
    case RecordColumn::Integer:
        return new PropertyInt(index, text, int(descriptor.lower), int(descriptor.upper),
                               char(descriptor.decimals));
    case RecordColumn::Real:
        return new PropertyDouble(index, text, descriptor.lower, descriptor.upper,
                                  descriptor.decimals);
    case RecordColumn::Text:
        break;
    }
    // Reached by Text through its break, and by a kind outside the enumeration, so a cell object
    // is returned in either case.
    return new PropertyString(index, text);
}

// A coordinate cell of the vertex table: column 0 the latitude, 1 the longitude.
IProperty *makeVertexCell(int column, const QModelIndex &index, const QString &text)
{
    // Column 0 gives -90 to 90, and another column gives -180 to 180, both with three decimals.
    const double limit = column == 0 ? vertexLatitudeLimit : vertexLongitudeLimit;
    return new PropertyDouble(index, text, -limit, limit, vertexDecimals);
}

// Section `section` of a record text split at every single blank; empty beyond the end.
QString sectionOf(const QVector<QStringRef> &sections, int section)
{
    // Two blanks in a row enclose an empty section, so "5  7" has the sections "5", "" and "7".
    // The sections refer into the split text, which must outlive them; toString makes the copy
    // that is kept.
    return section < sections.size() ? sections.at(section).toString() : QString();
}

// A null block or an entry outside it yields an entry with empty texts and cleared flags, so
// callers need no check of their own. That entry is static because a reference to it is returned.
const CellEdit &entryOf(const EditBlock *block, int entry)
{
    static const CellEdit missing(false, false, QString(), QString(), QString());
    return block && entry >= 0 && entry < block->cells.size() ? *block->cells.at(entry)
                                                              : missing;
}

} // namespace

PropertyModel::PropertyModel(int rows, int columns, QObject *owner)
    : QStandardItemModel(rows, columns, owner), columns(columns)
{
    setCatalogHeader();
}

// Only the order of the arguments tells this constructor from the catalog one: owner first makes
// the vertex table.
PropertyModel::PropertyModel(QObject *owner, int rows, int columns)
    : QStandardItemModel(rows, columns, owner), columns(columns)
{
    setHeaderData(0, Qt::Horizontal, fieldLatitudeName());
    setHeaderData(1, Qt::Horizontal, fieldLongitudeName());
    setHeaderData(2, Qt::Horizontal, fieldNumberName());
}

PropertyModel::~PropertyModel()
{
    clearCells();
}

void PropertyModel::setCatalogHeader()
{
    for (int column = fieldYearIndex(); column <= fieldNumberIndex(); ++column)
        setHeaderData(column, Qt::Horizontal, recordColumn(column).name);
}

// The list is emptied together with the deletion, so that neither propertyAt nor the destructor
// meets a deleted object.
void PropertyModel::clearCells()
{
    qDeleteAll(cells);
    cells.clear();
}

IProperty *PropertyModel::propertyAt(const QModelIndex &index) const
{
    // Once a row change is re-indexed, every index is carried by one cell object, at the
    // position its layout gives it: look there first (the delegate asks for every cell it
    // paints), and scan the list only while a layout is in flux.
    if (index.isValid() && index.model() == this) {
        // The two candidates are the catalog layout, with a record-number cell before each row,
        // and the layout without one. With 15 columns, row 2 and column 3 give 2 * 16 + 1 + 3 = 36
        // and 2 * 15 + 3 = 33. The stored index is compared before a candidate is accepted, so a
        // position from the wrong layout is passed over. The 64-bit type keeps the products from
        // overflowing.
        const qint64 row = index.row();
        const qint64 column = index.column();
        for (const qint64 position : {row * (columns + 1) + 1 + column, row * columns + column}) {
            if (position < cells.size() && cells.at(int(position))->index == index)
                return cells.at(int(position));
        }
    }
    for (IProperty *cell : cells) {
        if (cell->index == index)
            return cell;
    }
    return nullptr;
}

void PropertyModel::setCellText(const QModelIndex &index, const QString &text)
{
    // setData writes the edit role, which a standard item keeps as one value with the display
    // role, so data() returns this text as well.
    setData(index, text);
}

int PropertyModel::recordNumber(int row) const
{
    // A new row has an empty header text, which does not convert, so it reports -1.
    bool ok = false;
    const int number = headerData(row, Qt::Vertical).toInt(&ok);
    return ok ? number : -1;
}

QStringList PropertyModel::rowValues(int row) const
{
    QStringList values;
    values.reserve(fieldCount());
    for (int column = 0; column < fieldCount(); ++column)
        values.append(data(index(row, column)).toString());
    return values;
}

QString PropertyModel::rowText(int row) const
{
    // Skips the row's record-number cell. The loop also stops at the end of the list, so a row
    // without cell objects gives an empty text.
    const int first = row * (columns + 1) + 1;
    QString text;
    for (int position = first; position < first + columns && position < cells.size(); ++position) {
        text += cells.at(position)->text;
        text += QLatin1Char(' ');
    }
    // The free-text cell comes last and is built with an empty text for a catalog record, so the
    // joined text ends in two blanks: the one before that cell and the one after it. Both go, and
    // the result ends with the last record field. Chopping an empty text leaves it empty.
    text.chop(2);
    return text;
}

void PropertyModel::reindexFrom(int row)
{
    reindexCells(row, 0);
}

void PropertyModel::reindexRecordsFrom(int row)
{
    reindexCells(row, 1);
}

// The model's row and column counts must already be the new ones. With 15 columns and `leading` 1,
// row 2 starts at position 32: its record-number cell there keeps the invalid index, and columns 0
// to 14 take positions 33 to 47. Rows without objects are skipped by the size check.
void PropertyModel::reindexCells(int row, int leading)
{
    const int count = columnCount();
    for (int r = qMax(0, row); r < rowCount(); ++r) {
        for (int c = 0; c < count; ++c) {
            const int position = r * (count + leading) + leading + c;
            if (position < cells.size())
                cells.at(position)->index = index(r, c);
        }
    }
}

// Appends the objects, so rows have to be built in ascending order on a list that ends with the
// row before. A record text with too few sections leaves the remaining cells empty.
void PropertyModel::setRecordRow(int row, int recordNumber, const QString &recordText)
{
    setHeaderData(row, Qt::Vertical, recordNumber);
    cells.append(new PropertyNotEdit(QModelIndex(), QString::number(recordNumber)));
    const QVector<QStringRef> sections = recordText.splitRef(QLatin1Char(' '));
    for (int column = 0; column < numberColumn; ++column) {
        const QModelIndex at = index(row, column);
        const QString section = sectionOf(sections, column);
        setData(at, section);
        cells.append(makeRecordCell(column, at, section));
    }
    const QModelIndex number = index(row, numberColumn);
    setData(number, QString());
    cells.append(new PropertyString(number, QString()));
}

// Works on a model row that is already inserted. The display text comes from the row below while
// the cell object holds the placeholder, so rowText yields the placeholders and not the copied
// values. Below the last row the index is invalid, which gives an empty text and no error flag.
void PropertyModel::addEmptyRecordRow(int row)
{
    const int base = row * (columns + 1);
    setHeaderData(row, Qt::Vertical, QString());
    cells.insert(base, new PropertyNotEdit(QModelIndex(), QString()));
    for (int column = 0; column < numberColumn; ++column) {
        const QModelIndex at = index(row, column);
        setData(at, data(index(row + 1, column)).toString());
        // Not yet re-indexed: the row below still carries this index.
        const IProperty *below = propertyAt(at);
        IProperty *cell = makeRecordCell(column, at, newCellText(column));
        // The lookup has to precede the insertion: once inserted, the new cell carries the same
        // index at the expected position and would be found in place of the old one.
        cell->error = below && below->error;
        cell->edited = true;
        cells.insert(base + 1 + column, cell);
    }
    const QModelIndex number = index(row, numberColumn);
    setData(number, QString());
    cells.insert(base + 1 + numberColumn, new PropertyString(number, QString()));
}

void PropertyModel::insertEmptyRecords(int first, int count)
{
    for (int row = first; row < first + count; ++row)
        addEmptyRecordRow(row);
}

// `row` is the place in the table and `blockRow` the place within the block, whose entries follow
// the catalog layout of columns + 1 per row. Each entry's newText goes to the display and its
// cellText to the cell object, so shown and initial texts come back separately. The objects go to
// `out` and not into `cells`, which leaves the caller to insert them.
void PropertyModel::buildRecordRow(int row, int blockRow, const EditBlock *block,
                                   QList<IProperty *> &out)
{
    const int base = blockRow * (columns + 1);
    const CellEdit &numberEntry = entryOf(block, base);
    setHeaderData(row, Qt::Vertical, numberEntry.newText);
    // A row past the end of a short catalog holds no record and had no cell objects: its
    // cells were recorded without a text, which no cell of a record row has (a record's
    // year always has digits, a new row's the placeholder). It comes back without them.
    const bool heldRecord = !entryOf(block, base + 1).cellText.isEmpty();
    if (heldRecord)
        out.append(new PropertyNotEdit(QModelIndex(), numberEntry.cellText));
    for (int column = 0; column < numberColumn; ++column) {
        const CellEdit &entry = entryOf(block, base + 1 + column);
        const QModelIndex at = index(row, column);
        setData(at, entry.newText);
        // The display text above is restored even for a row that gets no cell objects.
        if (!heldRecord)
            continue;
        IProperty *cell = makeRecordCell(column, at, entry.cellText);
        cell->error = entry.error;
        cell->edited = entry.edited;
        out.append(cell);
    }
    const CellEdit &entry = entryOf(block, base + 1 + numberColumn);
    const QModelIndex number = index(row, numberColumn);
    setData(number, entry.newText);
    if (heldRecord)
        out.append(new PropertyString(number, entry.cellText));
}

// Restores a single row. The objects go in at the row's catalog position, and the rows behind them
// still need re-indexing.
void PropertyModel::addRecordRow(int row, int blockRow, EditBlock *block)
{
    QList<IProperty *> added;
    buildRecordRow(row, blockRow, block, added);
    insertCells(row * (columns + 1), added);
}

void PropertyModel::insertRecords(int first, int count, EditBlock *block)
{
    // The restored rows go into the list in one splice, not row by row, so restoring a
    // large deleted block costs one pass over the list.
    QList<IProperty *> added;
    added.reserve(count * (columns + 1));
    for (int i = 0; i < count; ++i)
        buildRecordRow(first + i, i, block, added);
    insertCells(first * (columns + 1), added);
}

// The count includes each row's record-number cell; leaving it out would shift every later row
// against the layout. The model rows themselves are removed by the caller.
void PropertyModel::removeRecordRows(int first, int count)
{
    removeCells(first * (columns + 1), count * (columns + 1));
}

void PropertyModel::setReadOnlyRecords(int row, int recordNumber, const QString &recordText)
{
    // A rebuilt row's earlier cell objects carry the same indexes: drop them.
    const auto stale = std::stable_partition(cells.begin(), cells.end(), [&](IProperty *cell) {
        // A stable partition keeps the other rows in build order and leaves the stale pointers
        // intact at the end, where they can still be deleted. std::remove_if would not do, as it
        // leaves unspecified values there.
        return !(cell->index.isValid() && cell->index.model() == this
                 && cell->index.row() == row);
    });
    std::for_each(stale, cells.end(), [](IProperty *cell) { delete cell; });
    cells.erase(stale, cells.end());

    setHeaderData(row, Qt::Vertical, QString::number(recordNumber));
    const QVector<QStringRef> sections = recordText.splitRef(QLatin1Char(' '));
    for (int column = 0; column < numberColumn; ++column) {
        const QModelIndex at = index(row, column);
        setData(at, sectionOf(sections, column));
        // The objects are built with empty texts: the value of such a cell is found in the model
        // only.
        cells.append(new PropertyNotEdit(at, QString()));
    }
    const QModelIndex number = index(row, numberColumn);
    setData(number, QString());
    cells.append(new PropertyNotEdit(number, QString()));
}

// Appends three objects without a record-number cell, so vertices are added in row order.
void PropertyModel::setVertices(int row, const QString &latitude, const QString &longitude)
{
    const QModelIndex latitudeAt = index(row, 0);
    setData(latitudeAt, latitude);
    cells.append(makeVertexCell(0, latitudeAt, latitude));
    const QModelIndex longitudeAt = index(row, 1);
    setData(longitudeAt, longitude);
    cells.append(makeVertexCell(1, longitudeAt, longitude));
    const QModelIndex number = index(row, 2);
    setData(number, QString());
    cells.append(new PropertyString(number, QString()));
}

// As in the catalog table, the display text is copied from the row below while the object holds
// the placeholder, 100 or 190. The positions follow the vertex layout: with three columns, row 2
// starts at 6.
void PropertyModel::addVertexRow(int row)
{
    const int base = columnCount() * row;
    for (int column = 0; column < 2; ++column) {
        const QModelIndex at = index(row, column);
        setData(at, data(index(row + 1, column)).toString());
        IProperty *cell =
            makeVertexCell(column, at, column == 0 ? newLatitudeText : newLongitudeText);
        cell->edited = true;
        cells.insert(base + column, cell);
    }
    const QModelIndex number = index(row, 2);
    setData(number, QString());
    cells.insert(base + 2, new PropertyString(number, QString()));
}

void PropertyModel::insertVertexRow(int first, int count)
{
    for (int row = first; row < first + count; ++row)
        addVertexRow(row);
}

void PropertyModel::removeVertexRows(int first, int count)
{
    const int perRow = columnCount();
    removeCells(first * perRow, count * perRow);
}

void PropertyModel::insertCells(int position, const QList<IProperty *> &added)
{
    // A position beyond the end is drawn back to it, so the cells are appended.
    position = qBound(0, position, cells.size());
    if (position == cells.size()) {
        cells.append(added);
        return;
    }
    // Building a merged list moves each pointer once, where single insertions would shift the tail
    // for every added cell. Only pointers are copied, so ownership stays with `cells` after the
    // swap.
    QList<IProperty *> merged;
    merged.reserve(cells.size() + added.size());
    merged.append(cells.mid(0, position));
    merged.append(added);
    merged.append(cells.mid(position));
    cells.swap(merged);
}

void PropertyModel::removeCells(int position, int count)
{
    position = qBound(0, position, cells.size());
    // A negative count removes nothing, and a range past the end stops there: position 40 and
    // count 16 in a list of 48 removes the last 8.
    const int end = qBound(position, position + qMax(0, count), cells.size());
    // The objects are deleted first, as erase drops the pointers without freeing what they point
    // to.
    std::for_each(cells.begin() + position, cells.begin() + end,
                  [](IProperty *cell) { delete cell; });
    cells.erase(cells.begin() + position, cells.begin() + end);
}
