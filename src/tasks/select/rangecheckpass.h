#pragma once
// The range check's pass over the working catalog: counts the records that the record
// check finds faulty and their faulty values, as many as the check would list for each,
// without making their texts. It reads the records behind the header in large blocks to
// the last whole one, as many as the file's size holds; a read error fails the pass.

#include <QtGlobal>

class PassProgress;
class QIODevice;
class RecordCheck;

namespace RangeCheckPass {

struct Counts {
    qint64 recordCount = 0;     // the whole records the file holds, whatever its header says
    qint64 recordsRead = 0;     // whole records checked
    qint64 faultyRecords = 0;   // records with at least one fault
    qint64 faultyValues = 0;    // their faults, as entries of the record check
    qint64 failedRecord = 0;    // the record (from 1) that could not be read; 0 when none
};

// The progress hears (0, recordCount) before the first record and the records checked
// after each block; the pass ends early when it answers false.
Counts run(QIODevice &catalog, const RecordCheck &check, PassProgress *progress = nullptr);

} // namespace RangeCheckPass
