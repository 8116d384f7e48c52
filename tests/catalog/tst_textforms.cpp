/*
 * Checks the texts made from fixed-point earthquake records: preview lines, plain field lists, ISO
 * times, time-key texts and exported files. Most tests build a record from sample(), change a few
 * fields and compare the result with a literal. Preview lines are also compared with
 * referenceLine(), which formats the same integers through printf. Two tests switch a locale, and
 * both fix their order of steps so that the switch cannot distort the reference or reach later
 * tests through a failed comparison.
 */
#include "calendar.h"
#include "catalogio.h"
#include "commadecimallocale.h"
#include "csffixture.h"
#include "formatfixture.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <random>

// QTest's addColumn and QFETCH carry the record inside a QVariant, which needs this declaration.
// It has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(CatalogRecord)

namespace {

// 2008-05-12 06:28:01.50, 31.002 N, 103.322 E, 19.0 km, M1 7.90, intensity 11.
CatalogRecord sample()
{
    // Seconds and magnitudes are in hundredths, coordinates in thousandths and depth in tenths, so
    // 150 is 1.50 s and 190 is 19.0 km.
    return Fixture::record(2008, 5, 12, 6, 28, 150, 31002, 103322, 190, 790, 0, 0, 0, 11);
}

// The preview line as printf writes it from single-precision quotients.
QString referenceLine(const CatalogRecord &r)
{
    char buffer[512];
    // Each quotient is taken in float and only then widened for printf. Dividing in double could
    // round the last printed digit differently for large values. The widths are minimums, so a
    // longer number pushes the rest to the right instead of being cut.
    std::snprintf(buffer, sizeof buffer,
                  "%4d/%2d/%2d %2d:%2d:%5.2f %7.3f %8.3f %5.1f %4.2f  %4.2f %4.2f %4.2f %2d",
                  r.year, r.month, r.day, r.hour, r.minute, double(float(r.second) / 100.0f),
                  double(float(r.latitude) / 1000.0f), double(float(r.longitude) / 1000.0f),
                  double(float(r.depth) / 10.0f), double(float(r.m1) / 100.0f),
                  double(float(r.m2) / 100.0f), double(float(r.m3) / 100.0f),
                  double(float(r.m4) / 100.0f), r.intensity);
    return QString::fromLatin1(buffer);
}

} // namespace

class TestTextForms : public QObject
{
    Q_OBJECT

private slots:
    void sampleRecordForms()
    {
        CatalogIO io;
        const CatalogRecord r = sample();
        QCOMPARE(io.recordToText(r), QStringLiteral("2008 5 12 6 28 1.5 31.002 103.322 19 7.9 0 0 0 11"));
        QCOMPARE(io.recordToLine(r),
                 QStringLiteral("2008/ 5/12  6:28: 1.50  31.002  103.322  19.0 7.90  0.00 0.00 0.00 11"));
        // The ISO form drops the hundredths.
        QCOMPARE(io.recordTimeIso(r), QStringLiteral("2008-05-12T06:28:01"));
        QCOMPARE(io.timeKeyToText(recordTimeKey(r)), QStringLiteral("2008/ 5/12  6:28 "));
        QCOMPARE(io.timeKeyToTextSec(recordTimeKey(r)), QStringLiteral("2008/ 5/12  6:28: 1.50"));
        QCOMPARE(io.recordTimeText(r), QStringLiteral("2008/ 5/12  6:28: 1.50"));
    }

    void isoTimeIsZeroPadded()
    {
        CatalogIO io;
        const CatalogRecord r = Fixture::record(800, 1, 5, 7, 3, 999);
        // 999 hundredths gives 09, not 10: the seconds are truncated, so they can't round up to
        // 60.
        QCOMPARE(io.recordTimeIso(r), QStringLiteral("0800-01-05T07:03:09"));
        QVERIFY(!io.recordTimeIso(r).contains(QLatin1Char(' ')));
    }

    void emptyLines_data()
    {
        QTest::addColumn<CatalogRecord>("record");
        QTest::addColumn<bool>("empty");
        QTest::newRow("all zero") << CatalogRecord() << true;
        // The position, depth and first magnitude are set here, yet the line is empty: a record
        // without a time counts as blank whatever else it holds.
        QTest::newRow("zero time, position and magnitudes")
            << Fixture::record(0, 0, 0, 0, 0, 0, 31002, 103322, 190, 790) << true;
        // Negative time fields count like zero ones, so the test for a blank record can't be a
        // plain comparison with zero.
        QTest::newRow("negative time fields") << Fixture::record(-1, 0, -3, 0, 0, 0) << true;
        QTest::newRow("only the second") << Fixture::record(0, 0, 0, 0, 0, 1) << false;
    }

