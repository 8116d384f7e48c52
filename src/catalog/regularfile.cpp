/*
 * Each step passes its verdict on as text, where an empty string means no objection: stat supplies
 * the mode, kindOf() words it, open() adds the system's error, and openInput() turns the result
 * into a message box.
 */
#include "regularfile.h"

#include "catalogfilemessages.h"
#include "overridecursor.h"
#include "prompt.h"

#include <sys/stat.h>

namespace {

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO (named pipe)");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

} // namespace

namespace RegularFile {

QString refusal(const QString &path)
{
    struct stat status {};
    // A failed stat, say for a missing file, is no refusal, so open() goes on to QFile::open and
    // takes the reason from there.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    return refusal(status);
}

QString refusal(const struct stat &status)
{
    if (S_ISREG(status.st_mode))
        return QString();
    return QStringLiteral("Not a regular file: ") + kindOf(status.st_mode);
}

bool open(QFile &file, QIODevice::OpenMode mode, QString &reason)
{
    // This also clears the caller's old text, so reason is empty after a successful open.
    reason = refusal(file.fileName());
    if (!reason.isEmpty())
        return false;
    if (file.open(mode))
        return true;
    reason = file.errorString();
    return false;
}

bool openInput(QFile &file, QIODevice::OpenMode mode, const QString &shownName,
               bool restoreCursor)
{
    QString reason;
    if (open(file, mode, reason))
        return true;
    // Done before the message, so that the box does not appear under a wait cursor.
    if (restoreCursor)
        restoreOverrideCursor();
    showCriticalError(
        CatalogFileMessage::cannotOpenInput(),
        CatalogFileMessage::withReason(shownName.isEmpty() ? file.fileName() : shownName, reason));
    return false;
}

} // namespace RegularFile
