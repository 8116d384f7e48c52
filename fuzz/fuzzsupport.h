#pragma once
// What every fuzz target shares: a prompt that answers at once and counts the message
// boxes it was shown, a check that ends the run on the first broken expectation, and a
// scratch folder that takes each input as a file.

#include "prompt.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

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
};

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The silent prompt installed for the whole run and the run's scratch folder.
struct FuzzSession {
    SilentPrompt prompt;
    QTemporaryDir scratch;

    FuzzSession()
    {
        Prompt::install(&prompt);
        require(scratch.isValid());
    }

    // Writes the input into the scratch file `name`; returns its path.
    QString writeInput(const QString &name, const uint8_t *data, size_t size)
    {
        const QString path = scratch.filePath(name);
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
        return path;
    }
};
