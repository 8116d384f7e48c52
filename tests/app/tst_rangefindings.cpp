#include "bottomwindow.h"
#include "catalogio.h"
#include "cattable.h"
#include "commandfixture.h"
#include "comtable.h"
#include "errormodel.h"
#include "rangelimitimpl.h"
#include "showntitle.h"
#include "subcatalogimpl.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QLineEdit>
#include <QPushButton>

using namespace CommandFixture;

namespace {

QString samplePath()
{
    return Fixture::testDataPath(QStringLiteral("../samples/scedc_socal_1994-01.csf"));
}

// Of the sample's 5,246 events, 346 lie above sea level (negative depth, as SCEDC writes
// them), and 591 between -5.0 and 1.0 km.
constexpr int sampleSize = 5246;
constexpr int aboveSeaLevel = 346;
constexpr int shallowRecords = 591;

} // namespace

// Check ranges on limits chosen for an analysis that records fail (depth from 0.0 km,
// while the sample holds events above sea level): the records outside are listed, and the
// catalog is still saved, exported, checked and handed to the tools, also after a later
// task changed it.
class TestRangeFindings : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> fixture;
    MainWindow *window = nullptr;
    QString opened;

    CatTable *table() const { return window->viewCatalog->table; }
    QString file(const QString &name) const { return fixture->file(name); }
    QString errorSummary() const
    {
        return window->bottomWindow->comTable->model->index(0, 2).data().toString();
    }
    // Save, Save As, the exports and Save All on offer, and the tools open.
    bool catalogCommandsOnOffer() const
    {
        return Window::allEnabled(*window, window->catalogActions)
            && table()->checkState.toolsRefusal().isEmpty();
    }

    // Tools > Check ranges with depth from 0.0 km: Apply, Yes, OK.
    void checkRangesFromZeroDepth()
    {
        window->checkerror();
        RangeLimitImpl *dialog = table()->rangeDialog;
        QVERIFY(dialog);
        dialog->lineEditDepMin->setText(QStringLiteral("0.0"));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        dialog->pushButtonStart->click();
        QCOMPARE(dialog->faultyRecords, aboveSeaLevel);
        dialog->okButton->click();
        QCOMPARE(table()->checkState.rangeFindings(), CatalogCheckState::Findings::Found);
        QVERIFY(errorSummary().startsWith(QStringLiteral("Range check completed.")));
    }

    // Tools > Select subcatalog with depth from -5.0 to 1.0 km: Apply, Yes, OK.
    void selectShallowRecords()
    {
        window->sample();
        SubCatalogImpl *dialog = table()->subcatalogDialog;
        QVERIFY(dialog);
        dialog->checkBoxDepth->setChecked(true);
        dialog->lineEditDepthMin->setText(QStringLiteral("-5.0"));
        dialog->lineEditDepthMax->setText(QStringLiteral("1.0"));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        dialog->pushButtonApplay->click();
        dialog->okButton->click();
        QCOMPARE(table()->recordCount, shallowRecords);
        QVERIFY(window->catalogModified);
    }

private slots:
    void init()
    {
        fixture = std::make_unique<Window>(Fixture::shippedFormatList());
        window = fixture->get();
        opened = file(QStringLiteral("socal.csf"));
        QVERIFY(QFile::copy(samplePath(), opened));
        window->openFromCommandLine(opened);
        QVERIFY(window->viewCatalog->catalogOpen);
        window->saveUserFileDirectory = window->exportUserDirectory = fixture->folder();
    }

    void cleanup() { fixture.reset(); }

    void findingsLeaveTheCatalogCommands_data()
    {
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("exportIt");   // else Save As
        QTest::newRow("Save As") << false << false;
        QTest::newRow("Export") << false << true;
        QTest::newRow("a selection, then Save As") << true << false;
        QTest::newRow("a selection, then Export") << true << true;
    }

    void findingsLeaveTheCatalogCommands()
    {
        QFETCH(bool, select);
        QFETCH(bool, exportIt);
        checkRangesFromZeroDepth();
        QVERIFY(catalogCommandsOnOffer());
        // Check order lists its own result; the commands stay.
        window->checksort();
        QCOMPARE(errorSummary(), QStringLiteral("Default catalog check completed."));
        QVERIFY(catalogCommandsOnOffer());
        int records = sampleSize;
        if (select) {
            selectShallowRecords();
            records = shallowRecords;
            // The reload lists the selected records still outside the range check's limits.
            QVERIFY(errorSummary().startsWith(QStringLiteral("Range check completed.")));
            QVERIFY(catalogCommandsOnOffer());
            QCOMPARE(shownTitle(window), QStringLiteral("socal.csf* - Zemlar Panel"));
        }

        const QString working = WorkFolder::openBinPath();
        ScriptedPrompt prompt;
        if (exportIt) {
            // The 20-byte binary catalog, as its writer gives the working catalog.
            const QString output = file(QStringLiteral("socal.dat"));
            const QString direct = file(QStringLiteral("direct.dat"));
            prompt.answerFile(output);
            window->exportFormatActs.at(0)->trigger();
            QVERIFY(CatalogIO().exportCatalog(direct, exportFormats().at(0)));
            QCOMPARE(Fixture::readBytes(output), Fixture::readBytes(direct));
            QVERIFY(Fixture::readBytes(output).size() > 20 * records);
            QCOMPARE(window->catalogModified, select);
        } else {
            const QString kept = file(QStringLiteral("kept.csf"));
            prompt.answerFile(kept);
            window->saveAsAct->trigger();
            QCOMPARE(Fixture::readBytes(kept), Fixture::readBytes(working));
            QCOMPARE(Fixture::readCsfRecords(kept).size(), records);
            QCOMPARE(shownTitle(window), QStringLiteral("kept.csf - Zemlar Panel"));
            QVERIFY(!window->catalogModified);
        }
        QCOMPARE(prompt.pending(), 0);
        // The file that was opened is as it was.
        QCOMPARE(Fixture::readBytes(opened), Fixture::readBytes(samplePath()));
    }

    // Close after the findings: a catalog the range check only read asks nothing about the
    // catalog; a selection kept under a new name neither, and the file opened stays whole.
    void closeAfterFindings_data()
    {
        QTest::addColumn<bool>("select");
        QTest::newRow("only checked") << false;
        QTest::newRow("a selection kept with Save As") << true;
    }

    void closeAfterFindings()
    {
        QFETCH(bool, select);
        checkRangesFromZeroDepth();
        if (select)
            selectShallowRecords();
        ScriptedPrompt prompt;
        if (select) {
            prompt.answerFile(file(QStringLiteral("shallow.csf")));
            window->saveAsAct->trigger();
            QCOMPARE(Fixture::readCsfRecords(file(QStringLiteral("shallow.csf"))).size(),
                     shallowRecords);
        }
        prompt.answer(QMessageBox::No);
        QVERIFY(window->closeFile());
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.messages(), QStringList{protocolQuestion});
        QVERIFY(!window->viewCatalog->catalogOpen);
        QCOMPARE(Fixture::readBytes(opened), Fixture::readBytes(samplePath()));
    }
};

TREMLIST_TEST(TestRangeFindings)
#include "tst_rangefindings.moc"
