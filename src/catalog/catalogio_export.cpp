// The standard export formats: the dispatcher and the compact and wide text writers.

#include "catalogio.h"

#include "calendar.h"
#include "catalogexport.h"
#include "dictionary.h"
#include "exporttext.h"
#include "fixedpoint.h"
#include "fixedtext.h"
#include "formattitles.h"

using namespace FixedText;

namespace {

// Where each standard format stands in exportFormats().
enum ExportFormatIndex : int {
    ExportShortBinary = 0,
    ExportCompactText = 1,
    ExportWideText = 2
};

// One line of 41 characters per record, blank-padded integers without separators: the
// time to the rounded second, coordinates in 1/100 degree, depth in whole kilometres.
class CompactTextFormat : public ExportFormat
{
public:
    bool header(const ExportSource &, QByteArray &bytes) const override
    {
        bytes.clear();
        return true;
    }

    int recordBytesBound() const override { return 14 * ExportText::fieldBytesBound + 2; }

    char *writeRecord(char *p, const CatalogRecord &r) const override
    {
        // Whole seconds rounded half up; 60 carries through the calendar.
        qint64 seconds = (qint64(r.second) + fieldSecondScale() / 2) / fieldSecondScale();
        qint16 year = r.year, month = r.month, day = r.day, hour = r.hour, minute = r.minute;
        if (seconds == 60) {
            minutesToDate(dateToMinutes64(year, month, day, hour, minute) + 1, year, month, day,
                          hour, minute);
            seconds = 0;
        }
        p = putInt(p, year, 4);
        p = putInt(p, month, 2);
        p = putInt(p, day, 2);
        p = putInt(p, hour, 2);
        p = putInt(p, minute, 2);
        p = putInt(p, seconds, 2);
        p = putInt(p, roundedQuotient(r.latitude, fieldLatitudeScale() / 100), 5);
        p = putInt(p, roundedQuotient(r.longitude, fieldLongitudeScale() / 100), 6);
        p = putInt(p, roundedQuotient(r.depth, fieldDepthScale()), 3);
        for (const qint16 magnitude : {r.m1, r.m2, r.m3, r.m4})
            p = putInt(p, magnitude, 3);
        p = putInt(p, r.intensity, 1);
        return putText(p, ExportText::lineEnd);
    }
};

// Three header lines, then one line of 68 characters per record:
// "yyyy/mm/dd hh:mm:ss.ss latitude longitude depth M1 M2 M3 M4 intensity".
class WideTextFormat : public ExportFormat
{
public:
    bool header(const ExportSource &, QByteArray &bytes) const override
    {
        bytes = QByteArray("#    68 bytes - Standard Wide Text Format File") + ExportText::lineEnd
            + "# created on " + ExportText::creationTime() + " by Tremlist program"
            + ExportText::lineEnd + "#" + ExportText::lineEnd;
        return true;
    }

    int recordBytesBound() const override { return 14 * (ExportText::fieldBytesBound + 2); }

    char *writeRecord(char *p, const CatalogRecord &r) const override
    {
        // What follows year, month, day, hour and minute; a blank follows every later field
        // but the last.
        static const char followers[] = "// ::";
        for (int field = FieldYear; field < FieldIntensity; ++field) {
            p = ExportText::putField(p, r, CatalogField(field));
            *p++ = field < FieldSecond ? followers[field] : ' ';
        }
        p = ExportText::putField(p, r, FieldIntensity);
        return putText(p, ExportText::lineEnd);
    }
};

} // namespace

bool CatalogIO::exportCatalog(const QString &fileName, const QString &formatTitle,
                              const QString &source, PassProgress *progress) const
{
    const QString title = formatTitle.toUpper();
    const auto names = [&](ExportFormatIndex index) {
        return index < exportFormats().size() && title == exportFormats().at(index).toUpper();
    };
    if (names(ExportShortBinary))
        return exportShortBinary(fileName, source, progress);
    if (names(ExportCompactText))
        return exportCompactText(fileName, source, progress);
    if (names(ExportWideText))
        return exportWideText(fileName, source, progress);
    return false;
}

bool CatalogIO::exportCompactText(const QString &fileName, const QString &source,
                                  PassProgress *progress) const
{
    return runCatalogExport(CompactTextFormat(), fileName, source, progress);
}

bool CatalogIO::exportWideText(const QString &fileName, const QString &source,
                               PassProgress *progress) const
{
    return runCatalogExport(WideTextFormat(), fileName, source, progress);
}
