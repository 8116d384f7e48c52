#include "calendar.h"
#include "catalogio.h"
#include "csffixture.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QTest>

#include <algorithm>

// The sample catalog that the README's run command opens: January 1994 of the SCEDC
// catalog of Southern California, imported by this program.
class TestSampleCatalog : public QObject
{
    Q_OBJECT

private slots:
    void sampleIsAWholeCatalogInTimeOrder()
    {
        for (const QString &path :
             {Fixture::testDataPath(QStringLiteral("../samples/scedc_socal_1994-01.csf")),
              Fixture::stagePath(QStringLiteral("samples/scedc_socal_1994-01.csf"))}) {
            ScriptedPrompt prompt;
            QVERIFY2(CatalogIO().isStandardCatalog(path), qPrintable(path));
            qint32 count = 0;
            CatalogRecord first;
            CatalogRecord last;
            QVERIFY(CatalogIO().readCatalogInfo(path, count, first, last));
            const QVector<CatalogRecord> records = Fixture::readCsfRecords(path);
            QCOMPARE(count, 5246);
            QCOMPARE(records.size(), 5246);
            QCOMPARE(QList<int>({first.year, first.month, first.day}), QList<int>({1994, 1, 1}));
            QCOMPARE(QList<int>({last.year, last.month, last.day}), QList<int>({1994, 1, 31}));
            QVERIFY(std::is_sorted(records.begin(), records.end(),
                                   [](const CatalogRecord &a, const CatalogRecord &b) {
                                       return recordTimeKey(a) < recordTimeKey(b);
                                   }));
            // The Northridge main shock, its magnitude in M3.
            QVERIFY(std::any_of(records.begin(), records.end(), [](const CatalogRecord &r) {
                return r.day == 17 && r.hour == 12 && r.minute == 30 && r.second == 5539
                    && r.m3 == 670 && r.latitude == 34213 && r.longitude == -118537;
            }));
            QVERIFY(prompt.shown.isEmpty());
        }
    }
};

TREMLIST_TEST(TestSampleCatalog)
#include "tst_samplecatalog.moc"
