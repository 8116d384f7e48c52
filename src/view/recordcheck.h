#pragma once
// The record check: the value ranges of one catalog record and the validity of its date.
// A check is made once for a pass and then applied to every record: finding the faults
// of a record compares integers and single-precision values only, and texts are made for
// the faulty records alone.

#include "catalogrecord.h"

#include <QString>
#include <QStringList>

class ProjectParameters;

class RecordCheck
{
public:
    // The faults of a record: bit f for the CatalogField f out of range (Year to M4), and
    // invalidDate for a date that does not exist.
    using Faults = quint32;
    static constexpr Faults invalidDate = 1u << FieldNumber;

    // Bounds of the field descriptors.
    RecordCheck();
    // Latitude to M4 bounded by the range check parameters (ids 1 to 14) of the project:
    // each value text read as a real, then single precision; a text that is not a number
    // counts as 0. The other fields keep the descriptors' bounds.
    explicit RecordCheck(const ProjectParameters &project);

    Faults faults(const CatalogRecord &record) const;
    // The entries of a record, in the order of the check: Year, Month, Day, the date, Hour,
    // Minute, Second, Latitude to M4; empty when the record passes. Intensity is not checked.
    QStringList entries(const CatalogRecord &record, int recordNumber) const;
    QStringList entries(const CatalogRecord &record, int recordNumber, Faults faults) const;
    // How many entries a record with these faults yields.
    static int entryCount(Faults faults);

    // The bounds of the real fields Second to M4 in force.
    float lowerBound(CatalogField field) const { return lower[realSlot(field)]; }
    float upperBound(CatalogField field) const { return upper[realSlot(field)]; }

private:
    static constexpr int realFields = FieldM4 - FieldSecond + 1;
    static int realSlot(CatalogField field) { return int(field) - FieldSecond; }
    // The record's Second to M4 in their units, single precision, in field order.
    static void realValues(const CatalogRecord &record, float (&values)[realFields]);

    float lower[realFields];
    float upper[realFields];
};
