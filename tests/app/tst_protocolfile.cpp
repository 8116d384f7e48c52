#include "bottomwindow.h"
#include "commandfixture.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "filesizelimit.h"
#include "formatfixture.h"
#include "formattitles.h"
#include "freshsettings.h"
#include "helpfixture.h"
#include "helpwindow.h"
#include "lockedsave.h"
#include "mainwindow.h"
#include "messagetab.h"
#include "previewimpl.h"
#include "protocoltext.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {

const QString saveCaption = QStringLiteral("Save the protocol file under a new name");

// The protocol text without its header line; "<no header>" when the header is missing or
// malformed.
QString withoutHeader(const QString &text)
{
    static const QRegularExpression header(QStringLiteral(
        "^Tremlist program Protocol created on \\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\n\\n"));
    const QRegularExpressionMatch match = header.match(text);
    return match.hasMatch() ? text.mid(match.capturedLength()) : QStringLiteral("<no header>");
}

QString fileText(const QString &path)
{
    return QString::fromLocal8Bit(Fixture::readBytes(path));
}

} // namespace

using namespace CommandFixture;

// The protocol commands of the main window and the protocol preview, driven through the
// prompt seam: Save protocol, Save protocol As, the save question, the preview with its
// Save, Help and OK, and failed writes.
class TestProtocolFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture::HelpSandbox> sandbox;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<MainWindow> window;

    QString file(const QString &name) const { return folder->filePath(name); }
    QString messages() const { return window->bottomWindow->messageTab->toPlainText(); }
    QString corrections() const { return window->bottomWindow->correctionTab->toPlainText(); }

    // What a protocol file written now holds after its header.
    QString expectedBody() const
    {
        return withoutHeader(composeProtocol(messages(), corrections(), QDateTime::currentDateTime()));
    }

    void verifyProtocolFile(const QString &path) const
    {
        QCOMPARE(withoutHeader(fileText(path)), expectedBody());
    }

    // A protocol with both pages, modified and unnamed.
    void writeProtocol()
    {
        window->bottomWindow->messageTab->setPlainText(
            QStringLiteral("*** Task: Remove duplicates ***\n2 pairs\n"
                           "*** End of Task: Remove duplicates ***"));
        window->bottomWindow->correctionTab->setPlainText(QStringLiteral("Record 3 deleted"));
        window->protocolModified = true;
    }

    void setNamedProtocol(const QString &name)
    {
        window->setCurrentProtocol(name);
        window->protocolModified = true;
    }

    void verifyUnchanged(const QString &name, bool modified) const
    {
        QCOMPARE(window->curProtocolFile, name);
        QCOMPARE(window->protocolModified, modified);
        QCOMPARE(window->protocolLabel->text(),
                 QStringLiteral("Protocol: ")
                     + (name.isEmpty() ? QStringLiteral("unnamed") : QFileInfo(name).fileName()));
    }

    static void verifyCritical(const ScriptedPrompt::Shown &shown, const QString &text)
    {
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.title, QStringLiteral("Zemlar Panel"));
        QCOMPARE(shown.text, text);
    }

