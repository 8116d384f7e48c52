#include "catalogio.h"
#include "csffixture.h"
#include "formatdescriptor.h"
#include "formatfixture.h"
#include "formatlist.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QTest>

#include <cstdio>
#include <random>

Q_DECLARE_METATYPE(CatalogRecord)

namespace {

// Import format indices of the shipped list.
const int compactFormat = 1;
const int wideFormat = 2;

// The wide text line of a record, as the wide export writes it.
QByteArray wideLine(const CatalogRecord &r)
{
    char line[160];
    std::snprintf(line, sizeof line,
                  "%4d/%2d/%2d %2d:%2d:%5.2f %7.3f %8.3f %5.1f %4.2f %4.2f %4.2f %4.2f %2d\n",
                  r.year, r.month, r.day, r.hour, r.minute, r.second / 100.0,
                  r.latitude / 1000.0, r.longitude / 1000.0, r.depth / 10.0, r.m1 / 100.0,
                  r.m2 / 100.0, r.m3 / 100.0, r.m4 / 100.0, r.intensity);
    return QByteArray(line);
}

// The compact text line of a record that already has the compact format's resolution.
QByteArray compactLine(const CatalogRecord &r)
{
    char line[160];
    std::snprintf(line, sizeof line, "%4d%2d%2d%2d%2d%2d%5d%6d%3d%3d%3d%3d%3d%1d\n", r.year,
                  r.month, r.day, r.hour, r.minute, r.second / 100, r.latitude / 10,
                  r.longitude / 10, r.depth / 10, r.m1, r.m2, r.m3, r.m4, r.intensity);
    return QByteArray(line);
}

FormatDescriptor shippedFormat(int formatIndex)
{
    FormatDescriptor format;
    format.marker = 43;
    loadFormatDescriptionText(Fixture::shippedFormatList(), formatIndex + 1, format);
    return format;
}

CatalogRecord parsed(const QByteArray &line, const FormatDescriptor &format)
{
    CatalogRecord record;
    record.year = -1;
    if (parseFormatLine(record, std::string_view(line.constData(), std::size_t(line.size())),
                        format) != 43)
        qWarning("no record from %s", line.constData());
    return record;
}

// Records whose values fit the widths of the wide format, or, at the compact resolution,
// of the compact format (where magnitudes may be negative) or of both.
enum class Fit { Wide, Compact, Both };

std::vector<CatalogRecord> randomRecords(Fit fit)
{
    std::mt19937 random(11);
    const auto in = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::vector<CatalogRecord> records;
    for (int i = 0; i < 5000; ++i) {
        const bool compact = fit != Fit::Wide;
        const int step = compact ? 10 : 1;
        CatalogRecord r = Fixture::record(in(1000, 2999), in(1, 12), in(1, 31), in(0, 23),
                                          in(0, 59), in(0, 5999), in(-8999, 8999) * step,
                                          in(-17999, 17999) * step, in(-99, 9999),
                                          in(0, 999), in(0, 999), in(0, 999), in(0, 999),
                                          in(0, 9));
        if (compact) {
            r.second -= r.second % 100;
            r.depth = qint16(in(-99, 999) * 10);
        }
        if (fit == Fit::Compact) {
            r.m1 = qint16(in(-99, 999));
            r.m4 = qint16(in(-99, 999));
        }
        // Small values, where signs and missing leading digits matter.
        if (i % 4 == 0) {
            r.latitude = in(-99, 99) * step;
            r.longitude = in(-99, 99) * step;
        }
        records.push_back(r);
    }
    return records;
}

} // namespace

class TestStandardFormat : public QObject
{
    Q_OBJECT

private slots:
    void titles()
    {
        Fixture::AppFolder app;
        QStringList titles;
        QVERIFY(readFormatTitles(formatListPath(), titles));
        QVERIFY(titles.size() >= 3);
        QCOMPARE(titles.mid(0, 3),
                 QStringList({" dat - 20 byte binary catalog", " dat - Compact text catalog",
                              " 68 bytes - Standard Wide Text Format File"}));
        for (const QString &title : titles) {
            // "short name - description", split at '-' by the file filters and exports.
            QCOMPARE(title.count(QLatin1Char('-')), 1);
            const QString shortName = title.section(QLatin1Char('-'), 0, 0).remove(' ');
            QVERIFY(!shortName.isEmpty());
            QCOMPARE(shortName.contains(QLatin1String("68")), title == titles.at(2));
        }
    }

    void everySectionLoads()
    {
        Fixture::AppFolder app;
        QStringList titles;
        QVERIFY(readFormatTitles(formatListPath(), titles));
        ScriptedPrompt prompt;
        for (int section = 1; section <= titles.size(); ++section) {
            FormatDescriptor format;
            QVERIFY2(loadFormatDescription(section, format), qPrintable(titles.at(section - 1)));
        }
        QVERIFY(prompt.shown.isEmpty());
    }

    void wideLinesGiveBackTheirRecords_data()
    {
        QTest::addColumn<CatalogRecord>("record");
        QTest::newRow("example")
            << Fixture::record(2008, 3, 29, 1, 5, 725, 45123, -122456, 100, 450, 0, 0, 0, 5);
        QTest::newRow("below one, negative")
            << Fixture::record(1994, 1, 17, 12, 30, 5539, -500, -7, -12, 5, 1, 0, 999, 12);
        QTest::newRow("extremes that fit")
            << Fixture::record(9999, 12, 31, 23, 59, 5999, -89999, -179999, -99, 999, 999, 999,
                               999, 12);
        QTest::newRow("zero everywhere but the date")
            << Fixture::record(1, 1, 1, 0, 0, 0);
    }

