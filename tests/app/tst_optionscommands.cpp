#include "bufsizebaseimpl.h"
#include "cattable.h"
#include "commandfixture.h"
#include "propertyintspinvalue.h"
#include "propertymodel.h"
#include "resetspinbox.h"
#include "settingimpl.h"
#include "settingproperty.h"
#include "settingsparameters.h"
#include "storedgeometry.h"
#include "testregistry.h"
#include "treepropertymodel.h"
#include "viewcatalogimpl.h"

#include <QSpinBox>

using namespace CommandFixture;

namespace {

const QString segmentQuestion = QStringLiteral(
    "The catalog view segment has been modified.\n Do you want to save your changes?");

// What the user does in the settings dialog: types number into the value of row (1 the
// segment size, 2 the errors page, 3 the corrections page) and presses OK.
ScriptedPrompt::DialogScript settingsScript(int row, int number, bool *modified = nullptr)
{
    return [=](QDialog &shown) {
        auto &dialog = static_cast<SettingImpl &>(shown);
        SettingProperty *tree = dialog.settingProperty;
        tree->clickedRowCol(tree->model->index(row, 0));
        if (auto *editor = qobject_cast<ResetSpinBox *>(tree->indexWidget(tree->editorIndex)))
            editor->spinBox->setValue(number);
        dialog.buttonOk->click();
        if (modified)
            *modified = dialog.modified;
        return dialog.result();
    };
}

// What the user does in a page-size dialog: sets the number and presses OK, or Cancel
// when number is negative.
ScriptedPrompt::DialogScript pageSizeScript(int number, int *shownNumber = nullptr)
{
    return [=](QDialog &shown) {
        auto &dialog = static_cast<BufSizeBaseImpl &>(shown);
        if (shownNumber)
            *shownNumber = dialog.spinBoxNumber->value();
        if (number < 0) {
            dialog.cancelButton->click();
        } else {
            dialog.spinBoxNumber->setValue(number);
            dialog.okButton->click();
        }
        return dialog.result();
    };
}

} // namespace

// The Options commands: Settings and the three page-size commands, through the prompt seam,
// with a catalog of 200 records open or none.
class TestOptionsCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> fixture;
    MainWindow *window = nullptr;

    CatTable *table() const { return window->viewCatalog->table; }
    SettingsParameters *settings() const { return window->appSettings; }

    void openCatalog()
    {
        QVERIFY(fixture->openSample(200, QStringLiteral("catalog.csf")));
        QCOMPARE(table()->segmentSize, 50);
    }

    // Makes row 10 current; a reload of the segment selects row 0 again.
    void markRow() const { table()->setCurrentIndex(table()->model->index(10, 0)); }
    bool repaged() const { return table()->currentIndex().row() != 10; }

