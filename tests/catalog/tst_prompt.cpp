/*
 * Checks the critical error box and the scripted replacement for dialogs. While a ScriptedPrompt
 * lives it is Prompt::current(), and the static Prompt calls take its queued answers in the order
 * they were added. Requests are recorded in shown; one that finds no answer is cancelled and
 * counted in unanswered(). Answers must therefore be queued before the code that asks for them
 * runs.
 */
#include "dictionary.h"
#include "prompt.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QTest>

class TestPrompt : public QObject
{
    Q_OBJECT

private slots:
    void criticalErrorBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("with a name") << "/tmp/a.csf" << "cannot open input file /tmp/a.csf";
        // The blank between message and name is added even when there is no name, so the text ends
        // in one.
        QTest::newRow("empty name keeps the blank") << "" << "cannot open input file ";
    }

    void criticalErrorBox()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok);
        showCriticalError(QStringLiteral("cannot open input file"), name);
        QCOMPARE(prompt.shown.size(), 1);
        const ScriptedPrompt::Shown &s = prompt.shown.first();
        QCOMPARE(s.icon, QMessageBox::Critical);
        QCOMPARE(s.title, appTitle());
        QCOMPARE(s.text, text);
        QCOMPARE(s.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(s.defaultButton, QMessageBox::NoButton);
        QCOMPARE(prompt.unanswered(), 0);
    }

    void scriptAnswersInOrder()
    {
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::No).answerFile(QStringLiteral("/tmp/x.csf")).answer(QMessageBox::Yes);
        QCOMPARE(Prompt::warning(nullptr, QStringLiteral("T"), QStringLiteral("first"),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Yes, QMessageBox::Cancel),
                 QMessageBox::No);
        QCOMPARE(Prompt::openFileName(nullptr, QStringLiteral("Open"), QStringLiteral("/tmp"),
                                      QStringLiteral("*.csf")),
                 QStringLiteral("/tmp/x.csf"));
        QCOMPARE(Prompt::question(nullptr, QStringLiteral("T"), QStringLiteral("second")),
                 QMessageBox::Yes);
        // messages() gives the texts of the message boxes and leaves out the file dialog, which
        // still has its place in shown, at index 1.
        QCOMPARE(prompt.messages(), QStringList({"first", "second"}));
        QCOMPARE(prompt.shown.at(0).escapeButton, QMessageBox::Cancel);
        QCOMPARE(prompt.shown.at(1).dir, QStringLiteral("/tmp"));
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
    }

    void unscriptedPromptsAreCancelledAndCounted()
    {
        ScriptedPrompt prompt;
        // With no answer queued the escape button comes back, not the default Yes. The three
        // requests after it report nothing chosen and leave text as it was; each of the four adds
        // one to the count.
        QCOMPARE(Prompt::warning(nullptr, QStringLiteral("T"), QStringLiteral("save?"),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Yes, QMessageBox::Cancel),
                 QMessageBox::Cancel);
        QVERIFY(Prompt::saveFileName(nullptr, QString(), QString(), QString()).isEmpty());
        QString text = QStringLiteral("kept");
        QVERIFY(!Prompt::getText(nullptr, QString(), QString(), text));
        QCOMPARE(text, QStringLiteral("kept"));
        QVERIFY(!Prompt::printDialog(nullptr, nullptr));
        QCOMPARE(prompt.unanswered(), 4);
    }

    void inputAnswers()
    {
        ScriptedPrompt prompt;
        prompt.answerInt(75).cancelInput();
        int value = 50;
        QVERIFY(Prompt::getInt(nullptr, QStringLiteral("Size"), QStringLiteral("n"), value, 25, 100));
        QCOMPARE(value, 75);
        // A cancelled input returns false and leaves value at 75, not back at the first 50.
        QVERIFY(!Prompt::getInt(nullptr, QStringLiteral("Size"), QStringLiteral("n"), value, 25, 100));
        QCOMPARE(value, 75);
    }

    void realDialogsComeBackWhenTheScriptEnds()
    {
        Prompt *before = &Prompt::current();
        {
            // The inner block ends the script's life: it must put back the prompt that was current
            // before, or later code would go on asking an object that is gone.
            ScriptedPrompt prompt;
            QCOMPARE(&Prompt::current(), static_cast<Prompt *>(&prompt));
        }
        QCOMPARE(&Prompt::current(), before);
    }
};

TREMLIST_TEST(TestPrompt)
#include "tst_prompt.moc"
