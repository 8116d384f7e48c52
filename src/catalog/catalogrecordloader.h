#pragma once
// Reads every whole record of a standard binary catalog into memory in large blocks, for
// the passes that visit records out of file order (duplicates, pairs of two catalogs).

#include "catalogrecord.h"

#include <QIODevice>

#include <functional>
#include <vector>

namespace CatalogRecordLoader {

// The records of one block just read, handed over while they are still in the cache.
using BlockRead = std::function<void(const CatalogRecord *records, std::size_t count)>;

// Reads from the first record (byte 32) to the end of the device into `records`, handing
// each block to `blockRead` where one is given. False when a read failed: `records` then
// holds the whole records read before the failure. A trailing partial record is not a
// record.
bool load(QIODevice &catalog, std::vector<CatalogRecord> &records,
          const BlockRead &blockRead = BlockRead());

} // namespace CatalogRecordLoader
