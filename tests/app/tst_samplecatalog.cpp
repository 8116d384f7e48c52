/*
 * Checks one sample catalog in two ways: as data read through CatalogIO and the fixture reader,
 * and as a user meets it, opened in a main window and run through the range check. The first test
 * reads both the copy in the source tree and the staged copy, while the second works on the staged
 * copy alone. Each test expects 5246 records, so a sample with another number of records needs a
 * change in both.
 */
#include "bottomwindow.h"
#include "calendar.h"
#include "catalogio.h"
#include "cattable.h"
#include "commandfixture.h"
#include "comtable.h"
#include "errormodel.h"
#include "rangelimitimpl.h"
#include "recordcheck.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QLabel>
#include <QPushButton>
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
            // A new prompt for each file, so the check at the end of the loop body speaks for this
            // path alone.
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
            // Records with equal time keys pass: the strict comparison only rejects a record whose
            // key is smaller than the key before it.
            QVERIFY(std::is_sorted(records.begin(), records.end(),
                                   [](const CatalogRecord &a, const CatalogRecord &b) {
                                       return recordTimeKey(a) < recordTimeKey(b);
                                   }));
            // The Northridge main shock, its magnitude in M3.
            QVERIFY(std::any_of(records.begin(), records.end(), [](const CatalogRecord &r) {
                // The fields are matched as stored integers, so the record must agree exactly,
                // without a tolerance.
                return r.day == 17 && r.hour == 12 && r.minute == 30 && r.second == 5539
                    && r.m3 == 670 && r.latitude == 34213 && r.longitude == -118537;
            }));
            QVERIFY(prompt.shown.isEmpty());
        }
    }

    // A new user's first checks of the sample find nothing wrong: every record passes the
    // record check (an import would refuse none), and Tools > Check ranges with its
    // default ranges finds no record outside them.
    void samplePassesTheChecks()
    {
        const QString path = Fixture::stagePath(QStringLiteral("samples/scedc_socal_1994-01.csf"));
        const QVector<CatalogRecord> records = Fixture::readCsfRecords(path);
        const RecordCheck check;
        for (int i = 0; i < records.size(); ++i)
            QCOMPARE(check.entries(records[i], i + 1), QStringList());

        // From here the same file goes through the window, which must have it open before
        // checkerror() is called.
        CommandFixture::Window fixture;
        MainWindow *window = fixture.get();
        window->openFromCommandLine(path);
        window->checkerror();
        RangeLimitImpl *dialog = window->viewCatalog->table->rangeDialog;
        QVERIFY(dialog);
        // The prompt starts after the catalog is opened, so the single message counted at the end
        // comes from the check itself. The answer is queued before the click because click() runs
        // the connected handlers before it returns.
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        dialog->pushButtonStart->click();
        QCOMPARE(dialog->textLabel->text(),
                 QStringLiteral("Records out of range have not been found\n"
                                "In total 5246 records have been checked.\n"));
        dialog->okButton->click();
        // The completion line is looked up in the first row, and only after OK has been clicked.
        QCOMPARE(window->bottomWindow->comTable->model->index(0, 2).data().toString(),
                 QStringLiteral("Default catalog check completed."));
        QVERIFY(CommandFixture::Window::allEnabled(*window, window->catalogActions));
        QCOMPARE(prompt.messages().size(), 1);
    }
};

TREMLIST_TEST(TestSampleCatalog)
#include "tst_samplecatalog.moc"
