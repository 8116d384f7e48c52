/*
 * Compares the old and new record texts of an edited block and writes the differences as a log,
 * and also converts a row's cell texts into a record. build() sorts the changes into three groups
 * in a fixed order: removed records, added rows, then corrected rows. Each step narrows the lists
 * the next one works on, so the order cannot be changed. Records are compared as whole texts, so a
 * different spelling of an equal number counts as a change.
 */
#include "segmentcorrections.h"

#include "dictionary.h"
#include "saturate.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace SegmentCorrections {

namespace {

// A text that is no number or does not fit 16 bits gives 0; "40000" therefore becomes 0 and is not
// limited to 32767.
qint16 integerField(const QString &text)
{
    bool ok = false;
    const short value = text.toShort(&ok, 10);
    return ok ? qint16(value) : qint16(0);
}

// The value rounded half away from zero to 1 / scale, which also absorbs the error of the
// single-precision parse (1.15 reads as 1.1499999 and still gives 115).
qint64 scaledField(const QString &text, int scale)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    const double half = 0.5 / scale;
    // The half step is added away from zero before truncation: at scale 100, -1.15 becomes -1.155,
    // then -115.5, and is cut to -115.
    const double shifted = value >= 0 ? double(value) + half : double(value) - half;
    // The limits keep the conversion to a 64-bit integer defined for huge values; the callers then
    // saturate to the width of the field.
    return qint64(std::trunc(qBound(-1e15, shifted * scale, 1e15)));
}

struct FieldLayout {
    // The least width: shorter values are padded on the left, longer ones are not cut.
    int width;
    const char *name;
    const char *separator;
};

// In CatalogField order, as the entries are matched with the sections of a record text by
// position.
constexpr FieldLayout fieldLayouts[] = {
    {4, "year, ", " "},        {2, "month, ", " "},      {2, "day, ", "  "},
    {2, "hour, ", " "},        {2, "minute, ", " "},     {5, "second, ", "  "},
    {7, "latitude, ", "  "},   {8, "longitude, ", "  "}, {5, "depth, ", "  "},
    {4, "M1, ", " "},          {4, "M2, ", " "},         {4, "M3, ", " "},
    {4, "M4, ", "  "},         {2, "intensity, ", ""},
};

QString blockHeader() { return QStringLiteral("\nCorrected block:\n"); }
QString removedHeader() { return QStringLiteral("Removed Recods:\n"); }
QString addedHeader() { return QStringLiteral("Added Recods:\n"); }
QString correctedHeader() { return QStringLiteral("\nCorrected Records:\n"); }

QString numberedLine(int number, const QString &text)
{
    // The number is filled in first, so a percent sign in the text is not taken for a place
    // marker.
    return QStringLiteral("%1: %2\n").arg(number).arg(text);
}

// How many times each text occurs.
QHash<QString, int> counted(const QStringList &texts)
{
    QHash<QString, int> counts;
    counts.reserve(texts.size());
    for (const QString &text : texts)
        ++counts[text];
    return counts;
}

} // namespace

// value() gives an empty text beyond the end of the list, so missing cells become 0.
CatalogRecord rowRecord(const QStringList &texts)
{
    CatalogRecord record;
    record.year = integerField(texts.value(FieldYear));
    record.month = integerField(texts.value(FieldMonth));
    record.day = integerField(texts.value(FieldDay));
    record.hour = integerField(texts.value(FieldHour));
    record.minute = integerField(texts.value(FieldMinute));
    record.second = saturate16(scaledField(texts.value(FieldSecond), fieldSecondScale()));
    record.latitude = saturate32(scaledField(texts.value(FieldLatitude), fieldLatitudeScale()));
    record.longitude = saturate32(scaledField(texts.value(FieldLongitude), fieldLongitudeScale()));
    record.depth = saturate16(scaledField(texts.value(FieldDepth), fieldDepthScale()));
    record.m1 = saturate16(scaledField(texts.value(FieldM1), fieldMagnitudeScale()));
    record.m2 = saturate16(scaledField(texts.value(FieldM2), fieldMagnitudeScale()));
    record.m3 = saturate16(scaledField(texts.value(FieldM3), fieldMagnitudeScale()));
    record.m4 = saturate16(scaledField(texts.value(FieldM4), fieldMagnitudeScale()));
    record.intensity = integerField(texts.value(FieldIntensity));
    return record;
}

