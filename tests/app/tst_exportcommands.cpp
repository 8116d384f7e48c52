/*
 * Runs the export actions of a main window with a catalog open and compares the files they write
 * with what CatalogIO writes for the same catalog when called directly. ScriptedPrompt takes the
 * place of the user: answers are queued before an action is triggered, and the dialogs and
 * messages that came up are checked afterwards. triggerExport reroutes the action for one trigger
 * to get at the slot's result. Both sides of a comparison pass through withoutCreationTime, since
 * the header holds the time of writing.
 */
#include "catalogio.h"
#include "commandfixture.h"
#include "exportuser.h"
#include "resources.h"
#include "testregistry.h"
#include "viewcatalogimpl.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QRegularExpression>
#include <QToolButton>

using namespace CommandFixture;

namespace {

// An export's bytes with the creation time of its header taken out.
QByteArray withoutCreationTime(QByteArray bytes)
{
    // Starting behind the first letter lets the pattern fit both "Created" and "created". Two
    // exports of one catalog can fall into different seconds, so without this step equal exports
    // could compare as different.
    static const QRegularExpression stamp(
        QStringLiteral("reated on \\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d"));
    return QString::fromLatin1(bytes).replace(stamp, QStringLiteral("reated on <time>")).toLatin1();
}

} // namespace

// File > Export: the three standard formats and the user-defined text output.
class ExportCommandsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> fixture;
    // Belongs to fixture. init sets it anew for each test, and it must not be used after cleanup.
    MainWindow *window = nullptr;

    QString file(const QString &name) const { return fixture->file(name); }

    // Triggers action as the menu does and gives exportSlot's result: for this trigger the
    // action's connection to the slot goes through a probe that keeps the result.
    bool triggerExport(QAction *action)
    {
        // disconnect gives false when there was no such connection. Without this check the probe
        // would run the export even for an action that is not wired to it, and the test would
        // pass.
        if (!disconnect(action, &QAction::triggered, window, &MainWindow::exportSlot)) {
            qWarning("the action does not run the export");
            return false;
        }
        // Stays false when the trigger does not reach the slot, as with a disabled action, which
        // emits nothing.
        bool result = false;
        // The call is direct, so result is set by the time trigger() returns. Because window is
        // the context object, sender() inside exportSlot still gives the action.
        const QMetaObject::Connection probe = connect(
            action, &QAction::triggered, window, [&] { result = window->exportSlot(); });
        action->trigger();
        // The probe refers to the local result, so it has to go before this function returns.
        disconnect(probe);
        // Restores the menu's own connection. Tests that trigger the same action twice would
        // otherwise fail at the disconnect above.
        connect(action, &QAction::triggered, window, &MainWindow::exportSlot);
        return result;
    }

    // Finds an action by the format title kept as its data, not by its menu text. Gives null when
    // no action has that title.
    QAction *exportAction(const QString &title) const
    {
        for (QAction *action : window->exportFormatActs) {
            if (action->data().toString() == title)
                return action;
        }
        return nullptr;
    }

    // What the catalog writers give for the open catalog, straight.
    QByteArray directExport(const QString &title)
    {
        const QString path = file(QStringLiteral("direct.out"));
        // A file left by an earlier call must not be taken for the output of this one.
        QFile::remove(path);
        // A failed write gives an empty array, which cannot equal an export that has content.
        if (!CatalogIO().exportCatalog(path, title))
            return QByteArray();
        return Fixture::readBytes(path);
    }

