#pragma once
// Files that the user names are read and written only when they are regular files (after
// symbolic links): a device, a FIFO or a socket under a catalog's name would block a read
// for ever, never end, or be replaced by a copy of the catalog. The check looks with stat
// before anything is opened, so that a FIFO cannot block it. Every file the user names is
// opened for reading through open() here, which checks, opens and says why it did not.

#include <QFile>
#include <QString>

struct stat;

namespace RegularFile {

// Empty when path names a regular file, or nothing at all (the open that follows reports
// that); otherwise why the file is refused, in words for the user.
QString refusal(const QString &path);
// The same for a file whose status the caller has looked up already.
QString refusal(const struct stat &status);

// Opens file in mode (for reading) when refusal() has nothing against its name. Otherwise
// false, with why in reason: the refusal, or the system's word on the failed open.
bool open(QFile &file, QIODevice::OpenMode mode, QString &reason);
// The same for a catalog file: a failure shows "cannot open input file" with shownName (the
// file's name when empty) and the reason on a second line, after taking back the caller's
// wait cursor where restoreCursor asks for it.
bool openInput(QFile &file, QIODevice::OpenMode mode, const QString &shownName = QString(),
               bool restoreCursor = true);

} // namespace RegularFile
