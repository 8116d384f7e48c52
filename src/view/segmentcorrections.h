#pragma once
// What a save of the view segment makes of the table's rows, without a widget: the record a
// row's texts stand for, the line that shows a corrected record field by field, and the
// corrections log that compares the segment's records before the save with its rows.

#include "catalogrecord.h"

#include <QString>
#include <QStringList>

namespace SegmentCorrections {

// The record of a row's displayed texts in field order: integers read in base 10 (0 when
// a text is none), reals read in single precision and rounded half away from zero to the
// stored unit.
CatalogRecord rowRecord(const QStringList &texts);

// One line of a corrected record: the number, then each of the 14 fields of shown right-
// aligned in its width, those that differ from other between "< " and " >". names gets the
// number, " fields:  " and the names of the differing fields.
QString describeChangedFields(int number, const QStringList &shown, const QStringList &other,
                              QString &names);

struct Log {
    QString log;       // for the Corrections tab
    QString summary;   // for the Messages tab: the segment's first and last record
};

// The log of one save. oldTexts: the segment's records before the save, in record order;
// rowTexts: the texts each row was built with; newTexts: the records the rows make now.
// A record is removed when no row was built from it, added when a row was built from no
// remaining record, corrected when a remaining row makes a record that is none of the
// remaining ones. Matching is by equal text, each time with the first equal entry.
Log build(QStringList oldTexts, QStringList rowTexts, QStringList newTexts);

} // namespace SegmentCorrections
