#include "calendar.h"
#include "catalogio.h"
#include "csffixture.h"
#include "dictionary.h"
#include "exportresolution.h"
#include "fixedpoint.h"
#include "formatfixture.h"
#include "formatlist.h"
#include "formattitles.h"
#include "scriptedprompt.h"
#include "synthcatalog.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QTest>

Q_DECLARE_METATYPE(CatalogRecord)

namespace {

using Fixture::record;

// Records at the edges of what the three formats hold: signs below one, bounds of every
// field, seconds that round up into the next minute and year.
QVector<CatalogRecord> edgeRecords()
{
    return {
        record(2008, 3, 29, 1, 5, 725, 45123, -122456, 100, 450, 0, 0, 0, 5),
        record(1, 1, 1, 0, 0, 0, -500, -7, -100, 0, 999, 5, 1, 0),
        record(8000, 12, 31, 23, 59, 5999, 90000, 180000, 9990, 999, 0, 0, 1, 9),
        record(2007, 12, 31, 23, 59, 5950, -90000, -180000, 0, 1, 2, 3, 4, 1),
        record(1994, 1, 17, 12, 30, 3001, 34213, -118537, 182, 670, 0, 0, 0, 0),
        record(1994, 1, 17, 12, 30, 3000, 45125, -45125, 125, 670, 0, 0, 0, 0),
        // Bounded below to the least and greatest magnitudes and intensity a format holds.
        record(2000, 6, 15, 12, 0, 0, 0, 0, 0, -32768, 32767, -32768, 32767, 32767),
    };
}

// The synthetic catalog with the edge records, bounded to what a format can hold.
QVector<CatalogRecord> testCatalog(int magnitudeLower, int magnitudeUpper, int intensityUpper,
                                   int yearUpper)
{
    const std::vector<CatalogRecord> synthetic = makeSyntheticCatalog(3000);
    QVector<CatalogRecord> records(synthetic.begin(), synthetic.end());
    records += edgeRecords();
    for (CatalogRecord &r : records) {
        for (qint16 *m : {&r.m1, &r.m2, &r.m3, &r.m4})
            *m = qint16(qBound(magnitudeLower, int(*m), magnitudeUpper));
        r.intensity = qint16(qBound(0, int(r.intensity), intensityUpper));
        r.year = qint16(qMin(int(r.year), yearUpper));
    }
    return records;
}

// The 20-byte format keeps whole minutes, 1/100 degree and whole kilometres.
CatalogRecord shortResolution(const CatalogRecord &r)
{
    const ShortRecord s = CatalogIO().toShortRecord(r);
    CatalogRecord back = r;
    minutesToDate(s.minutes, back.year, back.month, back.day, back.hour, back.minute);
    back.second = 0;
    back.latitude = s.latitude * 10;
    back.longitude = s.longitude * 10;
    back.depth = qint16(s.depth * 10);
    return back;
}

CatalogRecord fullResolution(const CatalogRecord &r)
{
    return r;
}


// A catalog exported in one of the standard formats (an entry of exportFormats, read from
// the shipped format description file) into a file that held "old content" before, and
// imported back through the same file when the export wrote it.
struct ExportedAndRead {
    bool written = false;
    QStringList messages;
    bool previewed = false;          // the import dialog's preview accepts a text file
    QString exported;                // the export's file name
    QByteArray fileBytes;            // what the file holds after the export
    QVector<CatalogRecord> records;  // imported from it
};

ExportedAndRead exportAndReadBack(int format, const QVector<CatalogRecord> &records)
{
    ExportedAndRead result;
    Fixture::AppFolder app;
    QStringList titles;
    if (!readFormatTitles(app.formatListPath(), titles)
        || !Fixture::writeCsf(WorkFolder::openBinPath(), records))
        return result;
    const QStringList savedTitles = formatTitles();
    setFormatTitles(titles);
    result.exported = app.file(QStringLiteral("exported"));
    Fixture::writeBytes(result.exported, "old content");
    ScriptedPrompt prompt;
    CatalogIO io;
    result.written = io.exportCatalog(result.exported, exportFormats().value(format).toUpper());
    result.fileBytes = Fixture::readBytes(result.exported);
    QString preview;
    result.previewed = result.written && format > 0
        && io.previewTextCatalog(result.exported, format, preview);
    if (result.written && io.importCatalog(result.exported, format))
        result.records = Fixture::readCsfRecords(WorkFolder::openBinPath());
    setFormatTitles(savedTitles);
    result.messages = prompt.messages();
    return result;
}

// The worked example with one field set to a value.
CatalogRecord withField(CatalogField field, qint64 value)
{
    CatalogRecord r = record(2008, 3, 29, 1, 5, 725, 45123, -122456, 100, 450, 0, 0, 0, 5);
    Fixture::setField(r, field, value);
    return r;
}

} // namespace

