/*
 * Checks the summary texts that CatalogIO builds in a full, a short and an initial form, for good,
 * oddly named, miscounted, unreadable and missing catalogs. Each test function, and each of its
 * data rows, runs between init() and cleanup(), which lay out a fresh scratch folder with a
 * nine-record working catalog and take it away again. Data rows carry the name of the method to
 * call, and summary() turns that name into the call. Where messages matter, a ScriptedPrompt made
 * before the call shows what was raised.
 */
#include "catalogio.h"
#include "csffixture.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "unreadablefile.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The fixture catalogs: the head of the Northridge 1994 sequence (time order) and of
// the Canadian database, which lists its events newest first.
const QString northridgeTimes = QStringLiteral("from 1994/ 1/14  9: 2: 5.67 to 1994/ 1/17 12:32:54.53");
// The first record is later than the last one here, so a summary that sorted the events, or looked
// for the earliest and latest time, would give another text.
const QString nrcanTimes = QStringLiteral("from 2023/ 6/21 17: 9:13.00 to 2023/ 5/26  2:57:51.00");

} // namespace

class TestCatalogSummary : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init() can make a new folder for each run and cleanup() can delete
    // it together with its contents.
    std::unique_ptr<QTemporaryDir> scratch;

    // A kind other than the first two falls through to initialCatalogSummary(), so a misspelt kind
    // in a data row would quietly test that method.
    static QString summary(const QString &kind, const QString &fileName)
    {
        CatalogIO io;
        if (kind == QLatin1String("catalogSummary"))
            return io.catalogSummary(fileName);
        if (kind == QLatin1String("catalogSummaryShort"))
            return io.catalogSummaryShort(fileName);
        return io.initialCatalogSummary(fileName);
    }