private slots:
    void init()
    {
        fixture = std::make_unique<Window>();
        window = fixture->get();
    }

    void cleanup() { fixture.reset(); }

    void commandsAreLive()
    {
        for (QAction *action :
             {window->settingsAct, window->viewBufAct, window->errBufAct, window->correctLineAct})
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    }

    // The status line says what runs and comes back when the dialog closes; the tree
    // shows the settings in force.
    void settingsStatus()
    {
        window->modeLabel->setText(QStringLiteral(" Start "));
        window->stateLabel->setText(QStringLiteral(" Action: "));
        window->operationLabel->setText(QStringLiteral("before"));
        const QStringList before = fixture->statusTexts();
        QStringList during;
        QString shownSegment;
        ScriptedPrompt prompt;
        prompt.answerDialog([&](QDialog &shown) {
            during = fixture->statusTexts();
            shownSegment = static_cast<SettingImpl &>(shown)
                               .settingProperty->model->index(1, 1).data().toString();
            shown.reject();
            return shown.result();
        });
        settings()->segmentSize->setValue(QStringLiteral("75"));
        window->settingsAct->trigger();
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(prompt.titles(), QStringList(QStringLiteral("Settings parameters")));
        QCOMPARE(during, QStringList({" Tools ", " Action: ", "Settings of parameters"}));
        QCOMPARE(fixture->statusTexts(), before);
        QCOMPARE(shownSegment, QStringLiteral("75"));
    }

    // A new segment size pages the open catalog anew; a change of another size does not,
    // and the corrections page size alone is no modification at all.
    void settingsRepage_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("repaged");
        QTest::newRow("segment size") << true << 1 << 75 << true << true;
        QTest::newRow("errors page size") << true << 2 << 50 << true << false;
        QTest::newRow("corrections page size") << true << 3 << 2000 << false << false;
        QTest::newRow("no change") << true << 1 << 50 << false << false;
        QTest::newRow("segment size, no catalog") << false << 1 << 75 << true << false;
    }

    void settingsRepage()
    {
        QFETCH(bool, open);
        QFETCH(int, row);
        QFETCH(int, number);
        QFETCH(bool, modified);
        QFETCH(bool, repaged);
        if (open) {
            openCatalog();
            markRow();
        }
        bool dialogModified = !modified;
        ScriptedPrompt prompt;
        prompt.answerDialog(settingsScript(row, number, &dialogModified));
        window->settingsParameters();
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(dialogModified, modified);
        PropertyIntSpinValue *changed[]
            = {settings()->segmentSize, settings()->errorPageSize, settings()->correctionPageSize};
        QCOMPARE(changed[row - 1]->value, QString::number(number));
        QCOMPARE(changed[row - 1]->initialValue, QString::number(number));
        QSettings store(appOrganizationName(), settingsApplicationName());
        QCOMPARE(store.value(QStringLiteral("/LimitsParameters/limits/correctlines")).toString(),
                 settings()->correctionPageSize->value);
        if (open) {
            QCOMPARE(this->repaged(), repaged);
            QCOMPARE(table()->segmentSize, settings()->segmentSize->value.toInt());
            QCOMPARE(table()->model->rowCount(), table()->segmentSize);
        }
    }

    // Cancel keeps only the geometry: where the dialog was, however it closed.
    void settingsCancelKeepsTheGeometry()
    {
        openCatalog();
        markRow();
        QRect opened;
        ScriptedPrompt prompt;
        prompt.answerDialog([&](QDialog &shown) {
            auto &dialog = static_cast<SettingImpl &>(shown);
            opened = QRect(dialog.pos(), dialog.size());
            dialog.toolButtonDefault->click();
            dialog.settingProperty->clickedRowCol(dialog.settingProperty->model->index(1, 0));
            dialog.move(120, 90);
            dialog.resize(520, 330);
            dialog.buttonCancel->click();
            return dialog.result();
        });
        window->settingsParameters();
        QCOMPARE(opened, QRect(200, 200, 400, 300));
        QSettings store(appOrganizationName(), settingsApplicationName());
        QCOMPARE(store.value(QStringLiteral("/Geometry/geometry/pos")).toPoint(), QPoint(120, 90));
        QCOMPARE(store.value(QStringLiteral("/Geometry/geometry/size")).toSize(), QSize(520, 330));
        QVERIFY(StoredGeometry::isSavedGeometry(
            store.value(QStringLiteral("/Geometry/geometry/window")).toByteArray()));
        QCOMPARE(store.allKeys().size(), 3);
        QCOMPARE(settings()->segmentSize->value, QStringLiteral("50"));
        QVERIFY(!repaged());

        // The next run opens where this one was left.
        prompt.answerDialog([&](QDialog &shown) {
            opened = QRect(shown.pos(), shown.size());
            shown.reject();
            return shown.result();
        });
        window->settingsParameters();
        QCOMPARE(opened, QRect(120, 90, 520, 330));
    }

    // The segment-size command: a new number changes the setting and its initial copy and
    // pages the open catalog anew; the same number changes nothing; Cancel nothing.
    void segmentSizeCommand_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("number"); // negative: Cancel
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<bool>("repaged");
        QTest::newRow("new number") << true << 100 << "100" << "100" << true;
        QTest::newRow("same number") << true << 50 << "50" << "initial" << false;
        QTest::newRow("Cancel") << true << -1 << "50" << "initial" << false;
        QTest::newRow("new number, no catalog") << false << 100 << "100" << "100" << false;
    }

    void segmentSizeCommand()
    {
        QFETCH(bool, open);
        QFETCH(int, number);
        QFETCH(QString, value);
        QFETCH(QString, initial);
        QFETCH(bool, repaged);
        if (open) {
            openCatalog();
            markRow();
        }
        settings()->segmentSize->initialValue = QStringLiteral("initial");
        int shownNumber = 0;
        ScriptedPrompt prompt;
        prompt.answerDialog(pageSizeScript(number, &shownNumber));
        window->viewBufAct->trigger();
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(prompt.titles(), QStringList(QStringLiteral("Change view catalog segment size")));
        QCOMPARE(shownNumber, 50);
        QCOMPARE(settings()->segmentSize->value, value);
        QCOMPARE(settings()->segmentSize->initialValue, initial);
        if (open) {
            QCOMPARE(this->repaged(), repaged);
            QCOMPARE(table()->segmentSize, value.toInt());
        }
        // Nothing reaches the store before the window closes.
        QVERIFY(!QSettings(appOrganizationName(), settingsApplicationName())
                     .contains(QStringLiteral("/LimitsParameters/limits/spacesize")));
    }

    // The errors and corrections page sizes: the setting follows an accepted number and its
    // initial copy follows every accepted run; the catalog is not paged anew.
    void otherPageSizeCommands_data()
    {
        QTest::addColumn<int>("which"); // 0 errors, 1 corrections
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("initial");
        QTest::newRow("errors, new") << 0 << 100 << "100" << "100";
        QTest::newRow("errors, same") << 0 << 25 << "25" << "25";
        QTest::newRow("errors, Cancel") << 0 << -1 << "25" << "initial";
        QTest::newRow("corrections, new") << 1 << 2500 << "2500" << "2500";
        QTest::newRow("corrections, same") << 1 << 1000 << "1000" << "1000";
        QTest::newRow("corrections, Cancel") << 1 << -1 << "1000" << "initial";
    }

    void otherPageSizeCommands()
    {
        QFETCH(int, which);
        QFETCH(int, number);
        QFETCH(QString, value);
        QFETCH(QString, initial);
        openCatalog();
        markRow();
        PropertyIntSpinValue *setting
            = which == 0 ? settings()->errorPageSize : settings()->correctionPageSize;
        setting->initialValue = QStringLiteral("initial");
        ScriptedPrompt prompt;
        prompt.answerDialog(pageSizeScript(number));
        (which == 0 ? window->errBufAct : window->correctLineAct)->trigger();
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(prompt.titles(), QStringList(setting->name));
        QCOMPARE(setting->value, value);
        QCOMPARE(setting->initialValue, initial);
        QVERIFY(!repaged());
    }

    // Paging anew would drop the unsaved edits of the view segment: they are asked about
    // first, and Cancel leaves the segment as it is.
    void repageAsksAboutTheSegment_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("repaged");
        QTest::newRow("No") << int(QMessageBox::No) << true;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
    }

    void repageAsksAboutTheSegment()
    {
        QFETCH(int, answer);
        QFETCH(bool, repaged);
        openCatalog();
        markRow();
        window->segmentModified = true;
        ScriptedPrompt prompt;
        prompt.answerDialog(pageSizeScript(75));
        prompt.answer(QMessageBox::StandardButton(answer));
        window->viewbuf();
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(prompt.messages(), QStringList(segmentQuestion));
        QCOMPARE(settings()->segmentSize->value, QStringLiteral("75"));
        QCOMPARE(table()->segmentSize, repaged ? 75 : 50);
    }
};

TREMLIST_TEST(TestOptionsCommands)
#include "tst_optionscommands.moc"
