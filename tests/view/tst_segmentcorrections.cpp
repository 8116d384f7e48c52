/*
 * Checks how SegmentCorrections turns the texts of table rows into catalog records and builds the
 * corrections log of a segment save. Fixed examples pin the exact text, while pairwiseLog() gives
 * the expected log for the named cases and for randomly drawn lists. The log tests pass three
 * lists: the stored records, each row's text before editing and each row's text now. The last two
 * need the same length, because they are read by one row index.
 */
#include "catalogio.h"
#include "catalogrecord.h"
#include "segmentcorrections.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

QStringList fieldsOf(const QString &text)
{
    return text.split(QLatin1Char(' '));
}

// The corrections log as the matching rules state it: every search walks its list from
// the front and takes the first equal entry. The tests hold the hashed matching to it.
SegmentCorrections::Log pairwiseLog(QStringList oldTexts, QStringList rowTexts,
                                    QStringList newTexts)
{
    SegmentCorrections::Log result;
    // value(0) gives an empty string on an empty list, where last() must not be called, so an
    // empty segment yields two blank block lines.
    result.summary = QStringLiteral("\nCorrected block:\n") + oldTexts.value(0) + "\n"
        + (oldTexts.isEmpty() ? QString() : oldTexts.last()) + "\n";
    result.log = result.summary;
    QStringList removed;
    // The search runs against the complete row list, so an old text that occurs twice counts as
    // present both times as soon as one row holds it.
    for (const QString &text : oldTexts) {
        if (!rowTexts.contains(text))
            removed << text;
    }
    if (!removed.isEmpty()) {
        result.log += "Removed Recods:\n";
        for (int k = 0; k < removed.size(); ++k) {
            result.log += QStringLiteral("%1: %2\n").arg(k + 1).arg(removed[k]);
            // A removed text matches no row text, so the search for added rows is not affected. It
            // matters for the corrections: a row edited into the text of a removed record has to
            // count as corrected.
            oldTexts.removeAt(oldTexts.indexOf(removed[k]));
        }
    }
    QStringList added;
    for (int row = 0; row < rowTexts.size(); ++row) {
        if (!oldTexts.contains(rowTexts[row]))
            added << newTexts[row];
    }
    if (!added.isEmpty()) {
        result.log += "Added Recods:\n";
        for (int k = 0; k < added.size(); ++k) {
            result.log += QStringLiteral("%1: %2\n").arg(k + 1).arg(added[k]);
            // The first row with an equal new text is taken out, which need not be the added one.
            // With rows {a, b, placeholder} and new texts {a, b, b}, row 2 is added but row 1
            // goes, which pairs the placeholder with b. indexOf() finds a row each time, as every
            // entry came from newTexts.
            const int row = newTexts.indexOf(added[k]);
            newTexts.removeAt(row);
            rowTexts.removeAt(row);
        }
    }
    QString corrected;
    int k = 0;
    for (int row = 0; row < newTexts.size(); ++row) {
        if (oldTexts.contains(newTexts[row]))
            continue;
        QString names;
        // k counts corrections, not rows. This call has to finish before names is read, hence a
        // statement of its own; the second call swaps the lists to print the new values.
        const QString before = SegmentCorrections::describeChangedFields(
            ++k, fieldsOf(rowTexts[row]), fieldsOf(newTexts[row]), names);
        corrected += "\n" + names + "\n" + before + "\n";
        corrected += SegmentCorrections::describeChangedFields(
                         k, fieldsOf(newTexts[row]), fieldsOf(rowTexts[row]), names)
            + "\n";
    }
    if (k > 0)
        result.log += "\nCorrected Records:\n" + corrected;
    return result;
}

// Values are scaled integers: 500 is 5 seconds, 45123 is 45.123 degrees, a depth10 of 100 is 10
// and 450 is magnitude 4.5. Only day and depth vary, so equal arguments give equal texts.
QString recordText(int day, int depth10)
{
    return CatalogIO().recordToText(
        CatalogRecord{2001, 2, qint16(day), 12, 30, 500, 45123, -120500, qint16(depth10), 450});
}

} // namespace