private slots:
    void initTestCase() { initTremlistResources(); }

    void init()
    {
        // The window is built with the shipped format list, and the catalog is a copy in the
        // fixture's folder, so the test data stay as they are.
        fixture = std::make_unique<Window>(Fixture::shippedFormatList());
        window = fixture->get();
        const QString catalog = file(QStringLiteral("northridge.csf"));
        QVERIFY(QFile::copy(
            Fixture::testDataPath(QStringLiteral("catalog/data/northridge_head.csf")), catalog));
        window->openFromCommandLine(catalog);
        QVERIFY(window->viewCatalog->catalogOpen);
        // Gives the save dialog a known start folder, which the tests compare with the folder it
        // proposes.
        window->exportUserDirectory = fixture->folder();
    }

    void cleanup() { fixture.reset(); }

    void everyStandardExportAsTheWritersGiveIt_data()
    {
        // format is an index into exportFormats(). The descriptions begin with a blank because
        // they are the part of the title right behind its '-'.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("description");
        QTest::newRow("20-byte") << 0 << "dat" << " 20 byte binary catalog";
        QTest::newRow("compact") << 1 << "dat" << " Compact text catalog";
        QTest::newRow("wide") << 2 << "68bytes" << " Standard Wide Text Format File";
    }

    void everyStandardExportAsTheWritersGiveIt()
    {
        QFETCH(int, format);
        QFETCH(QString, extension);
        QFETCH(QString, description);
        const QString title = exportFormats().at(format);
        QAction *action = exportAction(title);
        QVERIFY(action);
        const QString output = file(QStringLiteral("out.") + extension);
        ScriptedPrompt prompt;
        // The answer has to be waiting before the trigger, since the dialog is answered while the
        // slot is running.
        prompt.answerFile(output);
        QVERIFY(triggerExport(action));

        QCOMPARE(prompt.shown.size(), 1);
        const ScriptedPrompt::Shown &dialog = prompt.shown.first();
        QCOMPARE(dialog.title, QStringLiteral("Export a catalog file"));
        QCOMPARE(dialog.fileKind, Prompt::FileKind::SaveFile);
        QCOMPARE(dialog.dir, QDir::toNativeSeparators(fixture->folder() + "/untitled." + extension));
        QCOMPARE(dialog.filter,
                 QStringLiteral("%1 Files (*.%2);;All Files (*)").arg(description, extension));
        const QByteArray written = Fixture::readBytes(output);
        // Keeps the comparison below from succeeding on two empty results.
        QVERIFY(written.size() > 100);
        QCOMPARE(withoutCreationTime(written), withoutCreationTime(directExport(title)));
        QCOMPARE(window->exportUserDirectory, fixture->folder());
        // The open catalog is untouched.
        QVERIFY(!window->catalogModified);
    }

    void titleGivesExtensionAndFilter_data()
    {
        // The part of the title before the '-', with its blanks removed, decides the extension: 68
        // in it gives 68bytes, otherwise dat. So " 6 8 - wide" counts as 68, and "dat - 68 wide"
        // does not. The text behind the last '-' names the filter, and a title without '-' serves
        // as both.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("filter");
        QTest::newRow("no '-'") << "plain text" << "untitled.dat"
                                << "plain text Files (*.dat);;All Files (*)";
        QTest::newRow("several '-'") << "68 b - wide - text" << "untitled.68bytes"
                                     << " text Files (*.68bytes);;All Files (*)";
        QTest::newRow("blanks in the short name") << " 6 8 - wide" << "untitled.68bytes"
                                                  << " wide Files (*.68bytes);;All Files (*)";
        QTest::newRow("68 only in the description") << "dat - 68 wide" << "untitled.dat"
                                                    << " 68 wide Files (*.dat);;All Files (*)";
        QTest::newRow("no '-' with 68") << "x68" << "untitled.68bytes"
                                        << "x68 Files (*.68bytes);;All Files (*)";
    }

    void titleGivesExtensionAndFilter()
    {
        QFETCH(QString, title);
        QFETCH(QString, proposed);
        QFETCH(QString, filter);
        ScriptedPrompt prompt;
        // An empty name stands for a cancelled dialog. What the dialog was offered is recorded all
        // the same, and nothing is written.
        prompt.answerFile(QString());
        // Called directly, because these titles are made up and have no action in the menu.
        QVERIFY(!window->exportStandardFormat(title.toUtf8()));
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown.first().dir,
                 QDir::toNativeSeparators(fixture->folder() + QLatin1Char('/') + proposed));
        QCOMPARE(prompt.shown.first().filter, filter);
    }

    void chosenNameGetsTheExtensionBehindItsLastDot_data()
    {
        // The extension is looked for in the text behind the last dot. For "out.dat.bak" that is
        // "bak", so .dat is appended; "xdatx" contains it, so that name stays. A name without a
        // dot is left alone.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no dot stays") << "out" << "out";
        QTest::newRow("other extension") << "out.txt" << "out.txt.dat";
        QTest::newRow("upper case") << "out.DAT" << "out.DAT";
        QTest::newRow("lower case") << "out.dat" << "out.dat";
        QTest::newRow("behind the last dot only") << "out.dat.bak" << "out.dat.bak.dat";
        QTest::newRow("anywhere behind the dot") << "out.xdatx" << "out.xdatx";
    }

    void chosenNameGetsTheExtensionBehindItsLastDot()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        const QString title = exportFormats().at(1);
        ScriptedPrompt prompt;
        prompt.answerFile(file(chosen));
        QVERIFY(triggerExport(exportAction(title)));
        QVERIFY(QFileInfo(file(written)).isFile());
        // directExport writes to direct.out, so it does not touch the file being compared.
        QCOMPARE(withoutCreationTime(Fixture::readBytes(file(written))),
                 withoutCreationTime(directExport(title)));
        // The save dialog is the sole prompt: a name that was extended but does not exist yet
        // raises no question.
        QCOMPARE(prompt.shown.size(), 1);
    }

    void appendedNameThatExistsIsAskedAbout()
    {
        const QString title = exportFormats().at(1);
        const QString existing = file(QStringLiteral("out.txt.dat"));
        QVERIFY(Fixture::writeBytes(existing, "keep"));
        ScriptedPrompt prompt;
        // The save dialog was answered with out.txt, but the file to be written is out.txt.dat.
        // The export itself therefore has to ask about replacing it, and the second answer is for
        // that question.
        prompt.answerFile(file(QStringLiteral("out.txt"))).answer(QMessageBox::No);
        QVERIFY(!triggerExport(exportAction(title)));
        QCOMPARE(Fixture::readBytes(existing), QByteArray("keep"));
        QCOMPARE(prompt.messages(), QStringList{overwriteQuestion(existing)});
        // Enter replaces the file, Escape keeps it.
        QCOMPARE(prompt.shown.last().defaultButton, QMessageBox::Yes);
        QCOMPARE(prompt.shown.last().escapeButton, QMessageBox::No);

        // Drops what was recorded in the first round before the same export is run again with the
        // other answer.
        prompt.clear();
        prompt.answerFile(file(QStringLiteral("out.txt"))).answer(QMessageBox::Yes);
        QVERIFY(triggerExport(exportAction(title)));
        QCOMPARE(withoutCreationTime(Fixture::readBytes(existing)),
                 withoutCreationTime(directExport(title)));
    }

    void failuresReturnFalse()
    {
        const QString title = exportFormats().at(2);
        ScriptedPrompt prompt;
        // A cancelled dialog.
        prompt.answerFile(QString());
        QVERIFY(!triggerExport(exportAction(title)));
        // A folder that cannot take the file: the writer's message, and no file.
        const QString notAFolder = file(QStringLiteral("plain"));
        // A plain file where the folder should be makes creating the target fail regardless of the
        // user's rights, which a write-protected folder would not guarantee.
        QVERIFY(Fixture::writeBytes(notAFolder, "x"));
        const QString target = notAFolder + QStringLiteral("/out.68bytes");
        prompt.answerFile(target);
        QVERIFY(!triggerExport(exportAction(title)));
        // messages() leaves out the file dialogs: two were shown by now, yet it holds one text.
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.messages().first().contains(target), qPrintable(prompt.messages().first()));
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(prompt.unanswered(), 1); // the writer's message
    }

    void noCatalogNoExport()
    {
        window->closeFile();
        QVERIFY(!window->viewCatalog->catalogOpen);
        ScriptedPrompt prompt;
        // Covers the user-defined export along with the standard ones. A disabled action and a
        // slot that refuses both count as false here.
        for (QAction *action : window->exportFormatActs)
            QVERIFY(!triggerExport(action));
        QVERIFY(prompt.shown.isEmpty());
    }

    void userDefinedExportThroughTheDialog()
    {
        const QString output = file(QStringLiteral("fields.txt"));
        ScriptedPrompt prompt;
        // The script runs while the dialog is open. Its clicks on Browse and OK bring up further
        // prompts, which take the answers queued behind it: first the file name, then Yes to the
        // confirmation.
        prompt.answerDialog([](QDialog &shown) {
            auto &dialog = static_cast<ExportUser &>(shown);
            dialog.checkBoxLatitude->click();
            dialog.checkBoxYear->click();
            dialog.checkBoxM3->click();
            dialog.toolButtonBrowse->click();
            dialog.buttonOk->click();
            return dialog.result();
        });
        prompt.answerFile(output).answer(QMessageBox::Yes);
        QVERIFY(triggerExport(exportAction(userExportTitle())));
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(prompt.titles().first(), QStringLiteral("Select TEXT output"));

        const QString direct = file(QStringLiteral("direct.txt"));
        // Fields are numbered from 0, and the list follows the ticking order: latitude is 6, year
        // 0 and m3 11. Sorted numbers would give another column order than the dialog's.
        QVERIFY(CatalogIO().exportCatalogText(direct, {6, 0, 11}, window->curFile));
        QCOMPARE(withoutCreationTime(Fixture::readBytes(output)),
                 withoutCreationTime(Fixture::readBytes(direct)));
    }

    void userDefinedDialogKeepsItsGeometry_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("cancelled") << false;
        QTest::newRow("accepted") << true;
    }

    void userDefinedDialogKeepsItsGeometry()
    {
        QFETCH(bool, accept);
        // These values differ from the ones set inside the dialog, so the geometry it opened with
        // and the geometry it left behind cannot be confused.
        window->exportUserPos = QPoint(40, 50);
        window->exportUserSize = QSize(520, 400);
        QPoint openedAt;
        QSize openedWith;
        ScriptedPrompt prompt;
        prompt.answerDialog([&](QDialog &shown) {
            auto &dialog = static_cast<ExportUser &>(shown);
            openedAt = dialog.pos();
            openedWith = dialog.size();
            // Moved and resized before either button is pressed, so a cancelled dialog has to hand
            // back the same geometry as an accepted one.
            dialog.move(70, 80);
            dialog.resize(560, 420);
            if (!accept) {
                dialog.buttonCancel->click();
                return dialog.result();
            }
            dialog.checkBoxDay->click();
            dialog.toolButtonBrowse->click();
            dialog.buttonOk->click();
            return dialog.result();
        });
        // Queued for the accepted case alone, since a cancelled dialog reaches neither Browse nor
        // the confirmation.
        if (accept)
            prompt.answerFile(file(QStringLiteral("day.txt"))).answer(QMessageBox::Yes);
        QCOMPARE(triggerExport(exportAction(userExportTitle())), accept);
        QCOMPARE(openedAt, QPoint(40, 50));
        QCOMPARE(openedWith, QSize(520, 400));
        QCOMPARE(window->exportUserPos, QPoint(70, 80));
        QCOMPARE(window->exportUserSize, QSize(560, 420));
        QCOMPARE(QFileInfo::exists(file(QStringLiteral("day.txt"))), accept);
        // Writes the kept geometry to the settings at once, so the stored position can be read
        // back while the window still exists.
        window->writeSettings();
        QCOMPARE(panelStore().value(QStringLiteral("ExportUserPanel/geometry/pos")).toPoint(),
                 QPoint(70, 80));
    }
};

TREMLIST_TEST(ExportCommandsTest)
#include "tst_exportcommands.moc"
