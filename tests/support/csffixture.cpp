/*
 * Builds records from stored integers and moves them between memory and files as raw memory behind
 * a 32-byte header. The writer and the reader therefore share the record layout and byte order of
 * the running machine. The writer can misstate the count or the indicator and append a partial
 * record, while the reader goes by file length alone. Two helpers resolve paths against folders
 * fixed at compile time.
 */
#include "csffixture.h"

#include <QFile>

#include <cstring>

namespace Fixture {

CatalogRecord record(int year, int month, int day, int hour, int minute, int second100,
                     int latitude1000, int longitude1000, int depth10, int m1, int m2, int m3,
                     int m4, int intensity)
{
    // The casts narrow without saturating, so callers pass values that fit the 16-bit fields.
    CatalogRecord r;
    r.year = qint16(year);
    r.month = qint16(month);
    r.day = qint16(day);
    r.hour = qint16(hour);
    r.minute = qint16(minute);
    r.second = qint16(second100);
    r.latitude = latitude1000;
    r.longitude = longitude1000;
    r.depth = qint16(depth10);
    r.m1 = qint16(m1);
    r.m2 = qint16(m2);
    r.m3 = qint16(m3);
    r.m4 = qint16(m4);
    r.intensity = qint16(intensity);
    return r;
}

void setField(CatalogRecord &r, CatalogField field, qint64 stored)
{
    switch (field) {
    case FieldYear: r.year = qint16(stored); break;
    case FieldMonth: r.month = qint16(stored); break;
    case FieldDay: r.day = qint16(stored); break;
    case FieldHour: r.hour = qint16(stored); break;
    case FieldMinute: r.minute = qint16(stored); break;
    case FieldSecond: r.second = qint16(stored); break;
    case FieldLatitude: r.latitude = qint32(stored); break;
    case FieldLongitude: r.longitude = qint32(stored); break;
    case FieldDepth: r.depth = qint16(stored); break;
    case FieldM1: r.m1 = qint16(stored); break;
    case FieldM2: r.m2 = qint16(stored); break;
    case FieldM3: r.m3 = qint16(stored); break;
    case FieldM4: r.m4 = qint16(stored); break;
    case FieldIntensity: r.intensity = qint16(stored); break;
    // This value names no stored field, so the record stays as it was.
    case FieldNumber: break;
    }
}

bool writeCsf(const QString &path, const QVector<CatalogRecord> &records,
              const CsfOptions &options)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    char header[32];
    std::memset(header, 0, sizeof header);
    // Any negative count means the true one; 0 is written as given, so a header can deny records
    // that follow it.
    const qint32 count = qint32(options.count < 0 ? records.size() : options.count);
    std::memcpy(header, &count, 4);
    // The count fills bytes 0 to 3 and the indicator bytes 4 to 7; the other 24 stay zero.
    std::memcpy(header + 4, &options.indicator, 4);
    bool ok = file.write(header, sizeof header) == sizeof header;
    const qint64 bytes = qint64(records.size()) * qint64(sizeof(CatalogRecord));
    if (bytes > 0)
        ok = ok && file.write(reinterpret_cast<const char *>(records.constData()), bytes) == bytes;
    if (options.trailingBytes > 0) {
        const QByteArray partial(options.trailingBytes, '\x07');
        ok = ok && file.write(partial) == partial.size();
    }
    file.close();
    // Buffered bytes may reach the disk only in close(), so the error is checked after it.
    return ok && file.error() == QFileDevice::NoError;
}

QVector<CatalogRecord> readCsfRecords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    if (data.size() < 32)
        return {};
    // Integer division drops a partial record at the end: three whole records and 5 trailing bytes
    // give n = 3. A file of just the header gives 0.
    const int n = (data.size() - 32) / int(sizeof(CatalogRecord));
    QVector<CatalogRecord> records(n);
    if (n > 0)
        std::memcpy(records.data(), data.constData() + 32, size_t(n) * sizeof(CatalogRecord));
    return records;
}

QString testDataPath(const QString &relative)
{
    return QStringLiteral(TREMLIST_TESTS_DIR "/") + relative;
}

QString stagePath(const QString &relative)
{
    return QStringLiteral(TREMLIST_STAGE_DIR "/") + relative;
}

} // namespace Fixture