    void emptyLines()
    {
        QFETCH(CatalogRecord, record);
        QFETCH(bool, empty);
        QCOMPARE(CatalogIO().recordToLine(record).isEmpty(), empty);
        // Only non-empty rows go to referenceLine(), which has no blank case and would print zeros
        // for them.
        if (!empty)
            QCOMPARE(CatalogIO().recordToLine(record), referenceLine(record));
    }

    void signsAndMissingValues()
    {
        CatalogIO io;
        CatalogRecord r = sample();
        r.latitude = -31002;
        r.m1 = 0;
        r.intensity = 0;
        QCOMPARE(io.recordToText(r), QStringLiteral("2008 5 12 6 28 1.5 -31.002 103.322 19 0 0 0 0 0"));
        QCOMPARE(io.recordToLine(r),
                 QStringLiteral("2008/ 5/12  6:28: 1.50 -31.002  103.322  19.0 0.00  0.00 0.00 0.00  0"));
        // Values between -1 and 0 have a whole part of zero, so a form built from quotient and
        // remainder would lose the sign: -500 / 1000 is 0, but the text must read -0.500.
        r.latitude = -500;
        r.longitude = -7;
        r.depth = -5;
        r.m2 = -120;
        QCOMPARE(io.recordToLine(r),
                 QStringLiteral("2008/ 5/12  6:28: 1.50  -0.500   -0.007  -0.5 0.00  -1.20 0.00 0.00  0"));
        QCOMPARE(io.recordToText(r), QStringLiteral("2008 5 12 6 28 1.5 -0.5 -0.007 -0.5 0 -1.2 0 0 0"));
    }