    void wideLinesGiveBackTheirRecords()
    {
        QFETCH(CatalogRecord, record);
        const FormatDescriptor format = shippedFormat(wideFormat);
        const QByteArray line = wideLine(record);
        QCOMPARE(line.size(), 69);
        QVERIFY(checkFormatLine(std::string_view(line.constData(), 69), format));
        QCOMPARE(parsed(line, format), record);
    }

    void roundTripsOfManyRecords()
    {
        const FormatDescriptor wide = shippedFormat(wideFormat);
        for (const CatalogRecord &r : randomRecords(Fit::Wide))
            QCOMPARE(parsed(wideLine(r), wide), r);
        const FormatDescriptor compact = shippedFormat(compactFormat);
        for (const CatalogRecord &r : randomRecords(Fit::Compact)) {
            const QByteArray line = compactLine(r);
            QCOMPARE(line.size(), 42);
            QVERIFY2(checkFormatLine(std::string_view(line.constData(), 42), compact),
                     line.constData());
            QCOMPARE(parsed(line, compact), r);
        }
    }

    // Text catalogs written in the two formats preview and import as those formats, and
    // neither passes for the other.
    void previewAndImport()
    {
        Fixture::AppFolder app;
        QVector<CatalogRecord> records;
        QByteArray wide = "#    68 bytes - Standard Wide Text Format File\n"
                          "# created on 2024/01/02 03:04:05 by Tremlist program\n#\n";
        QByteArray compact;
        for (const CatalogRecord &r : randomRecords(Fit::Both)) {
            records << r;
            wide += wideLine(r);
            compact += compactLine(r);
        }
        const QString widePath = app.file(QStringLiteral("catalog.68bytes"));
        const QString compactPath = app.file(QStringLiteral("catalog.dat"));
        QVERIFY(Fixture::writeBytes(widePath, wide));
        QVERIFY(Fixture::writeBytes(compactPath, compact));

        ScriptedPrompt prompt;
        CatalogIO io;
        QString text;
        QVERIFY(io.previewTextCatalog(widePath, wideFormat, text));
        QString expected;
        for (int i = 0; i < 3; ++i)
            expected += QStringLiteral("\n%1: %2").arg(i + 1).arg(io.recordToLine(records.at(i)));
        QCOMPARE(text, expected);
        QVERIFY(io.previewTextCatalog(compactPath, compactFormat, text));
        QCOMPARE(text, expected);
        QVERIFY(!io.previewTextCatalog(widePath, compactFormat, text));
        QVERIFY(!io.previewTextCatalog(compactPath, wideFormat, text));

        QVERIFY(io.importCatalog(widePath, wideFormat));
        QCOMPARE(Fixture::readCsfRecords(WorkFolder::openBinPath()), records);
        QVERIFY(io.importCatalog(compactPath, compactFormat));
        QCOMPARE(Fixture::readCsfRecords(WorkFolder::openBinPath()), records);
        QVERIFY(prompt.shown.isEmpty());
    }

    void realCatalogs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("formatIndex");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<CatalogRecord>("record");
        QTest::newRow("SCEDC, first")
            << "scedc_socal_head.catalog" << 3 << 5 << 0
            << Fixture::record(1993, 1, 1, 0, 3, 449, 34109, -116353, 41, 0, 0, 180);
        QTest::newRow("SCEDC, seconds 60")
            << "scedc_socal_head.catalog" << 3 << 5 << 3
            << Fixture::record(1993, 4, 15, 18, 53, 6000, 34166, -116769, 63, 0, 0, 184);
        QTest::newRow("Centennial, first")
            << "centennial_head.cat" << 4 << 5 << 0
            << Fixture::record(1900, 1, 5, 19, 0, 0, -3000, 102000, 0, 700);
        QTest::newRow("Centennial, four magnitudes, coordinates touching")
            << "centennial_head.cat" << 4 << 5 << 3
            << Fixture::record(1900, 1, 20, 6, 33, 0, 20000, -105000, 0, 730, 740, 730, 820);
        QTest::newRow("Centennial, day 0")
            << "centennial_head.cat" << 4 << 5 << 4
            << Fixture::record(1911, 7, 0, 0, 0, 0, 28500, 97500, 0, 650);
    }

    void realCatalogs()
    {
        QFETCH(QString, file);
        QFETCH(int, formatIndex);
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(CatalogRecord, record);
        Fixture::AppFolder app;
        QStringList titles;
        QVERIFY(readFormatTitles(formatListPath(), titles));
        const QString path = Fixture::testDataPath(QStringLiteral("catalog/data/") + file);
        ScriptedPrompt prompt;
        CatalogIO io;
        // The first format that previews the file is its own.
        QString text;
        int detected = 0;
        while (detected < titles.size()
               && !(detected == 0 ? io.previewShortBinaryCatalog(path, text)
                                  : io.previewTextCatalog(path, detected, text)))
            ++detected;
        QCOMPARE(detected, formatIndex);
        QVERIFY(io.importCatalog(path, formatIndex));
        const QVector<CatalogRecord> records = Fixture::readCsfRecords(WorkFolder::openBinPath());
        QCOMPARE(records.size(), count);
        QCOMPARE(records.at(index), record);
        QVERIFY(prompt.shown.isEmpty());
    }
};

TREMLIST_TEST(TestStandardFormat)
#include "tst_standardformat.moc"
