#pragma once
// A save into a folder that takes no temporary file, for the tests of what each command
// says then (Unix only): a file in a locked folder of the test's scratch folder, the reason
// the atomic writer gives for it, and a run of the save in a child bound by the lock.

#include "lockedfolder.h"
#include "scriptedprompt.h"

#ifdef Q_OS_UNIX
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

class LockedSave
{
public:
    // The file `name`, holding `old`, in the folder "locked" of scratch.
    LockedSave(const QString &scratch, const QString &name, const QByteArray &old)
        : scratch(scratch), folder(scratch + QStringLiteral("/locked")),
          path(folder + QLatin1Char('/') + name), name(name)
    {
        QFile file(path);
        ready = QDir().mkpath(folder) && file.open(QIODevice::WriteOnly)
            && file.write(old) == old.size();
    }

    // What follows the file's name in the message: no temporary file there, then wayOut.
    QString reason(const QString &wayOut) const
    {
        return QStringLiteral("cannot create a temporary file in %1: Permission denied; %2 was "
                              "not changed.\n%3")
            .arg(folder, name, wayOut);
    }

    // Runs save in a child bound by the locked folder, with a prompt of its own: 0 when the
    // messages shown were exactly `messages`, 1 when save reported success, 2 for other
    // messages, 3 when the file or the lock could not be made.
    int run(const std::function<bool(ScriptedPrompt &)> &save, const QStringList &messages) const
    {
        if (!ready)
            return 3;
        const LockedFolder lock(scratch, folder);
        if (!lock.isLocked())
            return 3;
        return lock.run([&] {
                       ScriptedPrompt prompt;
                       if (save(prompt))
                           return 1;
                       return prompt.messages() == messages ? 0 : 2;
                   })
            .exitCode;
    }

    // The file's bytes now.
    QByteArray bytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    const QString scratch;
    const QString folder;
    const QString path;

private:
    const QString name;
    bool ready = false;
};
#endif
