#pragma once
// The record pass of the subcatalog selection: reads the record of every entry of a range of
// the catalog table's time index, runs the listed tests of the sample conditions on it, and
// then keeps in the index the entries of the range whose records pass them all. The
// records are read in large blocks in the order of the index; a seek happens only where
// the next entry's record does not follow the last one read, so a catalog in time order is
// read straight through. The index changes only once every record of the range is judged.

#include "sampleconditions.h"
#include "timeindex.h"

#include <QVector>

#include <functional>

class QIODevice;

namespace SampleFilter {

struct Result {
    int selected = 0;          // entries kept
    qint64 failedRecord = 0;   // the record (from 1) that could not be read; 0 when none
    bool ok() const { return failedRecord == 0; }
};

// progress hears the record number (p + 1) of each entry whose number is a multiple of
// 100. A record that cannot be read ends the pass and leaves the index as it was.
Result run(QIODevice &catalog, TimeIndex &index, TimeIndex::Range range,
           SampleConditions &conditions, const QVector<SampleConditions::Test> &tests,
           const std::function<void(int)> &progress = nullptr);

} // namespace SampleFilter
