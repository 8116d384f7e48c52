#pragma once
// Reads every whole record of a standard binary catalog into memory in large blocks, for
// the passes that visit records out of file order (duplicates, pairs of two catalogs).

#include "catalogrecord.h"

#include <QIODevice>

#include <vector>

namespace CatalogRecordLoader {

// Reads from the first record (byte 32) to the end of the device into `records`. False
// when a read failed: `records` then holds the whole records read before the failure. A
// trailing partial record is not a record.
bool load(QIODevice &catalog, std::vector<CatalogRecord> &records);

} // namespace CatalogRecordLoader
