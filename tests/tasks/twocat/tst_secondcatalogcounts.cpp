#include "catalbasefixture.h"

#include "catalogchoice.h"
#include "catalogio.h"
#include "catalogsubstitution.h"
#include "substitutefixture.h"
#include "testregistry.h"
#include "unreadablefile.h"
#include "workfolder.h"

#include <QLabel>

using namespace CatalBaseFixture;

namespace {

// Five events a week apart in February 2004, after the open catalog and far from its
// records: a merge adds them all, a substitution appends them all.
QVector<CatalogRecord> addInRecords()
{
    QVector<CatalogRecord> records;
    for (int i = 0; i < 5; ++i)
        records << record(2004, 2, 1 + 7 * i, 6, 0, 0, 1000 + i, 2000, 100, 300);
    return records;
}

// Copies of the open catalog's three records and two events of their own.
QVector<CatalogRecord> referenceRecords()
{
    return initialRecords() + QVector<CatalogRecord>{record(2004, 3, 1, 0, 0, 0, 5000, 6000),
                                                     record(2004, 3, 2, 0, 0, 0, 5000, 6000)};
}

// What the user is told of a catalog that holds `records` while its header counts otherwise.
QString countWarning(const QString &path, int records, int headerCount)
{
    return QStringLiteral("Catalog file '%1' holds %2 records, not the %3 its header counts; all "
                          "of them are read, and the file is left as it is.")
        .arg(path)
        .arg(records)
        .arg(headerCount);
}

// A catalog's line in a task's list of catalogs: the whole records and their end times.
QString listedSummary(const QString &name, const QVector<CatalogRecord> &records)
{
    const CatalogIO io;
    return QStringLiteral("\"%1\"  has %2 records from %3 to %4\n")
        .arg(name)
        .arg(records.size())
        .arg(io.recordTimeText(records.first()), io.recordTimeText(records.last()));
}

// The info panel of a catalog, as the labels read top to bottom.
QStringList panelOf(const QString &name, const QVector<CatalogRecord> &records)
{
    const CatalogIO io;
    return {QStringLiteral("Catalog: \"%1\"").arg(name),
            QStringLiteral("First record: ") + io.recordTimeText(records.first()),
            QStringLiteral("Last  record: ") + io.recordTimeText(records.last()),
            QStringLiteral("Records: %1").arg(records.size())};
}

// Rows of `column`, one per value, with a header that counts none, fewer and more than
// the 5 records the catalog holds (column "headerCount").
void addHeaderCountRows(const char *column, std::initializer_list<const char *> values)
{
    QTest::addColumn<QString>(column);
    QTest::addColumn<int>("headerCount");
    for (const char *value : values) {
        QTest::addRow("%s, header counts none", value) << value << 0;
        QTest::addRow("%s, header counts fewer", value) << value << 2;
        QTest::addRow("%s, header counts more", value) << value << 600;
    }
}

Fixture::CsfOptions counting(int headerCount)
{
    Fixture::CsfOptions options;
    options.count = headerCount;
    return options;
}

} // namespace

// The catalogs that a task reads beside the open one (the add-ins of the merge and the
// substitution, the reference of the comparison) count the whole records their files
// hold, whatever their headers say: in the info panels, the protocol's summaries and the
// tasks. A header that disagrees is told of once, in a warning where the catalog is taken
// in, as a protocol line in a project run; the file is left as it is. An end record that
// cannot be read is a read error, not a record of zeros.
class TestSecondCatalogCounts : public QObject
{
    Q_OBJECT

    static void addAddInRows() { addHeaderCountRows("route", {"insert", "browse", "project"}); }

