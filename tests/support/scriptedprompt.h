#pragma once
// A prompt for tests: answers message boxes, file, input and print dialogs and the
// program's own modal dialogs from a script, in order, and records what each one showed.
// Installed while it lives.

#include "prompt.h"

#include <QList>
#include <QVariant>

#include <functional>

class ScriptedPrompt : public Prompt
{
public:
    struct Shown {
        enum Kind { Message, File, Input, Print, Dialog } kind = Message;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;  // message or dialog title, file dialog caption
        QString text;   // message text, input label
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
        FileKind fileKind = FileKind::OpenFile;
        QString dir;
        QString filter;
        QPixmap iconPixmap;  // a message box's own picture and window icon
        QIcon windowIcon;
        bool answered = true;  // false when the script had no fitting answer
    };

    ScriptedPrompt();
    ~ScriptedPrompt() override;

    // Script: each call queues one answer, used by the next prompt of its kind in order.
    ScriptedPrompt &answer(QMessageBox::StandardButton button);
    ScriptedPrompt &answerFile(const QString &name);         // an empty name cancels
    ScriptedPrompt &answerFiles(const QStringList &names);   // empty list cancels
    ScriptedPrompt &answerText(const QString &text);
    ScriptedPrompt &answerInt(int value);
    ScriptedPrompt &cancelInput();
    ScriptedPrompt &answerPrint(bool accept);
    // A print dialog that sets up the printer (a PDF file, say) and then accepts or not.
    using PrintScript = std::function<bool(QPrinter &)>;
    ScriptedPrompt &answerPrint(PrintScript run);
    // A modal dialog of the program: `run` works the dialog as a user would (it is shown,
    // not executed) and returns the result code that its run ends with.
    using DialogScript = std::function<int(QDialog &)>;
    ScriptedPrompt &answerDialog(DialogScript run);

    QList<Shown> shown;
    // Answers still queued.
    int pending() const { return script.size(); }
    // How many prompts found no fitting answer (they got Escape, Cancel or nothing).
    int unanswered() const;
    // The texts of the message boxes shown, in order.
    QStringList messages() const;
    // The titles of everything shown, in order.
    QStringList titles() const;
    void clear();

    QMessageBox::StandardButton message(const Message &message) override;
    QStringList files(const FileRequest &request) override;
    bool input(InputRequest &request) override;
    bool print(QPrinter *printer, QWidget *parent) override;
    int dialog(QDialog *dialog) override;
    // The toolkit's About box is recorded as a message with its title and no text.
    void aboutQt(QWidget *parent, const QString &title) override;

private:
    struct Answer {
        Shown::Kind kind;
        QVariant value;
        bool accept = true;
        DialogScript run = nullptr;
        PrintScript print = nullptr;
    };
    QList<Answer> script;
    bool take(Shown::Kind kind, Answer &answer);
};
