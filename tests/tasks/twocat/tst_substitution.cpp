/*
 * Substitutes one small catalog into another on disk and compares the rewritten catalog in
 * progress, the protocol text and the other work files with what is expected. A table row gives
 * both catalogs as lists of times; they are written as files with marked records, substituted,
 * read back and turned into tokens such as "P0 A0 P3", which show the origin and the old position
 * of each surviving record. The shared folder object is renewed for each row, because a
 * substitution overwrites its own input.
 */
#include "catalogio.h"
#include "catalogsubstitution.h"
#include "csffixture.h"
#include "formatfixture.h"
#include "scriptedprompt.h"
#include "substitutefixture.h"
#include "testregistry.h"

#include <QTest>

#include <cstring>
#include <memory>

using namespace SubstituteFixture;

// Lets QVector<CatalogRecord> serve as a test data column in farTimes_data. The macro specializes
// a Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CatalogRecord)

namespace {

// The protocol texts after the add-in's summary line ({S}); {T} stands for a time.
const QString appendsText = QStringLiteral("{S}              and appends the catalog in progress.");
const QString prependsText = QStringLiteral("{S}              and prepends the catalog in progress.");
const QString replacesAllText =
    QStringLiteral("{S}              and replaces the entire catalog in progress.");

// `before` is the latest time ahead of the add-in's span. In a catalog out of time order this need
// not be the time of the record written just ahead of the add-in.
QString insertsText(const QString &before)
{
    return QStringLiteral("{S}                 and inserts all of them into the catalog in progress after ")
        + before;
}

QString replacesText(int k, const QString &before)
{
    return QStringLiteral("{S}                 replaces %1  records of the catalog in progress after ")
               .arg(k)
        + before;
}

// `to` is both the number of records dropped from the start and the index of the first one kept,
// whose time is `timeOfTo`. For 08:00 08:30 09:00 10:00 and an add-in up to 09:00, to is 3 and the
// time is that of P3, 10:00.
QString replacesFirstText(int to, const QString &timeOfTo)
{
    return QStringLiteral("{S}                 replaces the first %1 records of the catalog in progress,\n"
                          "              and prepends the rest of it from ")
               .arg(to)
        + timeOfTo + QStringLiteral(" on");
}

// The count comes from the end of the catalog: of 08:00 09:00 10:00 11:00, an add-in from 09:30 on
// drops k = 2 records, and `before` is 09:00, the last time kept.
QString replacesLastText(const QString &before, int k)
{
    return QStringLiteral("{S}                 appends the catalog in progress after  ") + before
        + QStringLiteral("\n              replacing its  %1 last  records.").arg(k);
}

// The time text of a fixture time on 2001-03-01.
QString at(const char *hourMinute)
{
    // The argument carries the blank padding of the protocol itself, so nine o'clock is " 9: 0:
    // 0.00" with its leading blank; without it the comparison fails.
    return QStringLiteral("2001/ 3/ 1 ") + QLatin1String(hourMinute);
}

// Reads the first four bytes as a signed number in the machine's byte order. A file too short for
// them gives -1, which equals no expected record count.
qint32 headerCount(const QByteArray &bytes)
{
    qint32 count = -1;
    if (bytes.size() >= 4)
        std::memcpy(&count, bytes.constData(), 4);
    return count;
}

} // namespace

class TestSubstitution : public QObject
{
    Q_OBJECT

private:
    // Set only between init() and cleanup(). A test may change its paths, as
    // fileNameWithPlaceholders() does, since the next init() starts from a new object.
    std::unique_ptr<SubstituteFolders> folders;

    // Runs the substitution on the two catalogs as written; `text` gets the protocol text.
    bool substitute(RecordingFeedback &feedback, QString &text)
    {
        CatalogSubstitution substitution(feedback);
        return substitution.substitute(folders->progressPath, folders->addInPath, text);
    }

