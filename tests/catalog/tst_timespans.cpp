/*
 * Checks CatalogIO::collectTimeSpans(), which reduces two catalog files to the times of their
 * first and last records, merges these in ascending order and settles how the second catalog goes
 * into the first. The tests build catalogs from times in hundredths of a second, write them into a
 * scratch folder made anew for each row, and read the outcome from the members of CatalogIO. Tags
 * are record numbers, positive for the first file and negative for the second. The key that orders
 * the times has a test of its own.
 */
#include "calendar.h"
#include "catalogio.h"
#include "csffixture.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "unreadablefile.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Lets the enum be a column of test data and be fetched again; it has to stand at global scope,
// before the first use in addColumn().
Q_DECLARE_METATYPE(SubstituteMode)

namespace {

// A record at `hundredths` of a second after 2001-03-01 00:00.
CatalogRecord recordAt(qint64 hundredths)
{
    // A minute has 6000 hundredths: 10001 gives one minute and a rest of 4001, so 00:01:40.01. The
    // argument must not be negative, as division and remainder would then round towards zero and
    // leave negative seconds.
    const qint64 minutes = dateToMinutes64(2001, 3, 1, 0, 0) + hundredths / 6000;
    qint16 year, month, day, hour, minute;
    minutesToDate(minutes, year, month, day, hour, minute);
    return Fixture::record(year, month, day, hour, minute, int(hundredths % 6000), 45000, 15000);
}

// Three records from `first` to `last` (all at one time when they are equal).
QVector<CatalogRecord> catalogSpanning(qint64 first, qint64 last)
{
    // The middle record lies halfway and must never show up among the tags, which name only
    // records 1 and 3.
    return {recordAt(first), recordAt((first + last) / 2), recordAt(last)};
}

// Negative tags bring their own sign, so only positive ones need the '+'. No tags give an empty
// string, as the row with two empty catalogs expects.
QString tagsText(const QVector<qint32> &tags)
{
    QStringList parts;
    for (const qint32 tag : tags)
        parts << (tag > 0 ? QStringLiteral("+%1").arg(tag) : QString::number(tag));
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestTimeSpans : public QObject
{
    Q_OBJECT

private:
    // Qt Test calls init() before and cleanup() after every data row, so each row starts with an
    // empty folder and no file of an earlier row can be read by mistake. path() may be used only
    // between the two.
    std::unique_ptr<QTemporaryDir> scratch;

    QString path(const QString &name) const { return scratch->filePath(name); }

private slots:
    void init()
    {
        scratch.reset(new QTemporaryDir);
        QVERIFY(scratch->isValid());
    }

    void cleanup() { scratch.reset(); }

    // The key counts whole hundredths of a second for every hundredth of a minute, also
    // at small minute counts, where the key's fraction carries rounding error.
    void keysCountHundredths()
    {
        // Minute 0 and two far later dates are tried because the spacing of doubles grows with the
        // size of the number.
        for (const qint64 minutes : {qint64(0), dateToMinutes64(2023, 6, 21, 17, 9),
                                     dateToMinutes64(4083, 12, 25, 2, 7)}) {
            for (qint64 hundredths = 0; hundredths < 6000; ++hundredths) {
                // The fraction holds hundredths of a second divided by 10000, not parts of a
                // minute: 59.99 s is .5999, and .6 to .9999 stay unused. As most such fractions
                // are inexact in binary, a key that merely cut off the decimals could come out one
                // too low.
                const TimePoint point{double(minutes) + double(hundredths) / 10000.0, 1};
                QCOMPARE(TimePointLess::key(point), minutes * 10000 + hundredths);
            }
        }
    }

    // Spans in hundredths of a second; the first catalog is the catalog in progress,
    // tagged +, the second the add-in, tagged -. Each catalog holds three records.
    void arrangements_data()
    {
        // The rows write these values with the suffix ll because Qt Test wants the exact type of
        // the column and does not convert an int.
        QTest::addColumn<qint64>("first1");
        QTest::addColumn<qint64>("last1");
        QTest::addColumn<qint64>("first2");
        QTest::addColumn<qint64>("last2");
        QTest::addColumn<QString>("tags");  // of the points in ascending time
        QTest::addColumn<SubstituteMode>("mode");
        using M = SubstituteMode;
        QTest::newRow("second wholly before") << 20000ll << 30000ll << 0ll << 10000ll
                                              << "-1 -3 +1 +3" << M::Prepend;
        QTest::newRow("second wholly after") << 0ll << 10000ll << 20000ll << 30000ll
                                             << "+1 +3 -1 -3" << M::Append;
        QTest::newRow("second covers the first") << 10000ll << 30000ll << 0ll << 40000ll
                                                 << "-1 +1 +3 -3" << M::ReplaceAll;
        QTest::newRow("second inside") << 0ll << 40000ll << 10000ll << 30000ll
                                       << "+1 -1 -3 +3" << M::ReplaceInside;
        QTest::newRow("second covers the start") << 10000ll << 30000ll << 0ll << 20000ll
                                                 << "-1 +1 -3 +3" << M::ReplaceFirst;
        QTest::newRow("second covers the end") << 0ll << 20000ll << 10000ll << 30000ll
                                               << "+1 -1 +3 -3" << M::ReplaceLast;
        // Both ends coincide. Each time is kept once, and the second catalog's tag wins, which
        // leaves the same tags and mode as a first catalog without records.
        QTest::newRow("same span: the second's points stay") << 0ll << 30000ll << 0ll << 30000ll
                                                             << "-1 -3" << M::ReplaceAll;
        // At 10000 the tag -3 displaces +1. The touching record counts as replaced, so the mode is
        // ReplaceFirst and not Prepend.
        QTest::newRow("second ends at the first's start") << 10000ll << 20000ll << 0ll << 10000ll
                                                          << "-1 -3 +3" << M::ReplaceFirst;
        QTest::newRow("second begins at the first's end") << 0ll << 10000ll << 10000ll << 20000ll
                                                          << "+1 -1 -3" << M::ReplaceLast;
        // A first catalog at one time contributes a single point, +1. That gives the same tag
        // order as the row above, and so the same mode, although nothing overlaps here.
        QTest::newRow("first at one time before the second") << 0ll << 0ll << 10000ll << 20000ll
                                                             << "+1 -1 -3" << M::ReplaceLast;
        QTest::newRow("first at one time after the second") << 30000ll << 30000ll << 10000ll << 20000ll
                                                            << "-1 -3 +1" << M::ReplaceFirst;
        QTest::newRow("first at one time inside the second") << 15000ll << 15000ll << 10000ll << 20000ll
                                                             << "-1 +1 -3" << M::ReplaceAll;
        // The second catalog has only one time while the first has a span. Wherever that time
        // falls strictly inside, before or after the span, the mode is Undefined.
        QTest::newRow("second at one time inside the first") << 10000ll << 20000ll << 15000ll << 15000ll
                                                             << "+1 -1 +3" << M::Undefined;
        QTest::newRow("second at one time before the first") << 10000ll << 20000ll << 0ll << 0ll
                                                             << "-1 +1 +3" << M::Undefined;
        QTest::newRow("second at one time after the first") << 10000ll << 20000ll << 30000ll << 30000ll
                                                            << "+1 +3 -1" << M::Undefined;
        QTest::newRow("each at one time, first earlier") << 0ll << 0ll << 10000ll << 10000ll
                                                         << "+1 -1" << M::ReplaceAll;
        QTest::newRow("each at one time, second earlier") << 10000ll << 10000ll << 0ll << 0ll
                                                          << "-1 +1" << M::ReplaceAll;
        // The first catalog's +3 gives way to -1 at the shared time, leaving +1 -1. This looks
        // like two catalogs at one time each, hence ReplaceAll instead of Undefined.
        QTest::newRow("second at one time equal to the first's end") << 0ll << 10000ll << 10000ll << 10000ll
                                                                     << "+1 -1" << M::ReplaceAll;
        // All four points fall together and only -1 is left, too little to tell an arrangement.
        QTest::newRow("four equal times") << 5000ll << 5000ll << 5000ll << 5000ll
                                          << "-1" << M::Undefined;
        QTest::newRow("a hundredth of a second apart is distinct") << 0ll << 10000ll << 10001ll << 20000ll
                                                                   << "+1 +3 -1 -3" << M::Append;
        // The two times are one hundredth apart, yet their keys jump from .5999 of one minute to
        // the start of the next. They must stay distinct and in order.
        QTest::newRow("across a minute: 59.99 s, then 0.00 s") << 0ll << 5999ll << 6000ll << 9000ll
                                                               << "+1 +3 -1 -3" << M::Append;
    }

    void arrangements()
    {
        QFETCH(qint64, first1);
        QFETCH(qint64, last1);
        QFETCH(qint64, first2);
        QFETCH(qint64, last2);
        QFETCH(QString, tags);
        QFETCH(SubstituteMode, mode);
        QVERIFY(Fixture::writeCsf(path(QStringLiteral("first.csf")), catalogSpanning(first1, last1)));
        QVERIFY(Fixture::writeCsf(path(QStringLiteral("second.csf")), catalogSpanning(first2, last2)));
        ScriptedPrompt prompt;
        CatalogIO io;
        QVERIFY(io.collectTimeSpans(path(QStringLiteral("first.csf")), path(QStringLiteral("second.csf"))));
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(tagsText(io.pointTags), tags);
        QCOMPARE(io.substituteMode, mode);
        // The counts are of records, so they stay at 3 even where equal times have merged points
        // away.
        QCOMPARE(io.firstCount, 3);
        QCOMPARE(io.secondCount, 3);
        QCOMPARE(int(io.timePoints.size()), io.pointTimes.size());
        QCOMPARE(io.pointTags.size(), io.pointTimes.size());
        // Ascending, each time once, and each the time of its own catalog's end record.
        for (int i = 1; i < io.pointTimes.size(); ++i)
            QVERIFY(io.pointTimes.at(i - 1) < io.pointTimes.at(i));
        // timePoints is walked in its own order and must agree, entry by entry, with the parallel
        // lists pointTimes and pointTags.
        int i = 0;
        for (const TimePoint &point : io.timePoints) {
            QCOMPARE(point.time, io.pointTimes.at(i));
            QCOMPARE(point.tag, io.pointTags.at(i));
            // Maps a tag back to the span end it came from; what is left after three tests is -3.
            // In the row where the second ends at the first's start, -3 leads to last2, 10000.
            const qint64 at = point.tag == 1 ? first1 : point.tag == 3 ? last1
                            : point.tag == -1 ? first2 : last2;
            QCOMPARE(point.time, recordTimeKey(recordAt(at)));
            ++i;
        }
    }

    // A catalog without records has no span: nothing to put in is undefined, nothing to
    // put it into is replaced as a whole.
    void catalogsWithoutRecords_data()
    {
        QTest::addColumn<bool>("firstEmpty");
        QTest::addColumn<bool>("secondEmpty");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<SubstituteMode>("mode");
        QTest::newRow("empty add-in") << false << true << "+1 +3" << SubstituteMode::Undefined;
        QTest::newRow("empty catalog in progress") << true << false << "-1 -3" << SubstituteMode::ReplaceAll;
        QTest::newRow("both empty") << true << true << "" << SubstituteMode::Undefined;
    }

    void catalogsWithoutRecords()
    {
        QFETCH(bool, firstEmpty);
        QFETCH(bool, secondEmpty);
        QFETCH(QString, tags);
        QFETCH(SubstituteMode, mode);
        const QVector<CatalogRecord> none;
        // With records in both files these spans would give Append, so any other mode comes from
        // the empty side.
        QVERIFY(Fixture::writeCsf(path(QStringLiteral("first.csf")),
                                  firstEmpty ? none : catalogSpanning(0, 10000)));
        QVERIFY(Fixture::writeCsf(path(QStringLiteral("second.csf")),
                                  secondEmpty ? none : catalogSpanning(20000, 30000)));
        CatalogIO io;
        QVERIFY(io.collectTimeSpans(path(QStringLiteral("first.csf")), path(QStringLiteral("second.csf"))));
        QCOMPARE(tagsText(io.pointTags), tags);
        QCOMPARE(io.substituteMode, mode);
        QCOMPARE(io.firstCount, firstEmpty ? 0 : 3);
        QCOMPARE(io.secondCount, secondEmpty ? 0 : 3);
    }

    // The spans and counts are those of the records each file holds, whatever its header
    // counts: a header of 0 is no empty catalog, and one that counts more or fewer tags the
    // last record with the records held. Nothing is said: the catalog's chooser tells.
    void headerCountsThatDisagree_data()
    {
        QTest::addColumn<bool>("firstDisagrees");
        QTest::addColumn<int>("headerCount");
        // Each catalog holds three records, so 0, 2 and 9 cover a header that counts none, too few
        // and too many. Only one of the two files disagrees at a time.
        for (const bool first : {false, true}) {
            const char *which = first ? "catalog in progress" : "add-in";
            QTest::addRow("%s counts none", which) << first << 0;
            QTest::addRow("%s counts fewer", which) << first << 2;
            QTest::addRow("%s counts more", which) << first << 9;
        }
    }

    void headerCountsThatDisagree()
    {
        QFETCH(bool, firstDisagrees);
        QFETCH(int, headerCount);
        Fixture::CsfOptions counted;
        counted.count = headerCount;
        const Fixture::CsfOptions whole;
        QVERIFY(Fixture::writeCsf(path(QStringLiteral("first.csf")), catalogSpanning(0, 10000),
                                  firstDisagrees ? counted : whole));
        QVERIFY(Fixture::writeCsf(path(QStringLiteral("second.csf")),
                                  catalogSpanning(20000, 30000), firstDisagrees ? whole : counted));
        ScriptedPrompt prompt;
        CatalogIO io;
        QVERIFY(io.collectTimeSpans(path(QStringLiteral("first.csf")),
                                    path(QStringLiteral("second.csf"))));
        // Tags taken from the header would end in 2 or 9 instead of 3, and a count of 0 would drop
        // that catalog's points altogether.
        QCOMPARE(tagsText(io.pointTags), QStringLiteral("+1 +3 -1 -3"));
        QCOMPARE(io.substituteMode, SubstituteMode::Append);
        QCOMPARE(io.firstCount, 3);
        QCOMPARE(io.secondCount, 3);
        QVERIFY(prompt.shown.isEmpty());
    }

    void unreadableCatalog_data()
    {
        QTest::addColumn<bool>("firstMissing");
        QTest::addColumn<bool>("readError");
        QTest::newRow("first missing") << true << false;
        QTest::newRow("second missing") << false << false;
        QTest::newRow("first cannot be read") << true << true;
        QTest::newRow("second cannot be read") << false << true;
    }

    // A catalog that does not open, or whose end records cannot be read, gives no spans:
    // its message, and false.
    void unreadableCatalog()
    {
        QFETCH(bool, firstMissing);
        QFETCH(bool, readError);
        const QString present = path(QStringLiteral("present.csf"));
        const QString missing = path(QStringLiteral("missing.csf"));
        QVERIFY(Fixture::writeCsf(present, catalogSpanning(0, 10000)));
        // The file is created only for the read error rows; in the others it stays absent, so that
        // opening it fails. The row is skipped where the system cannot provide such a file.
        if (readError && !Fixture::makeUnreadable(missing))
            QSKIP("no file that opens but cannot be read on this system");
        ScriptedPrompt prompt;
        CatalogIO io;
        // The other argument is always a good catalog, so the failure can come only from the side
        // under test.
        QVERIFY(!(firstMissing ? io.collectTimeSpans(missing, present)
                               : io.collectTimeSpans(present, missing)));
        // Comparing the whole list also demands that there is exactly one message, naming the file
        // that failed. The read error is already reported at record 1.
        QCOMPARE(prompt.messages(),
                 QStringList(readError ? QStringLiteral("An reading error has occurred (rec 1) ")
                                         + missing
                                       : QStringLiteral("cannot open input file ") + missing
                                         + QStringLiteral("\nNo such file or directory")));
    }
};

TREMLIST_TEST(TestTimeSpans)
#include "tst_timespans.moc"
