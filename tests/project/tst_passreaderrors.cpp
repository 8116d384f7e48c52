// Every pass over the working catalog, from the Tools menu, the main window's commands and
// as a project step, meets a read error at a chosen record: it names the record and the
// file, fails, and leaves the working catalog and the view as they were, with no result.

#include "runwindow.h"

#include "catalbaseimpl.h"
#include "catalogio.h"
#include "failingfile.h"
#include "histogramcontrol.h"
#include "histogramparameter.h"
#include "histogramsettings.h"
#include "rangelimitimpl.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "workingcatalogfile.h"

#include <QPushButton>

#include <limits>

namespace {

constexpr int recordCount = 10;

// Ten records an hour apart, none a duplicate of another.
QVector<CatalogRecord> tenRecords()
{
    QVector<CatalogRecord> records;
    for (int i = 0; i < recordCount; ++i)
        records << Fixture::record(2001, 6, 15, i, 30, 0, 40000 + 100 * i, 20000 + 100 * i,
                                   100, 300 + 10 * i);
    return records;
}

// While it lives, the working catalog opens as a file whose reads fail once a test says
// from which record on: the file the table holds now (so that the view was read whole
// before), or the next one opened (a pass that opens the catalog itself).
class ChosenReadError
{
public:
    ChosenReadError()
    {
        WorkingCatalogFile::setMaker([this](const QString &path) -> QFile * {
            auto *file = new FailingFile(path, failNext);
            failNext = never;
            return file;
        });
    }
    ~ChosenReadError() { WorkingCatalogFile::setMaker(nullptr); }
    ChosenReadError(const ChosenReadError &) = delete;
    ChosenReadError &operator=(const ChosenReadError &) = delete;

    // A byte inside record `number` (from 1): that record cannot be read whole.
    static qint64 insideRecord(int number) { return 32 + qint64(number - 1) * 32 + 5; }

    void failTableFrom(CatTable *table, int record)
    {
        auto *file = dynamic_cast<FailingFile *>(table->catalogStream);
        QVERIFY(file);
        file->failFrom(insideRecord(record));
    }
    void failNextOpeningFrom(int record) { failNext = insideRecord(record); }

private:
    static constexpr qint64 never = std::numeric_limits<qint64>::max();
    qint64 failNext = never;
};

const QString convert = QStringLiteral("Convert magnitudes");
const QString duplicates = QStringLiteral("Remove duplicates");
const QString selection = QStringLiteral("Select subcatalog");
const QString merge = QStringLiteral("Merge catalogs");
const QString substitute = QStringLiteral("Substitute catalogs");
const QString compare = QStringLiteral("Compare catalogs");
const QString range = QStringLiteral("Check specified ranges");

// The project step of each task: its parameters, an add-in or reference catalog beside the
// catalog.
void setUpStep(const QString &task, ProjectParameters &project)
{
    const QString addIn = RunWindow::besideCatalog(project, QStringLiteral("addin.csf"));
    QVector<CatalogRecord> other = tenRecords();
    for (CatalogRecord &record : other)
        record.day = 16;
    Fixture::writeCsf(addIn, other);
    if (task == convert)
        RunWindow::convertM1(project);
    else if (task == selection)
        RunWindow::selectDepth(project, QStringLiteral("5.0"), QStringLiteral("50.0"));
    else if (task == merge)
        project.mergeAddInList->setList({addIn});
    else if (task == substitute)
        project.substituteAddInList->setList({addIn});
    else if (task == compare)
        project.compareReference->setValue(addIn);
}

} // namespace

class TestPassReadErrors : public QObject
{
    Q_OBJECT

private slots:
    void readErrorFailsThePass_data()
    {
        QTest::addColumn<QString>("pass");
        QTest::addColumn<bool>("step");    // a project step of the task named pass
        QTest::addColumn<int>("record");   // from 1: the record that cannot be read
        const auto rows = [](const QString &pass, bool step, const QList<int> &records) {
            for (int record : records)
                QTest::addRow("%s%s, record %d", qPrintable(pass), step ? " (project)" : "",
                              record)
                    << pass << step << record;
        };
        const QList<int> anywhere = {1, 4, recordCount};
        for (const QString &task :
             {range, selection, convert, duplicates, merge, compare, substitute})
            rows(task, true, anywhere);
        for (const char *pass : {"range check", "export", "histograms", "histogram draw"})
            rows(QString::fromLatin1(pass), false, anywhere);
        // Find and Info read the two end records only.
        rows(QStringLiteral("find"), false, {1, recordCount});
        rows(QStringLiteral("info"), false, {1, recordCount});
    }

