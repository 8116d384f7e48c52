// The standard export formats: the dispatcher and the compact and wide text writers.

#include "catalogio.h"

#include "calendar.h"
#include "columntextformat.h"
#include "dictionary.h"
#include "exporttext.h"
#include "fixedpoint.h"
#include "formattitles.h"

namespace {

// Where each standard format stands in exportFormats().
enum ExportFormatIndex : int {
    ExportShortBinary = 0,
    ExportCompactText = 1,
    ExportWideText = 2
};

// Compact columns: 1/100 degree, km and 1/100 magnitude written as integers.
constexpr ColumnLayout compactLayout = {
    {{4, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {5, 0, 2}, {6, 0, 2}, {3, 0, 0},
     {3, 0, 2}, {3, 0, 2}, {3, 0, 2}, {3, 0, 2}, {1, 0}},
    {}};

// The compact values: the time to the rounded second, coordinates in 1/100 degree, depth
// in whole kilometres.
struct CompactFields {
    static void values(const CatalogRecord &r, ColumnTextFormat::FieldValues &values)
    {
        // Whole seconds rounded half up; 60 carries through the calendar.
        qint64 seconds = (qint64(r.second) + fieldSecondScale() / 2) / fieldSecondScale();
        qint16 year = r.year, month = r.month, day = r.day, hour = r.hour, minute = r.minute;
        if (seconds == 60) {
            minutesToDate(dateToMinutes64(year, month, day, hour, minute) + 1, year, month, day,
                          hour, minute);
            seconds = 0;
        }
        values[FieldYear] = year;
        values[FieldMonth] = month;
        values[FieldDay] = day;
        values[FieldHour] = hour;
        values[FieldMinute] = minute;
        values[FieldSecond] = seconds;
        values[FieldLatitude] = roundedQuotient(r.latitude, fieldLatitudeScale() / 100);
        values[FieldLongitude] = roundedQuotient(r.longitude, fieldLongitudeScale() / 100);
        values[FieldDepth] = roundedQuotient(r.depth, fieldDepthScale());
        values[FieldM1] = r.m1;
        values[FieldM2] = r.m2;
        values[FieldM3] = r.m3;
        values[FieldM4] = r.m4;
        values[FieldIntensity] = r.intensity;
    }
};

// One line of 41 characters per record, blank-padded integers without separators.
class CompactTextFormat : public ColumnTextFormatOf<CompactFields, compactLayout>
{
public:
    CompactTextFormat() : ColumnTextFormatOf("compact text format") {}

    bool header(const ExportSource &, QByteArray &bytes) const override
    {
        bytes.clear();
        return true;
    }
};

// Wide columns: the fields' own, but the format description reads the whole seconds apart
// from their decimals ("SS.ss"), so the sign of a negative second would not reach them.
constexpr const TextColumn *wide = ExportText::fieldColumns;
constexpr ColumnLayout wideLayout = {
    {wide[0], wide[1], wide[2], wide[3], wide[4], wide[5].withoutNegatives(), wide[6],
     wide[7], wide[8], wide[9], wide[10], wide[11], wide[12], wide[13]},
    {'/', '/', ' ', ':', ':', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', '\0'}};

// The wide values: the stored ones.
struct WideFields {
    static void values(const CatalogRecord &r, ColumnTextFormat::FieldValues &values)
    {
        for (int field = FieldYear; field < FieldNumber; ++field)
            values[field] = ExportText::storedValue(r, CatalogField(field));
    }
};

// Three header lines, then one line of 68 characters per record:
// "yyyy/mm/dd hh:mm:ss.ss latitude longitude depth M1 M2 M3 M4 intensity".
class WideTextFormat : public ColumnTextFormatOf<WideFields, wideLayout>
{
public:
    WideTextFormat() : ColumnTextFormatOf("wide text format") {}

    bool header(const ExportSource &, QByteArray &bytes) const override
    {
        bytes = QByteArray("#    68 bytes - Standard Wide Text Format File") + ExportText::lineEnd
            + "# created on " + ExportText::creationTime() + " by Tremlist program"
            + ExportText::lineEnd + "#" + ExportText::lineEnd;
        return true;
    }
};

} // namespace

const ColumnTextFormat &compactTextFormat()
{
    static const CompactTextFormat format;
    return format;
}

const ColumnTextFormat &wideTextFormat()
{
    static const WideTextFormat format;
    return format;
}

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
    return runCatalogExport(compactTextFormat(), fileName, source, progress);
}

bool CatalogIO::exportWideText(const QString &fileName, const QString &source,
                               PassProgress *progress) const
{
    return runCatalogExport(wideTextFormat(), fileName, source, progress);
}
