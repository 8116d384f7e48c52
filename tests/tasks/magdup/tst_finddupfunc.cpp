#include "finddupfunc.h"
#include "testregistry.h"

#include <QTest>

namespace {

const std::vector<QString> identities(4, QStringLiteral("0.0@1.0@0.0@0.0"));

std::vector<int> list(const QVector<int> &v)
{
    return std::vector<int>(v.begin(), v.end());
}

void load(FindDupFunc &criterion, const QVector<float> &first, const QVector<float> &second)
{
    criterion.setRecords(first[0], first[1], first[2], first[3], second[0], second[1],
                         second[2], second[3]);
}

} // namespace

class TestFindDupFunc : public QObject
{
    Q_OBJECT

private slots:
    void match_data()
    {
        QTest::addColumn<int>("combination");   // 0 value, 1 maximum, 2 minimum, 3 average
        QTest::addColumn<QVector<int>>("priority");
        QTest::addColumn<QString>("function");  // of the first entry; the others are the identity
        QTest::addColumn<float>("delta");
        QTest::addColumn<QVector<float>>("first");
        QTest::addColumn<QVector<float>>("second");
        QTest::addColumn<bool>("matched");
        QTest::addColumn<float>("difference");

        const QString id = identities[0];
        for (int c = 0; c < 4; ++c) {
            QTest::addRow("empty list, combination %d", c)
                << c << QVector<int>{} << id << 0.1f << QVector<float>{1, 2, 3, 4}
                << QVector<float>{9, 8, 7, 6} << true << 0.0f;
        }
        QTest::newRow("value skips M2 given by neither")
            << 0 << QVector<int>{1, 0} << id << 0.5f << QVector<float>{4.0f, 0, 0, 0}
            << QVector<float>{4.25f, 0, 0, 0} << true << 0.25f;
        QTest::newRow("value over the limit")
            << 0 << QVector<int>{1, 0} << id << 0.2f << QVector<float>{4.0f, 0, 0, 0}
            << QVector<float>{4.25f, 0, 0, 0} << false << 0.25f;
        QTest::newRow("value, one entry, both not given")
            << 0 << QVector<int>{1} << id << 0.0f << QVector<float>{4, 0, 0, 0}
            << QVector<float>{5, 0, 0, 0} << true << 0.0f;
        // Only magnitudes that both records give are compared: M1, given by the first record
        // alone, is passed over for M2 (the former rule compared 4.0 with f(0) and refused).
        QTest::newRow("value, given by the first record only")
            << 0 << QVector<int>{0, 1} << id << 1.0f << QVector<float>{4.0f, 4.4f, 0, 0}
            << QVector<float>{0, 4.4f, 0, 0} << true << 0.0f;
        // Of M1 to M4 only M1 is given by both (the former rule took each record's own
        // given magnitudes, 4.2 and 4.2, and matched).
        QTest::newRow("average of common values")
            << 3 << QVector<int>{0, 1, 2, 3} << id << 0.0f << QVector<float>{4.0f, 0, 4.4f, 0}
            << QVector<float>{4.2f, 4.2f, 0, 0} << false << 4.2f - 4.0f;
        QTest::newRow("average counts a repeat")
            << 3 << QVector<int>{0, 0, 1} << id << 0.0f << QVector<float>{4.0f, 5.0f, 0, 0}
            << QVector<float>{4.5f, 4.0f, 0, 0} << true << 0.0f;
        // The first record lacks M2: the minima are over M1 alone (the former rule gave the
        // first record the minimum f(0) = 0 and refused the pair).
        QTest::newRow("minimum of a record lacking one")
            << 2 << QVector<int>{0, 1} << id << 1.0f << QVector<float>{4.0f, 0, 0, 0}
            << QVector<float>{4.2f, 4.1f, 0, 0} << true << 4.2f - 4.0f;
        QTest::newRow("maximum") << 1 << QVector<int>{0, 1} << id << 0.2f
                                 << QVector<float>{4.0f, 0, 0, 0}
                                 << QVector<float>{3.9f, 4.1f, 0, 0} << true << 0.1f;
        // The limit matches, and up to the tolerance beyond it.
        QTest::newRow("difference at the limit")
            << 0 << QVector<int>{0} << id << 0.5f << QVector<float>{4.0f, 0, 0, 0}
            << QVector<float>{4.5f, 0, 0, 0} << true << 0.5f;
        QTest::newRow("4e-5 beyond the limit")
            << 0 << QVector<int>{0} << id << 0.5f << QVector<float>{4.0f, 0, 0, 0}
            << QVector<float>{4.50004f, 0, 0, 0} << true << 4.50004f - 4.0f;
        QTest::newRow("1e-4 beyond the limit")
            << 0 << QVector<int>{0} << id << 0.5f << QVector<float>{4.0f, 0, 0, 0}
            << QVector<float>{4.5001f, 0, 0, 0} << false << 4.5001f - 4.0f;
        // The function of the threshold 3.0 is linear from 2.99995 on.
        QTest::newRow("at the threshold") << 0 << QVector<int>{0} << QStringLiteral("3.0@1@0@0")
                                          << 0.0f << QVector<float>{3.0f, 0, 0, 0}
                                          << QVector<float>{3.0f, 0, 0, 0} << true << 0.0f;
        QTest::newRow("4e-5 under the threshold")
            << 0 << QVector<int>{0} << QStringLiteral("3.0@1@0@0") << 0.0f
            << QVector<float>{2.99996f, 0, 0, 0} << QVector<float>{3.0f, 0, 0, 0} << true
            << 3.0f - 2.99996f;
        QTest::newRow("1e-4 under the threshold")
            << 0 << QVector<int>{0} << QStringLiteral("3.0@1@0@0") << 0.5f
            << QVector<float>{2.9999f, 0, 0, 0} << QVector<float>{3.0f, 0, 0, 0} << false
            << 3.0f;
        // M2, listed first, goes through the function of the first row (the former rule
        // applied the second row's, the identity, whichever row listed M2).
        QTest::newRow("function of the row")
            << 0 << QVector<int>{1} << QStringLiteral("0@10@0@0") << 0.6f
            << QVector<float>{1.0f, 4.0f, 0, 0} << QVector<float>{2.0f, 4.05f, 0, 0} << true
            << 10.0f * 4.05f - 10.0f * 4.0f;
    }
    void match()
    {
        QFETCH(int, combination);
        QFETCH(QVector<int>, priority);
        QFETCH(QString, function);
        QFETCH(float, delta);
        QFETCH(QVector<float>, first);
        QFETCH(QVector<float>, second);
        QFETCH(bool, matched);
        QFETCH(float, difference);

        std::vector<QString> functions = identities;
        functions[0] = function;
        const std::unique_ptr<FindDupFunc> criterion =
            FindDupFunc::create(combination, list(priority), functions, delta);
        load(*criterion, first, second);
        const FindDupFunc::Operation operation = &FindDupFunc::match;
        (criterion.get()->*operation)();
        QCOMPARE(criterion->matched, matched);
        QCOMPARE(criterion->difference, difference);
        // Only "value" tells the two compared values.
        if (combination != 0) {
            QCOMPARE(criterion->firstValue, 0.0f);
            QCOMPARE(criterion->secondValue, 0.0f);
        }
    }

