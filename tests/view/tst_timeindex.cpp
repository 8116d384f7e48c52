#include "testregistry.h"
#include "timeindex.h"

#include <QRandomGenerator>
#include <QTest>

#include <map>

namespace {

using Multimap = std::multimap<TimeKey, int>;

bool same(const TimeIndex &index, const Multimap &map)
{
    return std::equal(index.begin(), index.end(), map.begin(), map.end(),
                      [](const TimeIndex::Entry &entry, const Multimap::value_type &pair) {
                          return entry.key == pair.first && entry.record == pair.second;
                      });
}

// Keys from a few values, so that many are equal.
TimeKey anyKey(QRandomGenerator &random, int values)
{
    return 1000.0 + random.bounded(values) * 0.25;
}

} // namespace

// The flat time index lists what an ordered multimap filled the same way lists: entries
// appended in file order, entries inserted one by one after their equal keys, and what a
// task keeps of them; a lookup finds what the multimap's does.
class TestTimeIndex : public QObject
{
    Q_OBJECT

private slots:
    void sameAsAMultimap_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("keyValues");
        QTest::addColumn<bool>("ascending");   // the file in time order
        QTest::newRow("shuffled, many equal keys") << 2000 << 30 << false;
        QTest::newRow("shuffled, few equal keys") << 2000 << 100000 << false;
        QTest::newRow("in time order, equal keys") << 2000 << 30 << true;
        QTest::newRow("one record") << 1 << 1 << false;
        QTest::newRow("no record") << 0 << 1 << false;
    }

    void sameAsAMultimap()
    {
        QFETCH(int, records);
        QFETCH(int, keyValues);
        QFETCH(bool, ascending);
        QRandomGenerator random(quint32(records + keyValues));
        std::vector<TimeKey> keys;
        for (int i = 0; i < records; ++i)
            keys.push_back(anyKey(random, keyValues));
        if (ascending)
            std::sort(keys.begin(), keys.end());

        // A first part entered, then the file's records appended behind it.
        TimeIndex index;
        Multimap map;
        for (int i = 0; i < 20; ++i) {
            const TimeKey key = anyKey(random, keyValues);
            index.insert(key, 1000000 - i);
            map.insert({key, 1000000 - i});
        }
        QVERIFY(same(index, map));
        const std::size_t held = index.size();
        for (int i = 0; i < records; ++i) {
            index.append(keys[std::size_t(i)], i);
            map.insert({keys[std::size_t(i)], i});
        }
        index.orderAppended(held);
        QVERIFY(same(index, map));

        for (int k = 0; k < 50; ++k) {
            const TimeKey key = anyKey(random, keyValues + 2) - 0.25 + (k % 2) * 0.1;
            const std::size_t found = index.lowerBound(key);
            QCOMPARE(found, std::size_t(std::distance(map.begin(), map.lower_bound(key))));
        }

        // A task drops every entry whose record number the draw picks.
        const int modulus = int(random.bounded(2, 5));
        index.keepIf([modulus](const TimeIndex::Entry &entry) { return entry.record % modulus != 0; });
        for (auto it = map.begin(); it != map.end();)
            it = it->second % modulus == 0 ? map.erase(it) : std::next(it);
        QVERIFY(same(index, map));

        // A cut to a range of positions.
        const std::size_t first = index.size() / 4;
        const std::size_t last = index.size() - index.size() / 3;
        index.keep({first, last});
        map.erase(std::next(map.begin(), std::ptrdiff_t(last)), map.end());
        map.erase(map.begin(), std::next(map.begin(), std::ptrdiff_t(first)));
        QVERIFY(same(index, map));
    }
};

TREMLIST_TEST(TestTimeIndex)
#include "tst_timeindex.moc"
