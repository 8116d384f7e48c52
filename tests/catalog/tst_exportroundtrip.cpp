#include "calendar.h"
#include "catalogio.h"
#include "csffixture.h"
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

// The compact format keeps whole seconds (60 carries), 1/100 degree and whole kilometres.
CatalogRecord compactResolution(const CatalogRecord &original)
{
    CatalogRecord r = original;
    qint64 seconds = (r.second + 50) / 100;
    if (seconds == 60) {
        minutesToDate(dateToMinutes64(r.year, r.month, r.day, r.hour, r.minute) + 1, r.year,
                      r.month, r.day, r.hour, r.minute);
        seconds = 0;
    }
    r.second = qint16(seconds * 100);
    r.latitude = qint32(roundedQuotient(r.latitude, 10) * 10);
    r.longitude = qint32(roundedQuotient(r.longitude, 10) * 10);
    r.depth = qint16(roundedQuotient(r.depth, 10) * 10);
    return r;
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
        // 4083-12-25; compact columns hold magnitudes from -0.99 to 9.99 and intensities up to 9;
        // the wide columns hold magnitudes from 0.00 to 9.99 (a sign widens the column).
        add("20-byte binary", 0, testCatalog(-32768, 32767, 32767, 4082), shortResolution);
        add("compact text", 1, testCatalog(-99, 999, 9, 8000), compactResolution);
        add("wide text", 2, testCatalog(0, 999, 12, 8000), fullResolution);
    }

    void roundTrip()
    {
        QFETCH(int, format);
        QFETCH(QVector<CatalogRecord>, records);
        QFETCH(QVector<CatalogRecord>, expected);
        Fixture::AppFolder app;
        QStringList titles;
        QVERIFY(readFormatTitles(app.formatListPath(), titles));
        const QStringList savedTitles = formatTitles();
        setFormatTitles(titles);
        QVERIFY(Fixture::writeCsf(WorkFolder::openBinPath(), records));

        const QString exported = app.file(QStringLiteral("exported"));
        ScriptedPrompt prompt;
        CatalogIO io;
        QVERIFY2(io.exportCatalog(exported, exportFormats().value(format).toUpper()),
                 qPrintable(prompt.messages().join(QLatin1Char('\n'))));
        QVERIFY(io.importCatalog(exported, format));
        setFormatTitles(savedTitles);
        QCOMPARE(prompt.messages(), QStringList());
        const QVector<CatalogRecord> imported = Fixture::readCsfRecords(WorkFolder::openBinPath());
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