    // The output is a standard catalog whose header counts exactly the records it holds,
    // with the format indicator of the catalog in progress.
    void verifyWellFormed(const QString &path, qint64 expectedRecords)
    {
        // A failed comparison here leaves only this helper, not the calling test, which goes on
        // although it is already marked as failed.
        const QByteArray bytes = Fixture::readBytes(path);
        // The header and each record take 32 bytes, so six records make 224 bytes. The exact size
        // also rules out a partial record carried over from a damaged input.
        QCOMPARE(qint64(bytes.size()), 32 + 32 * expectedRecords);
        QCOMPARE(qint64(headerCount(bytes)), expectedRecords);
        QCOMPARE(bytes.mid(4, 4), QByteArray::fromHex("123fc797"));
        QCOMPARE(bytes.mid(8, 24), QByteArray(24, '\0'));
    }

    // The file list is compared as a whole and in order, so a temporary file left in the work
    // folder fails the test just as a missing file does.
    void verifyNothingElseChanged(const QStringList &expectedFiles)
    {
        QCOMPARE(Fixture::readBytes(folders->workingPath), folders->workingBytes);
        QCOMPARE(folders->workFiles(), expectedFiles);
    }

private slots:
    void init()
    {
        // cleanup() has already dropped the previous folders, so two sets never exist at once;
        // reset() alone would build the new set before deleting the old one.
        folders.reset(new SubstituteFolders);
        QVERIFY(folders->isValid());
    }

    void cleanup() { folders.reset(); }

