#include "sessionfolder.h"

#include "atomicfilewriter.h"
#include "dictionary.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// A lock that only a running holder keeps: no age makes it stale, only the death of the
// process that wrote it.
std::unique_ptr<QLockFile> lockFolder(const QString &folder)
{
    auto lock
        = std::make_unique<QLockFile>(folder + QLatin1Char('/') + SessionFolder::lockFileName());
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

bool ownedByUser(const QFileInfo &info)
{
#ifdef Q_OS_UNIX
    return info.ownerId() == ::getuid();
#else
    Q_UNUSED(info);
    return true;
#endif
}

// Whether name has the exact form create() gives: the prefix, decimal seconds, '-' and
// QTemporaryDir's six letters and digits. A user's folder that merely contains the prefix
// is not this program's.
bool isWorkFolderName(const QString &name)
{
    static const QRegularExpression form(
        QStringLiteral("^%1[0-9]+-[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(tempDirPrefix())));
    return form.match(name).hasMatch();
}

// The path of a work folder in baseDir: the prefix, the start time, '-' and the random part
// (isWorkFolderName's form).
QString workFolderPath(const QString &baseDir, qint64 startSeconds, const QString &random)
{
    return QDir(baseDir).filePath(tempDirPrefix() + QString::number(startSeconds)
                                  + QLatin1Char('-') + random);
}

// Removes the files and symbolic links directly in folder, the lock file aside, with the
// temporary files that a killed write left there; other hidden files stay. A link is
// removed itself, never what it points to, and subfolders are not entered.
void removeFiles(const QString &folder)
{
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name == SessionFolder::lockFileName())
            continue;
        if (entry.isHidden() && !AtomicFileWriter::isTemporaryName(name))
            continue;
        if (entry.isSymLink() || !entry.isDir())
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace

SessionFolder::SessionFolder() = default;

SessionFolder::~SessionFolder() = default;

QString SessionFolder::lockFileName()
{
    return QStringLiteral("session.lock");
}

bool SessionFolder::create(const QString &baseDir, qint64 startSeconds)
{
    release();
    // The random part follows the time, so the time stays between the first two '-'.
    QTemporaryDir folder(workFolderPath(baseDir, startSeconds, QStringLiteral("XXXXXX")));
    if (!folder.isValid())
        return false;
    folder.setAutoRemove(false);
    lock = lockFolder(folder.path());
    if (!lock) {
        QDir().rmdir(folder.path());
        return false;
    }
    folderPath = QDir::toNativeSeparators(folder.path());
    return true;
}

QString SessionFolder::missingFolderPath(const QString &baseDir, qint64 startSeconds)
{
    static const QLatin1String letters(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString random;
    for (int i = 0; i < 6; ++i)
        random += letters.at(QRandomGenerator::system()->bounded(letters.size()));
    return QDir::toNativeSeparators(workFolderPath(baseDir, startSeconds, random));
}

void SessionFolder::release()
{
    if (lock) {
        lock->unlock();
        lock.reset();
    }
    if (!folderPath.isEmpty())
        QDir().rmdir(QDir::fromNativeSeparators(folderPath));
    folderPath.clear();
}

quint32 SessionFolder::folderTime(const QString &name)
{
    const int first = name.indexOf(QLatin1Char('-'));
    if (first < 0)
        return 0;
    const int next = name.indexOf(QLatin1Char('-'), first + 1);
    const QString digits = name.mid(first + 1, next < 0 ? -1 : next - first - 1);
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const quint32 time = digits.toUInt(&ok, 10);
    return ok ? time : 0;
}

bool SessionFolder::isStale(quint32 folderTime, qint64 nowSeconds)
{
    const quint32 age = quint32(nowSeconds) - folderTime;
    return age > 86400u;
}

void SessionFolder::removeStale(const QString &baseDir, qint64 nowSeconds)
{
    const QDir base(baseDir);
    const QFileInfoList folders
        = base.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &folder : folders) {
        const QString name = folder.fileName();
        if (!isWorkFolderName(name) || folder.isSymLink() || !ownedByUser(folder))
            continue;
        if (!isStale(folderTime(name), nowSeconds))
            continue;
        const QString path = folder.absoluteFilePath();
        std::unique_ptr<QLockFile> lock = lockFolder(path);
        if (!lock)
            continue; // a running program still works in it
        removeFiles(path);
        lock->unlock();
        lock.reset();
        base.rmdir(name);
    }
}
