#pragma once
// The work folder of one run: a new folder in the temporary directory named with the
// prefix "qlpTemp-", the start time in seconds and a random part, readable by its owner
// only, and locked for as long as the run keeps it. Start-up removes the folders that
// earlier runs left behind through removeStale, which never touches a folder whose lock
// is held, a folder of another user or a symbolic link.

#include <QString>

#include <memory>

class QLockFile;

class SessionFolder
{
public:
    SessionFolder();
    ~SessionFolder();
    SessionFolder(const SessionFolder &) = delete;
    SessionFolder &operator=(const SessionFolder &) = delete;

    // Makes and locks a new folder "<prefix><startSeconds>-<random>" in baseDir; never
    // reuses an existing folder. False when no folder could be made.
    bool create(const QString &baseDir, qint64 startSeconds);
    // The folder's path in native separators; empty while there is none.
    QString path() const { return folderPath; }
    // Releases the lock and removes the folder when it is empty; otherwise the folder stays
    // and a later start removes it once it is stale. Forgets the folder either way.
    void release();

    // Where no folder could be made in baseDir: a path of the same form that names no
    // folder, with a fresh random part that no one else can foresee and make in its place.
    // Work files named in it fail to open with a message that names them, and nothing is
    // written anywhere else.
    static QString missingFolderPath(const QString &baseDir, qint64 startSeconds);
    // The name of the lock file inside each work folder.
    static QString lockFileName();
    // The start time of a work folder read from its name: the decimal number between the
    // first '-' and the next '-' (or the end); 0 when that is no unsigned 32-bit number.
    static quint32 folderTime(const QString &name);
    // Whether a folder started at folderTime is stale at nowSeconds: more than a day old
    // or dated in the future, in unsigned 32-bit arithmetic.
    static bool isStale(quint32 folderTime, qint64 nowSeconds);
    // Removes the stale work folders directly in baseDir (named exactly as create() names
    // them) that belong to this user and are not locked by a running program: their files
    // first, with the temporary files of an interrupted write (other hidden files and
    // subfolders stay, symbolic links are removed as links), then the folder when it is
    // empty.
    static void removeStale(const QString &baseDir, qint64 nowSeconds);

private:
    QString folderPath;
    std::unique_ptr<QLockFile> lock;
};
