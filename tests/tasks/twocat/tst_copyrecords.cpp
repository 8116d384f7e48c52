/*
 * Checks that copying a run of 32-byte records from an open device into an atomically written file
 * either moves exactly the bytes asked for or stops with the right messages. Each data row picks a
 * record count, a source length and an optional failure point for reading or writing. The test
 * positions a fault-injecting source past its first 50 records, runs the copy under a file size
 * limit, then compares the recorded feedback and, on success only, the committed bytes.
 */
#include "atomicfilewriter.h"
#include "catalogsubstitution.h"
#include "filesizelimit.h"
#include "formatfixture.h"
#include "substitutefixture.h"
#include "testregistry.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace SubstituteFixture;

namespace {

// Bytes whose every 32-byte record differs from the others.
QByteArray numberedRecords(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        // Record 50 becomes 30 dots and "50", so a copy that starts or lands one record off cannot
        // compare equal.
        QByteArray record = QByteArray::number(i).rightJustified(32, '.');
        bytes += record;
    }
    return bytes;
}

// A device whose reads fail from byte `failAt` on.
class FailingBuffer : public QBuffer
{
public:
    // QBuffer keeps the pointer, so the byte array must outlive this device.
    FailingBuffer(QByteArray *data, qint64 failAt) : QBuffer(data), failAt(failAt) {}

protected:
    qint64 readData(char *data, qint64 size) override
    {
        if (pos() >= failAt)
            return -1;
        // A read that would cross failAt is cut short there, and the next one gets -1. The caller
        // thus meets a short read before the outright failure.
        return QBuffer::readData(data, qMin(size, failAt - pos()));
    }

private:
    qint64 failAt;
};

} // namespace

class TestCopyRecords : public QObject
{
    Q_OBJECT

private slots:
    // 2500 records from record 50 on: two full buffers and a rest of 500.
    void copy_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("sourceRecords");  // records of the source from the start on
        QTest::addColumn<qint64>("readFailsAt"); // byte after the start, -1 never
        QTest::addColumn<qint64>("sizeLimit");   // of the output, -1 none
        QTest::addColumn<QStringList>("events");
        const QString restore = QStringLiteral("restore cursor");
        QTest::newRow("all of them") << 2500 << 2600 << -1ll << -1ll << QStringList();
        // Both limits are 0, so touching either side would fail: copying no records must succeed
        // without any reading or writing.
        QTest::newRow("none") << 0 << 2600 << 0ll << 0ll << QStringList();
        QTest::newRow("a read fails in the second buffer")
            << 2500 << 2600 << 32100ll << -1ll
            << QStringList{restore, "An reading buffer error has occurred (buf #2 * 1000) "};
        // Byte 79968 after the start: the third buffer gets 499 of its 500 records.
        QTest::newRow("a read fails in the rest")
            << 2500 << 2600 << 64000ll + 32 * 499 << -1ll
            << QStringList{restore, "An reading buffer error has occurred (buf #3 * 500) "};
        QTest::newRow("the source ends in the rest")
            << 2500 << 2400 << -1ll << -1ll
            << QStringList{restore, "An reading buffer error has occurred (buf #3 * 500) "};
        QTest::newRow("a write fails in the first buffer")
            << 2500 << 2600 << -1ll << 100ll
            << QStringList{restore, "An writing error has occurred (buf #1 * 1000) TARGET\nFile too large"};
        QTest::newRow("a write fails in the rest")
            << 2500 << 2600 << -1ll << 64100ll
            << QStringList{restore, "An writing error has occurred (buf #3 * 500) TARGET\nFile too large"};
    }

    void copy()
    {
        QFETCH(int, n);
        QFETCH(int, sourceRecords);
        QFETCH(qint64, readFailsAt);
        QFETCH(qint64, sizeLimit);
        QFETCH(QStringList, events);
        const int start = 50;
        QByteArray data = numberedRecords(start + sourceRecords);
        // One past the end is a position never reached, so -1 injects no failure. Other values
        // count from the start record: 32100 becomes byte 33700 of the data.
        FailingBuffer source(&data, readFailsAt < 0 ? data.size() + 1 : 32 * start + readFailsAt);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY(source.seek(32 * start));
        QTemporaryDir scratch;
        const QString target = scratch.filePath(QStringLiteral("out"));
        AtomicFileWriter out(target);
        QVERIFY(out.open());

        RecordingFeedback feedback;
        CatalogSubstitution substitution(feedback);
        bool copied = false;
        {
            // The block ends the limit's lifetime before commit() and the comparisons.
            FileSizeLimit limit(sizeLimit < 0 ? RLIM_INFINITY : rlim_t(sizeLimit));
            copied = substitution.copyRecords(source, out, n);
        }
        // A write failure names the file written; the buffer read here is no file.
        events.replaceInStrings(QStringLiteral("TARGET"), target);
        // Comparing the whole list also fixes the order: the cursor is restored before the error
        // is told.
        QCOMPARE(feedback.events, events);
        QCOMPARE(copied, events.isEmpty());
        if (copied) {
            // The source holds 100 records more than are copied, so this shows that nothing beyond
            // record n was consumed.
            QCOMPARE(source.pos(), qint64(32) * (start + n));
            QVERIFY(out.commit());
            QCOMPARE(Fixture::readBytes(target), data.mid(32 * start, 32 * n));
        }
    }
};

TREMLIST_TEST(TestCopyRecords)
#include "tst_copyrecords.moc"
