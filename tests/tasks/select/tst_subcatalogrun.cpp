#include "subcatalogfixture.h"

#include "catalogviewmessages.h"
#include "dictionary.h"
#include "failingreads.h"
#include "filesizelimit.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QAction>
#include <QFile>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

using Setup = std::function<void(SubCatalogImpl &)>;

const QString header = QStringLiteral("*** Task: Select subcatalog ***\n\n");
const QString endLine = QStringLiteral("*** End of Task: Select subcatalog ***\n\n");
const QString noRecordLine =
    QStringLiteral("No record meets the sample conditions; the catalog is left unchanged.\n");

// The time text of record i of minuteRecords.
QString timeOf(int i)
{
    return QString::asprintf("2001/ 1/%2d %2d:%2d:30.25", 1 + i / 1440, (i / 60) % 24, i % 60);
}

// "has N records from <record first> to <record last>" and the empty line.
QString summary(int count, int first, int last)
{
    return QStringLiteral("has %1 records from %2 to %3\n\n").arg(count).arg(timeOf(first), timeOf(last));
}

QString initialCatalog(int count)
{
    return "Initial catalog \"catalog.csf\" " + summary(count, 0, count - 1);
}

// Depth from min to max km (records of minuteRecords lie at i km).
Setup depth(const QString &min, const QString &max)
{
    return [=](SubCatalogImpl &d) {
        d.checkBoxDepth->setChecked(true);
        d.lineEditDepthMin->setText(min);
        d.lineEditDepthMax->setText(max);
    };
}

Setup numbers(int first, int last)
{
    return [=](SubCatalogImpl &d) {
        d.checkBoxRecord->setChecked(true);
        d.radioButtonRecordNumber->setChecked(true);
        d.spinBoxNumberMin->setValue(first);
        d.spinBoxNumberMax->setValue(last);
    };
}

Setup dates(const QDateTime &min, const QDateTime &max)
{
    return [=](SubCatalogImpl &d) {
        d.checkBoxRecord->setChecked(true);
        d.radioButtonRecordDate->setChecked(true);
        d.dateTimeEditMin->setDateTime(min);
        d.dateTimeEditMax->setDateTime(max);
    };
}

QDateTime minuteTime(int minute, int second)
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, minute, second), Qt::UTC);
}

// Apply with Yes to the question; the result of the run.
bool apply(SubCatalogImpl &d)
{
    ScriptedPrompt prompt;
    prompt.answer(QMessageBox::Yes);
    return d.runTask();
}

// The record numbers (from 1, by the record's own index in minuteRecords) of a catalog file.
QVector<int> recordsOf(const QString &path)
{
    QVector<int> numbers;
    for (const CatalogRecord &record : Fixture::readCsfRecords(path))
        numbers << record.minute + 60 * record.hour + 1;
    return numbers;
}

QVector<int> range(int first, int last)
{
    QVector<int> numbers;
    for (int i = first; i <= last; ++i)
        numbers << i;
    return numbers;
}

} // namespace

Q_DECLARE_METATYPE(Setup)

// The subcatalog selection at work: the cut and the record pass through the dialog, the
// protocol blocks of the three modes, OK and its working catalog, the wizard's store, and
// Tools > Select.
class TestSubCatalogRun : public QObject
{
    Q_OBJECT

private slots:
    // What a run keeps, what it says, and what OK then makes the working catalog.
    void runAndOk_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("conditions");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QVector<int>>("catalog");
        QTest::addColumn<bool>("noRecord");

