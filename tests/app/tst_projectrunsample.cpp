#include "bottomwindow.h"
#include "catalbaseimpl.h"
#include "cattable.h"
#include "commandfixture.h"
#include "convertmagnitudespage.h"
#include "correctiontab.h"
#include "doublebaseimpl.h"
#include "mergecatalogspage.h"
#include "messagetab.h"
#include "profileimpl.h"
#include "projectactionpage.h"
#include "propertystringlistvalue.h"
#include "propertytransformfunction.h"
#include "prowizard.h"
#include "removeduplicatepage.h"
#include "selectsubcatalogpage.h"
#include "showntitle.h"
#include "testregistry.h"
#include "transfmagnimpl.h"
#include "treeprofiledelegate.h"
#include "viewcatalogimpl.h"
#include "workfolder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace CommandFixture;

namespace {

const QStringList tasks{QStringLiteral("Select subcatalog"), QStringLiteral("Convert magnitudes"),
                        QStringLiteral("Remove duplicates"), QStringLiteral("Merge catalogs")};

// The folder of the test's files, as the golden texts name it.
const QString folderMark = QStringLiteral("<folder>");

// Every fortieth event of the month as another agency reports it, with the local magnitude
// as M1: a quarter moved within the merge's limits (10 s later, 0.001 degree north), a
// quarter beyond them (half a degree north), a quarter new (half an hour later), a quarter
// as they are.
QVector<CatalogRecord> addInFrom(const QVector<CatalogRecord> &sample)
{
    QVector<CatalogRecord> addIn;
    for (int i = 0; i < sample.size(); i += 40) {
        CatalogRecord record = sample[i];
        switch ((i / 40) % 4) {
        case 0:
            record.second += 1000;
            record.latitude += 1;
            break;
        case 1:
            record.latitude += 500;
            break;
        case 2:
            record.minute = (record.minute + 30) % 60;
            record.hour = record.minute < 30 ? (record.hour + 1) % 24 : record.hour;
            break;
        default:
            break;
        }
        if (record.second >= 6000)
            record.second -= 1000;
        // The agency gives the local magnitude as its M1.
        record.m1 = record.m3;
        addIn << record;
    }
    std::sort(addIn.begin(), addIn.end(), [](const CatalogRecord &a, const CatalogRecord &b) {
        return recordTimeKey(a) < recordTimeKey(b);
    });
    return addIn;
}

template <class Page>
auto pageDialog(ProWizard *wizard)
{
    auto *page = qobject_cast<Page *>(wizard->currentPage());
    return page ? page->dialog : nullptr;
}

void check(QAbstractButton *button, bool checked)
{
    if (button->isChecked() != checked)
        button->click();
}

// What the user does in the Project Wizard of New project: the four tasks in order on the
// default parameters; 17 to 31 January with m3 at least 1.5; M1 from m3 alone; the
// duplicates removed automatically (as the page opens); the add-in browsed (the file
// dialog's answer is queued); Finish (its four questions are queued).
int defineProject(QDialog &shown)
{
    auto *wizard = qobject_cast<ProWizard *>(&shown);
    if (!wizard)
        return QDialog::Rejected;
    QAbstractButton *next = wizard->button(QWizard::NextButton);
    ProfileImpl *profile = wizard->actionPage->profile;
    for (const QString &task : tasks) {
        profile->listWidgetIn->setCurrentItem(
            profile->listWidgetIn->findItems(task, Qt::MatchExactly).value(0));
        profile->pushButtonAdd->click();
    }
    next->click();

    SubCatalogImpl *subcatalog = pageDialog<SelectSubcatalogPage>(wizard);
    if (!subcatalog)
        return QDialog::Rejected;
    subcatalog->tabWidget->setCurrentIndex(0);
    check(subcatalog->checkBoxRecord, true);
    subcatalog->radioButtonRecordDate->click();
    subcatalog->dateTimeEditMin->setDateTime(QDateTime(QDate(1994, 1, 17), QTime(0, 0), Qt::UTC));
    subcatalog->dateTimeEditMax->setDateTime(
        QDateTime(QDate(1994, 1, 31), QTime(23, 59, 59), Qt::UTC));
    check(subcatalog->checkBoxMagnitude, true);
    subcatalog->radioButtonMagInterval->click();
    check(subcatalog->checkBoxMl, true);
    subcatalog->lineEditMlMin->setText(QStringLiteral("1.5"));
    next->click();

    TransfMagnImpl *convert = pageDialog<ConvertMagnitudesPage>(wizard);
    if (!convert)
        return QDialog::Rejected;
    check(convert->checkBoxM1, true);
    convert->comboBoxM1->setCurrentIndex(2);
    for (QAbstractButton *row : {convert->checkBoxM2, convert->checkBoxM3, convert->checkBoxM4})
        check(row, false);
    next->click();

    if (!pageDialog<RemoveDuplicatePage>(wizard))
        return QDialog::Rejected;
    next->click();

    CatalBaseImpl *merge = pageDialog<MergeCatalogsPage>(wizard);
    if (!merge)
        return QDialog::Rejected;
    merge->toolButtonBrowse->click();
    next->click();
    return wizard->result();
}

} // namespace