private slots:
    // Qt Test calls this before every data row, so no row sees files that another one left behind.
    void init()
    {
        scratch.reset(new QTemporaryDir);
        QVERIFY(scratch->isValid());
        // This must come before openBinPath() is asked for below, because the copy has to land
        // inside the scratch folder.
        WorkFolder::setPath(scratch->path());
        // QFile::copy() does not overwrite an existing file, so the copy relies on the folder
        // being new.
        QVERIFY(QFile::copy(Fixture::testDataPath(QStringLiteral("catalog/data/northridge_head.csf")),
                            WorkFolder::openBinPath()));
    }

    void cleanup()
    {
        // The path is cleared before the folder goes, so that WorkFolder is not left naming a
        // deleted folder.
        WorkFolder::setPath(QString());
        scratch.reset();
    }

    void summaries_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fileName");  // a fixture under tests/, or a name as passed
        QTest::addColumn<QString>("text");
        const QString northridge = QStringLiteral("catalog/data/northridge_head.csf");
        QTest::newRow("input catalog, path shown by its file name")
            << "catalogSummary" << northridge
            << "\"northridge_head.csf\"  has 9 records " + northridgeTimes + "\n";
        // The short form leaves out the name and ends with an empty line, as the initial form
        // does; the full form ends with a single line break.
        QTest::newRow("short") << "catalogSummaryShort" << northridge
                               << "has 9 records " + northridgeTimes + "\n\n";
        QTest::newRow("initial") << "initialCatalogSummary" << northridge
                                 << "Initial catalog \"northridge_head.csf\" has 9 records "
                + northridgeTimes + "\n\n";
        QTest::newRow("unsorted: first and last in file order")
            << "catalogSummary" << "catalog/data/nrcan_head.csf"
            << "\"nrcan_head.csf\"  has 5 records " + nrcanTimes + "\n";
        // This name and the empty one in the next row both lead to the working catalog that init()
        // copied, hence the nine records in each.
        QTest::newRow("working catalog as unnamed")
            << "catalogSummary" << "unnamed"
            << "\"unnamed\"  has 9 records " + northridgeTimes + "\n";
        QTest::newRow("working catalog as empty name")
            << "initialCatalogSummary" << ""
            << "Initial catalog \"unnamed\" has 9 records " + northridgeTimes + "\n\n";
    }

    void summaries()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fileName);
        QFETCH(QString, text);
        ScriptedPrompt prompt;
        // Only names ending in .csf are fixtures to resolve; "unnamed" and the empty name must
        // reach CatalogIO untouched.
        const QString name = fileName.endsWith(QLatin1String(".csf"))
            ? Fixture::testDataPath(fileName) : fileName;
        QCOMPARE(summary(kind, name), text);
        QVERIFY(prompt.shown.isEmpty());
    }

    // One record: the same time twice. A name with a place marker is shown as it is.
    void oneRecordUnderAMarkedName()
    {
        // QString::arg() replaces %1, so a text that took in the name first and the count by a
        // later arg() would show the count inside the name.
        const QString path = scratch->filePath(QStringLiteral("a%1b.csf"));
        // The last argument counts hundredths of a second: 150 is shown as 1.50.
        QVERIFY(Fixture::writeCsf(path, {Fixture::record(2008, 5, 12, 6, 28, 150)}));
        CatalogIO io;
        QCOMPARE(io.catalogSummary(path),
                 QStringLiteral("\"a%1b.csf\"  has 1 records from 2008/ 5/12  6:28: 1.50 to "
                                "2008/ 5/12  6:28: 1.50\n"));
    }

    // The shown name and the catalog read can differ: the user's file by name, the
    // working catalog by count and times.
    void initialSummaryNamesOneFileAndReadsAnother()
    {
        ScriptedPrompt prompt;
        const QString shown = Fixture::testDataPath(QStringLiteral("catalog/data/nrcan_head.csf"));
        // The file named holds five records, so the nine counted here can only come from the
        // working catalog.
        QCOMPARE(CatalogIO().initialCatalogSummary(shown, WorkFolder::openBinPath()),
                 "Initial catalog \"nrcan_head.csf\" has 9 records " + northridgeTimes + "\n\n");
        QCOMPARE(CatalogIO().initialCatalogSummary(QString(), WorkFolder::openBinPath()),
                 "Initial catalog \"unnamed\" has 9 records " + northridgeTimes + "\n\n");
        QVERIFY(prompt.shown.isEmpty());
    }

    // The count is the whole records the file holds, whatever its header counts; a
    // summary says nothing of a header that disagrees (the catalog's chooser tells).
    void headerCountThatDisagrees_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("headerCount");
        for (const char *kind : {"catalogSummary", "catalogSummaryShort", "initialCatalogSummary"}) {
            // Three kinds with three header counts make nine rows, tagged like "catalogSummary,
            // fewer".
            QTest::addRow("%s, none", kind) << kind << 0;
            QTest::addRow("%s, fewer", kind) << kind << 4;
            QTest::addRow("%s, more", kind) << kind << 40;
        }
    }

    void headerCountThatDisagrees()
    {
        QFETCH(QString, kind);
        QFETCH(int, headerCount);
        const QString path = scratch->filePath(QStringLiteral("counted.csf"));
        Fixture::CsfOptions options;
        options.count = headerCount;
        // The nine records of the working catalog go into the new file unchanged; only the
        // header's count differs, being 0, 4 or 40.
        QVERIFY(Fixture::writeCsf(path, Fixture::readCsfRecords(WorkFolder::openBinPath()),
                                  options));
        ScriptedPrompt prompt;
        const QString text = summary(kind, path);
        // The three forms differ before and after this part, so only the shared middle is
        // compared; a failure prints the whole text.
        QVERIFY2(text.contains("has 9 records " + northridgeTimes), qPrintable(text));
        QVERIFY(prompt.shown.isEmpty());
    }

    // A file that opens but whose end records cannot be read: the read error, and a text
    // that says so in place of times that no record holds.
    void unreadableCatalog_data() { missingCatalog_data(); }

    void unreadableCatalog()
    {
        QFETCH(QString, kind);
        const QString path = scratch->filePath(QStringLiteral("unreadable.csf"));
        if (!Fixture::makeUnreadable(path))
            QSKIP("no file that opens but cannot be read on this system");
        ScriptedPrompt prompt;
        QCOMPARE(summary(kind, path), QStringLiteral("cannot read input catalog file"));
        // The expected list has a single entry, so a second message would fail the comparison too.
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("An reading error has occurred (rec 1) ") + path));
    }

    void missingCatalog_data()
    {
        // unreadableCatalog() takes its rows from here as well, so a kind added here is tested for
        // both failures.
        QTest::addColumn<QString>("kind");
        QTest::newRow("catalogSummary") << "catalogSummary";
        QTest::newRow("catalogSummaryShort") << "catalogSummaryShort";
        QTest::newRow("initialCatalogSummary") << "initialCatalogSummary";
    }

    void missingCatalog()
    {
        QFETCH(QString, kind);
        // No file is made under this name, and the folder is new for each row, so opening it fails
        // with the system's text for a missing file.
        const QString path = scratch->filePath(QStringLiteral("gone.csf"));
        ScriptedPrompt prompt;
        QCOMPARE(summary(kind, path), QStringLiteral("cannot open input catalog file"));
        QCOMPARE(prompt.messages(), QStringList(QStringLiteral("cannot open input file ") + path
                                                + QStringLiteral("\nNo such file or directory")));
    }
};

TREMLIST_TEST(TestCatalogSummary)
#include "tst_catalogsummary.moc"