    // Every arrangement of two spans, times at the hundredth of a second. {S} is the
    // add-in's summary line.
    void arrangements_data()
    {
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QString>("addIn");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("text");

        // One hundredth separates the spans. With the add-in starting at exactly 10:00 the last
        // record would be replaced instead, as in the row where the add-in begins at the last
        // time.
        QTest::newRow("append: the add-in a hundredth after the last record")
            << "08:00 09:00 10:00" << "10:00:00.01 11:00 12:00" << "P0 P1 P2 A0 A1 A2" << appendsText;
        QTest::newRow("prepend: the add-in ends a hundredth before the first record")
            << "08:00 09:00 10:00" << "05:00 06:00 07:59:59.99" << "A0 A1 A2 P0 P1 P2" << prependsText;
        QTest::newRow("replace all: the add-in covers the span")
            << "08:00 09:00 10:00" << "07:00 09:30 11:00" << "A0 A1 A2" << replacesAllText;
        QTest::newRow("replace all: the same span")
            << "08:00 09:00 10:00" << "08:00 10:00" << "A0 A1" << replacesAllText;
        QTest::newRow("replace all: a shared start")
            << "08:00 09:00" << "08:00 10:00" << "A0 A1" << replacesAllText;
        QTest::newRow("replace all: the catalog at one time inside the span")
            << "09:00 09:00" << "08:00 10:00" << "A0 A1" << replacesAllText;

        // No record lies from 09:30 to 09:40, so from and to are both 2 and the text speaks of
        // inserting, not of replacing 0 records.
        QTest::newRow("inside: no record within the span (from = to)")
            << "08:00 09:00 10:00 11:00" << "09:30 09:40" << "P0 P1 A0 A1 P2 P3"
            << insertsText(at(" 9: 0: 0.00"));
        // P2, P3 and P4 lie at 09:30, 09:35 and 09:45 and go; P1 and P5, each one hundredth
        // outside the span, stay.
        QTest::newRow("inside: both ends inclusive to the hundredth")
            << "08:00 09:29:59.99 09:30 09:35 09:45 09:45:00.01 11:00" << "09:30 09:40 09:45"
            << "P0 P1 A0 A1 A2 P5 P6" << replacesText(3, at(" 9:29:59.99"));
        QTest::newRow("inside: equal times at both ends all go")
            << "08:00 09:30 09:30 09:50 09:50 11:00" << "09:30 09:50" << "P0 A0 A1 P5"
            << replacesText(4, at(" 8: 0: 0.00"));

        QTest::newRow("replace first: the add-in covers the start")
            << "08:00 08:30 09:00 10:00" << "07:00 08:45 09:00" << "A0 A1 A2 P3"
            << replacesFirstText(3, at("10: 0: 0.00"));
        QTest::newRow("replace first: the add-in ends at the first time")
            << "08:00 08:00 09:00" << "07:00 08:00" << "A0 A1 P2" << replacesFirstText(2, at(" 9: 0: 0.00"));
        // The add-in lies wholly ahead of the catalog, yet the text says that the first 0 records
        // are replaced. An add-in at a single time in the same position gets the prepend text, see
        // "two single times, the add-in earlier".
        QTest::newRow("replace first: all records at one later time (to = 0)")
            << "10:00 10:00 10:00" << "07:00 08:00" << "A0 A1 P0 P1 P2"
            << replacesFirstText(0, at("10: 0: 0.00"));

        QTest::newRow("replace last: the add-in covers the end")
            << "08:00 09:00 10:00 11:00" << "09:30 12:00" << "P0 P1 A0 A1"
            << replacesLastText(at(" 9: 0: 0.00"), 2);
        QTest::newRow("replace last: the add-in begins at the last time")
            << "08:00 09:00 10:00 10:00" << "10:00 11:00" << "P0 P1 A0 A1"
            << replacesLastText(at(" 9: 0: 0.00"), 2);

        // Where the classification finds no arrangement, or replacing everything would
        // drop records outside the add-in's span, the add-in goes in by its span.
        QTest::newRow("by span: all records at one time before the add-in")
            << "08:00 08:00 08:00" << "09:00 10:00" << "P0 P1 P2 A0 A1" << appendsText;
        // The add-in has two records but only one time, so its span has no length. Nothing lies at
        // 09:30, hence an insertion after P1.
        QTest::newRow("by span: one time inside, no record at it")
            << "08:00 09:00 10:00" << "09:30 09:30" << "P0 P1 A0 A1 P2" << insertsText(at(" 9: 0: 0.00"));
        QTest::newRow("by span: one time inside, records at it")
            << "08:00 09:30 09:30 10:00" << "09:30" << "P0 A0 P3" << replacesText(2, at(" 8: 0: 0.00"));
        QTest::newRow("by span: one time before")
            << "08:00 09:00" << "07:00" << "A0 P0 P1" << prependsText;
        QTest::newRow("by span: one time after")
            << "08:00 09:00" << "10:00" << "P0 P1 A0" << appendsText;
        QTest::newRow("by span: one and the same time")
            << "08:00 08:00" << "08:00" << "A0" << replacesAllText;
        QTest::newRow("by span: one time at the first time")
            << "08:00 08:00 09:00 10:00" << "08:00" << "A0 P2 P3" << replacesFirstText(2, at(" 9: 0: 0.00"));
        QTest::newRow("by span: one time at the last time")
            << "08:00 09:00 10:00 10:00" << "10:00 10:00" << "P0 P1 A0 A1"
            << replacesLastText(at(" 9: 0: 0.00"), 2);
        QTest::newRow("by span: two single times, the add-in earlier")
            << "09:00 09:00" << "08:00" << "A0 P0 P1" << prependsText;
        QTest::newRow("by span: two single times, the add-in later")
            << "08:00" << "09:00 09:00" << "P0 A0 A1" << appendsText;

        // The output equals the input, but the protocol still gets the append text.
        QTest::newRow("an add-in without records changes nothing")
            << "08:00 09:00" << "" << "P0 P1" << appendsText;
        QTest::newRow("a catalog in progress without records takes the add-in")
            << "" << "08:00 09:00" << "A0 A1" << replacesAllText;
        // The span runs from the earliest to the latest time, 09:30 to 09:45, whatever the record
        // order, so P2 at 09:40 goes. The add-in's own records keep their file order.
        QTest::newRow("an add-in out of time order goes in by its span")
            << "08:00 09:00 09:40 10:00 11:00" << "09:45 09:30" << "P0 P1 A0 A1 P3 P4"
            << replacesText(1, at(" 9: 0: 0.00"));
        // A catalog in progress out of time order: positions as a time map finds them,
        // and no record twice.
        QTest::newRow("catalog out of order: the first later record before the first within")
            << "08:00 09:40 10:30 09:45 11:00" << "09:30 09:50" << "P0 A0 A1 P2 P3 P4"
            << replacesText(1, at(" 8: 0: 0.00"));
        // By time, the first record in the span is P2 (09:40) and the first one after it is P1
        // (10:30), so to = 1 would lie below from = 2. Nothing is dropped then, since copying from
        // 1 on would write P1 twice. The text names 09:00, the time of P3, which stands behind the
        // add-in in the output.
        QTest::newRow("catalog out of order: to would fall below from")
            << "08:00 10:30 09:40 09:00 11:00" << "09:30 09:50" << "P0 P1 A0 A1 P2 P3 P4"
            << insertsText(at(" 9: 0: 0.00"));
    }

