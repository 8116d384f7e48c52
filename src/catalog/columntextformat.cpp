/*
 * Sizes the lines of a fixed-column format and words the message for a record that does not fit.
 * Both work from the layout given at construction; refusal() gets its values through
 * fieldValues(), which the template fills from the same source as writeRecord().
 */
#include "columntextformat.h"

#include "catalogio.h"

#include <cstring>

namespace {

// How messages name the fields, in CatalogField order.
const char *const fieldWords[] = {"year",     "month",     "day",   "hour", "minute",
                                  "second",   "latitude",  "longitude", "depth",
                                  "M1",       "M2",        "M3",    "M4",   "intensity"};
static_assert(sizeof fieldWords / sizeof fieldWords[0] == FieldNumber, "one word per field");

} // namespace

int ColumnTextFormat::recordBytesBound() const
{
    int bytes = int(std::strlen(ExportText::lineEnd));
    for (int field = 0; field < FieldNumber; ++field)
        bytes += layout.columns[field].columnWidth() + (layout.followers[field] ? 1 : 0);
    return bytes;
}

QString ColumnTextFormat::refusal(const CatalogRecord &record, qint64 number) const
{
    FieldValues values;
    fieldValues(record, values);
    int field = 0;
    // The bound is tested first, so the columns are never indexed past the end. The first misfit
    // stops the search, so a record with several is reported by that field alone.
    while (field < FieldNumber && layout.columns[field].holds(values[field]))
        ++field;
    if (field == FieldNumber)
        return ExportFormat::refusal(record, number);
    const TextColumn &column = layout.columns[field];
    return QStringLiteral("Record #%1 (%2) cannot be written in the %3: its %4 (%5) lies "
                          "outside the format's %6.")
        .arg(number)
        .arg(CatalogIO().recordTimeText(record), QLatin1String(formatName),
             QLatin1String(fieldWords[field]), column.valueText(values[field]),
             column.rangeText());
}
