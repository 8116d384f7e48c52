/*
 * Creates one object of each of thirteen concrete criteria, optionally runs a comparison on it and
 * deletes it through its base class pointer. The compile-time checks come first, since the
 * run-time part relies on virtual destructors.
 */
#include "finddupfunc.h"
#include "removedupfunc.h"
#include "testregistry.h"

#include <QTest>

#include <type_traits>

// Deleting a subclass object through a base without a virtual destructor is undefined behaviour,
// so the build stops here before the test could run into it.
static_assert(std::has_virtual_destructor<FindDupFunc>::value, "deleted through the base");
static_assert(std::has_virtual_destructor<RemoveDupFunc>::value, "deleted through the base");
static_assert(std::is_abstract<FindDupFunc>::value && std::is_abstract<RemoveDupFunc>::value,
              "only subclass objects exist");

// The owners delete a criterion through its base pointer, right after it was built or
// after it compared pairs; the sanitizer build's leak check sees anything left behind.
class TestCriterionDestruction : public QObject
{
    Q_OBJECT

private slots:
    // The first row deletes objects that never received records, so a destructor may not depend on
    // setRecords() having been called.
    void deleteThroughBase_data()
    {
        QTest::addColumn<bool>("used");
        QTest::newRow("just built") << false;
        QTest::newRow("after comparing") << true;
    }
    void deleteThroughBase()
    {
        QFETCH(bool, used);
        // Three priority entries against four function texts: the lists need not have the same
        // length.
        const std::vector<int> priority{2, 0, 1};
        const std::vector<QString> functions(4, QStringLiteral("1.5@1.1@0.2@0"));
        const std::vector<FindDupFunc *> matches{
            new FindValue(priority, functions, 0.3f), new FindAverage(priority, functions, 0.3f),
            new FindMinimum(priority, functions, 0.3f), new FindMaximum(priority, functions, 0.3f)};
        const std::vector<RemoveDupFunc *> removals{
            new RemValueLess(priority),      new RemValueGreater(priority),
            new RemMaximumLess(priority),    new RemMaximumGreater(priority),
            new RemMinimumLess(priority),    new RemMinimumGreater(priority),
            new RemAverageLess(priority),    new RemAverageGreater(priority),
            new RemNoFunction()};
        // Four matches and nine removals. A new criterion has to be added to its list above and to
        // this count.
        QCOMPARE(int(matches.size() + removals.size()), 13);
        for (FindDupFunc *match : matches) {
            if (used) {
                // The records have to be set before match(), which takes no arguments and works on
                // what the object holds.
                match->setRecords(4.1f, 0, 3.9f, 0, 4.0f, 4.2f, 0, 0);
                match->match();
            }
            delete match;
        }
        for (RemoveDupFunc *removal : removals) {
            if (used) {
                removal->setRecords(4.1f, 0, 3.9f, 0, 4.0f, 4.2f, 0, 0);
                removal->decide();
            }
            delete removal;
        }
    }
};

TREMLIST_TEST(TestCriterionDestruction)
#include "tst_criteriondestruction.moc"
