/*
 * Lays a file's leading bytes over a zeroed header.
 */
#include "catalogheader.h"

#include <algorithm>
#include <cstring>

CatalogHeader CatalogHeader::fromBytes(const char *data, qint64 size)
{
    CatalogHeader header;
    // Clamped to 0..32: size -1 copies nothing, 40 copies 32.
    const qint64 n = std::min<qint64>(std::max<qint64>(size, 0), qint64(sizeof header));
    if (n > 0)
        std::memcpy(&header, data, size_t(n));
    return header;
}
