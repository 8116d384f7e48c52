/*
 * Finds the faults of a catalog record as a bit mask and turns the mask into check entries.
 * faults() compares the integer fields with the descriptors' bounds and the real fields with the
 * bounds of this object, then entries() walks the same fields again to make the texts. Both steps
 * rely on CatalogField order: a field's number is its bit and its index in the tables, and the
 * real fields are stored from slot 0 at Second. The bounds are set in the constructors only, so
 * one object serves a whole pass over the records.
 */
#include "recordcheck.h"

#include "checkentry.h"
#include "dictionary.h"
#include "parameternumber.h"
#include "projectparameters.h"
#include "propertyfloatvalue.h"
#include "recordvalues.h"

namespace {

constexpr int checkedFields = FieldM4 + 1;
constexpr int integerFields = FieldMinute + 1;

struct FieldNames {
    QString checkName;
    QString shortName;
};

// Pastes the field's name into two accessor calls, so M1 becomes checkM1Name() and fieldM1Name().
#define CHECKED_FIELD(S) FieldNames{check##S##Name(), field##S##Name()}

// The table is indexed by field number, so its rows must stay in CatalogField order. `field` must
// lie below checkedFields, as there is no bounds check.
const FieldNames &namesOf(int field)
{
    static const FieldNames names[checkedFields] = {
        CHECKED_FIELD(Year),     CHECKED_FIELD(Month),     CHECKED_FIELD(Day),
        CHECKED_FIELD(Hour),     CHECKED_FIELD(Minute),    CHECKED_FIELD(Second),
        CHECKED_FIELD(Latitude), CHECKED_FIELD(Longitude), CHECKED_FIELD(Depth),
        CHECKED_FIELD(M1),       CHECKED_FIELD(M2),        CHECKED_FIELD(M3),
        CHECKED_FIELD(M4),
    };
    return names[field];
}

#undef CHECKED_FIELD

constexpr int integerLower[integerFields] = {fieldYearLower(), fieldMonthLower(),
                                             fieldDayLower(), fieldHourLower(),
                                             fieldMinuteLower()};
constexpr int integerUpper[integerFields] = {fieldYearUpper(), fieldMonthUpper(),
                                             fieldDayUpper(), fieldHourUpper(),
                                             fieldMinuteUpper()};

// Taking the array by reference makes the compiler check its length.
inline void integerValues(const CatalogRecord &r, int (&values)[integerFields])
{
    values[FieldYear] = r.year;
    values[FieldMonth] = r.month;
    values[FieldDay] = r.day;
    values[FieldHour] = r.hour;
    values[FieldMinute] = r.minute;
}

// Dates before the Gregorian reform reached the catalogs (1752) are not judged.
constexpr int lastUncheckedYear = 1752;

bool isGregorianLeapYear(int year)
{
    // 2004 and 2000 are leap years, 1900 is not: it divides by 100 but not by 400.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Month and day are within their field bounds.
bool dateExists(int year, int month, int day)
{
    static const int monthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table directly, so a month outside 1 to 12 would read beyond it.
    // February 29 passes in 2004 and fails in 2001, where the length is 28.
    const int length = month == 2 && isGregorianLeapYear(year) ? 29 : monthLength[month - 1];
    return day <= length;
}

constexpr RecordCheck::Faults dateFieldFaults =
    (1u << FieldYear) | (1u << FieldMonth) | (1u << FieldDay);

// A bound of the range check: the parameter's text read as every task reads a number.
float rangeBound(const PropertyFloatValue *value)
{
    return value ? ParameterNumber::read(value->value) : 0.0f;
}

} // namespace

// Both lists follow the slot order, Second to M4.
RecordCheck::RecordCheck()
    : lower{fieldSecondLower(), fieldLatitudeLower(), fieldLongitudeLower(), fieldDepthLower(),
            fieldM1Lower(),     fieldM2Lower(),       fieldM3Lower(),        fieldM4Lower()},
      upper{fieldSecondUpper(), fieldLatitudeUpper(), fieldLongitudeUpper(), fieldDepthUpper(),
            fieldM1Upper(),     fieldM2Upper(),       fieldM3Upper(),        fieldM4Upper()}
{
}

// The delegated constructor fills every slot first, so Second keeps its descriptor bounds when the
// loop replaces the others.
RecordCheck::RecordCheck(const ProjectParameters &project) : RecordCheck()
{
    // One pair of minimum and maximum per field, in field order from Latitude, because the loop
    // indexes the rows by distance from it.
    const PropertyFloatValue *const limits[FieldM4 - FieldLatitude + 1][2] = {
        {project.rangeLatMin, project.rangeLatMax},     {project.rangeLonMin, project.rangeLonMax},
        {project.rangeDepthMin, project.rangeDepthMax}, {project.rangeM1Min, project.rangeM1Max},
        {project.rangeM2Min, project.rangeM2Max},       {project.rangeM3Min, project.rangeM3Max},
        {project.rangeM4Min, project.rangeM4Max},
    };
    for (int field = FieldLatitude; field <= FieldM4; ++field) {
        const int slot = realSlot(CatalogField(field));
        lower[slot] = rangeBound(limits[field - FieldLatitude][0]);
        upper[slot] = rangeBound(limits[field - FieldLatitude][1]);
    }
}

void RecordCheck::realValues(const CatalogRecord &r, float (&values)[realFields])
{
    // The record stores seconds as a scaled integer; the division brings them to the unit of the
    // bounds.
    values[0] = float(r.second) / float(fieldSecondScale());
    RecordValues::decode(r, values[1], values[2], values[3], values[4], values[5], values[6],
                         values[7]);
}

RecordCheck::Faults RecordCheck::faults(const CatalogRecord &r) const
{
    Faults found = 0;
    int integers[integerFields];
    integerValues(r, integers);
    for (int field = 0; field < integerFields; ++field) {
        // Both bounds are inclusive: a value equal to either passes.
        if (integers[field] < integerLower[field] || integers[field] > integerUpper[field])
            found |= 1u << field;
    }
    // The date is tested only when year, month and day are each in range, since dateExists indexes
    // a table by month. A record therefore never has invalidDate together with one of those three
    // bits.
    if (!(found & dateFieldFaults) && r.year > lastUncheckedYear
        && !dateExists(r.year, r.month, r.day))
        found |= invalidDate;
    float reals[realFields];
    realValues(r, reals);
    for (int slot = 0; slot < realFields; ++slot) {
        // Slot 0 sets the bit of Second, slot 1 that of Latitude, and so on.
        if (reals[slot] < lower[slot] || reals[slot] > upper[slot])
            found |= 1u << (FieldSecond + slot);
    }
    return found;
}

QStringList RecordCheck::entries(const CatalogRecord &record, int recordNumber) const
{
    const Faults found = faults(record);
    return found ? entries(record, recordNumber, found) : QStringList();
}

// `found` must come from faults() of the same record and the same check, as the values and bounds
// are printed without being compared again.
QStringList RecordCheck::entries(const CatalogRecord &r, int recordNumber, Faults found) const
{
    QStringList list;
    int integers[integerFields];
    integerValues(r, integers);
    float reals[realFields];
    realValues(r, reals);
    for (int field = 0; field < checkedFields; ++field) {
        if (found & (1u << field)) {
            const FieldNames &names = namesOf(field);
            if (field < integerFields) {
                list.append(CheckEntry::outOfRange(
                    names.checkName, names.shortName, QString::number(integers[field]),
                    QString::number(integerLower[field]), QString::number(integerUpper[field]),
                    recordNumber, field));
            } else {
                const int slot = realSlot(CatalogField(field));
                list.append(CheckEntry::outOfRange(
                    names.checkName, names.shortName, CheckEntry::realText(reals[slot]),
                    CheckEntry::realText(lower[slot]), CheckEntry::realText(upper[slot]),
                    recordNumber, field));
            }
        }
        // Placed after the Day step, so the date entry comes before those of Hour and later
        // fields.
        if (field == FieldDay && (found & invalidDate))
            list.append(CheckEntry::invalidDate(r.year, r.month, r.day, recordNumber));
    }
    return list;
}

int RecordCheck::entryCount(Faults found)
{
    int count = 0;
    // Each step clears the lowest set bit: binary 1010 becomes 1000, then 0, which counts 2. A
    // fault bit yields exactly one entry, so this equals the size of the list without making any
    // text.
    for (; found; found &= found - 1)
        ++count;
    return count;
}
