#include "subcatalogfixture.h"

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

} // namespace

Q_DECLARE_METATYPE(SecondTask)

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

        // Records 3 to 8 of the file's 10 become the working catalog; the file stays.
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

        const QString expected = QStringLiteral("Do you want to execute %1?\n\n").arg(question)
            + QStringLiteral("Initial catalog \"catalog.csf\" has 6 records from %1 to %2\n\n")
                  .arg(timeOf(2), timeOf(7));
        const QString asked = task(sw);
        QVERIFY2(asked.startsWith(expected), qPrintable(asked));
    }
};

TREMLIST_TEST(TestToolInitialCatalog)
#include "tst_toolinitialcatalog.moc"