// Returns the line for `shown` and sets `names` to the list of differing fields. A month "5"
// against "6" appears as "<  5 >" and adds "month, " to the names.
QString describeChangedFields(int number, const QStringList &shown, const QStringList &other,
                              QString &names)
{
    QString line = QString::number(number).rightJustified(8) + QStringLiteral(": ");
    names = line + QStringLiteral(" fields:  ");
    for (int i = 0; i < int(std::size(fieldLayouts)); ++i) {
        const FieldLayout &field = fieldLayouts[i];
        const QString value = shown.value(i).rightJustified(field.width);
        if (shown.value(i) == other.value(i)) {
            line += value;
        } else {
            line += QStringLiteral("< ") + value + QStringLiteral(" >");
            names += QLatin1String(field.name);
        }
        line += QLatin1String(field.separator);
    }
    // Removes the last comma and blank or, when no field differs, the two blanks that end the
    // heading.
    names.chop(2);
    return line;
}

// rowTexts and newTexts are parallel: the same position is the same row, before and after the
// edit. The lists are taken by value because the added rows are removed from them below.
Log build(QStringList oldTexts, QStringList rowTexts, QStringList newTexts)
{
    Log result;
    // The first and last old texts identify the block; an empty block leaves two blank lines
    // there.
    result.summary = blockHeader() + oldTexts.value(0) + QLatin1Char('\n')
        + (oldTexts.isEmpty() ? QString() : oldTexts.last()) + QLatin1Char('\n');
    result.log = result.summary;

    // Removed: the records no row was built from. Each leaves the old texts, so what
    // remains are the records some row was built from.
    const QSet<QString> built(rowTexts.cbegin(), rowTexts.cend());
    QStringList removed;
    QStringList remaining;
    // Equal records share one fate: if any row was built from the text, all its occurrences
    // remain.
    for (const QString &text : qAsConst(oldTexts))
        (built.contains(text) ? remaining : removed).append(text);
    if (!removed.isEmpty()) {
        result.log += removedHeader();
        for (int k = 0; k < removed.size(); ++k)
            result.log += numberedLine(k + 1, removed.at(k));
    }
    const QSet<QString> kept(remaining.cbegin(), remaining.cend());

    // Added: the rows built from none of the remaining records, listed with their new
    // texts. Each listed text takes out the first row still making it.
    QStringList added;
    for (int row = 0; row < rowTexts.size(); ++row) {
        if (!kept.contains(rowTexts.at(row)))
            added.append(newTexts.value(row));
    }
    if (!added.isEmpty()) {
        result.log += addedHeader();
        for (int k = 0; k < added.size(); ++k)
            result.log += numberedLine(k + 1, added.at(k));
        // The counts let equal new texts be taken out as often as they were listed. With A
        // remaining, rows A to A and Z to B list B once; the second row is then taken out and not
        // reported again as corrected.
        QHash<QString, int> toTake = counted(added);
        QStringList keptRows;
        QStringList keptNew;
        for (int row = 0; row < newTexts.size(); ++row) {
            auto take = toTake.find(newTexts.at(row));
            if (take != toTake.end() && *take > 0) {
                --*take;
                continue;
            }
            keptRows.append(rowTexts.value(row));
            keptNew.append(newTexts.at(row));
        }
        rowTexts.swap(keptRows);
        newTexts.swap(keptNew);
    }

    // Corrected: the remaining rows whose records are none of the remaining ones.
    QString corrected;
    int k = 0;
    for (int row = 0; row < newTexts.size(); ++row) {
        // A row left unchanged still has the text of a remaining record and is skipped.
        if (kept.contains(newTexts.at(row)))
            continue;
        const QStringList initial = rowTexts.value(row).split(QLatin1Char(' '));
        const QStringList now = newTexts.at(row).split(QLatin1Char(' '));
        QString names;
        // The number advances here only, so both lines of a pair carry the same one.
        const QString before = describeChangedFields(++k, initial, now, names);
        corrected += QLatin1Char('\n') + names + QLatin1Char('\n') + before + QLatin1Char('\n');
        // This call overwrites `names`, which is already in the log by now; its second list is not
        // used.
        corrected += describeChangedFields(k, now, initial, names) + QLatin1Char('\n');
    }
    if (k > 0)
        result.log += correctedHeader() + corrected;
    return result;
}

} // namespace SegmentCorrections