private slots:
    void initTestCase() { setFormatTitles({QStringLiteral("dat - binary")}); }

    void init()
    {
        sandbox = std::make_unique<Fixture::HelpSandbox>();
        folder = std::make_unique<QTemporaryDir>();
        window = std::make_unique<MainWindow>();
        window->saveUserProtocolDirectory = folder->path();
        writeProtocol();
    }

    void cleanup()
    {
        window.reset();
        folder.reset();
        sandbox.reset();
    }

    void commandsAreLive()
    {
        for (QAction *action :
             {window->previewProtocolAct, window->saveProtocolAct, window->saveProtocolAsAct})
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    }

    // Save protocol As appends ".protocol" where the name lacks it, in lower or upper case
    // at its very end or one character before, and only then asks before it overwrites.
    void saveAs_data() { saveAsRows(QStringLiteral("report"), protocolFileExtension()); }

    void saveAs()
    {
        ScriptedPrompt prompt;
        const SaveAsRow row(folder->path(), prompt);
        const QString written = row.written;
        QCOMPARE(window->saveAsComment(), !written.isEmpty());
        row.verifyShown(prompt, saveCaption, folder->path(),
                        QStringLiteral("Protocol files (*.protocol);;All Files (*)"));
        if (written.isEmpty()) {
            verifyUnchanged(QString(), true);
            QCOMPARE(window->saveUserProtocolDirectory, folder->path());
            QVERIFY(row.existingKept());
            return;
        }
        verifyProtocolFile(file(written));
        verifyUnchanged(file(written), false);
        QCOMPARE(window->saveUserProtocolDirectory, QDir::toNativeSeparators(folder->path()));
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden).size(),
                 row.existing.isEmpty() || row.existing == written ? 1 : 2);
    }

    // Save protocol on a named protocol writes the protocol of this moment over the file,
    // without a question.
    void saveNamedProtocol()
    {
        const QString name = file(QStringLiteral("report.protocol"));
        QVERIFY(Fixture::writeBytes(name, "an older protocol\n"));
        setNamedProtocol(name);
        ScriptedPrompt prompt;
        QVERIFY(window->saveComment());
        QVERIFY(prompt.shown.isEmpty());
        verifyProtocolFile(name);
        verifyUnchanged(name, false);
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Saved: report.protocol"));
    }

    // Yes saves (asking for a name when the protocol has none), No goes on, Cancel stops; a
    // protocol that is not modified is never asked about.
    void saveQuestion_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("chosen"); // the Save As name; empty cancels the dialog
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("written");
        QTest::newRow("not modified") << false << false << 0 << "" << true << "";
        QTest::newRow("named: Yes") << true << true << int(QMessageBox::Yes) << "" << true
                                    << "named.protocol";
        QTest::newRow("unnamed: Yes, a name") << true << false << int(QMessageBox::Yes) << "new"
                                              << true << "new.protocol";
        QTest::newRow("unnamed: Yes, no name") << true << false << int(QMessageBox::Yes) << ""
                                               << false << "";
        QTest::newRow("No") << true << true << int(QMessageBox::No) << "" << true << "";
        QTest::newRow("Cancel") << true << true << int(QMessageBox::Cancel) << "" << false << "";
    }

    void saveQuestion()
    {
        QFETCH(bool, modified);
        QFETCH(bool, named);
        QFETCH(int, answer);
        QFETCH(QString, chosen);
        QFETCH(bool, result);
        QFETCH(QString, written);
        const QString name = named ? file(QStringLiteral("named.protocol")) : QString();
        window->setCurrentProtocol(name);
        window->protocolModified = modified;
        ScriptedPrompt prompt;
        if (answer)
            prompt.answer(QMessageBox::StandardButton(answer));
        if (answer == QMessageBox::Yes && !named)
            prompt.answerFile(chosen.isEmpty() ? QString() : file(chosen));
        QCOMPARE(window->maybeSaveProtocol(), result);
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        if (!modified) {
            QVERIFY(prompt.shown.isEmpty());
            return;
        }
        verifySaveQuestion(prompt.shown[0], protocolQuestion);
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files),
                 written.isEmpty() ? QStringList() : QStringList(written));
        if (written.isEmpty()) {
            verifyUnchanged(name, true);
            return;
        }
        verifyProtocolFile(file(written));
        verifyUnchanged(file(written), false);
    }

    // Closing the window asks about a modified protocol; Cancel keeps it open.
    void closeWindowAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("No") << int(QMessageBox::No) << true;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
    }

    void closeWindowAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        window->show();
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::StandardButton(answer));
        QCOMPARE(window->close(), closes);
        QCOMPARE(prompt.messages(), QStringList(protocolQuestion));
        QCOMPARE(QFileInfo::exists(window->sessionDirPath), !closes);
    }

    // A file that cannot be made or written is reported with its name and the system's
    // reason, an existing file keeps its content, and the protocol keeps its name and flag,
    // so a close that asked does not go on.
    void failedWrite_data()
    {
        QTest::addColumn<QString>("target"); // relative to the test folder
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder not there") << "missing/report.protocol" << false
                                          << "cannot open output file"
                                          << "No such file or directory";
        QTest::newRow("a file for a folder") << "plain/report.protocol" << false
                                             << "cannot open output file" << "Not a directory";
        QTest::newRow("full disk") << "report.protocol" << true << "An writing error has occurred"
                                   << "File too large";
    }

    void failedWrite()
    {
        QFETCH(QString, target);
        QFETCH(bool, fullDisk);
        QFETCH(QString, message);
        QFETCH(QString, reason);
#ifndef Q_OS_UNIX
        if (fullDisk)
            QSKIP("needs a file size limit");
#endif
        QVERIFY(Fixture::writeBytes(file(QStringLiteral("plain")), "a file"));
        const QString name = file(target);
        const QByteArray old = "an older protocol\n";
        if (fullDisk)
            QVERIFY(Fixture::writeBytes(name, old));
        window->bottomWindow->messageTab->setPlainText(QString(400, QLatin1Char('x')));
        setNamedProtocol(name);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        bool result = true;
        {
#ifdef Q_OS_UNIX
            std::unique_ptr<FileSizeLimit> limit;
            if (fullDisk)
                limit = std::make_unique<FileSizeLimit>(100);
#endif
            result = window->maybeSaveProtocol();
        }
        QVERIFY(!result);
        QCOMPARE(prompt.shown.size(), 2);
        verifyCritical(prompt.shown[1],
                       message + QLatin1Char(' ') + name + QLatin1Char('\n') + reason);
        verifyUnchanged(name, true);
        if (fullDisk)
            QCOMPARE(Fixture::readBytes(name), old);
        else
            QVERIFY(!QFileInfo::exists(name));
        QStringList files{QStringLiteral("plain")};
        if (fullDisk)
            files << QStringLiteral("report.protocol");
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), files);
    }

    // The preview saved under two names and closed with OK: the protocol is named after the
    // second file and no longer modified; both files hold the protocol.
    void previewSavedTwice()
    {
        ScriptedPrompt prompt;
        prompt.answerDialog([&](QDialog &shown) {
            auto &preview = static_cast<PreviewImpl &>(shown);
            preview.toolButtonSave->click();
            preview.toolButtonSave->click();
            [&] { QVERIFY(preview.isVisible()); }();
            preview.buttonOk->click();
            return preview.result();
        });
        prompt.answerFile(file(QStringLiteral("first")));
        prompt.answerFile(file(QStringLiteral("second.protocol")));
        window->previewProtocol();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(prompt.titles(),
                 QStringList({QStringLiteral("Preview protocol"), saveCaption, saveCaption}));
        verifyProtocolFile(file(QStringLiteral("first.protocol")));
        verifyProtocolFile(file(QStringLiteral("second.protocol")));
        verifyUnchanged(file(QStringLiteral("second.protocol")), false);
        QCOMPARE(window->saveUserProtocolDirectory, QDir::toNativeSeparators(folder->path()));
    }

    // Closed without saving, however: the protocol keeps its name and its flag.
    void previewClosedWithoutSaving_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("chosen"); // the name given to Save; empty cancels
        QTest::addColumn<bool>("accepted");
        QTest::newRow("OK") << false << "" << true;
        QTest::newRow("Escape") << false << "" << false;
        QTest::newRow("Save cancelled, OK") << true << "" << true;
        QTest::newRow("overwrite declined, Escape") << true << "old" << false;
    }

    void previewClosedWithoutSaving()
    {
        QFETCH(bool, save);
        QFETCH(QString, chosen);
        QFETCH(bool, accepted);
        const QString name = file(QStringLiteral("named.protocol"));
        setNamedProtocol(name);
        if (!chosen.isEmpty())
            QVERIFY(Fixture::writeBytes(file(chosen + QStringLiteral(".protocol")), "old"));
        ScriptedPrompt prompt;
        prompt.answerDialog([&](QDialog &shown) {
            auto &preview = static_cast<PreviewImpl &>(shown);
            if (save)
                preview.toolButtonSave->click();
            [&] {
                QVERIFY(preview.isVisible());
                QVERIFY(preview.fileName.isEmpty());
            }();
            if (accepted)
                preview.buttonOk->click();
            else
                QTest::keyClick(&preview, Qt::Key_Escape);
            return preview.result();
        });
        if (save)
            prompt.answerFile(chosen.isEmpty() ? QString() : file(chosen));
        if (!chosen.isEmpty())
            prompt.answer(QMessageBox::No);
        window->previewProtocol();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        verifyUnchanged(name, true);
        if (!chosen.isEmpty()) {
            QCOMPARE(prompt.messages(), QStringList(overwriteQuestion(file(chosen + ".protocol"))));
            QCOMPARE(Fixture::readBytes(file(chosen + QStringLiteral(".protocol"))), QByteArray("old"));
        }
    }

    // What the user typed into the preview is what the file holds; the pages stay as they
    // were.
    void previewEditsAreSaved()
    {
        const QString pagesBefore = messages() + corrections();
        ScriptedPrompt prompt;
        prompt.answerDialog([&](QDialog &shown) {
            auto &preview = static_cast<PreviewImpl &>(shown);
            [&] { QCOMPARE(withoutHeader(preview.textEdit->toPlainText()), expectedBody()); }();
            preview.textEdit->setFocus();
            preview.textEdit->selectAll();
            QTest::keyClicks(preview.textEdit, QStringLiteral("checked by hand"));
            QTest::keyClick(preview.textEdit, Qt::Key_Return);
            QTest::keyClicks(preview.textEdit, QStringLiteral("ok"));
            preview.toolButtonSave->click();
            preview.buttonOk->click();
            return preview.result();
        });
        prompt.answerFile(file(QStringLiteral("edited")));
        window->previewProtocol();
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(Fixture::readBytes(file(QStringLiteral("edited.protocol"))),
                 protocolFileBytes(QStringLiteral("checked by hand\nok")));
        QCOMPARE(messages() + corrections(), pagesBefore);
        verifyUnchanged(file(QStringLiteral("edited.protocol")), false);
    }

    // A failed save from the preview is reported; the dialog keeps the name it last wrote.
    void previewFailedSave()
    {
        QVERIFY(Fixture::writeBytes(file(QStringLiteral("plain")), "a file"));
        const QString bad = file(QStringLiteral("plain/report.protocol"));
        ScriptedPrompt prompt;
        prompt.answerDialog([&](QDialog &shown) {
            auto &preview = static_cast<PreviewImpl &>(shown);
            preview.toolButtonSave->click();
            preview.toolButtonSave->click();
            [&] { QCOMPARE(preview.fileName, file(QStringLiteral("good.protocol"))); }();
            preview.buttonOk->click();
            return preview.result();
        });
        prompt.answerFile(file(QStringLiteral("good")));
        prompt.answerFile(bad);
        prompt.answer(QMessageBox::Ok);
        window->previewProtocol();
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(prompt.messages().size(), 1);
        verifyCritical(prompt.shown.last(),
                       QStringLiteral("cannot open output file ") + bad
                           + QStringLiteral("\nNot a directory"));
        verifyUnchanged(file(QStringLiteral("good.protocol")), false);
    }

