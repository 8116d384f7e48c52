/*
 * Checks the table that ties each task to its name, icon, inputs, wizard page and page of the
 * manual. rows_data() holds the expected values, and rows() looks each task up both by its enum
 * value and by its name, which must lead to the same row. unknownNames() feeds in near misses,
 * which must give no row and no icon and must be reported in quotes.
 */
#include "dictionary.h"
#include "projectfixture.h"
#include "tasktable.h"
#include "testregistry.h"

#include <QTest>

// Test data columns are stored by meta type, so both enums are declared as such for addColumn()
// and QFETCH.
Q_DECLARE_METATYPE(TaskName)
Q_DECLARE_METATYPE(TaskInputs)

using ProjectFixture::iconName;

// The task table: one row per task in TaskName order, each name read from the
// dictionary, with its icon, the catalogs it reads, its wizard pages and its page of the manual.
class TestTaskTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTremlistResources(); }

    void rows_data()
    {
        QTest::addColumn<TaskName>("task");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<TaskInputs>("inputs");
        QTest::addColumn<int>("wizardPage");
        QTest::addColumn<QString>("helpPage");
        // The dictionary keeps these names in one text, separated by "@". The first five are taken
        // by position, while compare and range have functions of their own.
        const QStringList listNames = taskNames().split(QLatin1Char('@'));
        QTest::newRow("convert") << TaskName::ConvertMagnitudes << listNames[0]
                                 << "magnitude.png" << TaskInputs::None << 1
                                 << "/qkled-tool-transform.html";
        QTest::newRow("duplicates") << TaskName::RemoveDuplicates << listNames[1]
                                    << "duplicate.png" << TaskInputs::None << 2
                                    << "/qkled-tool-duplicates.html";
        QTest::newRow("subcatalog") << TaskName::SelectSubcatalog << listNames[2]
                                    << "sample.png" << TaskInputs::None << 3
                                    << "/qkled-tool-subcatalog.html";
        QTest::newRow("merge") << TaskName::MergeCatalogs << listNames[3] << "mergecell.png"
                               << TaskInputs::MergeAddIns << 4 << "/qkled-tool-merge.html";
        QTest::newRow("substitute") << TaskName::SubstituteCatalogs << listNames[4]
                                    << "append.png" << TaskInputs::SubstituteAddIns << 5
                                    << "/qkled-tool-substitute.html";
        QTest::newRow("compare") << TaskName::CompareCatalogs << taskNameCompare()
                                 << "comp.png" << TaskInputs::CompareReference << 6
                                 << "/qkled-tool-compare.html";
        QTest::newRow("range") << TaskName::CheckRanges << taskNameRange() << "error.png"
                               << TaskInputs::None << 7 << "/qkled-tool-range.html";
    }

    void rows()
    {
        QFETCH(TaskName, task);
        QFETCH(QString, name);
        QFETCH(QString, icon);
        QFETCH(TaskInputs, inputs);
        QFETCH(int, wizardPage);
        const TaskRow &row = TaskTable::row(task);
        // The table must stay in enum order, since a task's number is also its index. A row put in
        // the wrong place fails here.
        QCOMPARE(&TaskTable::rows()[size_t(task)], &row);
        QCOMPARE(row.task, task);
        QCOMPARE(TaskTable::name(task), name);
        QCOMPARE(row.inputs, inputs);
        QCOMPARE(row.wizardPage, wizardPage);
        // Fixes the offset at 7, so the default page of merge, wizard page 4, is 4 + 7 = 11.
        QCOMPARE(row.wizardPage + TaskTable::defaultPageOffset, wizardPage + 7);
        // QTEST reads the expected value from the named column itself, so helpPage is not fetched
        // above.
        QTEST(row.helpPage(), "helpPage");
        QCOMPARE(iconName(TaskTable::icon(task)), icon);
        QCOMPARE(iconName(TaskTable::icon(name)), icon);
        // Addresses are compared: find() must return the row in the table and not a copy.
        QCOMPARE(TaskTable::find(name), &row);
    }

    // Names are matched whole and case-sensitively; anything else is no task.
    void unknownNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("lower case") << QStringLiteral("merge catalogs");
        QTest::newRow("trailing blank") << QStringLiteral("Merge catalogs ");
        // Together with the next row this rules out a search within the joined list text, which
        // would find both.
        QTest::newRow("part of the list text") << QStringLiteral("Merge");
        QTest::newRow("the whole list text") << taskNames();
        QTest::newRow("other") << QStringLiteral("Draw histograms");
    }

    void unknownNames()
    {
        QFETCH(QString, name);
        QVERIFY(!TaskTable::find(name));
        QVERIFY(TaskTable::icon(name).isNull());
        // A task list quotes it among known names, once.
        const QStringList list{TaskTable::name(TaskName::CheckRanges), name,
                               TaskTable::name(TaskName::MergeCatalogs), name};
        // The unknown name stands in the list twice, between and after known ones, but is quoted
        // once: "Merge" gives just "Merge" in quotes.
        QCOMPARE(TaskTable::unknownNames(list), QLatin1Char('"') + name + QLatin1Char('"'));
        // The two mid() calls pick entries 0 and 2, the known names, for which nothing is
        // reported.
        QVERIFY(TaskTable::unknownNames(list.mid(0, 1) + list.mid(2, 1)).isEmpty());
    }
};

TREMLIST_TEST(TestTaskTable)
#include "tst_tasktable.moc"
