#pragma once
// A folder that takes no new file while the files in it stay writable, and a way to run
// part of a test as a user whom that binds (Unix only). Root is bound by no mode bits, so
// under a root runner the folder and its files go to another user, whose identity the
// child takes.

#include "childprocess.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

class LockedFolder
{
public:
    // Locks folder, which lies in scratch (a folder of the test's own). readable: files
    // outside the folder that the child reads.
    LockedFolder(const QString &scratch, const QString &folder, const QStringList &readable = {})
        : folder(folder)
    {
        if (root) {
            QStringList handed = {folder};
            for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                handed << folder + QLatin1Char('/') + name;
            for (const QString &path : handed)
                ok = ok && ::chown(QFile::encodeName(path).constData(), other, other) == 0;
            ok = ok && setMode(scratch, 0711);
            for (const QString &path : readable)
                ok = ok && setMode(path, 0644);
        }
        ok = ok && setMode(folder, 0555);
    }
    ~LockedFolder() { setMode(folder, 0755); }
    LockedFolder(const LockedFolder &) = delete;
    LockedFolder &operator=(const LockedFolder &) = delete;

    // Whether the folder is locked and handed over.
    bool isLocked() const { return ok; }

    // Runs body in a child bound by the folder; the child ends with 10 when it cannot take
    // the other user's identity.
    ChildOutcome run(const std::function<int()> &body) const
    {
        return runInChild([&] {
            if (root && (::setgid(other) != 0 || ::setuid(other) != 0))
                return 10;
            return body();
        });
    }

private:
    static bool setMode(const QString &path, mode_t mode)
    {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    }

    static constexpr uid_t other = 65534;
    const bool root = ::geteuid() == 0;
    QString folder;
    bool ok = true;
};
#endif
