// The 20-byte binary catalog: the record conversion and the export of the working catalog.

#include "catalogio.h"

#include "calendar.h"
#include "catalogexport.h"
#include "catalogfilemessages.h"
#include "dictionary.h"
#include "fixedpoint.h"
#include "saturate.h"

#include <cstring>
#include <limits>

using namespace CatalogFileMessage;

namespace {

// value / divisor rounded half away from zero, saturated to 16 bits.
qint16 roundedShort(qint64 value, int divisor)
{
    return saturate16(roundedQuotient(value, divisor));
}

// The record's minute count with the carry of more than 30 s, in full width.
qint64 shortMinutes(const CatalogRecord &r)
{
    const float seconds = float(r.second) / float(fieldSecondScale());
    return dateToMinutes64(r.year, r.month, r.day, r.hour, r.minute) + (seconds > 30.0f ? 1 : 0);
}

bool fits16(qint64 v)
{
    return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
}

// What of a record the 20-byte form cannot hold: empty when it holds all of it.
QString shortRecordMisfit(const CatalogRecord &r)
{
    const qint64 minutes = shortMinutes(r);
    if (minutes < std::numeric_limits<qint32>::min() || minutes > std::numeric_limits<qint32>::max())
        return QStringLiteral("its time lies outside the format's minute count, which ends at "
                              "4083/12/25 02:07");
    if (!fits16(roundedQuotient(r.latitude, fieldLatitudeScale() / 100)))
        return QStringLiteral("its latitude lies outside the format's -327.68 to 327.67 degrees");
    if (!fits16(roundedQuotient(r.longitude, fieldLongitudeScale() / 100)))
        return QStringLiteral("its longitude lies outside the format's -327.68 to 327.67 degrees");
    return QString();
}

// The 20-byte binary catalog: a header block with the block count, then one 20-byte
// record per record.
class ShortBinaryFormat : public ExportFormat
{
public:
    bool header(const ExportSource &source, QByteArray &bytes) const override
    {
        if (!source.countRead)
            return false;
        // The block count counts the records written and the header block: the export
        // writes every record the catalog holds or fails, whatever the catalog's header
        // counts.
        const qint32 blocks = qint32(
            qMin<qint64>(source.records + 1, std::numeric_limits<qint32>::max()));
        bytes = QByteArray(shortRecordSize, '\0');
        std::memcpy(bytes.data(), &blocks, sizeof blocks);
        return true;
    }

    void headerWriteError(const QString &outputName, QString &message,
                          QString &name) const override
    {
        message = writingCountError();
        name = outputName;
    }

    int recordBytesBound() const override { return shortRecordSize; }

    char *writeRecord(char *p, const CatalogRecord &record) const override
    {
        if (!shortRecordMisfit(record).isEmpty())
            return nullptr;
        const ShortRecord s = io.toShortRecord(record);
        std::memcpy(p, &s, sizeof s);
        return p + sizeof s;
    }

    QString refusal(const CatalogRecord &record, qint64 number) const override
    {
        return QStringLiteral("Record #%1 (%2) cannot be written in the 20-byte binary format: %3.")
            .arg(number)
            .arg(io.recordTimeText(record), shortRecordMisfit(record));
    }

private:
    CatalogIO io;
};

} // namespace

ShortRecord CatalogIO::toShortRecord(const CatalogRecord &r) const
{
    ShortRecord s;
    s.minutes = qint32(qBound<qint64>(std::numeric_limits<qint32>::min(), shortMinutes(r),
                                      std::numeric_limits<qint32>::max()));
    s.latitude = roundedShort(r.latitude, fieldLatitudeScale() / 100);
    s.longitude = roundedShort(r.longitude, fieldLongitudeScale() / 100);
    s.depth = roundedShort(r.depth, fieldDepthScale());
    s.m1 = r.m1;
    s.m2 = r.m2;
    s.m3 = r.m3;
    s.m4 = r.m4;
    s.intensity = r.intensity;
    return s;
}

bool CatalogIO::exportShortBinary(const QString &fileName, const QString &source,
                                  PassProgress *progress) const
{
    return runCatalogExport(ShortBinaryFormat(), fileName, source, progress);
}
