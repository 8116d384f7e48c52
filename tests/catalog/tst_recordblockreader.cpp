/*
 * Checks how a device is read as blocks of fixed-length records. next() points its argument at the
 * records read and returns their number, 0 at the end of the data and -1 after a failed read.
 * Input comes from a buffer in memory, from a device that fails at once and from a file that fails
 * at a chosen offset, and both counts and bytes are compared.
 */
#include "recordblockreader.h"
#include "failingfile.h"
#include "formatfixture.h"
#include "testregistry.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A device whose every read fails.
class FailingDevice : public QIODevice
{
protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }
};

// Bytes 0, 1, 2, ... of the given length.
QByteArray counting(int size)
{
    QByteArray bytes(size, '\0');
    // Values would repeat after 256 bytes; the sizes used here are at most 64, so a byte's value
    // is its offset and a shifted record shows.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i);
    return bytes;
}

} // namespace

class TestRecordBlockReader : public QObject
{
    Q_OBJECT

private slots:
    void blocks_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<qint64>>("counts");
        // Records of 4 bytes, 3 to a block.
        QTest::newRow("whole blocks") << 24 << 0 << QList<qint64>{3, 3, 0};
        QTest::newRow("a short last block") << 28 << 0 << QList<qint64>{3, 3, 1, 0};
        // 31 / 4 gives 7 whole records; the 3 bytes left over are dropped without an error.
        QTest::newRow("a partial record at the end") << 31 << 0 << QList<qint64>{3, 3, 1, 0};
        QTest::newRow("only a partial record") << 3 << 0 << QList<qint64>{0};
        QTest::newRow("empty") << 0 << 0 << QList<qint64>{0};
        QTest::newRow("from the device's position") << 30 << 6 << QList<qint64>{3, 3, 0};
    }

    void blocks()
    {
        QFETCH(int, size);
        QFETCH(int, start);
        QFETCH(QList<qint64>, counts);
        const QByteArray data = counting(size);
        QBuffer buffer;
        buffer.setData(data);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QVERIFY(buffer.seek(start));
        RecordBlockReader reader(buffer, 4, 3);
        QList<qint64> got;
        QByteArray handed;
        const char *records = nullptr;
        // n starts at 1 to enter the loop, and the limit of 10 calls ends it if next() does not
        // come to 0. The final 0 goes into got as well, which is why the expected counts end with
        // it.
        for (qint64 n = 1; n > 0 && got.size() < 10;) {
            n = reader.next(records);
            got << n;
            if (n > 0)
                handed.append(records, int(n * 4));
        }
        QCOMPARE(got, counts);
        QCOMPARE(handed, data.mid(start, handed.size()));
        QCOMPARE(handed.size(), (size - start) / 4 * 4);
    }

    void failedRead()
    {
        FailingDevice device;
        QVERIFY(device.open(QIODevice::ReadOnly));
        RecordBlockReader reader(device, 32);
        const char *records = nullptr;
        QCOMPARE(reader.next(records), qint64(-1));
    }

    // A read that fails inside a block: the whole records read before it come first, then
    // the failure, so the caller knows the first record it could not read.
    void failedReadAfterSomeRecords()
    {
        const QByteArray data = counting(64);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records"));
        QVERIFY(Fixture::writeBytes(path, data));
        FailingFile device(path, 14);
        QVERIFY(device.open(QIODevice::ReadOnly));
        RecordBlockReader reader(device, 4, 8);
        const char *records = nullptr;
        // 14 readable bytes hold 3 records of 4 bytes and 2 bytes more, although the block has
        // room for 8 records.
        QCOMPARE(reader.next(records), qint64(3));
        QCOMPARE(QByteArray(records, 12), data.left(12));
        QCOMPARE(reader.next(records), qint64(-1));
        // The failure lasts: a further call must not turn it into an end of data.
        QCOMPARE(reader.next(records), qint64(-1));
    }
};

TREMLIST_TEST(TestRecordBlockReader)
#include "tst_recordblockreader.moc"