    // One row of addAddInRows on the dialog that make(w) builds (merge or substitute): the
    // add-in taken in by Insert, Browse or the project's list the dialog shows when it is
    // made; the warning once, the panel, the description's line, and the run, whose result
    // (at resultPath) holds the open catalog's 3 records and all 5 of the add-in.
    template <class Make, class Result>
    void checkAddIn(Make make, Result resultPath)
    {
        QFETCH(QString, route);
        QFETCH(int, headerCount);
        Window w;
        const QString path = w.catalog("a.csf", addInRecords(), counting(headerCount));
        const QByteArray file = bytes(path);
        if (route == QLatin1String("project")) {
            w.project->mergeAddInList->setList({path});
            w.project->substituteAddInList->setList({path});
        }
        ScriptedPrompt prompt;
        const auto d = make(w);
        if (route == QLatin1String("insert")) {
            prompt.answerFile(path);
            d->toolButtonIns->click();
            d->listWidget->setCurrentRow(0);
            emit d->listWidget->itemClicked(d->listWidget->item(0));
        } else if (route == QLatin1String("browse")) {
            prompt.answerFiles({path});
            d->toolButtonBrowse->click();
        }
        QCOMPARE(d->addInFiles, QStringList{path});
        QCOMPARE(prompt.messages(), QStringList{countWarning(path, 5, headerCount)});
        QCOMPARE(prompt.shown.last().icon, QMessageBox::Warning);
        QCOMPARE(prompt.shown.last().title, QStringLiteral("Zemlar Panel"));
        QCOMPARE(addInPanel(*d), panelOf("a.csf", addInRecords()));

        prompt.answer(QMessageBox::Yes);
        QVERIFY(d->runTask());
        QVERIFY(d->description.contains(QStringLiteral("1: ")
                                        + listedSummary("a.csf", addInRecords())));
        QCOMPARE(Fixture::readCsfRecords(resultPath(*d)), initialRecords() + addInRecords());
        QCOMPARE(prompt.messages().size(), 2);  // and the question

        // Shown again, listed again by a refill or by another dialog: nothing more is said.
        emit d->listWidget->itemClicked(d->listWidget->item(0));
        d->toolButtonReset->click();
        w.project->mergeAddInList->setList({path});
        w.project->substituteAddInList->setList({path});
        const auto again = make(w);
        QCOMPARE(again->addInFiles, QStringList{path});
        QCOMPARE(prompt.messages().size(), 2);
        QCOMPARE(bytes(path), file);
    }

private slots:
    void mergeAddIn_data() { addAddInRows(); }
    void mergeAddIn()
    {
        checkAddIn([](Window &w) { return w.dialog(0); },
                   [](const CatalBaseImpl &d) { return d.firstCatalogPath; });
    }

    void substituteAddIn_data() { addAddInRows(); }
    void substituteAddIn()
    {
        checkAddIn([](Window &w) { return w.substitute(); },
                   [](const AppendImpl &d) { return d.progressCatalogPath; });
    }

    void compareReference_data() { addHeaderCountRows("route", {"browse", "project"}); }

    // The reference: the warning once, its panel and summary count the 5 records it
    // holds, and the Intersection finds the open catalog's 3 records in it.
    void compareReference()
    {
        QFETCH(QString, route);
        QFETCH(int, headerCount);
        Window w;
        const QString path = w.catalog("r.csf", referenceRecords(), counting(headerCount));
        w.project->compareMode->setValue(QStringLiteral("0"));
        if (route == QLatin1String("project"))
            w.project->compareReference->setValue(path);
        ScriptedPrompt prompt;
        const auto d = w.dialog(1);
        if (route == QLatin1String("browse")) {
            prompt.answerFile(path);
            d->toolButtonFileName->click();
            QCOMPARE(referencePanel(*d), panelOf("r.csf", referenceRecords()));
        }
        QCOMPARE(d->secondCatalogPath, path);
        QCOMPARE(prompt.messages(), QStringList{countWarning(path, 5, headerCount)});

        prompt.answer(QMessageBox::Yes);
        QVERIFY(d->runTask());
        const QString summary = QStringLiteral("Reference catalog ")
            + listedSummary("r.csf", referenceRecords()).replace("\"  has", "\" has");
        QVERIFY(d->description.contains(summary));
        QVERIFY(w.corrections().contains(summary));
        QCOMPARE(Fixture::readCsfRecords(d->firstCatalogPath).size(), 3);
        QCOMPARE(prompt.messages().size(), 2);  // and the question

        w.project->compareReference->setValue(path);
        d->toolButtonReset->click();
        const auto again = w.dialog(1);
        QCOMPARE(again->secondCatalogPath, path);
        QCOMPARE(prompt.messages().size(), 2);
    }

    void projectRun_data() { addHeaderCountRows("task", {"merge", "compare", "substitute"}); }

    // A project run asks nothing: the header that disagrees is a line of the task's
    // protocol, written once when the task runs, before its own lines; the task reads all
    // the records.
    void projectRun()
    {
        QFETCH(QString, task);
        QFETCH(int, headerCount);
        Window w;
        const bool compare = task == QLatin1String("compare");
        const QVector<CatalogRecord> records = compare ? referenceRecords() : addInRecords();
        const QString path = w.catalog("a.csf", records, counting(headerCount));
        w.project->mergeAddInList->setList({path});
        w.project->substituteAddInList->setList({path});
        w.project->compareReference->setValue(path);
        w.project->compareMode->setValue(QStringLiteral("0"));
        ScriptedPrompt prompt;
        std::unique_ptr<TaskDialog> d;
        if (task == QLatin1String("substitute"))
            d = w.substitute(TaskMode::ProjectRun);
        else
            d = w.dialog(compare ? 1 : 0, TaskMode::ProjectRun);
        QVERIFY(prompt.shown.isEmpty());
        w.clearPanes();
        QVERIFY(d->runInProject());
        QVERIFY(prompt.shown.isEmpty());
        const QString line = countWarning(path, 5, headerCount) + QLatin1Char('\n');
        QVERIFY2(w.messages().startsWith(line + QStringLiteral("Current catalog has 3 records")),
                 qPrintable(w.messages()));
        QCOMPARE(w.messages().count(line), 1);
        QCOMPARE(Fixture::readCsfRecords(WorkFolder::openBinPath()),
                 compare ? initialRecords() : initialRecords() + addInRecords());
    }