    void numbersIgnoreTheLocale()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        CatalogIO io;
        const QString text = io.recordToText(sample());
        const QString line = io.recordToLine(sample());
        // Restored before the comparisons, because a failing QCOMPARE returns from the function at
        // once and would leave the German default to the tests that follow.
        QLocale::setDefault(saved);
        QCOMPARE(text, QStringLiteral("2008 5 12 6 28 1.5 31.002 103.322 19 7.9 0 0 0 11"));
        QVERIFY(!line.contains(QLatin1Char(',')));
    }

    // The C library's locale, which the application takes from the user's environment,
    // reaches no text: under a comma-decimal locale every form, preview and export is what
    // it is in the C locale.
    void numbersIgnoreTheCLibraryLocale()
    {
        ScriptedPrompt prompt;
        CatalogRecord wide = sample();
        wide.latitude = 123456789;  // beyond what a float holds exactly
        wide.longitude = -98765432;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString catalog = folder.filePath(QStringLiteral("catalog.csf"));
        const QString shortFile = folder.filePath(QStringLiteral("catalog.dat"));
        const QString output = folder.filePath(QStringLiteral("out.txt"));
        QVERIFY(Fixture::writeCsf(catalog, {sample(), wide}));
        // What the columns of the compact and wide formats hold.
        CatalogRecord held = sample();
        held.intensity = 9;
        const QString heldCatalog = folder.filePath(QStringLiteral("held.csf"));
        QVERIFY(Fixture::writeCsf(heldCatalog, {held}));
        QVERIFY(Fixture::writeShortBinary(shortFile, {CatalogIO().toShortRecord(sample())}));
        // Each call starts with a new CatalogIO and redoes all the work under the locale then in
        // force. A failed preview or export yields an empty string. The order of the list matters,
        // as the preview is looked up below by its index, 3.
        const auto forms = [&] {
            CatalogIO io;
            QStringList texts{io.recordToLine(sample()), io.recordToLine(wide),
                              io.recordToText(wide)};
            QString preview;
            texts << (io.previewShortBinaryCatalog(shortFile, preview) ? preview : QString());
            // The exported records; the user format's header holds the time of the export.
            const auto records = [&output](bool exported) {
                // The export runs while the argument is evaluated, so the file is complete when it
                // is read here. It must be read before the next export, which uses the same path.
                QStringList lines = QString::fromLatin1(Fixture::readBytes(output))
                                        .split(QLatin1Char('\n'));
                lines.erase(std::remove_if(lines.begin(), lines.end(),
                                           [](const QString &line) {
                                               return line.startsWith(QLatin1Char('#'));
                                           }),
                            lines.end());
                return exported ? lines.join(QLatin1Char('\n')) : QString();
            };
            texts << records(io.exportCompactText(output, heldCatalog));
            texts << records(io.exportWideText(output, heldCatalog));
            texts << records(io.exportCatalogText(
                output, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, catalog, catalog));
            return texts;
        };
        // Taken before the comma locale is set, as the reference for the second run.
        const QStringList expected = forms();
        QVERIFY2(expected.at(3).contains(QStringLiteral(" 31.00  103.32 ")), qPrintable(expected.at(3)));
        // Without this check, two runs that failed alike would compare equal.
        for (const QString &text : expected)
            QVERIFY2(!text.isEmpty() && !text.contains(QLatin1Char(',')), qPrintable(text));

        CommaDecimalLocale comma;
        if (!comma.isActive())
            QSKIP(qPrintable(comma.failure()));
        // Proves that printf really writes commas now; otherwise the comparison below would pass
        // without testing anything.
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.2f", 45.12);
        QCOMPARE(QByteArray(probe), QByteArray("45,12"));
        QCOMPARE(forms(), expected);
        QCOMPARE(prompt.messages(), QStringList());
    }

    void textFormUsesShortestNumbers()
    {
        CatalogIO io;
        CatalogRecord r = sample();
        r.second = 5999;
        r.latitude = 2000000000;  // beyond a million: exponent form
        r.longitude = 123456789;
        // Six significant digits are kept: 123456.789 becomes 123457, while 2000000 needs seven
        // and turns into 2e+06.
        QCOMPARE(io.recordToText(r),
                 QStringLiteral("2008 5 12 6 28 59.99 2e+06 123457 19 7.9 0 0 0 11"));
    }

    void formsMatchTheirReferencesForAnyRecord()
    {
        // The fixed seed makes a failure repeatable with the same standard library.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> small(-32768, 32767);
        std::uniform_int_distribution<qint32> wide(std::numeric_limits<qint32>::min(),
                                                   std::numeric_limits<qint32>::max());
        std::uniform_int_distribution<qint32> degrees(-200000, 200000);
        CatalogIO io;
        for (int i = 0; i < 20000; ++i) {
            CatalogRecord r;
            // The year stays positive so that no record is blank, which would give an empty line
            // where referenceLine() prints one. The other fields may be zero or negative.
            r.year = qint16(1 + random() % 9000);
            r.month = qint16(small(random));
            r.day = qint16(small(random));
            r.hour = qint16(small(random));
            r.minute = qint16(small(random));
            r.second = qint16(small(random));
            // Every fourth latitude and every fifth longitude covers the full 32-bit range; the
            // rest stay within 200 degrees either way.
            r.latitude = i % 4 == 0 ? wide(random) : degrees(random);
            r.longitude = i % 5 == 0 ? wide(random) : degrees(random);
            r.depth = qint16(small(random));
            r.m1 = qint16(small(random));
            r.m2 = qint16(small(random));
            r.m3 = qint16(small(random));
            r.m4 = qint16(small(random));
            r.intensity = qint16(small(random));
            QCOMPARE(io.recordToLine(r), referenceLine(r));
            QCOMPARE(io.recordToText(r), CatalogIO::recordToTextByArg(r));
        }
    }

    void timeKeyTextEndsInOneBlank()
    {
        CatalogIO io;
        const TimeKey a = recordTimeKey(sample());
        // Adding 1 to a key moves its text on by one minute. The closing blank lets two texts be
        // joined without a separator.
        const QString joined = io.timeKeyToText(a) + io.timeKeyToText(a + 1);
        QCOMPARE(joined, QStringLiteral("2008/ 5/12  6:28 2008/ 5/12  6:29 "));
    }

    void valuesInTheirUnits()
    {
        float lat, lon, dep, m1, m2, m3, m4;
        CatalogIO().recordValues(sample(), lat, lon, dep, m1, m2, m3, m4);
        // QCOMPARE allows floats a small relative difference, but a zero matches only zero.
        QCOMPARE(lat, 31002.0f / 1000.0f);
        QCOMPARE(lon, 103322.0f / 1000.0f);
        QCOMPARE(dep, 19.0f);
        QCOMPARE(m1, 7.9f);
        QCOMPARE(m2, 0.0f);
    }
};

TREMLIST_TEST(TestTextForms)
#include "tst_textforms.moc"
