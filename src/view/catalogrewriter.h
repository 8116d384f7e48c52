#pragma once
// What the writers of a new working catalog share: the working catalog they read, the
// path their complete new file replaces in one rename, the record count they wrote, and
// the failure they stopped with (a message and a name for showCriticalError). The new file
// is written beside the one it replaces, which they read while they write.

#include "atomicfilewriter.h"
#include "catalogfilemessages.h"

#include <QString>

class QFile;

class CatalogRewriter
{
public:
    // After a successful write: the records the new file holds.
    qint64 count = 0;
    // After a failure: what to show.
    QString message;
    QString name;

protected:
    // catalog: the working catalog, open for reading; target: its path.
    CatalogRewriter(QFile &catalog, const QString &target) : catalog(catalog), target(target) {}

    // Keeps the failure to show; returns false for the caller to return. Without a name
    // the message names the working catalog, which is read and replaced.
    bool fail(const QString &failure, const QString &failureName = QString())
    {
        message = failure;
        name = nameOrTarget(failureName);
        return false;
    }
    // The same for a failed open or write of out, with the system's reason below the name.
    bool writeFailed(const AtomicFileWriter &out, const QString &failure,
                     const QString &failureName = QString())
    {
        return fail(failure,
                    CatalogFileMessage::withReason(nameOrTarget(failureName), out.errorString()));
    }

    QFile &catalog;
    QString target;

private:
    const QString &nameOrTarget(const QString &failureName) const
    {
        return failureName.isEmpty() ? target : failureName;
    }
};