    // The wizard's pages take stored catalogs in as the Tools dialogs do: with a warning.
    void wizardPages()
    {
        Window w;
        const QString a = w.catalog("a.csf", addInRecords(), counting(0));
        const QString b = w.catalog("b.csf", addInRecords(), counting(9));
        const QString r = w.catalog("r.csf", referenceRecords(), counting(1));
        w.project->mergeAddInList->setList({a});
        w.project->substituteAddInList->setList({b});
        w.project->compareReference->setValue(r);
        ScriptedPrompt prompt;
        const auto merge = w.dialog(0, TaskMode::Wizard);
        const auto substitute = w.substitute(TaskMode::Wizard);
        const auto compare = w.dialog(1, TaskMode::Wizard);
        QCOMPARE(prompt.messages(), QStringList({countWarning(a, 5, 0), countWarning(b, 5, 9),
                                                 countWarning(r, 5, 1)}));
        QCOMPARE(addInPanel(*merge), panelOf("a.csf", addInRecords()));
        QCOMPARE(addInPanel(*substitute), panelOf("b.csf", addInRecords()));
    }

    // Once for the file as it is: a file whose header comes to count otherwise is told of
    // again; one whose header comes to agree is not.
    void toldAgainForAnotherCount()
    {
        Window w;
        const QString path = w.catalog("a.csf", addInRecords(), counting(0));
        w.project->mergeAddInList->setList({path});
        ScriptedPrompt prompt;
        w.dialog(0);
        w.dialog(0);
        QCOMPARE(prompt.messages(), QStringList{countWarning(path, 5, 0)});
        w.catalog("a.csf", addInRecords(), counting(4));
        w.dialog(0);
        w.dialog(0);
        w.catalog("a.csf", addInRecords());
        w.dialog(0);
        QCOMPARE(prompt.messages(),
                 QStringList({countWarning(path, 5, 0), countWarning(path, 5, 4)}));
    }

    // An info panel whose catalog's end records cannot be read keeps its texts after the
    // read error, and shows no record of zeros.
    void panelOfAnUnreadableCatalog()
    {
        Window w;
        const QString path = w.missing("unreadable.csf");
        if (!Fixture::makeUnreadable(path))
            QSKIP("no file that opens but cannot be read on this system");
        QLabel name, records, first, last;
        const CatalogChoice::InfoPanel panel{&name, &records, &first, &last};
        panel.show(w.catalog("a.csf", addInRecords()));
        const QStringList shown = panel.texts();
        ScriptedPrompt prompt;
        panel.show(path);
        QCOMPARE(prompt.messages(),
                 QStringList{QStringLiteral("An reading error has occurred (rec 1) ") + path});
        QCOMPARE(panel.texts(), shown);
        CatalogChoice::CatalogEnds ends;
        QVERIFY(!CatalogChoice::readCatalogEnds(path, ends));
    }

    // A substitution whose add-in's end records cannot be read stops at the read error
    // and leaves the catalog in progress as it was.
    void substitutionOfAnUnreadableAddIn()
    {
        using namespace SubstituteFixture;
        SubstituteFolders folders;
        QVERIFY(folders.isValid());
        QVERIFY(Fixture::writeCsf(folders.progressPath,
                                  catalogAt(QStringLiteral("01:00 02:00 03:00"), progressMark)));
        const QString addIn = folders.path(QStringLiteral("unreadable.csf"));
        if (!Fixture::makeUnreadable(addIn))
            QSKIP("no file that opens but cannot be read on this system");
        const QByteArray progress = bytes(folders.progressPath);
        ScriptedPrompt prompt;
        RecordingFeedback feedback;
        CatalogSubstitution substitution(feedback);
        QString text = QStringLiteral("kept");
        QVERIFY(!substitution.substitute(folders.progressPath, addIn, text));
        QCOMPARE(prompt.messages(),
                 QStringList{QStringLiteral("An reading error has occurred (rec 1) ") + addIn});
        QCOMPARE(text, QStringLiteral("kept"));
        QCOMPARE(bytes(folders.progressPath), progress);
        QCOMPARE(bytes(folders.workingPath), folders.workingBytes);
    }
};

TREMLIST_TEST(TestSecondCatalogCounts)
#include "tst_secondcatalogcounts.moc"