    void arrangements()
    {
        QFETCH(QString, progress);
        QFETCH(QString, addIn);
        QFETCH(QString, output);
        QFETCH(QString, text);
        QVERIFY(Fixture::writeCsf(folders->progressPath, catalogAt(progress, progressMark)));
        QVERIFY(Fixture::writeCsf(folders->addInPath, catalogAt(addIn, addInMark)));
        // Taken from the catalog reader, so these rows check only the text after the summary;
        // protocolTextInFull() checks the summary's wording.
        const QString summary = CatalogIO().catalogSummary(folders->addInPath);

        ScriptedPrompt prompt;
        RecordingFeedback feedback;
        // Text already present has to survive, which shows that the substitution appends to the
        // protocol.
        QString protocol = QStringLiteral("earlier text\n");
        QVERIFY(substitute(feedback, protocol));
        // Success reports nothing, not even the cursor being restored, which is an event of some
        // failures.
        QCOMPARE(feedback.events, QStringList());
        QCOMPARE(prompt.shown.size(), 0);

        const QVector<CatalogRecord> records = Fixture::readCsfRecords(folders->progressPath);
        QCOMPARE(tokens(records), output);
        verifyWellFormed(folders->progressPath, records.size());
        QCOMPARE(protocol, QStringLiteral("earlier text\n") + QString(text).replace(QLatin1String("{S}"), summary));
        verifyNothingElseChanged({QStringLiteral("openbin"), QStringLiteral("secondbin")});
    }

    // Header counts that disagree with the file and partial records at the end: only whole
    // records count and are copied, and the output's header counts what it holds.
    void damagedInputs_data()
    {
        QTest::addColumn<bool>("damageAddIn");
        QTest::addColumn<qint64>("count");  // header count as an int32, -1 the true one
        QTest::addColumn<int>("trailingBytes");
        // Five kinds of damage for each of the two files make ten rows; the other file stays
        // intact.
        for (const bool addIn : {false, true}) {
            const char *which = addIn ? "add-in" : "catalog in progress";
            QTest::addRow("%s: count above the file", which) << addIn << 50ll << 0;
            QTest::addRow("%s: count below the file", which) << addIn << 1ll << 0;
            QTest::addRow("%s: count 0", which) << addIn << 0ll << 0;
            // 0xfffffffd is -3 as an int32. It is passed as a positive 64-bit number because a
            // plain negative value could be taken for -1, the mark for the true count.
            QTest::addRow("%s: negative count", which) << addIn << 0xfffffffdll << 0;
            // 13 bytes are less than a record of 32, so they must neither count nor be copied.
            QTest::addRow("%s: a partial last record", which) << addIn << -1ll << 13;
        }
    }

    void damagedInputs()
    {
        QFETCH(bool, damageAddIn);
        QFETCH(qint64, count);
        QFETCH(int, trailingBytes);
        Fixture::CsfOptions damage;
        damage.count = count;
        damage.trailingBytes = trailingBytes;
        QVERIFY(Fixture::writeCsf(folders->progressPath, catalogAt(QStringLiteral("08:00 09:00 09:35 10:00 11:00"), progressMark),
                                  damageAddIn ? Fixture::CsfOptions() : damage));
        QVERIFY(Fixture::writeCsf(folders->addInPath, catalogAt(QStringLiteral("09:30 09:40"), addInMark),
                                  damageAddIn ? damage : Fixture::CsfOptions()));
        RecordingFeedback feedback;
        QString text;
        QVERIFY(substitute(feedback, text));
        QCOMPARE(feedback.events, QStringList());
        const QVector<CatalogRecord> records = Fixture::readCsfRecords(folders->progressPath);
        // The same result is expected for each kind of damage: P2 at 09:35 lies within 09:30 to
        // 09:40 and is replaced.
        QCOMPARE(tokens(records), QStringLiteral("P0 P1 A0 A1 P3 P4"));
        verifyWellFormed(folders->progressPath, records.size());
        // Only the end is compared, leaving out the summary line of an add-in that may itself be
        // damaged.
        QVERIFY2(text.endsWith(QString(replacesText(1, at(" 9: 0: 0.00"))).remove(QLatin1String("{S}"))),
                 qPrintable(text));
    }

