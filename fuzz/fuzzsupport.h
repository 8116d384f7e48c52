#pragma once
// What the fuzz targets share: a prompt that answers every question at once and counts
// the message boxes, a scratch folder that is also the work folder and holds the settings
// stores, and a check that aborts, so the fuzzer reports the input. The application object
// exists before any input (fuzzapplication.cpp), under libFuzzer and in the replay alike.

#include "prompt.h"
#include "workfolder.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace Fuzz {

class SilentPrompt : public Prompt
{
public:
    int messages = 0;
    QMessageBox::StandardButton message(const Message &) override
    {
        ++messages;
        return QMessageBox::Ok;
    }
    QStringList files(const FileRequest &) override { return {}; }
    bool input(InputRequest &) override { return false; }
    bool print(QPrinter *, QWidget *) override { return false; }
    // The program's own dialogs are not run: they would wait for a user.
    int dialog(QDialog *) override { return QDialog::Rejected; }
    void aboutQt(QWidget *, const QString &) override {}
};

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The prompt and the scratch folder, installed on first use.
struct Session {
    SilentPrompt prompt;
    QTemporaryDir scratch;

    Session()
    {
        Prompt::install(&prompt);
        WorkFolder::setPath(scratch.path());
        require(scratch.isValid());
    }

    // Writes the input into a scratch file and returns its path.
    QString write(const QString &name, const uint8_t *data, size_t size)
    {
        const QString path = scratch.filePath(name);
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
        return path;
    }
};

inline Session &session()
{
    static Session instance;
    return instance;
}

} // namespace Fuzz