        QTest::newRow("depth: some")
            << Setup(depth("2.0", "5.0")) << "Hypocenter: Depth  [ 2.0 , 5.0 ]\n"
            << "Selected 4 records.Process of subcatalog creation is completed."
            << range(3, 6) << false;
        QTest::newRow("depth: all, nothing written")
            << Setup(depth("0.0", "999.0")) << "Hypocenter: Depth  [ 0.0 , 999.0 ]\n"
            << "Selected 10 records.Process of subcatalog creation is completed."
            << range(1, 10) << false;
        QTest::newRow("depth: none, the catalog unchanged")
            << Setup(depth("500", "600")) << "Hypocenter: Depth  [ 500 , 600 ]\n"
            << "Selected 0 records.Process of subcatalog creation is completed."
            << range(1, 10) << true;
        QTest::newRow("numbers 5 to 8") << Setup(numbers(5, 8))
                                        << "Records Number:  [ 5 , 8 ]\n"
                                        << "Process completed: 4 records selected."
                                        << range(5, 8) << false;
        QTest::newRow("numbers and depth: the pass on the cut")
            << Setup([](SubCatalogImpl &d) {
                   numbers(5, 8)(d);
                   depth("5.5", "9")(d);
               })
            << "Records Number:  [ 5 , 8 ]\nHypocenter: Depth  [ 5.5 , 9 ]\n"
            << "Selected 2 records.Process of subcatalog creation is completed." << range(7, 8)
            << false;
        QTest::newRow("dates: a record 0.25 s after the end is dropped")
            << Setup(dates(minuteTime(2, 30), minuteTime(4, 30)))
            << "Records DateTime:  [ 2001/01/01 00:02:30 , 2001/01/01 00:04:30 ]\n"
            << "Process completed: 2 records selected." << range(3, 4) << false;
        QTest::newRow("dates: the auto range keeps the last record")
            << Setup(dates(minuteTime(0, 30), minuteTime(9, 30)))
            << "Records DateTime:  [ 2001/01/01 00:00:30 , 2001/01/01 00:09:30 ]\n"
            << "Process completed: 10 records selected." << range(1, 10) << false;
        QTest::newRow("dates between two records, with depth: no test")
            << Setup([](SubCatalogImpl &d) {
                   dates(minuteTime(2, 31), minuteTime(2, 59))(d);
                   depth("0", "9")(d);
               })
            << "Records DateTime:  [ 2001/01/01 00:02:31 , 2001/01/01 00:02:59 ]\n"
               "Hypocenter: Depth  [ 0 , 9 ]\n"
            << "Process completed: 0 records selected." << range(1, 10) << true;
    }

    void runAndOk()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, conditions);
        QFETCH(QString, result);
        QFETCH(QVector<int>, catalog);
        QFETCH(bool, noRecord);
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(10));
        sw.keepStatus({" Tools ", " Action: ", "Select subcatalog"});
        SubCatalogImpl *d = sw.open(TaskMode::Tool);
        d->show();
        setup(*d);
        QVERIFY(apply(*d));
        const QString block = header + initialCatalog(10) + "Sample conditions:\n" + conditions
            + "\n" + result + "\n";
        QCOMPARE(sw.messages(), block);
        QCOMPARE(d->textLabel->text(), result);
        QVERIFY(d->okButton->isEnabled());
        QCOMPARE(d->progressBar->value(), 10);
        // The file is untouched until OK.
        QCOMPARE(recordsOf(sw.window->openBinPath), range(1, 10));

        const QPointer<QFile> stream = sw.table()->catalogStream;
        d->okButton->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), 1);
        QCOMPARE(recordsOf(sw.window->openBinPath), catalog);
        QCOMPARE(sw.table()->recordCount, catalog.size());
        QCOMPARE(int(sw.table()->timeIndex.size()), catalog.size());
        // A run that kept every record (or none of a whole index) writes nothing and needs
        // no reload.
        if (catalog.size() == 10 && !d->nothingSelected)
            QVERIFY(stream);
        QCOMPARE(sw.messages(), block + (noRecord ? noRecordLine : QString()) + "\nOutput catalog: "
                     + summary(catalog.size(), catalog.first() - 1, catalog.last() - 1) + endLine);
        // Only a selection that dropped records changed the catalog.
        QCOMPARE(sw.window->catalogModified, catalog.size() != 10);
        QVERIFY(sw.window->protocolModified);
        QCOMPARE(sw.status(), QStringList({" Tools ", " Action: ", "Select subcatalog"}));
        QCOMPARE(d->timerId, 0);
    }

    // A second Apply works on the whole catalog again: two headers, two descriptions; No
    // to the question leaves a header alone and the index whole. OK waits for the run of
    // the parameters changed in between.
    void applyTwiceAndRefuse()
    {
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(10));
        SubCatalogImpl *d = sw.open(TaskMode::Tool);
        depth("2.0", "5.0")(*d);
        QVERIFY(apply(*d));
        QCOMPARE(sw.table()->timeIndex.size(), size_t(4));
        QVERIFY(d->okButton->isEnabled());
        d->lineEditDepthMin->setText(QStringLiteral("6"));
        d->lineEditDepthMax->setText(QStringLiteral("9"));
        QVERIFY(!d->okButton->isEnabled());
        QVERIFY(apply(*d));
        QVERIFY(d->okButton->isEnabled());
        QCOMPARE(sw.table()->timeIndex.size(), size_t(4));
        const QString common = header + initialCatalog(10) + "Sample conditions:\n";
        QCOMPARE(sw.messages(),
                 common + "Hypocenter: Depth  [ 2.0 , 5.0 ]\n\nSelected 4 records.Process of "
                          "subcatalog creation is completed.\n"
                     + common + "Hypocenter: Depth  [ 6 , 9 ]\n\nSelected 4 records.Process of "
                                "subcatalog creation is completed.\n");

        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::No);
        QVERIFY(!d->runTask());
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown.first().title, QStringLiteral("Select subcatalog"));
        QVERIFY(prompt.shown.first().text.startsWith(
            "Do you want to execute Select subcatalog?\n\n" + initialCatalog(10)));
        QCOMPARE(sw.table()->timeIndex.size(), size_t(10));
        QVERIFY(sw.messages().endsWith("completed.\n" + header));
    }

    // A second Apply whose catalog cannot be read again: the read error and the offer to
    // read it again (declined), and no question, protocol or selection on a catalog the
    // table does not hold read.
    void secondApplyOnAnUnreadableCatalog()
    {
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(10));
        sw.window->selectSubcatalogAct->trigger();
        QPointer<SubCatalogImpl> d = sw.table()->subcatalogDialog;
        QVERIFY(d && d->isVisible());
        depth("2.0", "5.0")(*d);
        QVERIFY(apply(*d));
        const QString protocol = sw.messages();
        ScriptedPrompt prompt;
        {
            FailingReads reads(32 + 5);
            QVERIFY(!d->runTask());
        }
        QCOMPARE(prompt.messages(),
                 QStringList({QStringLiteral("An reading error has occurred (rec 1) ")
                                  + WorkFolder::openBinPath(),
                              CatalogViewMessage::readAgainQuestion()}));
        QCOMPARE(sw.messages(), protocol);
        QVERIFY(sw.table()->catalogUnread);
        // Nothing is left to select from: the dialog goes out of sight.
        QVERIFY(!d->isVisible());
        QCOMPARE(Fixture::readCsfRecords(WorkFolder::openBinPath()).size(), 10);
    }

    // A refused description: the header alone, no test left, OK still off.
    void refusedDescription()
    {
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(10));
        SubCatalogImpl *d = sw.open(TaskMode::Tool);
        depth("7", "2")(*d);
        ScriptedPrompt prompt;
        QVERIFY(!d->runTask());
        QCOMPARE(prompt.messages(),
                 QStringList{"Hypocenter Depth: minimum value (7) >= maximum value (2) "});
        QVERIFY(d->tests.isEmpty());
        QCOMPARE(sw.messages(), header);
        QVERIFY(!d->okButton->isEnabled());
        QCOMPARE(sw.table()->timeIndex.size(), size_t(10));
    }

    // Cancel after a run that cut the index reads the catalog again; after a run that kept
    // every record it does not.
    void cancelAfterARun_data()
    {
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("a cut") << "5.0" << true;
        QTest::newRow("every record kept") << "999" << false;
    }

    void cancelAfterARun()
    {
        QFETCH(QString, max);
        QFETCH(bool, reloaded);
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(10));
        SubCatalogImpl *d = sw.open(TaskMode::Tool);
        d->show();
        depth("0", max)(*d);
        QVERIFY(apply(*d));
        const QString run = sw.messages();
        const QPointer<QFile> stream = sw.table()->catalogStream;
        d->cancelButton->click();
        QCOMPARE(!stream, reloaded);
        QCOMPARE(sw.table()->timeIndex.size(), size_t(10));
        QCOMPARE(recordsOf(sw.window->openBinPath), range(1, 10));
        QCOMPARE(sw.messages(),
                 run + "\nOutput catalog: " + summary(10, 0, 9) + "*** Canceled ***\n");
        QCOMPARE(sw.project().subcatalogDepth->value, QStringLiteral("0"));
    }

    // OK keeps the parameters of the run: the store writes the widgets, "auto" while an
    // editor shows its "auto" bound, and the combination of the function rows.
    void okStoresTheParameters()
    {
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(10));
        ProjectParameters &p = sw.project();
        SubCatalogImpl *d = sw.open(TaskMode::Tool);
        numbers(1, 10)(*d);
        d->dateTimeEditMin->setDateTime(minuteTime(3, 30));
        d->checkBoxHipocenter->setChecked(true);
        d->radioButtonCircle->setChecked(true);
        d->checkBox180->setChecked(true);
        d->checkBoxM2->setChecked(false);
        d->comboBoxM2->setCurrentIndex(3);
        d->lineEditM2_D->setText(QStringLiteral("1.5"));
        d->lineEditM2_A->setText(QStringLiteral("0.8"));
        d->lineEditM2_B->setText(QStringLiteral("0.2"));
        d->lineEditM2_C->setText(QStringLiteral("0.0"));
        d->comboBoxMagFunction->setCurrentIndex(2);
        d->spinBoxIntensityMax->setValue(9);
        d->spinBoxPolygon->setValue(7);
        d->lineEditMFunMin->setText(QStringLiteral("1.5"));
        d->lineEditMFunMax->setText(QStringLiteral("8"));
        QVERIFY(apply(*d));
        d->accept();
        QCOMPARE(p.subcatalogRecord->value, QStringLiteral("1"));
        QCOMPARE(p.subcatalogRecordType->value, QStringLiteral("1"));
        QCOMPARE(p.subcatalogDateMin->value, QStringLiteral("2001-01-01T00:03:30"));
        QCOMPARE(p.subcatalogDateMax->value, QStringLiteral("auto"));
        QCOMPARE(p.subcatalogNumberMin->value, QStringLiteral("auto"));
        QCOMPARE(p.subcatalogNumberMax->value, QStringLiteral("auto"));
        QCOMPARE(p.subcatalogHypocenterType->value, QStringLiteral("1"));
        QCOMPARE(p.subcatalogRectangleAcross180->value, QStringLiteral("1"));
        QCOMPARE(p.subcatalogMagnitudeFunction2->value, QStringLiteral("0@3@1.5@0.8@0.2@0.0"));
        QCOMPARE(p.subcatalogSampleMagnitudeFunction->value, QStringLiteral("2"));
        QCOMPARE(p.subcatalogIntensityMax->value, QStringLiteral("9"));
        QCOMPARE(p.subcatalogVertices->value, QStringLiteral("7"));
        QCOMPARE(p.subcatalogMagnitudeMin->value, QStringLiteral("1.5"));
        QCOMPARE(p.subcatalogMagnitudeMax->value, QStringLiteral("8"));
        QCOMPARE(p.subcatalogMagnitudeFunction2->initialValue, p.subcatalogMagnitudeFunction2->value);
        QCOMPARE(p.subcatalogDateMin->initialValue, QStringLiteral("2001-01-01T00:03:30"));
    }

    void readFailsInThePass_data()
    {
        QTest::addColumn<bool>("cutShort");   // the file loses records, or a read fails
        QTest::addColumn<bool>("numbers");    // a record-number cut before the pass
        QTest::newRow("file cut short") << true << false;
        QTest::newRow("file cut short, with a cut") << true << true;
        QTest::newRow("a read error") << false << false;
        QTest::newRow("a read error, with a cut") << false << true;
    }

    // A record that cannot be read in the record pass: the message, OK off, and the index as
    // it was before the run (the cut too waits for the pass), so the table need not read the
    // catalog again.
    void readFailsInThePass()
    {
        QFETCH(bool, cutShort);
        QFETCH(bool, numbers);
        FailingReads reads(std::numeric_limits<qint64>::max());
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(300));
        SubCatalogImpl *d = sw.open(TaskMode::Tool);
        depth("0", "999")(*d);
        if (numbers)
            ::numbers(100, 250)(*d);
        const qint64 failAt = 32 + 32 * 150 + 5;
        if (cutShort) {
            QFile file(sw.window->openBinPath);
            QVERIFY(file.resize(failAt));
        } else {
            auto *failing = dynamic_cast<FailingFile *>(sw.table()->catalogStream);
            QVERIFY(failing);
            failing->failFrom(failAt);
        }
        const QPointer<QFile> stream = sw.table()->catalogStream;
        const TimeIndex before = sw.table()->timeIndex;
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(!d->runTask());
        QCOMPARE(prompt.messages().last(), QStringLiteral("An reading error has occurred (rec 151) ")
                                               + sw.window->openBinPath);
        QVERIFY(!d->okButton->isEnabled());
        QVERIFY(sw.table()->timeIndex == before);
        QCOMPARE(sw.table()->timeIndex.size(), size_t(300));
        QVERIFY(stream);
        QCOMPARE(sw.messages(), header);
    }

    // The new working catalog cannot be written: the catalog read again, no output or end
    // line, OK off and the dialog open; a project step ends the project run.
    void rewriteFails_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("OK") << int(TaskMode::Tool);
        QTest::newRow("project step") << int(TaskMode::ProjectRun);
    }

    void rewriteFails()
    {
        QFETCH(int, mode);
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(300));
        SubCatalogImpl *d = sw.open(mode);
        d->show();
        depth("0", "99")(*d);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        bool stepResult = true;
        {
            FileSizeLimit full(100);
            if (mode == TaskMode::Tool) {
                QVERIFY(d->runTask());
                d->accept();
            } else {
                stepResult = d->runInProject();
            }
        }
        QVERIFY(!prompt.messages().isEmpty());
        QCOMPARE(recordsOf(sw.window->openBinPath), range(1, 300));
        QCOMPARE(sw.table()->timeIndex.size(), size_t(300));
        QVERIFY(!sw.messages().contains(QStringLiteral("Output catalog")));
        QVERIFY(!sw.messages().contains(QStringLiteral("End of Task")));
        QVERIFY(!d->okButton->isEnabled());
        if (mode == TaskMode::Tool)
            QVERIFY(d->isVisible());
        else
            QVERIFY(!stepResult);
    }

    // The project step: no question; the block after the run's header; the selection as
    // the working catalog; false when nothing was selected.
    void projectStep_data()
    {
        QTest::addColumn<QString>("max");
        QTest::addColumn<QVector<int>>("catalog");
        QTest::addColumn<bool>("result");
        QTest::newRow("some") << "5.0" << range(1, 6) << true;
        QTest::newRow("none") << "-1" << range(1, 10) << false;
    }

    void projectStep()
    {
        QFETCH(QString, max);
        QFETCH(QVector<int>, catalog);
        QFETCH(bool, result);
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(10));
        sw.project().subcatalogDepth->value = QStringLiteral("1");
        sw.project().subcatalogDepthMin->value = QStringLiteral("-5");
        sw.project().subcatalogDepthMax->value = max;
        SubCatalogImpl *d = sw.open(TaskMode::ProjectRun);
        ScriptedPrompt prompt;
        QCOMPARE(d->runInProject(), result);
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(d->result(), 1);
        QCOMPARE(d->timerId, 0);
        QCOMPARE(recordsOf(sw.window->openBinPath), catalog);
        const QString selected =
            QStringLiteral("Selected %1 records.Process of subcatalog creation is completed.\n")
                .arg(result ? catalog.size() : 0);
        QCOMPARE(sw.messages(),
                 "Current catalog " + summary(10, 0, 9) + "Sample conditions:\nHypocenter: Depth  [ -5 , "
                     + max + " ]\n\n" + selected + (result ? QString() : noRecordLine)
                     + "\nOutput catalog: " + summary(catalog.size(), 0, catalog.size() - 1)
                     + "*** End of Task: Select subcatalog ***\n");
    }

    // A project step resolves "auto" against the catalog as it is when the step runs, not
    // as it was when the run built the dialog.
    void projectStepResolvesAutoWhenItRuns()
    {
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(10));
        ProjectParameters &p = sw.project();
        p.subcatalogRecord->value = QStringLiteral("1");
        p.subcatalogRecordType->value = QStringLiteral("1");
        p.subcatalogNumberMin->value = QStringLiteral("3");
        SubCatalogImpl *d = sw.open(TaskMode::ProjectRun);
        QCOMPARE(d->spinBoxNumberMax->value(), 10);
        // An earlier task of the project grows the catalog.
        QVERIFY(Fixture::writeCsf(sw.window->openBinPath, SubcatalogFixture::minuteRecords(20)));
        sw.table()->reload();
        QVERIFY(d->runInProject());
        QCOMPARE(recordsOf(sw.window->openBinPath), range(3, 20));
        QVERIFY(sw.messages().contains(QStringLiteral("Records Number:  [ 3 , 20 ]\n")));
    }

    // The wizard: the check asks and writes nothing; the store writes the whole block and
    // keeps the parameters, also after a refused description.
    void wizardCheckAndStore()
    {
        SubcatalogWindow sw;
        ProjectParameters &p = sw.project();
        SubCatalogImpl *d = sw.open(TaskMode::Wizard);
        depth("0.0", "70.0")(*d);
        {
            ScriptedPrompt prompt;
            prompt.answer(QMessageBox::No).answer(QMessageBox::Yes);
            QVERIFY(!d->checkParameters());
            QVERIFY(d->checkParameters());
            QCOMPARE(prompt.shown.size(), 2);
            QCOMPARE(prompt.shown.first().text,
                     QStringLiteral("Do you want to execute Select subcatalog?\n\nSample "
                                    "conditions:\nHypocenter: Depth  [ 0.0 , 70.0 ]\n\n"));
        }
        QVERIFY(sw.messages().isEmpty());
        d->storeToProject();
        QCOMPARE(sw.messages(), header
                     + "Sample conditions:\nHypocenter: Depth  [ 0.0 , 70.0 ]\n\n" + endLine);
        QCOMPARE(p.subcatalogDepth->initialValue, QStringLiteral("1"));
        QCOMPARE(p.subcatalogDepthMax->initialValue, QStringLiteral("70.0"));
        // The wizard's fallback bounds are stored as "auto".
        QCOMPARE(p.subcatalogDateMax->value, QStringLiteral("auto"));
        QCOMPARE(p.subcatalogNumberMax->value, QStringLiteral("auto"));

        sw.window->bottomWindow->messageTab->clear();
        d->lineEditDepthMin->setText(QStringLiteral("80"));
        ScriptedPrompt prompt;
        d->storeToProject();
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(sw.messages(), header + endLine);
        QCOMPARE(p.subcatalogDepthMin->initialValue, QStringLiteral("80"));
    }

    // Stored date bounds are shown as they are, in every mode and whatever the catalog, pass
    // the check and are stored back as they were; "auto" stays "auto".
    void storedDatesStayAsTheyWere_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("conditionOn");
        const int wizard = TaskMode::Wizard;
        QTest::newRow("wizard, after the fallback end")
            << wizard << "2021-03-01T00:00:00" << "2023-06-01T00:00:00" << true;
        QTest::newRow("wizard, the condition off")
            << wizard << "2021-03-01T00:00:00" << "2023-06-01T00:00:00" << false;
        QTest::newRow("wizard, the editors' ends")
            << wizard << "0100-01-01T00:00:00" << "9999-12-31T23:59:59" << true;
        QTest::newRow("wizard, the fallback end as a date, then auto")
            << wizard << "2020-01-01T00:00:00" << "auto" << true;
        QTest::newRow("wizard, auto") << wizard << "auto" << "auto" << true;
        QTest::newRow("tool, after the catalog")
            << int(TaskMode::Tool) << "2021-03-01T00:00:00" << "2023-06-01T00:00:00" << true;
        QTest::newRow("tool, the first record's time as a date")
            << int(TaskMode::Tool) << "2001-01-01T00:00:30" << "auto" << true;
    }

    void storedDatesStayAsTheyWere()
    {
        QFETCH(int, mode);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(bool, conditionOn);
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(10));
        ProjectParameters &p = sw.project();
        SubcatalogWindow::setText(p.subcatalogRecord, conditionOn ? "1" : "0");
        SubcatalogWindow::setText(p.subcatalogRecordType, "0");
        SubcatalogWindow::setText(p.subcatalogDateMin, min);
        SubcatalogWindow::setText(p.subcatalogDateMax, max);
        SubCatalogImpl *d = sw.open(mode);
        const QString iso = QStringLiteral("yyyy-MM-ddThh:mm:ss");
        if (min != QLatin1String("auto"))
            QCOMPARE(d->dateTimeEditMin->dateTime().toString(iso), min);
        if (max != QLatin1String("auto"))
            QCOMPARE(d->dateTimeEditMax->dateTime().toString(iso), max);
        ScriptedPrompt prompt;
        if (conditionOn) {
            prompt.answer(QMessageBox::Yes);
            QVERIFY(d->checkParameters());
            QCOMPARE(prompt.titles(), QStringList{QStringLiteral("Select subcatalog")});
        }
        d->storeToProject();
        QCOMPARE(p.subcatalogDateMin->initialValue, min);
        QCOMPARE(p.subcatalogDateMax->initialValue, max);
    }

    // "auto" bounds stand for the catalog's own first and last record, also records before
    // the year 100 that no date editor shows, and years before 1.
    void autoDatesReachEveryRecord_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QVector<int>>("years");
        QTest::newRow("auto to auto") << "auto" << "auto"
                                      << QVector<int>{-2150, -15, 12, 99, 100, 1500, 2001};
        QTest::newRow("auto to 1600") << "auto" << "1600-01-01T00:00:00"
                                      << QVector<int>{-2150, -15, 12, 99, 100, 1500};
        QTest::newRow("the editors' first date to auto")
            << "0100-01-01T00:00:00" << "auto" << QVector<int>{100, 1500, 2001};
    }

    void autoDatesReachEveryRecord()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QVector<int>, years);
        QVector<CatalogRecord> records;
        for (int year : {-2150, -15, 12, 99, 100, 1500, 2001})
            records << Fixture::record(year, 6, 1, 0, 0, 0);
        SubcatalogWindow sw(records);
        ProjectParameters &p = sw.project();
        SubcatalogWindow::setText(p.subcatalogRecord, "1");
        SubcatalogWindow::setText(p.subcatalogRecordType, "0");
        SubcatalogWindow::setText(p.subcatalogDateMin, min);
        SubcatalogWindow::setText(p.subcatalogDateMax, max);
        SubCatalogImpl *d = sw.open(TaskMode::Tool);
        QCOMPARE(d->labelDateBegin->text(), QStringLiteral("-2150/06/01 00:00:00"));
        QVERIFY(apply(*d));
        QVector<int> kept;
        for (const auto &entry : sw.table()->timeIndex)
            kept << records.at(entry.record).year;
        QCOMPARE(kept, years);
        if (min == QLatin1String("auto"))
            QVERIFY(sw.messages().contains(QStringLiteral("Records DateTime:  [ -2150/06/01 00:00:00 ,")));
    }

    // Tools > Select: the status line, the dialog at the stored geometry, one at a time,
    // released with the catalog; an unsorted catalog is refused.
    void launcher()
    {
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(10));
        MainWindow &window = *sw.window;
        window.subCatalogSize = QSize(700, 520);
        window.subCatalogPos = QPoint(60, 40);
        QVERIFY(window.selectSubcatalogAct->isEnabled());
        window.selectSubcatalogAct->trigger();
        QPointer<SubCatalogImpl> first = sw.table()->subcatalogDialog;
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(first->isModal());
        QCOMPARE(first->mode, int(TaskMode::Tool));
        QCOMPARE(first->projectParameters, window.projectParameters);
        QCOMPARE(first->size(), QSize(700, 520));
        QCOMPARE(first->pos(), QPoint(60, 40));
        QCOMPARE(sw.status(), QStringList({" Tools ", " Action: ", "Select subcatalog"}));

        first->close();
        window.selectSubcatalogAct->trigger();
        QVERIFY(!first);
        QPointer<SubCatalogImpl> second = sw.table()->subcatalogDialog;
        QVERIFY(second);
        window.openFromCommandLine(sw.catalogPath);
        QVERIFY(!second);
    }

    void launcherRefusesAnUnsortedCatalog()
    {
        QVector<CatalogRecord> records = SubcatalogFixture::minuteRecords(5);
        std::swap(records[1], records[3]);
        SubcatalogWindow sw(records);
        ScriptedPrompt prompt;
        sw.window->selectSubcatalogAct->trigger();
        QVERIFY(!sw.table()->subcatalogDialog);
        QCOMPARE(prompt.messages(), QStringList{"Catalog is not sorted "});
    }
};

TREMLIST_TEST(TestSubCatalogRun)
#include "tst_subcatalogrun.moc"