    // Times far outside the calendar order as their keys do.
    void farTimes_data()
    {
        QTest::addColumn<QVector<CatalogRecord>>("addIn");
        QTest::addColumn<QString>("output");
        // The years used below include 32767 and -32768, the ends of the signed 16-bit range,
        // where careless arithmetic on times would overflow and turn the order around.
        const auto far = [](int year, int mark) { return Fixture::record(year, 1, 1, 0, 0, 0, mark); };
        QTest::newRow("after") << QVector<CatalogRecord>{far(32767, addInMark), far(32767, addInMark + 1)}
                               << "P0 P1 A0 A1";
        QTest::newRow("before") << QVector<CatalogRecord>{far(-32768, addInMark), far(-32768, addInMark + 1)}
                                << "A0 A1 P0 P1";
        QTest::newRow("around") << QVector<CatalogRecord>{far(-32768, addInMark), far(32767, addInMark + 1)}
                                << "A0 A1";
        // The span starts long before the catalog and ends at 08:30, so P0 at 08:00 goes and P1 at
        // 09:00 stays.
        QTest::newRow("from year 0 into the catalog")
            << QVector<CatalogRecord>{far(0, addInMark), recordAt(QStringLiteral("08:30"), addInMark + 1)}
            << "A0 A1 P1";
    }

    void farTimes()
    {
        QFETCH(QVector<CatalogRecord>, addIn);
        QFETCH(QString, output);
        QVERIFY(Fixture::writeCsf(folders->progressPath, catalogAt(QStringLiteral("08:00 09:00"), progressMark)));
        QVERIFY(Fixture::writeCsf(folders->addInPath, addIn));
        RecordingFeedback feedback;
        QString text;
        QVERIFY(substitute(feedback, text));
        QCOMPARE(tokens(Fixture::readCsfRecords(folders->progressPath)), output);
        // The tokens are separated by single blanks, so "P0 P1 A0 A1" with three blanks means four
        // records. This holds only for an output that is not empty.
        verifyWellFormed(folders->progressPath, output.count(QLatin1Char(' ')) + 1);
    }

    // The whole text of one add-in, summary line included.
    void protocolTextInFull()
    {
        QVERIFY(Fixture::writeCsf(folders->progressPath, catalogAt(QStringLiteral("08:00 09:00 10:00"), progressMark)));
        QVERIFY(Fixture::writeCsf(folders->addInPath, catalogAt(QStringLiteral("10:00:00.01 11:00 12:00"), addInMark)));
        RecordingFeedback feedback;
        QString text;
        QVERIFY(substitute(feedback, text));
        QCOMPARE(text, QStringLiteral("\"addin.csf\"  has 3 records from 2001/ 3/ 1 10: 0: 0.01 to "
                                      "2001/ 3/ 1 12: 0: 0.00\n"
                                      "              and appends the catalog in progress."));
    }

    // A file name is quoted as it is, also where it looks like a place holder.
    void fileNameWithPlaceholders()
    {
        // Has to come before the add-in is written, because both the writing and the substitution
        // take the path from here. If the name were filled in first by chained arg() calls, its %2
        // and %3 would swallow later values such as the record count.
        folders->addInPath = folders->path(QStringLiteral("a%2b%3.csf"));
        QVERIFY(Fixture::writeCsf(folders->progressPath, catalogAt(QStringLiteral("08:00 09:00 10:00 11:00"), progressMark)));
        QVERIFY(Fixture::writeCsf(folders->addInPath, catalogAt(QStringLiteral("09:30 09:40"), addInMark)));
        RecordingFeedback feedback;
        QString text;
        QVERIFY(substitute(feedback, text));
        QVERIFY2(text.startsWith(QLatin1String("\"a%2b%3.csf\"  has 2 records ")), qPrintable(text));
        // The end is checked too, since a value lost to the name would be missing or shifted here.
        QVERIFY(text.endsWith(QLatin1String("after 2001/ 3/ 1  9: 0: 0.00")));
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a source file gets
// its meta-object code from there.
TREMLIST_TEST(TestSubstitution)
#include "tst_substitution.moc"
