/*
 * Sends message boxes, file dialogs, input dialogs and print dialogs through one replaceable
 * object. The static helpers pack their arguments into a request and hand it to Prompt::current(),
 * which is the installed object or, when there is none, the DialogPrompt that opens Qt's own
 * dialogs. The answer comes back as a button, a list of names, or a bool with the entered value
 * left in the request. A helper that goes through current() therefore behaves according to the
 * last install() call.
 */
#include "prompt.h"

#include "dictionary.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Answers each request with a modal Qt dialog. dialog() and aboutQt() are not overridden, since
// the versions in Prompt already show real dialogs.
class DialogPrompt : public Prompt
{
public:
    QMessageBox::StandardButton message(const Message &m) override
    {
        QMessageBox box(m.icon, m.title, m.text, m.buttons, m.parent);
        // NoButton stands for no preference: the default and escape buttons are then left for
        // QMessageBox to pick.
        if (m.defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(m.defaultButton);
        if (m.escapeButton != QMessageBox::NoButton)
            box.setEscapeButton(m.escapeButton);
        if (!m.iconPixmap.isNull())
            box.setIconPixmap(m.iconPixmap);
        if (!m.windowIcon.isNull())
            box.setWindowIcon(m.windowIcon);
        box.exec();
        // Translates the clicked button object back to its enum value; if no button was clicked,
        // the result is NoButton.
        return box.standardButton(box.clickedButton());
    }

    QStringList files(const FileRequest &r) override
    {
        switch (r.kind) {
        case FileKind::OpenFile: {
            const QString name = QFileDialog::getOpenFileName(r.parent, r.caption, r.dir,
                                                              r.filter, r.selectedFilter,
                                                              r.options);
            // A cancelled dialog gives an empty name. Wrapping that would make a list of one empty
            // string, so an empty list is returned instead, just as getOpenFileNames() does on
            // cancel.
            return name.isEmpty() ? QStringList() : QStringList(name);
        }
        case FileKind::OpenFiles:
            return QFileDialog::getOpenFileNames(r.parent, r.caption, r.dir, r.filter,
                                                 r.selectedFilter, r.options);
        case FileKind::SaveFile: {
            const QString name = QFileDialog::getSaveFileName(r.parent, r.caption, r.dir,
                                                              r.filter, r.selectedFilter,
                                                              r.options);
            return name.isEmpty() ? QStringList() : QStringList(name);
        }
        case FileKind::Directory: {
            const QString name = QFileDialog::getExistingDirectory(r.parent, r.caption, r.dir,
                                                                   r.options);
            return name.isEmpty() ? QStringList() : QStringList(name);
        }
        }
        // Reached only for a kind outside the cases above; callers see the same empty list as
        // after a cancel.
        return {};
    }

    bool input(InputRequest &r) override
    {
        // The request carries the starting value in and the result out. It is overwritten only
        // when ok is set, so a cancel leaves the starting value in place.
        bool ok = false;
        if (r.kind == InputKind::Text) {
            const QString text = QInputDialog::getText(r.parent, r.title, r.label,
                                                       QLineEdit::Normal, r.text, &ok);
            if (ok)
                r.text = text;
        } else {
            // Every kind other than Text is asked for as an integer.
            const int value = QInputDialog::getInt(r.parent, r.title, r.label, r.value,
                                                   r.minimum, r.maximum, r.step, &ok);
            if (ok)
                r.value = value;
        }
        return ok;
    }

    bool print(QPrinter *printer, QWidget *parent) override
    {
        QPrintDialog dialog(printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

DialogPrompt dialogPrompt;
// Null selects dialogPrompt. The pointer is not owned: nothing here deletes the object, so it must
// stay alive until another one, or null, is installed.
Prompt *installed = nullptr;

QMessageBox::StandardButton ask(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                const QString &text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton,
                                QMessageBox::StandardButton escapeButton)
{
    // The pixmap and window icon are not set here, so a box that needs either has to fill in a
    // Message itself.
    Prompt::Message m;
    m.icon = icon;
    m.parent = parent;
    m.title = title;
    m.text = text;
    m.buttons = buttons;
    m.defaultButton = defaultButton;
    m.escapeButton = escapeButton;
    return Prompt::current().message(m);
}

QStringList askFiles(Prompt::FileKind kind, QWidget *parent, const QString &caption,
                     const QString &dir, const QString &filter, QString *selectedFilter,
                     QFileDialog::Options options)
{
    Prompt::FileRequest r;
    r.kind = kind;
    r.parent = parent;
    r.caption = caption;
    r.dir = dir;
    r.filter = filter;
    // Passed on as a pointer, so the dialog can write the chosen filter straight into the caller's
    // string; it may be null, as existingDirectory() passes it.
    r.selectedFilter = selectedFilter;
    r.options = options;
    return Prompt::current().files(r);
}

} // namespace

Prompt::~Prompt() = default;

int Prompt::dialog(QDialog *dialog)
{
    return dialog->exec();
}

void Prompt::aboutQt(QWidget *parent, const QString &title)
{
    QMessageBox::aboutQt(parent, title);
}

Prompt &Prompt::current()
{
    // Looked up anew for each prompt, so install() takes effect from the next one and
    // install(nullptr) brings the Qt dialogs back.
    return installed ? *installed : static_cast<Prompt &>(dialogPrompt);
}

void Prompt::install(Prompt *prompt)
{
    installed = prompt;
}

QMessageBox::StandardButton Prompt::information(QWidget *parent, const QString &title,
                                                const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    // This helper has no escape button parameter, so NoButton leaves that choice to the box;
    // warning() and question() let the caller name one.
    return ask(QMessageBox::Information, parent, title, text, buttons, defaultButton,
               QMessageBox::NoButton);
}

QMessageBox::StandardButton Prompt::warning(QWidget *parent, const QString &title,
                                            const QString &text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton,
                                            QMessageBox::StandardButton escapeButton)
{
    return ask(QMessageBox::Warning, parent, title, text, buttons, defaultButton, escapeButton);
}

QMessageBox::StandardButton Prompt::critical(QWidget *parent, const QString &title,
                                             const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    return ask(QMessageBox::Critical, parent, title, text, buttons, defaultButton,
               QMessageBox::NoButton);
}

QMessageBox::StandardButton Prompt::question(QWidget *parent, const QString &title,
                                             const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton,
                                             QMessageBox::StandardButton escapeButton)
{
    return ask(QMessageBox::Question, parent, title, text, buttons, defaultButton,
               escapeButton);
}

QString Prompt::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                             const QString &filter, QString *selectedFilter,
                             QFileDialog::Options options)
{
    // value(0) turns the empty list of a cancelled dialog into a null QString, so callers test the
    // name with isEmpty().
    return askFiles(FileKind::OpenFile, parent, caption, dir, filter, selectedFilter, options)
        .value(0);
}

QStringList Prompt::openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                  const QString &filter, QString *selectedFilter,
                                  QFileDialog::Options options)
{
    return askFiles(FileKind::OpenFiles, parent, caption, dir, filter, selectedFilter, options);
}

QString Prompt::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                             const QString &filter, QString *selectedFilter,
                             QFileDialog::Options options)
{
    return askFiles(FileKind::SaveFile, parent, caption, dir, filter, selectedFilter, options)
        .value(0);
}

