#pragma once
// The one seam through which the program talks to the user in a modal way: message
// boxes, questions, file dialogs, input dialogs and the print dialog. The program uses
// the real Qt dialogs; tests install a scripted responder instead (Prompt::install),
// so no test ever waits on a modal dialog.

#include <QFileDialog>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;
class QWidget;

class Prompt
{
public:
    struct Message {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget *parent = nullptr;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
        QPixmap iconPixmap;  // in place of the icon, when set
        QIcon windowIcon;    // the box's own window icon, when set
    };

    enum class FileKind { OpenFile, OpenFiles, SaveFile, Directory };

    struct FileRequest {
        FileKind kind = FileKind::OpenFile;
        QWidget *parent = nullptr;
        QString caption;
        QString dir;
        QString filter;
        QString *selectedFilter = nullptr;
        QFileDialog::Options options;
    };

    enum class InputKind { Text, Int };

    struct InputRequest {
        InputKind kind = InputKind::Text;
        QWidget *parent = nullptr;
        QString title;
        QString label;
        QString text;   // start and result of a text input
        int value = 0;  // start and result of an integer input
        int minimum = -2147483647;
        int maximum = 2147483647;
        int step = 1;
    };

    virtual ~Prompt();

    // Shows a message box; returns the button that closed it.
    virtual QMessageBox::StandardButton message(const Message &message) = 0;
    // Shows a file dialog; returns the chosen names, empty when cancelled.
    virtual QStringList files(const FileRequest &request) = 0;
    // Shows an input dialog; returns false when cancelled.
    virtual bool input(InputRequest &request) = 0;
    // Shows the print dialog for printer; returns true when the user accepted it.
    virtual bool print(QPrinter *printer, QWidget *parent) = 0;
    // Runs one of the program's own modal dialogs to its end; returns its result code.
    virtual int dialog(QDialog *dialog);
    // Shows the toolkit's own About box under title.
    virtual void aboutQt(QWidget *parent, const QString &title);

    // The prompt in use: the real dialogs unless a test installed its own.
    static Prompt &current();
    // Installs prompt (not owned); nullptr restores the real dialogs.
    static void install(Prompt *prompt);

    // Shortcuts in the shape of QMessageBox's static functions.
    static QMessageBox::StandardButton information(
        QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(
        QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton critical(
        QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(
        QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton);

    static QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                const QString &filter, QString *selectedFilter = nullptr,
                                QFileDialog::Options options = {});
    static QStringList openFileNames(QWidget *parent, const QString &caption,
                                     const QString &dir, const QString &filter,
                                     QString *selectedFilter = nullptr,
                                     QFileDialog::Options options = {});
    static QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                const QString &filter, QString *selectedFilter = nullptr,
                                QFileDialog::Options options = {});
    static QString existingDirectory(QWidget *parent, const QString &caption,
                                     const QString &dir,
                                     QFileDialog::Options options = QFileDialog::ShowDirsOnly);

    static bool getText(QWidget *parent, const QString &title, const QString &label,
                        QString &text);
    static bool getInt(QWidget *parent, const QString &title, const QString &label, int &value,
                       int minimum, int maximum, int step = 1);

    // Before a file is replaced that the save dialog did not ask about (its name got an
    // extension after the dialog): true when name does not exist or the user answers Yes.
    static bool confirmOverwrite(QWidget *parent, const QString &name);

    static bool printDialog(QPrinter *printer, QWidget *parent);
    // Runs a modal dialog of the program (QDialog::exec) through the installed prompt.
    static int runDialog(QDialog *dialog);
};

// The critical message box shared by the catalog, view and task code: no parent,
// titled with the application title, the text is message + " " + name, one OK button.
void showCriticalError(const QString &message, const QString &name);