    void readErrorFailsThePass()
    {
        QFETCH(QString, pass);
        QFETCH(bool, step);
        QFETCH(int, record);
        ChosenReadError reads;
        RunWindow rw(step ? QStringList{pass} : QStringList{},
                     [&](ProjectParameters &project) { setUpStep(pass, project); }, tenRecords());
        CatTable *table = rw.table();
        // The table reads the working catalog through the failing file from now on.
        QVERIFY(table->reload());
        const QByteArray before = RunWindow::workingBytes();
        const QString readError = QStringLiteral("An reading error has occurred (rec %1) ")
                                      .arg(record)
            + WorkFolder::openBinPath();
        ScriptedPrompt prompt;

        if (step) {
            // The step meets the read error once the run has put the start catalog back.
            bool armed = false;
            QObject::connect(rw.messageTab(), &QTextEdit::textChanged, rw.messageTab(), [&] {
                if (!armed && rw.messages().contains(QStringLiteral("*** Task: "))) {
                    armed = true;
                    reads.failTableFrom(table, record);
                }
            });
            QVERIFY(!table->buildProject());
            QCOMPARE(prompt.messages(), QStringList{readError});
            QVERIFY(!rw.messages().contains(QStringLiteral("*** End of Task")));
            QVERIFY(rw.messages().endsWith(
                QStringLiteral("Task \"%1\" failed; the project run stopped and the catalog is "
                               "the project start catalog again.\n")
                    .arg(pass)));
            QVERIFY(!rw.tasksBlue());
        } else if (pass == QLatin1String("range check")) {
            table->openRangeCheckTool();
            RangeLimitImpl *dialog = table->rangeDialog;
            QVERIFY(dialog);
            prompt.answer(QMessageBox::Yes);
            reads.failTableFrom(table, record);
            QVERIFY(!dialog->runTask());
            QCOMPARE(prompt.messages().mid(1), QStringList{readError});
            QVERIFY(!dialog->okButton->isEnabled());
            QVERIFY(!rw.messages().contains(QStringLiteral("records have been checked")));
            QVERIFY(!rw.messages().contains(QStringLiteral("*** End of Task")));
        } else if (pass == QLatin1String("export")) {
            const QString output = RunWindow::besideCatalog(*table->project,
                                                            QStringLiteral("wide.txt"));
            reads.failNextOpeningFrom(record);
            QVERIFY(!CatalogIO().exportWideText(output));
            QCOMPARE(prompt.messages(), QStringList{readError});
            QVERIFY(!QFile::exists(output));
        } else if (pass == QLatin1String("histograms")) {
            reads.failTableFrom(table, record);
            rw->drawHist();
            // No histogram window opens on a part of the catalog.
            QCOMPARE(prompt.messages(), QStringList{readError});
            QCOMPARE(prompt.shown.size(), 1);
        } else if (pass == QLatin1String("histogram draw")) {
            bool drawn = true;
            bool kept = false;
            prompt.answerDialog([&](QDialog &dialog) {
                HistogramControl *control = static_cast<HistogramSettings &>(dialog).control;
                const HistogramData *shown = control->histogramData;
                const int builds = control->builds;
                const int y = control->comboBoxY->currentIndex();
                reads.failTableFrom(table, record);
                control->comboBoxY->setCurrentIndex(HistogramParameter::Depth);
                control->GetSpectrogram();
                drawn = control->builds != builds || control->histogramData != shown;
                // The data drawn before stays, with the state it was drawn in: with the
                // controls back, the next draw shows it again without reading.
                control->comboBoxY->setCurrentIndex(y);
                control->GetSpectrogram();
                kept = shown && control->histogramData == shown && control->builds == builds;
                return int(QDialog::Rejected);
            });
            rw->drawHist();
            QVERIFY(!drawn);
            QVERIFY(kept);
            QCOMPARE(prompt.messages(), QStringList{readError});
        } else if (pass == QLatin1String("find")) {
            reads.failTableFrom(table, record);
            table->viewfind();
            QCOMPARE(prompt.messages(), QStringList{readError});
            QVERIFY(!table->findDialog);
        } else if (pass == QLatin1String("info")) {
            reads.failTableFrom(table, record);
            rw->viewinfo();
            // The read error instead of an Info box of zeros.
            QCOMPARE(prompt.messages(), QStringList{readError});
        } else {
            QFAIL("no such pass");
        }

        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(RunWindow::workingBytes(), before);
        // The view still shows the whole catalog.
        QVERIFY(rw->viewCatalog->catalogOpen);
        QVERIFY(!table->catalogUnread);
        QCOMPARE(int(table->timeIndex.size()), recordCount);
    }
};

TREMLIST_TEST(TestPassReadErrors)
#include "tst_passreaderrors.moc"