QString Prompt::existingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                  QFileDialog::Options options)
{
    return askFiles(FileKind::Directory, parent, caption, dir, QString(), nullptr, options)
        .value(0);
}

bool Prompt::getText(QWidget *parent, const QString &title, const QString &label,
                     QString &text)
{
    InputRequest r;
    r.kind = InputKind::Text;
    r.parent = parent;
    r.title = title;
    r.label = label;
    // The caller's text is the initial content of the field, and is replaced only after the input
    // is accepted.
    r.text = text;
    if (!current().input(r))
        return false;
    text = r.text;
    return true;
}

bool Prompt::getInt(QWidget *parent, const QString &title, const QString &label, int &value,
                    int minimum, int maximum, int step)
{
    InputRequest r;
    r.kind = InputKind::Int;
    r.parent = parent;
    r.title = title;
    r.label = label;
    // value serves as both the starting number and the result; on false the caller's variable
    // keeps its old number.
    r.value = value;
    r.minimum = minimum;
    r.maximum = maximum;
    r.step = step;
    if (!current().input(r))
        return false;
    value = r.value;
    return true;
}

bool Prompt::confirmOverwrite(QWidget *parent, const QString &name)
{
    // Nothing exists under this name, so there is nothing to overwrite and the user is not asked.
    // An existing directory counts as existing too.
    if (!QFileInfo::exists(name))
        return true;
    // The name is inserted after translation, so the lookup uses the fixed text with %1 and not a
    // different string for each file.
    const QString question
        = QCoreApplication::translate("Prompt",
                                      "File %1 already exists.\n Do you want to overwrite it?")
              .arg(QDir::toNativeSeparators(name));
    // Enter takes the default, Yes, while Escape gives No. Comparing with Yes makes any other
    // answer, NoButton included, count as a refusal.
    return warning(parent, appTitle(), question, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes, QMessageBox::No)
        == QMessageBox::Yes;
}

bool Prompt::printDialog(QPrinter *printer, QWidget *parent)
{
    return current().print(printer, parent);
}

int Prompt::runDialog(QDialog *dialog)
{
    // Goes through current() instead of calling exec() here, so an installed Prompt can answer for
    // a custom dialog as well.
    return current().dialog(dialog);
}

void showCriticalError(const QString &message, const QString &name)
{
    // Joins the parts with one space: "Cannot open" and "a.txt" show as "Cannot open a.txt". The
    // box has no parent window.
    Prompt::critical(nullptr, appTitle(), message + QLatin1Char(' ') + name);
}
