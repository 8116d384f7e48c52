#include "atomicfilewriter.h"

#include "regularfile.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Temporary names: a fixed prefix and a fixed count of hexadecimal digits, short enough
// that any legal target name leaves room for them.
const QLatin1String temporaryPrefix(".tmp-");
constexpr int temporaryDigits = 12;

// The file a write lands in: the target itself, or for a symbolic link the file at the end
// of its chain, every level followed (the canonical path, as the system resolves it). A
// link that leads to no file, or into a loop, gives no path; refusal then says why.
QString resolvedTarget(const QString &target, QString &refusal)
{
    if (target.isEmpty())
        return QString();
    const QFileInfo info(target);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    char canonical[PATH_MAX];
    if (::realpath(QFile::encodeName(info.absoluteFilePath()).constData(), canonical))
        return QFile::decodeName(canonical);
    const int resolveErrno = errno;
    if (resolveErrno == ELOOP) {
        refusal = QStringLiteral("Symbolic link in a loop: no file lies at its end");
    } else if (resolveErrno == ENOENT) {
        // The missing file that the chain ends in, for the message.
        QString missing = info.symLinkTarget();
        for (int level = 0; level < 40 && QFileInfo(missing).isSymLink(); ++level)
            missing = QFileInfo(missing).symLinkTarget();
        refusal = QStringLiteral("Symbolic link to a missing file: %1")
                      .arg(QDir::toNativeSeparators(missing));
    } else {
        refusal = qt_error_string(resolveErrno);
    }
    return QString();
}

// Whether folder is this run's work folder, whose files live no longer than the run.
bool isWorkFolder(const QString &folder)
{
    const QString workFolder = WorkFolder::path();
    return !workFolder.isEmpty() && QDir(workFolder).absolutePath() == folder;
}

// How the folder of a replaced file is synced; empty for fsync itself.
AtomicFileWriter::FolderSync &folderSyncInPlace()
{
    static AtomicFileWriter::FolderSync sync;
    return sync;
}

QString temporaryName()
{
    const quint64 bits = QRandomGenerator::global()->generate64() & ((quint64(1) << 48) - 1);
    return temporaryPrefix + QStringLiteral("%1").arg(bits, temporaryDigits, 16, QLatin1Char('0'));
}

// Writes all `size` bytes at `offset`; 0, or the errno of the call that failed.
// Advances offset past every byte that lands, so a failure leaves it where it struck.
int writeAll(int fd, qint64 &offset, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(qMin<qint64>(size, qint64(1) << 30)),
                                   off_t(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        size -= n;
        offset += n;
    }
    return 0;
}

// A file that carries no write bit at all counts as read-only even for a user whom the
// system would let write it anyway.
bool mayBeWritten(const QByteArray &path, const struct stat &status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0
        && ::access(path.constData(), W_OK) == 0;
}

// Why nothing was written where no temporary file could be made. Where the folder itself
// refuses it (no right to make files there, a read-only or full file system), writing the
// target in place instead could leave it cut short by a full disk or a killed run, so the
// user is sent to another folder (a work file has no other); any other failure needs no
// more than the system's word.
QString noTemporaryReason(const QString &target, int errorNumber, bool exists, WayOut wayOut)
{
    const bool folderRefuses = errorNumber == EACCES || errorNumber == EPERM
        || errorNumber == EROFS || errorNumber == ENOSPC || errorNumber == EDQUOT;
    if (!folderRefuses)
        return qt_error_string(errorNumber);
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    QString reason = QStringLiteral("cannot create a temporary file in %1: %2; %3 was not %4")
                         .arg(QDir::toNativeSeparators(folder), qt_error_string(errorNumber),
                              info.fileName(),
                              exists ? QStringLiteral("changed") : QStringLiteral("created"));
    const QString way = wayOutText(wayOut);
    if (!way.isEmpty() && !isWorkFolder(folder))
        reason += QStringLiteral(".\n") + way;
    return reason;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &target, WayOut wayOut)
    : targetPath(resolvedTarget(target, linkRefusal)), wayOut(wayOut)
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

bool AtomicFileWriter::isTemporaryName(const QString &name)
{
    if (name.size() != temporaryPrefix.size() + temporaryDigits || !name.startsWith(temporaryPrefix))
        return false;
    for (int i = temporaryPrefix.size(); i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
            return false;
    }
    return true;
}