    // Before the first match nothing has matched; a "value" pair where neither record
    // gives a listed magnitude matches and keeps the values of the pair before it.
    void valuesKeptWithoutMagnitudes()
    {
        FindValue criterion({1, 0}, identities, 0.1f);
        QCOMPARE(criterion.matched, false);
        QCOMPARE(criterion.difference, 0.0f);
        QCOMPARE(criterion.firstValue, 0.0f);
        QCOMPARE(criterion.secondValue, 0.0f);
        criterion.setRecords(4.0f, 0, 0, 0, 4.5f, 0, 0, 0);
        criterion.match();
        QCOMPARE(criterion.matched, false);
        criterion.setRecords(0, 0, 3, 3, 0, 0, 9, 9);
        criterion.match();
        QCOMPARE(criterion.matched, true);
        QCOMPARE(criterion.difference, 0.5f);
        QCOMPARE(criterion.firstValue, 4.0f);
        QCOMPARE(criterion.secondValue, 4.5f);
    }

    void createByCombination()
    {
        const std::vector<int> priority{0};
        QVERIFY(dynamic_cast<FindValue *>(FindDupFunc::create(0, priority, identities, 1).get()));
        QVERIFY(dynamic_cast<FindMaximum *>(FindDupFunc::create(1, priority, identities, 1).get()));
        QVERIFY(dynamic_cast<FindMinimum *>(FindDupFunc::create(2, priority, identities, 1).get()));
        QVERIFY(dynamic_cast<FindAverage *>(FindDupFunc::create(3, priority, identities, 1).get()));
        QVERIFY(dynamic_cast<FindValue *>(FindDupFunc::create(4, priority, identities, 1).get()));
        QVERIFY(dynamic_cast<FindValue *>(FindDupFunc::create(-1, priority, identities, 1).get()));
    }
};

TREMLIST_TEST(TestFindDupFunc)
#include "tst_finddupfunc.moc"