#ifdef Q_OS_UNIX
    void lockedFolderNamesTheWayOut_data()
    {
        QTest::addColumn<bool>("fromPreview");
        QTest::addColumn<QString>("wayOut");
        QTest::newRow("Save protocol")
            << false << "Use Save protocol As to save it in another folder.";
        QTest::newRow("the preview's Save")
            << true << "Choose another folder in the preview's Save dialog.";
    }

    // A folder that takes no temporary file refuses the save before the file is touched,
    // and the message names the way out of the command in use. Root may create files
    // anywhere, so the child that saves takes another user's identity then.
    void lockedFolderNamesTheWayOut()
    {
        QFETCH(bool, fromPreview);
        QFETCH(QString, wayOut);
        const LockedSave save(folder->path(), QStringLiteral("report.protocol"),
                              "an older protocol\n");
        const auto saveProtocol = [&](ScriptedPrompt &prompt) {
            if (!fromPreview)
                return window->saveProtocolFile(save.path);
            PreviewImpl preview(window.get());
            prompt.answerFile(save.path);
            preview.save();
            return !preview.fileName.isEmpty();
        };
        QCOMPARE(save.run(saveProtocol, {QStringLiteral("cannot open output file ") + save.path
                                         + QLatin1Char('\n') + save.reason(wayOut)}),
                 0);
        QCOMPARE(save.bytes(), QByteArray("an older protocol\n"));
    }
