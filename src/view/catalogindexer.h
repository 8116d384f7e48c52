#pragma once
// The pass that indexes the working catalog when the catalog table attaches or reloads it:
// one sequential read of every record behind the header, in large blocks.

#include "catalogrecord.h"
#include "timeindex.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QIODevice;

namespace CatalogIndexer {

// The record check: the error entries of a record, given its number (counted from 1).
using RecordCheck = std::function<QStringList(const CatalogRecord &record, int recordNumber)>;

struct Result {
    int records = 0;         // whole records read
    bool errorsCut = false;  // the entries outgrew the errors page
    bool readFailed = false; // a read failed after `records` records: the index is partial
};

// Reads the records of `file` from its current position to its end (a trailing partial
// record ends the pass) and enters each into `index` under its time key; a key equal to
// earlier ones goes after them. A failed read ends the pass early and is told in the
// result. When `check` is given, its entries are appended to `errors`
// until the list holds more than `errorPageSize` entries: the entry that finds the list that
// full is dropped and the listing stops, but the index always gets every record.
Result indexRecords(QIODevice &file, TimeIndex &index, const RecordCheck &check,
                    int errorPageSize, QVector<QString> &errors);

} // namespace CatalogIndexer
