/*
 * Stands in for the user: calls such as answer() and cancelInput() queue answers in script, and
 * the overridden prompt calls take them from its front through take(). Each prompt leaves a record
 * in shown; one that finds no fitting answer is marked unanswered and gets a fallback result.
 * unanswered(), messages() and titles() are worked out from those records. Answers have to be
 * queued before the tested code opens its prompts.
 */
#include "scriptedprompt.h"

#include <QDialog>

ScriptedPrompt::ScriptedPrompt()
{
    Prompt::install(this);
}

ScriptedPrompt::~ScriptedPrompt()
{
    Prompt::install(nullptr);
}

ScriptedPrompt &ScriptedPrompt::answer(QMessageBox::StandardButton button)
{
    script.append({Shown::Message, int(button)});
    return *this;
}

ScriptedPrompt &ScriptedPrompt::answerFile(const QString &name)
{
    // An empty name is stored as an empty list, not as a list with one empty string, so files()
    // returns what a cancelled dialog gives.
    script.append({Shown::File, name.isEmpty() ? QStringList() : QStringList(name)});
    return *this;
}

ScriptedPrompt &ScriptedPrompt::answerFiles(const QStringList &names)
{
    script.append({Shown::File, names});
    return *this;
}

ScriptedPrompt &ScriptedPrompt::answerText(const QString &text)
{
    script.append({Shown::Input, text});
    return *this;
}

ScriptedPrompt &ScriptedPrompt::answerInt(int value)
{
    // Shares the Input kind with answerText(); input() converts by the kind of request, so 5
    // queued here reaches a text request as "5".
    script.append({Shown::Input, value});
    return *this;
}

ScriptedPrompt &ScriptedPrompt::cancelInput()
{
    script.append({Shown::Input, QVariant(), false});
    return *this;
}

ScriptedPrompt &ScriptedPrompt::answerPrint(bool accept)
{
    script.append({Shown::Print, QVariant(), accept});
    return *this;
}

ScriptedPrompt &ScriptedPrompt::answerPrint(PrintScript run)
{
    // The nullptr fills the place of the dialog script, which comes before the print script in
    // Answer.
    script.append({Shown::Print, QVariant(), true, nullptr, std::move(run)});
    return *this;
}

ScriptedPrompt &ScriptedPrompt::answerDialog(DialogScript run)
{
    script.append({Shown::Dialog, QVariant(), true, std::move(run)});
    return *this;
}

int ScriptedPrompt::unanswered() const
{
    int n = 0;
    for (const Shown &s : shown)
        n += s.answered ? 0 : 1;
    return n;
}

QStringList ScriptedPrompt::messages() const
{
    QStringList list;
    for (const Shown &s : shown) {
        if (s.kind == Shown::Message)
            list << s.text;
    }
    return list;
}

QStringList ScriptedPrompt::titles() const
{
    QStringList list;
    for (const Shown &s : shown)
        list << s.title;
    return list;
}

void ScriptedPrompt::clear()
{
    shown.clear();
    script.clear();
}

bool ScriptedPrompt::take(Shown::Kind kind, Answer &answer)
{
    // Only the front counts: with a file answer queued before a button, a message box gets nothing
    // and both stay queued until a file dialog takes the first.
    if (script.isEmpty() || script.first().kind != kind)
        return false;
    answer = script.takeFirst();
    return true;
}

QMessageBox::StandardButton ScriptedPrompt::message(const Message &m)
{
    Shown s;
    s.kind = Shown::Message;
    s.icon = m.icon;
    s.title = m.title;
    s.text = m.text;
    s.buttons = m.buttons;
    s.defaultButton = m.defaultButton;
    s.escapeButton = m.escapeButton;
    s.iconPixmap = m.iconPixmap;
    s.windowIcon = m.windowIcon;
    Answer a;
    // Stays NoButton if no answer fits and the box has neither an escape button nor Cancel, Ok or
    // No; a box with Yes and No falls back to No.
    QMessageBox::StandardButton result = QMessageBox::NoButton;
    if (take(Shown::Message, a)) {
        result = QMessageBox::StandardButton(a.value.toInt());
    } else {
        s.answered = false;
        // What closing the box with Escape would give.
        if (m.escapeButton != QMessageBox::NoButton)
            result = m.escapeButton;
        else if (m.buttons.testFlag(QMessageBox::Cancel))
            result = QMessageBox::Cancel;
        else if (m.buttons.testFlag(QMessageBox::Ok))
            result = QMessageBox::Ok;
        else if (m.buttons.testFlag(QMessageBox::No))
            result = QMessageBox::No;
    }
    shown.append(s);
    return result;
}

QStringList ScriptedPrompt::files(const FileRequest &r)
{
    Shown s;
    s.kind = Shown::File;
    s.title = r.caption;
    s.fileKind = r.kind;
    s.dir = r.dir;
    s.filter = r.filter;
    Answer a;
    QStringList result;
    if (take(Shown::File, a))
        result = a.value.toStringList();
    else
        s.answered = false;
    shown.append(s);
    return result;
}

bool ScriptedPrompt::input(InputRequest &r)
{
    Shown s;
    s.kind = Shown::Input;
    s.title = r.title;
    s.text = r.label;
    Answer a;
    bool accepted = false;
    if (take(Shown::Input, a)) {
        // On a cancelled answer r keeps the text and value it came with.
        accepted = a.accept;
        if (accepted && r.kind == InputKind::Text)
            r.text = a.value.toString();
        else if (accepted)
            r.value = a.value.toInt();
    } else {
        s.answered = false;
    }
    shown.append(s);
    return accepted;
}

bool ScriptedPrompt::print(QPrinter *printer, QWidget *)
{
    Shown s;
    s.kind = Shown::Print;
    Answer a;
    bool accepted = false;
    // A print script runs before the record is appended, so prompts it opens are listed ahead of
    // this one.
    if (take(Shown::Print, a))
        accepted = a.print ? a.print(*printer) : a.accept;
    else
        s.answered = false;
    shown.append(s);
    return accepted;
}

int ScriptedPrompt::dialog(QDialog *dialog)
{
    // Recorded before it runs, so that what the dialog itself shows comes after it.
    Shown s;
    s.kind = Shown::Dialog;
    s.title = dialog->windowTitle();
    Answer a;
    if (!take(Shown::Dialog, a)) {
        // Without a script the dialog is closed as Escape would close it.
        s.answered = false;
        shown.append(s);
        return QDialog::Rejected;
    }
    shown.append(s);
    dialog->show();
    // The script's return value is the result; the dialog's own result() is not read, so a script
    // that clicks a button must return the matching code itself.
    const int result = a.run(*dialog);
    dialog->hide();
    return result;
}

void ScriptedPrompt::aboutQt(QWidget *, const QString &title)
{
    // Takes nothing from the script and counts as answered, but adds an empty text to messages().
    Shown s;
    s.kind = Shown::Message;
    s.title = title;
    shown.append(s);
}