// The project run end to end on the shipped sample catalog: a project of four tasks
// defined through New project, executed, executed again, and executed once more after it
// was saved, closed and opened again; each time the same catalog and the same protocol.
class TestProjectRunSample : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> fixture;
    MainWindow *window = nullptr;

    QString file(const QString &name) const { return fixture->file(name); }
    QString messages() const { return window->bottomWindow->messageTab->toPlainText(); }
    QString corrections() const { return window->bottomWindow->correctionTab->toPlainText(); }
    // A text with the test's folder as the golden texts write it.
    QString marked(QString text) const
    {
        return text.replace(fixture->folder(), folderMark);
    }
    static QString golden(const QString &name)
    {
        QFile file(Fixture::testDataPath(QStringLiteral("app/data/") + name));
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read ") + name;
        return QString::fromUtf8(file.readAll());
    }

private slots:
    void init()
    {
        fixture = std::make_unique<Window>();
        window = fixture->get();
    }
    void cleanup() { fixture.reset(); }

    void fourTasksOnTheSample()
    {
        const QString sample = file(QStringLiteral("socal.csf"));
        QVERIFY(QFile::copy(
            Fixture::testDataPath(QStringLiteral("../samples/scedc_socal_1994-01.csf")), sample));
        const QString addIn = file(QStringLiteral("agency.csf"));
        QVERIFY(Fixture::writeCsf(addIn, addInFrom(Fixture::readCsfRecords(sample))));
        window->openFromCommandLine(sample);

        // New project.
        ScriptedPrompt prompt;
        prompt.answerDialog(defineProject).answerFiles({addIn});
        for (int question = 0; question < 4; ++question)
            prompt.answer(QMessageBox::Yes);
        window->newProfile();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(window->projectParameters->projectAction->items, tasks);
        QCOMPARE(window->projectParameters->convertFunctions[0][0]->value,
                 QStringLiteral("1@2@-10.0@1.0@0.0@0.0"));
        QVERIFY(window->executeProjectAct->isEnabled());

        // Execute project: the golden protocol, the result unnamed and modified.
        prompt.clear();
        window->executeProjectAct->trigger();
        QCOMPARE(prompt.shown.size(), 0);
        const QString expectedMessages = golden(QStringLiteral("projectrun-messages.txt"));
        const QString expectedCorrections = golden(QStringLiteral("projectrun-corrections.txt"));
        QCOMPARE(marked(messages()), expectedMessages);
        QCOMPARE(marked(corrections()), expectedCorrections);
        const QByteArray result = Fixture::readBytes(WorkFolder::openBinPath());
        QCOMPARE(Fixture::readCsfRecords(WorkFolder::openBinPath()).size(), 3768);
        QCOMPARE(window->viewCatalog->table->recordCount, 3768);
        QVERIFY(window->profileList->view->delegate->executed);
        QCOMPARE(shownTitle(window), QStringLiteral("unnamed * - Zemlar Panel"));
        QVERIFY(window->catalogModified && window->protocolModified);
        QCOMPARE(Fixture::readBytes(window->projectBinPath), Fixture::readBytes(sample));

        // Again: the two save questions answered No, and the same catalog and protocol.
        prompt.answer(QMessageBox::No).answer(QMessageBox::No);
        window->executeProjectAct->trigger();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.messages(), QStringList({catalogQuestion, protocolQuestion}));
        QCOMPARE(marked(messages()), expectedMessages);
        QCOMPARE(marked(corrections()), expectedCorrections);
        QCOMPARE(Fixture::readBytes(WorkFolder::openBinPath()), result);

        // Saved, closed and opened again: the same, but for the project file's name.
        const QString projectFile = file(QStringLiteral("four.pro"));
        prompt.clear();
        prompt.answerFile(projectFile).answer(QMessageBox::No).answer(QMessageBox::No);
        QVERIFY(window->saveProfile());
        window->closeFile();
        QCOMPARE(prompt.pending(), 0);
        QVERIFY(!window->executeProjectAct->isEnabled());
        prompt.answerFile(projectFile);
        window->openProfile();
        QCOMPARE(prompt.pending(), 0);
        prompt.clear();
        window->executeProjectAct->trigger();
        QCOMPARE(prompt.shown.size(), 0);
        const QString named = QStringLiteral("Project File: ") + folderMark + "/four.pro";
        QCOMPARE(marked(messages()),
                 QString(expectedMessages).replace(QStringLiteral("Project File: unnamed"), named));
        QCOMPARE(marked(corrections()),
                 QString(expectedCorrections).replace(QStringLiteral("Project File: unnamed"), named));
        QCOMPARE(Fixture::readBytes(WorkFolder::openBinPath()), result);
    }
};

TREMLIST_TEST(TestProjectRunSample)
#include "tst_projectrunsample.moc"