// The widget-free parts of a segment save: a row's texts as a record, the line of a
// corrected record and the corrections log.
class TestSegmentCorrections : public QObject
{
    Q_OBJECT

private slots:
    void rowRecord_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        // In binary floating point 1.15 times 100 falls just under 115, so cutting off the
        // fraction would store 114. The negative row holds the same rule below zero.
        QTest::newRow("M1 1.15") << int(FieldM1) << "1.15" << 115;
        QTest::newRow("M1 -1.15") << int(FieldM1) << "-1.15" << -115;
        QTest::newRow("M2 empty") << int(FieldM2) << "" << 0;
        QTest::newRow("M3 not a number") << int(FieldM3) << "x" << 0;
        QTest::newRow("latitude -12.345") << int(FieldLatitude) << "-12.345" << -12345;
        QTest::newRow("longitude 179.999") << int(FieldLongitude) << "179.999" << 179999;
        QTest::newRow("seconds 59.99") << int(FieldSecond) << "59.99" << 5999;
        QTest::newRow("seconds 0.006 rounds up") << int(FieldSecond) << "0.006" << 1;
        // Halves go away from zero: 10.05 is 100.5 tenths and becomes 101, -0.05 is -0.5 tenths
        // and becomes -1.
        QTest::newRow("depth 10.05") << int(FieldDepth) << "10.05" << 101;
        QTest::newRow("depth -0.05") << int(FieldDepth) << "-0.05" << -1;
        QTest::newRow("year 1999") << int(FieldYear) << "1999" << 1999;
        // 70000 is more than a qint16 holds and has to give 0, not the 4464 that wrapping would
        // leave. Magnitudes follow another rule, seen in the last row, and stop at 32767.
        QTest::newRow("year beyond 16 bits") << int(FieldYear) << "70000" << 0;
        QTest::newRow("month empty") << int(FieldMonth) << "" << 0;
        QTest::newRow("intensity not an integer") << int(FieldIntensity) << "4.5" << 0;
        QTest::newRow("intensity empty") << int(FieldIntensity) << "" << 0;
        QTest::newRow("a huge magnitude saturates") << int(FieldM4) << "1e30" << 32767;
    }

    void rowRecord()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, stored);
        QStringList texts;
        for (int i = 0; i < 15; ++i)
            texts << QStringLiteral("1");
        texts[field] = text;
        const CatalogRecord record = SegmentCorrections::rowRecord(texts);
        // The array is indexed by the field number, so its order has to stay that of the Field
        // constants.
        const qint64 values[] = {record.year,  record.month,  record.day,      record.hour,
                                 record.minute, record.second, record.latitude, record.longitude,
                                 record.depth, record.m1,     record.m2,       record.m3,
                                 record.m4,    record.intensity};
        QCOMPARE(values[field], qint64(stored));
    }

    void rowRecordReadsBackTheRecordText()
    {
        // Every record's text makes the record again (values of six significant digits).
        CatalogIO io;
        // The fixed seed repeats the same records on every run, and a braced list is evaluated
        // from left to right, so each draw lands in the same field with every compiler. The upper
        // bound is exclusive: 8001 allows the year 8000.
        QRandomGenerator random(7);
        for (int i = 0; i < 2000; ++i) {
            const CatalogRecord record{
                qint16(random.bounded(0, 8001)),       qint16(random.bounded(1, 13)),
                qint16(random.bounded(1, 29)),         qint16(random.bounded(0, 24)),
                qint16(random.bounded(0, 60)),         qint16(random.bounded(0, 6000)),
                random.bounded(-90000, 90001),         random.bounded(-180000, 180001),
                qint16(random.bounded(-100, 9991)),    qint16(random.bounded(-1000, 1001)),
                qint16(random.bounded(-1000, 1001)),   qint16(random.bounded(-1000, 1001)),
                qint16(random.bounded(-1000, 1001)),   qint16(random.bounded(0, 13))};
            const CatalogRecord back =
                SegmentCorrections::rowRecord(io.recordToText(record).split(QLatin1Char(' ')));
            QCOMPARE(io.recordToText(back), io.recordToText(record));
        }
    }

    void describeChangedFieldsExample()
    {
        QString names;
        const QStringList initial =
            fieldsOf(QStringLiteral("1999 12 31 23 59 59.5 45.123 -120.5 10 4.5 0 0 0 0"));
        const QStringList now =
            fieldsOf(QStringLiteral("1999 12 31 23 59 59.5 45.123 -120.5 12 4.7 0 0 0 0"));
        // The values printed are those of the first list; the second only decides which are
        // marked, so 10 against 12 shows as < 10 >. The number is padded to eight columns.
        QCOMPARE(SegmentCorrections::describeChangedFields(1, initial, now, names),
                 QStringLiteral("       1: 1999 12 31  23 59  59.5   45.123    -120.5  <    10 >"
                                "  <  4.5 >    0    0    0   0"));
        QCOMPARE(names, QStringLiteral("       1:  fields:  depth, M1"));
        // Passing names again shows that a call replaces its content; otherwise depth and M1 would
        // still stand in it.
        QCOMPARE(SegmentCorrections::describeChangedFields(12345, initial, initial, names),
                 QStringLiteral("   12345: 1999 12 31  23 59  59.5   45.123    -120.5     10"
                                "   4.5    0    0    0   0"));
        QCOMPARE(names, QStringLiteral("   12345:  fields:"));   // nothing differs
    }

    void logOfOneCorrectedRecord()
    {
        const QString before = QStringLiteral("1999 12 31 23 59 59.5 45.123 -120.5 10 4.5 0 0 0 0");
        const QString after = QStringLiteral("1999 12 31 23 59 59.5 45.123 -120.5 12 4.7 0 0 0 0");
        const QString other = QStringLiteral("2000 1 1 0 0 0 1 2 3 0 0 0 0 0");
        // The edited record is the second row yet gets number 1, since corrections are numbered
        // among themselves. Its old values come first, then the new ones.
        const auto log = SegmentCorrections::build({other, before}, {other, before}, {other, after});
        QCOMPARE(log.summary, "\nCorrected block:\n" + other + "\n" + before + "\n");
        QCOMPARE(log.log,
                 log.summary
                     + QStringLiteral(
                         "\nCorrected Records:\n"
                         "\n"
                         "       1:  fields:  depth, M1\n"
                         "       1: 1999 12 31  23 59  59.5   45.123    -120.5  <    10 >  <  4.5 >    0    0    0   0\n"
                         "       1: 1999 12 31  23 59  59.5   45.123    -120.5  <    12 >  <  4.7 >    0    0    0   0\n"));
    }

    void logSections_data()
    {
        QTest::addColumn<QStringList>("oldTexts");
        QTest::addColumn<QStringList>("rowTexts");
        QTest::addColumn<QStringList>("newTexts");
        QTest::addColumn<QString>("sections");
        const QString a = recordText(1, 100), b = recordText(2, 100), c = recordText(3, 100);
        const QString bEdited = recordText(2, 120);
        // A latitude of 100 and a longitude of 190 are impossible, so this text equals none of a,
        // b and c, and its row counts as inserted.
        const QString placeholder = QStringLiteral("-1 -1 -1 -1 -1 -1 100 190 -1 -1 -1 -1 -1 -1");
        QTest::newRow("nothing changed") << QStringList{a, b, c} << QStringList{a, b, c}
                                         << QStringList{a, b, c} << QString();
        QTest::newRow("a row removed")
            << QStringList{a, b, c} << QStringList{a, c} << QStringList{a, c}
            << "Removed Recods:\n1: " + b + "\n";
        QTest::newRow("a row inserted before b, copying it")
            << QStringList{a, b} << QStringList{a, placeholder, b} << QStringList{a, b, b}
            << "Added Recods:\n1: " + b + "\n";
        QTest::newRow("a row edited")
            << QStringList{a, b} << QStringList{a, b} << QStringList{a, bEdited}
            << QStringLiteral("\nCorrected Records:\n\n");
        QTest::newRow("edited into another record of the segment")
            << QStringList{a, b} << QStringList{a, b} << QStringList{a, a} << QString();
        // Here a has no row and is removed. The placeholder row is added with its present text c
        // and taken out as the first c. What is left is b against bEdited, the one correction.
        QTest::newRow("all three sections")
            << QStringList{a, b, c} << QStringList{placeholder, b, c} << QStringList{c, bEdited, c}
            << "Removed Recods:\n1: " + a + "\nAdded Recods:\n1: " + c
                   + "\n\nCorrected Records:\n\n";
    }

    void logSections()
    {
        QFETCH(QStringList, oldTexts);
        QFETCH(QStringList, rowTexts);
        QFETCH(QStringList, newTexts);
        QFETCH(QString, sections);
        const auto log = SegmentCorrections::build(oldTexts, rowTexts, newTexts);
        QVERIFY(log.log.startsWith(log.summary));
        // The table leaves out the lines of corrected records, so only the beginning can be
        // compared here. An empty expectation passes this check with any log, and the exact
        // comparison below covers it.
        QVERIFY2(log.log.mid(log.summary.size()).startsWith(sections),
                 qPrintable(log.log.mid(log.summary.size())));
        if (!sections.contains(QLatin1String("Corrected")))
            QCOMPARE(log.log.mid(log.summary.size()), sections);
        const auto reference = pairwiseLog(oldTexts, rowTexts, newTexts);
        QCOMPARE(log.log, reference.log);
    }

    void blockLinesOfAnEmptySegment()
    {
        const auto log = SegmentCorrections::build({}, {}, {});
        QCOMPARE(log.summary, QStringLiteral("\nCorrected block:\n\n\n"));
        QCOMPARE(log.log, log.summary);
    }

    void hashedMatchingGivesThePairwiseResult()
    {
        // Few distinct texts make many repeats, so every first-equal rule is exercised.
        QRandomGenerator random(11);
        const auto pick = [&](int distinct) {
            return recordText(1 + int(random.bounded(distinct)), 100);
        };
        for (int round = 0; round < 400; ++round) {
            // Two to seven texts fill lists of up to eleven entries. Edited texts use days 20 to
            // 22, outside the days 1 to 7 of pick(), so they never equal an old record.
            const int distinct = 2 + int(random.bounded(6));
            QStringList oldTexts, rowTexts, newTexts;
            for (int i = int(random.bounded(12)); i > 0; --i)
                oldTexts << pick(distinct);
            for (int i = int(random.bounded(12)); i > 0; --i) {
                rowTexts << pick(distinct);
                newTexts << (random.bounded(3) == 0 ? recordText(20 + int(random.bounded(3)), 120)
                                                    : pick(distinct));
            }
            const auto hashed = SegmentCorrections::build(oldTexts, rowTexts, newTexts);
            const auto reference = pairwiseLog(oldTexts, rowTexts, newTexts);
            QCOMPARE(hashed.log, reference.log);
            QCOMPARE(hashed.summary, reference.summary);
        }
    }
};

TREMLIST_TEST(TestSegmentCorrections)
#include "tst_segmentcorrections.moc"