#endif

    // The preview opens where it was last and is remembered however it closed.
    void previewGeometry_data()
    {
        QTest::addColumn<int>("close"); // 0 OK, 1 Escape, 2 the window's close
        QTest::newRow("OK") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("closed") << 2;
    }

    void previewGeometry()
    {
        QFETCH(int, close);
        window->protocolViewPos = QPoint(140, 110);
        window->protocolViewSize = QSize(520, 410);
        QRect opened;
        ScriptedPrompt prompt;
        prompt.answerDialog([&](QDialog &preview) {
            opened = QRect(preview.pos(), preview.size());
            preview.move(230, 170);
            preview.resize(610, 480);
            if (close == 0)
                static_cast<PreviewImpl &>(preview).buttonOk->click();
            else if (close == 1)
                QTest::keyClick(&preview, Qt::Key_Escape);
            else
                preview.close();
            return preview.result();
        });
        window->previewProtocol();
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(opened, QRect(QPoint(140, 110), QSize(520, 410)));
        QCOMPARE(window->protocolViewPos, QPoint(230, 170));
        QCOMPARE(window->protocolViewSize, QSize(610, 480));
    }

    // The form: texts, the icon-only save button, F1 for Help and Return for OK.
    void previewFormAndKeys()
    {
        sandbox->pages.add(QStringLiteral("qkled-protocol.html"), QStringLiteral("Protocol"));
        PreviewImpl preview(window.get());
        QCOMPARE(preview.windowTitle(), QStringLiteral("Preview protocol"));
        QCOMPARE(preview.toolButtonSave->toolTip(), QStringLiteral("Save catalog work space"));
        QVERIFY(preview.toolButtonSave->text().isEmpty());
        QVERIFY(!preview.toolButtonSave->icon().isNull());
        QCOMPARE(preview.buttonHelp->text(), QStringLiteral("&Help"));
        QCOMPARE(preview.buttonOk->text(), QStringLiteral("&OK"));
        QVERIFY(preview.buttonOk->shortcut().isEmpty());
        QVERIFY(preview.buttonOk->isDefault());
        QVERIFY(!preview.textEdit->isReadOnly());
        QCOMPARE(preview.font(), window->font());

        // Return on a widget that does not take it (not the text, not Help) presses OK.
        preview.show();
        QTest::keyClick(preview.toolButtonSave, Qt::Key_Return);
        QCOMPARE(preview.result(), int(QDialog::Accepted));
        QVERIFY(!preview.isVisible());

        preview.show();
        QApplication::setActiveWindow(&preview);
        QVERIFY(QTest::qWaitForWindowActive(&preview));
        QTest::keyClick(&preview, Qt::Key_F1);
        // A button's shortcut clicks it the way the user sees it, after a short animation.
        QTRY_VERIFY(preview.helpWindow);
        QCOMPARE(preview.helpWindow->parentWidget(), &preview);
        QCOMPARE(preview.helpWindow->browser->source().toString(),
                 sandbox->pages.url(QStringLiteral("qkled-protocol.html")));
        QVERIFY(preview.isVisible());
        // A second Help replaces the window the first one opened.
        preview.buttonHelp->click();
        QCOMPARE(preview.findChildren<HelpWindow *>().size(), 1);
    }
};

TREMLIST_TEST(TestProtocolFile)
#include "tst_protocolfile.moc"
