/*
 * Checks how a pair of duplicate records is decided by magnitude. create picks a decision class
 * from a criterion number and a priority list, setRecords loads four magnitudes per record, and
 * decide leaves result, firstValue and secondValue in the object. The calls go in that order, and
 * one object can be loaded again for the next pair. A magnitude of 0 counts as not given, and list
 * entries 0 to 3 mean M1 to M4.
 */
#include "removedupfunc.h"
#include "testregistry.h"

#include <QTest>

namespace {

std::vector<int> list(const QVector<int> &v)
{
    return std::vector<int>(v.begin(), v.end());
}

// Both vectors need four elements, M1 to M4, because the indices are not tested here.
void load(RemoveDupFunc &criterion, const QVector<float> &first, const QVector<float> &second)
{
    criterion.setRecords(first[0], first[1], first[2], first[3], second[0], second[1],
                         second[2], second[3]);
}

// The positions are the numbers that create takes, 0 to 7, so reordering them would pair rows with
// another class. The loop over equal measures also relies on them being consecutive.
enum Criterion {
    ValueGreater, ValueLess, MaximumGreater, MaximumLess, MinimumGreater, MinimumLess,
    AverageGreater, AverageLess, NoFunction = -1
};

} // namespace

class TestRemoveDupFunc : public QObject
{
    Q_OBJECT

private slots:
    void decide_data()
    {
        QTest::addColumn<int>("criterion");
        QTest::addColumn<QVector<int>>("priority");
        QTest::addColumn<QVector<float>>("first");
        QTest::addColumn<QVector<float>>("second");
        QTest::addColumn<int>("result");   // 0 remove the first, 1 the second, 2 undecided
        QTest::addColumn<float>("firstValue");
        QTest::addColumn<float>("secondValue");

        // "Greater" keeps the record with the greater measure, so 4.5 against 4.3 removes the
        // second. M2 comes first in the list {1, 0} but is 0 in both records, so M1 is compared.
        const QVector<float> given45{4.5f, 0, 0, 0};
        QTest::newRow("value greater: M1 when M2 is given by neither")
            << int(ValueGreater) << QVector<int>{1, 0} << given45
            << QVector<float>{4.3f, 0, 0, 0} << 1 << 4.5f << 4.3f;
        // One record giving M2 is enough to settle on it: 4.0 against a missing 0.0. The "less"
        // row below has the same values and removes the first, since the missing magnitude is the
        // smaller.
        QTest::newRow("value greater: M2 given by the first")
            << int(ValueGreater) << QVector<int>{1, 0} << QVector<float>{4.5f, 4.0f, 0, 0}
            << QVector<float>{4.3f, 0, 0, 0} << 1 << 4.0f << 0.0f;
        QTest::newRow("value less: M2 given by the first")
            << int(ValueLess) << QVector<int>{1, 0} << QVector<float>{4.5f, 4.0f, 0, 0}
            << QVector<float>{4.3f, 0, 0, 0} << 0 << 4.0f << 0.0f;
        QTest::newRow("value less: M3 given by both")
            << int(ValueLess) << QVector<int>{2, 0} << QVector<float>{4.0f, 0, 4.6f, 0}
            << QVector<float>{5.0f, 0, 4.4f, 0} << 0 << 4.6f << 4.4f;
        QTest::newRow("value, one entry given by neither")
            << int(ValueGreater) << QVector<int>{3} << given45 << given45 << 2 << 0.0f << 0.0f;
        QTest::newRow("maximum greater")
            << int(MaximumGreater) << QVector<int>{0, 1} << QVector<float>{4.2f, 0, 0, 0}
            << QVector<float>{4.0f, 4.1f, 0, 0} << 1 << 4.2f << 4.1f;
        QTest::newRow("maximum less")
            << int(MaximumLess) << QVector<int>{0, 1} << QVector<float>{4.2f, 0, 0, 0}
            << QVector<float>{4.0f, 4.1f, 0, 0} << 0 << 4.2f << 4.1f;
        // The minimum counts a missing M2 as 0: min(4.2, 0) = 0.0 against min(4.0, 4.1) = 4.0, so
        // the first record goes.
        QTest::newRow("minimum greater takes a missing magnitude")
            << int(MinimumGreater) << QVector<int>{0, 1} << QVector<float>{4.2f, 0, 0, 0}
            << QVector<float>{4.0f, 4.1f, 0, 0} << 0 << 0.0f << 4.0f;
        QTest::newRow("minimum less")
            << int(MinimumLess) << QVector<int>{0, 1} << QVector<float>{4.2f, 0, 0, 0}
            << QVector<float>{4.0f, 4.1f, 0, 0} << 1 << 0.0f << 4.0f;
        // The average leaves missing magnitudes out: 4.0 / 1 = 4.0 against (4.25 + 4.75) / 2 =
        // 4.5. Dividing by both listed entries would give 2.0 for the first.
        QTest::newRow("average less over given magnitudes")
            << int(AverageLess) << QVector<int>{0, 1} << QVector<float>{4.0f, 0, 0, 0}
            << QVector<float>{4.25f, 4.75f, 0, 0} << 1 << 4.0f << 4.5f;
        QTest::newRow("average greater")
            << int(AverageGreater) << QVector<int>{0, 1} << QVector<float>{4.0f, 0, 0, 0}
            << QVector<float>{4.25f, 4.75f, 0, 0} << 0 << 4.0f << 4.5f;
        QTest::newRow("average of nothing given")
            << int(AverageGreater) << QVector<int>{2, 3} << given45 << given45 << 2 << 0.0f
            << 0.0f;
        // A tie is undecided under criteria 0 to 7, yet the measures are still stored: the value,
        // maximum, minimum and average of 4.5 and 4.5 are 4.5.
        for (int c = ValueGreater; c <= AverageLess; ++c) {
            QTest::addRow("equal measures, criterion %d", c)
                << c << QVector<int>{0, 1} << QVector<float>{4.5f, 4.5f, 0, 0}
                << QVector<float>{4.5f, 4.5f, 0, 0} << 2 << 4.5f << 4.5f;
        }
        QTest::newRow("no function") << int(NoFunction) << QVector<int>{0}
                                     << QVector<float>{4.0f, 0, 0, 0} << given45 << 2 << 0.0f
                                     << 0.0f;
    }
    void decide()
    {
        QFETCH(int, criterion);
        QFETCH(QVector<int>, priority);
        QFETCH(QVector<float>, first);
        QFETCH(QVector<float>, second);
        QFETCH(int, result);
        QFETCH(float, firstValue);
        QFETCH(float, secondValue);

        const std::unique_ptr<RemoveDupFunc> remove =
            RemoveDupFunc::create(criterion, list(priority));
        load(*remove, first, second);
        // Decides through a pointer to the base class member, so the outcome has to come from the
        // class that create chose.
        const RemoveDupFunc::Operation operation = &RemoveDupFunc::decide;
        (remove.get()->*operation)();
        QCOMPARE(remove->result, result);
        QCOMPARE(remove->firstValue, firstValue);
        QCOMPARE(remove->secondValue, secondValue);
    }

