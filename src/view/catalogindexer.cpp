/*
 * Reads records block by block, enters each into the time index and, while listing is on, collects
 * the check's entries. The appended index entries are put in order once, after the last block.
 */
#include "catalogindexer.h"

#include "calendar.h"
#include "checkentry.h"
#include "recordblockreader.h"

#include <QIODevice>

#include <cstring>

namespace CatalogIndexer {

Result indexRecords(QIODevice &file, TimeIndex &index, const RecordCheck &check,
                    int errorPageSize, QVector<QString> &errors)
{
    Result result;
    bool listing = bool(check);
    const std::size_t held = index.size();
    index.reserve(held + std::size_t(qMax<qint64>(0, (file.size() - file.pos())
                                                          / qint64(sizeof(CatalogRecord)))));
    RecordBlockReader reader(file, int(sizeof(CatalogRecord)));
    const char *block = nullptr;
    qint64 records = 0;
    while ((records = reader.next(block)) > 0) {
        for (qint64 i = 0; i < records; ++i, ++result.records) {
            CatalogRecord record;
            // The block is plain bytes, so the record is copied out instead of being accessed
            // through a cast pointer.
            std::memcpy(&record, block + i * qint64(sizeof record), sizeof record);
            index.append(recordTimeKey(record), result.records);
            if (!listing)
                continue;
            // The index counts from 0 and the check from 1: the first record is entered as 0 and
            // checked as 1.
            for (const QString &entry : check(record, result.records + 1)) {
                if (!CheckEntry::append(errors, entry, errorPageSize)) {
                    result.errorsCut = true;
                    listing = false;
                    break;
                }
            }
        }
    }
    // Zero ends the loop normally; a negative count marks a failed read.
    result.readFailed = records < 0;
    index.orderAppended(held);
    return result;
}

} // namespace CatalogIndexer
