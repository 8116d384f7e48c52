#include "calendar.h"
#include "checkentry.h"
#include "csffixture.h"
#include "testregistry.h"
#include "timeindex.h"
#include "timeordercheck.h"

#include <QTest>

namespace {


// The index of a catalog whose records, in file order, have these ranks in time (equal
// ranks: equal keys, entered in file order as the catalog table enters them).
TimeIndex indexOfRanks(const QVector<int> &ranks)
{
    TimeIndex index;
    for (int i = 0; i < ranks.size(); ++i) {
        const CatalogRecord r = Fixture::record(2000, 1, 1 + ranks.at(i) / 1440,
                                                ranks.at(i) / 60 % 24, ranks.at(i) % 60, 0);
        index.insert(recordTimeKey(r), i);
    }
    return index;
}

QString entry(int place, int number, int previous)
{
    return QStringLiteral("  place in sorted catalog: %1@%2@ after: %3")
        .arg(place)
        .arg(number)
        .arg(previous);
}

} // namespace

class TestTimeOrderCheck : public QObject
{
    Q_OBJECT

private slots:
    void orderEntries_data()
    {
        QTest::addColumn<QVector<int>>("ranks");
        QTest::addColumn<QVector<QString>>("entries");

        QTest::newRow("no record") << QVector<int>{} << QVector<QString>{};
        QTest::newRow("one record") << QVector<int>{5} << QVector<QString>{};
        QTest::newRow("sorted") << QVector<int>{1, 2, 3, 4, 5} << QVector<QString>{};
        QTest::newRow("equal keys keep file order")
            << QVector<int>{1, 2, 2, 2, 3} << QVector<QString>{};
        QTest::newRow("all keys equal") << QVector<int>{7, 7, 7} << QVector<QString>{};
        // Two swapped neighbours: record 2 comes first in time, record 1 after it.
        QTest::newRow("one swap of neighbours")
            << QVector<int>{1, 3, 2, 4} << QVector<QString>{entry(3, 2, 3), entry(2, 3, 1),
                                                            entry(4, 4, 2)};
        QTest::newRow("swap at the start")
            << QVector<int>{2, 1, 3} << QVector<QString>{entry(2, 1, 2), entry(3, 3, 1)};
        QTest::newRow("descending: every step back is a fault")
            << QVector<int>{4, 3, 2, 1}
            << QVector<QString>{entry(4, 1, 2), entry(3, 2, 3), entry(2, 3, 4)};
        // The worked example: times ranking 1, 3, 4, 2 in file order; the list is sorted by
        // record number, not by place.
        QTest::newRow("ranks 1 3 4 2")
            << QVector<int>{1, 3, 4, 2} << QVector<QString>{entry(3, 2, 4), entry(2, 4, 1)};
        QTest::newRow("a late record")
            << QVector<int>{1, 2, 3, 4, 0} << QVector<QString>{entry(1 + 1, 1, 5)};
    }

    void orderEntries()
    {
        QFETCH(QVector<int>, ranks);
        QFETCH(QVector<QString>, entries);
        QVector<QString> found{QStringLiteral("left from an earlier check")};
        QVERIFY(!TimeOrderCheck::run(indexOfRanks(ranks), 25, found));
        QCOMPARE(found, entries);
    }

    // The walk stops at the first fault that finds the list full: with page size n the list
    // holds n + 1 entries, the first n + 1 faults in time order, sorted by record number.
    void truncatedList_data()
    {
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("faults");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<int>("size");
        QTest::newRow("25, 40 faults") << 25 << 40 << true << 26;
        QTest::newRow("25, 26 faults: complete") << 25 << 26 << false << 26;
        QTest::newRow("25, 27 faults") << 25 << 27 << true << 26;
        QTest::newRow("page size 0") << 0 << 3 << true << 1;
    }

    void truncatedList()
    {
        QFETCH(int, pageSize);
        QFETCH(int, faults);
        QFETCH(bool, truncated);
        QFETCH(int, size);
        // A descending catalog of faults + 1 records yields one fault per record but the
        // last one in the file (which comes first in time).
        QVector<int> ranks;
        for (int i = faults; i >= 0; --i)
            ranks.append(i);
        QVector<QString> found;
        QCOMPARE(TimeOrderCheck::run(indexOfRanks(ranks), pageSize, found), truncated);
        QCOMPARE(found.size(), size);
        // The entries are the first faults in time order (places 2 to size + 1), listed by
        // record number; the last entry is the one the Errors tab does not show.
        for (int i = 0; i < found.size(); ++i) {
            const int number = faults - size + 1 + i;
            QCOMPARE(found.at(i), entry(faults + 2 - number, number, number + 1));
        }
    }

    // The entries read back to the record they name and the record before it.
    void entryTexts()
    {
        QCOMPARE(CheckEntry::orderFault(3, 17, 120),
                 QStringLiteral("  place in sorted catalog: 3@17@ after: 120"));
    }
};

TREMLIST_TEST(TestTimeOrderCheck)
#include "tst_timeordercheck.moc"