    // Undecided before the first decision; a "value" pair where neither record gives a
    // listed magnitude stays undecided and keeps the values of the pair before it.
    void valuesKeptWithoutMagnitudes()
    {
        RemValueLess remove({1, 0});
        QCOMPARE(remove.result, 2);
        QCOMPARE(remove.firstValue, 0.0f);
        QCOMPARE(remove.secondValue, 0.0f);
        remove.setRecords(4.5f, 0, 0, 0, 4.3f, 0, 0, 0);
        remove.decide();
        QCOMPARE(remove.result, 0);
        // M3 and M4 are given but not listed, so nothing can be compared: result goes back to 2
        // while 4.5 and 4.3 remain from the earlier pair. Code using the values must look at
        // result first.
        remove.setRecords(0, 0, 5, 5, 0, 0, 4, 4);
        remove.decide();
        QCOMPARE(remove.result, 2);
        QCOMPARE(remove.firstValue, 4.5f);
        QCOMPARE(remove.secondValue, 4.3f);
    }

    void createByCriterion()
    {
        const std::vector<int> priority{0};
        QVERIFY(dynamic_cast<RemValueGreater *>(RemoveDupFunc::create(0, priority).get()));
        QVERIFY(dynamic_cast<RemValueLess *>(RemoveDupFunc::create(1, priority).get()));
        QVERIFY(dynamic_cast<RemMaximumGreater *>(RemoveDupFunc::create(2, priority).get()));
        QVERIFY(dynamic_cast<RemMaximumLess *>(RemoveDupFunc::create(3, priority).get()));
        QVERIFY(dynamic_cast<RemMinimumGreater *>(RemoveDupFunc::create(4, priority).get()));
        QVERIFY(dynamic_cast<RemMinimumLess *>(RemoveDupFunc::create(5, priority).get()));
        QVERIFY(dynamic_cast<RemAverageGreater *>(RemoveDupFunc::create(6, priority).get()));
        QVERIFY(dynamic_cast<RemAverageLess *>(RemoveDupFunc::create(7, priority).get()));
        // Numbers outside 0 to 7 give the class that decides nothing, and so does a list without
        // an entry from 0 to 3, whether empty or {4, -1}.
        QVERIFY(dynamic_cast<RemNoFunction *>(RemoveDupFunc::create(-1, priority).get()));
        QVERIFY(dynamic_cast<RemNoFunction *>(RemoveDupFunc::create(8, priority).get()));
        QVERIFY(dynamic_cast<RemNoFunction *>(RemoveDupFunc::create(0, {}).get()));
        QVERIFY(dynamic_cast<RemNoFunction *>(RemoveDupFunc::create(0, {4, -1}).get()));
    }
};

TREMLIST_TEST(TestRemoveDupFunc)
#include "tst_removedupfunc.moc"