// A catalog exported in each standard format and imported back through the shipped format
// description file, the way a user exchanges catalogs, gives its records again at the
// format's resolution.
class TestExportRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("format");  // import format and entry of exportFormats
        QTest::addColumn<QVector<CatalogRecord>>("records");
        QTest::addColumn<QVector<CatalogRecord>>("expected");
        const auto add = [](const char *name, int format, const QVector<CatalogRecord> &records,
                            CatalogRecord (*resolution)(const CatalogRecord &)) {
            QVector<CatalogRecord> expected;
            for (const CatalogRecord &r : records)
                expected.append(resolution(r));
            QTest::newRow(name) << format << records << expected;
        };
        // What each format cannot hold is left out: the 20-byte format counts minutes up to
        // 4083-12-25; the compact and wide columns hold magnitudes from -0.99 to 9.99 and
        // compact ones intensities up to 9.
        add("20-byte binary", 0, testCatalog(-32768, 32767, 32767, 4082), shortResolution);
        add("compact text", 1, testCatalog(-99, 999, 9, 8000), compactResolution);
        add("wide text", 2, testCatalog(-99, 999, 12, 8000), fullResolution);
    }

    void roundTrip()
    {
        QFETCH(int, format);
        QFETCH(QVector<CatalogRecord>, records);
        QFETCH(QVector<CatalogRecord>, expected);
        const ExportedAndRead back = exportAndReadBack(format, records);
        QVERIFY2(back.written, qPrintable(back.messages.join(QLatin1Char('\n'))));
        QCOMPARE(back.messages, QStringList());
        verifyRecords(records, back.records, expected);
    }

    // Every value at the edges of what the record check accepts, in every field, exported in
    // each text format and read back: either the record comes back at the format's
    // resolution, or the export refuses it with a message that names the record and the
    // field, and the file under the name stays as it was.
    void boundaryValues_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<CatalogRecord>("r");
        QTest::addColumn<QString>("reason");  // empty: the record comes back
        const auto add = [](CatalogField field, qint64 stored, const QString &compact,
                            const QString &wide) {
            const CatalogRecord r = withField(field, stored);
            const QString value = CatalogIO().recordToText(r).split(QLatin1Char(' ')).value(field);
            const QString name = fieldName(field) + QLatin1Char(' ') + value;
            QTest::addRow("compact, %s", qPrintable(name)) << 1 << r << compact;
            QTest::addRow("wide, %s", qPrintable(name)) << 2 << r << wide;
        };
        // Values both formats hold: the bounds of the record check and the values next to
        // them, signs below one, seconds that round into the next minute.
        const struct {
            CatalogField field;
            QVector<qint64> values;
        } held[] = {
            {FieldYear, {fieldYearLower(), fieldYearUpper()}},
            {FieldMonth, {fieldMonthLower(), fieldMonthUpper()}},
            {FieldDay, {fieldDayLower(), fieldDayUpper()}},
            {FieldHour, {fieldHourLower(), fieldHourUpper()}},
            {FieldMinute, {fieldMinuteLower(), fieldMinuteUpper()}},
            {FieldSecond, {0, 1, 5949, 5950, 5999}},
            {FieldLatitude, {-90000, -89999, -501, -5, -4, -1, 0, 1, 90000}},
            {FieldLongitude, {-180000, -179999, -1, 0, 180000}},
            {FieldDepth, {-100, -99, -5, -1, 0, 9989, 9990}},
            {FieldIntensity, {0, 9}},
        };
        for (const auto &field : held) {
            for (const qint64 value : field.values)
                add(field.field, value, QString(), QString());
        }
        // The compact intensity is one character wide.
        for (const qint64 value : {10, 11, 12}) {
            add(FieldIntensity, value,
                QStringLiteral("its intensity (%1) lies outside the format's 0 to 9").arg(value),
                QString());
        }
        // Both formats hold magnitudes from -0.99 to 9.99, the wide one without the zero of
        // a negative one ("-.50").
        for (const CatalogField m : {FieldM1, FieldM2, FieldM3, FieldM4}) {
            for (const qint64 value : {-1000, -999, -100, 1000}) {
                const QString reason = QStringLiteral("its %1 (%2) lies outside the format's "
                                                      "-0.99 to 9.99")
                                           .arg(fieldName(m))
                                           .arg(double(value) / 100, 0, 'f', 2);
                add(m, value, reason, reason);
            }
            for (const qint64 value : {-99, -50, -1, 0, 1, 999})
                add(m, value, QString(), QString());
        }
    }

    void boundaryValues()
    {
        QFETCH(int, format);
        QFETCH(CatalogRecord, r);
        QFETCH(QString, reason);
        const CatalogRecord first = withField(FieldYear, 2008);
        const QVector<CatalogRecord> records = {first, r, first};
        const ExportedAndRead back = exportAndReadBack(format, records);
        if (!reason.isEmpty()) {
            QVERIFY(!back.written);
            QCOMPARE(back.messages,
                     QStringList(QStringLiteral("Record #2 (%1) cannot be written in the %2 "
                                                "text format: %3. %4")
                                     .arg(CatalogIO().recordTimeText(r),
                                          format == 1 ? "compact" : "wide", reason,
                                          back.exported)));
            QCOMPARE(back.fileBytes, QByteArray("old content"));
            return;
        }
        QVERIFY2(back.written, qPrintable(back.messages.join(QLatin1Char('\n'))));
        QCOMPARE(back.messages, QStringList());
        QVERIFY(back.previewed);
        QVector<CatalogRecord> expected;
        for (const CatalogRecord &record : records)
            expected.append(format == 1 ? compactResolution(record) : record);
        verifyRecords(records, back.records, expected);
    }

private:
    static QString fieldName(CatalogField field)
    {
        static const char *const names[] = {"year",     "month",    "day",       "hour",
                                            "minute",   "second",   "latitude",  "longitude",
                                            "depth",    "M1",       "M2",        "M3",
                                            "M4",       "intensity"};
        return QString::fromLatin1(names[field]);
    }

    static void verifyRecords(const QVector<CatalogRecord> &records,
                              const QVector<CatalogRecord> &imported,
                              const QVector<CatalogRecord> &expected)
    {
        CatalogIO io;
        QCOMPARE(imported.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY2(imported[i] == expected[i],
                     qPrintable(QStringLiteral("record %1: %2 became %3")
                                    .arg(i + 1)
                                    .arg(io.recordToText(records[i]), io.recordToText(imported[i]))));
        }
    }
};

TREMLIST_TEST(TestExportRoundTrip)
#include "tst_exportroundtrip.moc"
