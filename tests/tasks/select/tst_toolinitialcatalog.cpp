#include "subcatalogfixture.h"

#include "../twocat/catalbasefixture.h"
#include "doublebaseimpl.h"
#include "rangelimitimpl.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QTest>

#include <functional>

namespace {

// A second Tools task on the window's catalog, refused at its question: the question's text.
using SecondTask = std::function<QString(SubcatalogWindow &)>;

// Shows the dialog and starts its task, answering the question No: the question's text.
template <class Dialog>
QString refusedQuestion(Dialog &dialog)
{
    dialog.show();
    ScriptedPrompt prompt;
    prompt.answer(QMessageBox::No);
    dialog.runTask();
    return prompt.shown.isEmpty() ? QString() : prompt.shown.constFirst().text;
}

QString secondSelection(SubcatalogWindow &sw)
{
    SubCatalogImpl *d = sw.open(TaskMode::Tool);
    d->checkBoxDepth->setChecked(true);
    d->lineEditDepthMin->setText(QStringLiteral("0"));
    d->lineEditDepthMax->setText(QStringLiteral("999"));
    return refusedQuestion(*d);
}

QString rangeCheck(SubcatalogWindow &sw)
{
    RangeLimitImpl dialog(sw.table(), sw.window->projectParameters, TaskMode::Tool);
    return refusedQuestion(dialog);
}

QString duplicates(SubcatalogWindow &sw)
{
    auto *dialog = new DoubleBaseImpl(sw.table(), sw.window->projectParameters, TaskMode::Tool);
    sw.table()->duplicateDialog = dialog;
    return refusedQuestion(*dialog);
}

// The time text of record i of minuteRecords.
QString timeOf(int i)
{
    return QString::asprintf("2001/ 1/%2d %2d:%2d:30.25", 1 + i / 1440, (i / 60) % 24, i % 60);
}

// Records 3 to 8 of the file's 10 become the working catalog through a Tools subcatalog
// selection whose result is not saved; the file stays as it was.
void keepRecordsThreeToEight(SubcatalogWindow &sw)
{
    SubCatalogImpl *first = sw.open(TaskMode::Tool);
    first->show();
    first->checkBoxRecord->setChecked(true);
    first->radioButtonRecordNumber->setChecked(true);
    first->spinBoxNumberMin->setValue(3);
    first->spinBoxNumberMax->setValue(8);
    {
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(first->runTask());
    }
    first->okButton->click();
    QCOMPARE(Fixture::readCsfRecords(sw.window->openBinPath).size(), 6);
    QCOMPARE(Fixture::readCsfRecords(sw.catalogPath).size(), 10);
    QVERIFY(sw.window->catalogModified);
}

// The texts of a Tools dialog's initial-catalog panel, top to bottom.
using InitialPanel = std::function<QStringList(SubcatalogWindow &)>;

QStringList mergePanel(SubcatalogWindow &sw)
{
    CatalBaseImpl d(sw.table(), sw.window->projectParameters, CatalBaseImpl::Merge, TaskMode::Tool);
    return CatalBaseFixture::initialPanel(d);
}

QStringList comparePanel(SubcatalogWindow &sw)
{
    CatalBaseImpl d(sw.table(), sw.window->projectParameters, CatalBaseImpl::Compare,
                    TaskMode::Tool);
    return CatalBaseFixture::initialPanelC(d);
}

QStringList substitutePanel(SubcatalogWindow &sw)
{
    AppendImpl d(sw.table(), sw.window->projectParameters, TaskMode::Tool);
    return CatalBaseFixture::initialPanel(d);
}

} // namespace

Q_DECLARE_METATYPE(SecondTask)
Q_DECLARE_METATYPE(InitialPanel)

// A Tools task after an earlier one whose result was not saved: its "Initial catalog"
// line names the user's file but describes the working catalog the task starts from.
class TestToolInitialCatalog : public QObject
{
    Q_OBJECT

private slots:
    void describesTheWorkingCatalog_data()
    {
        QTest::addColumn<SecondTask>("task");
        QTest::addColumn<QString>("question");
        QTest::newRow("subcatalog") << SecondTask(secondSelection) << "Select subcatalog";
        QTest::newRow("range check") << SecondTask(rangeCheck) << "Check specified ranges";
        QTest::newRow("duplicates") << SecondTask(duplicates) << "Remove duplicates";
    }

    void describesTheWorkingCatalog()
    {
        QFETCH(SecondTask, task);
        QFETCH(QString, question);
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(10));
        keepRecordsThreeToEight(sw);
        if (QTest::currentTestFailed())
            return;

        const QString expected = QStringLiteral("Do you want to execute %1?\n\n").arg(question)
            + QStringLiteral("Initial catalog \"catalog.csf\" has 6 records from %1 to %2\n\n")
                  .arg(timeOf(2), timeOf(7));
        const QString asked = task(sw);
        QVERIFY2(asked.startsWith(expected), qPrintable(asked));
    }

    // The initial-catalog panels of the two-catalog dialogs after the same unsaved task:
    // the user's file name over the working catalog's count and end records.
    void panelShowsTheWorkingCatalog_data()
    {
        QTest::addColumn<InitialPanel>("panel");
        QTest::newRow("merge") << InitialPanel(mergePanel);
        QTest::newRow("compare") << InitialPanel(comparePanel);
        QTest::newRow("substitute") << InitialPanel(substitutePanel);
    }

    void panelShowsTheWorkingCatalog()
    {
        QFETCH(InitialPanel, panel);
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(10));
        keepRecordsThreeToEight(sw);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(panel(sw), QStringList({"Catalog: \"catalog.csf\"", "First record: " + timeOf(2),
                                         "Last  record: " + timeOf(7), "Records: 6"}));
    }
};

TREMLIST_TEST(TestToolInitialCatalog)
#include "tst_toolinitialcatalog.moc"