bool AtomicFileWriter::open()
{
    discard();
    failed = false;
    error.clear();
    end = 0;
    if (!linkRefusal.isEmpty())
        return fail(linkRefusal);
    if (targetPath.isEmpty())
        return fail(ENOENT);
    const QByteArray target = QFile::encodeName(targetPath);
    struct stat status {};
    const bool exists = ::stat(target.constData(), &status) == 0;
    // A name the system cannot look up (too long, a file where a folder should be) fails
    // here, before anything is written.
    if (!exists && errno != ENOENT)
        return fail(errno);
    const QString special = exists ? RegularFile::refusal(status) : QString();
    if (!special.isEmpty())
        return fail(special);
    if (exists && !mayBeWritten(target, status))
        return fail(EACCES);

    int openErrno = 0;
    if (!openTemporary(QFileInfo(targetPath).absolutePath(), openErrno))
        return fail(noTemporaryReason(targetPath, openErrno, exists, wayOut));
    if (exists && ::fchmod(fd, status.st_mode & 07777) != 0) {
        const int chmodErrno = errno;
        discard();
        return fail(chmodErrno);
    }
    return true;
}

bool AtomicFileWriter::openTemporary(const QString &folder, int &openErrno)
{
    // The name is fresh on every try; O_EXCL refuses a name that happens to exist.
    openErrno = EEXIST;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporaryPath = folder + QLatin1Char('/') + temporaryName();
        fd = ::open(QFile::encodeName(temporaryPath).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return true;
        openErrno = errno;
        if (openErrno != EEXIST)
            break;
    }
    temporaryPath.clear();
    return false;
}

bool AtomicFileWriter::fail(int errorNumber)
{
    return fail(qt_error_string(errorNumber));
}

bool AtomicFileWriter::fail(const QString &reason)
{
    failed = true;
    error = reason;
    return false;
}

bool AtomicFileWriter::write(const char *data, qint64 size)
{
    if (failed || fd < 0)
        return false;
    if (const int writeErrno = writeAll(fd, end, data, size))
        return fail(writeErrno);
    return true;
}

bool AtomicFileWriter::writeAt(qint64 offset, const char *data, qint64 size)
{
    if (failed || fd < 0)
        return false;
    if (offset < 0)
        return fail(EINVAL);
    qint64 at = offset;
    if (const int writeErrno = writeAll(fd, at, data, size))
        return fail(writeErrno);
    end = qMax(end, at);
    return true;
}

bool AtomicFileWriter::commit()
{
    if (failed || fd < 0) {
        discard();
        return false;
    }
    // A file that cannot be synced (not a disk file) reports EINVAL; its data is written.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        const int syncErrno = errno;
        discard();
        return fail(syncErrno);
    }
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) {
        const int closeErrno = errno;
        discard();
        return fail(closeErrno);
    }
    if (::rename(QFile::encodeName(temporaryPath).constData(),
                 QFile::encodeName(targetPath).constData())
        != 0) {
        const int renameErrno = errno;
        discard();
        return fail(renameErrno);
    }
    temporaryPath.clear();
    return syncFolder();
}

// Until the folder is synced, a power cut may bring the old entry back however well the
// file itself was synced. A folder that cannot be opened for reading (write-only) cannot
// be synced: the rename stands as the system keeps it, as careful databases do. The work
// folder is not synced: its files do not outlive the run, and a task that had replaced its
// catalog must not be told that it failed.
bool AtomicFileWriter::syncFolder()
{
    const QFileInfo target(targetPath);
    const QString folder = target.absolutePath();
    if (isWorkFolder(folder))
        return true;
    const int folderDescriptor = ::open(QFile::encodeName(folder).constData(),
                                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0)
        return true;
    const FolderSync &sync = folderSyncInPlace();
    const int syncErrno = sync ? sync(folderDescriptor)
                               : (::fsync(folderDescriptor) == 0 ? 0 : errno);
    ::close(folderDescriptor);
    // A file system that cannot sync a folder reports EINVAL, as for the file.
    if (syncErrno == 0 || syncErrno == EINVAL)
        return true;
    return fail(QStringLiteral("cannot sync the folder %1: %2; the new %3 is in place, but the "
                               "old one may come back after a power cut")
                    .arg(QDir::toNativeSeparators(folder), qt_error_string(syncErrno),
                         target.fileName()));
}

void AtomicFileWriter::setFolderSync(FolderSync sync)
{
    folderSyncInPlace() = std::move(sync);
}

void AtomicFileWriter::closeFile()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void AtomicFileWriter::discard()
{
    closeFile();
    if (!temporaryPath.isEmpty())
        ::unlink(QFile::encodeName(temporaryPath).constData());
    temporaryPath.clear();
}
