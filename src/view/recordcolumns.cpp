/*
 * Builds the table of column descriptors once, on first use, and hands out references into it.
 * Because the table does not change afterwards, the references stay valid while the program runs.
 */
#include "recordcolumns.h"

#include "catalogrecord.h"
#include "dictionary.h"

#include <QVector>

namespace {

#define RECORD_COLUMN(S, kind)                                                    \
    RecordColumn{kind, field##S##Name(), field##S##Mask(), double(field##S##Lower()), \
                 double(field##S##Upper()), field##S##Decimals()}

// The position in the list is the column number, so the order has to match CatalogField.
QVector<RecordColumn> makeColumns()
{
    const RecordColumn::Kind integer = RecordColumn::Integer;
    const RecordColumn::Kind real = RecordColumn::Real;
    QVector<RecordColumn> columns = {
        RECORD_COLUMN(Year, integer),      RECORD_COLUMN(Month, integer),
        RECORD_COLUMN(Day, integer),       RECORD_COLUMN(Hour, integer),
        RECORD_COLUMN(Minute, integer),    RECORD_COLUMN(Second, real),
        RECORD_COLUMN(Latitude, real),     RECORD_COLUMN(Longitude, real),
        RECORD_COLUMN(Depth, real),        RECORD_COLUMN(M1, real),
        RECORD_COLUMN(M2, real),           RECORD_COLUMN(M3, real),
        RECORD_COLUMN(M4, real),           RECORD_COLUMN(Intensity, integer),
        RecordColumn{RecordColumn::Text, fieldNumberName(), QString(), 0.0, 0.0, 0},
    };
    // Catches, in debug builds, a field added without its column.
    Q_ASSERT(columns.size() == fieldCount());
    return columns;
}

#undef RECORD_COLUMN

} // namespace

const RecordColumn &recordColumn(int column)
{
    static const QVector<RecordColumn> columns = makeColumns();
    // An out-of-range column is clamped: with 15 columns, -1 gives the first and 20 the last.
    return columns.at(qBound(0, column, columns.size() - 1));
}
