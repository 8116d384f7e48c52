#pragma once
// Files that the user names are read and written only when they are regular files (after
// symbolic links): a device, a FIFO or a socket under a catalog's name would block a read
// for ever, never end, or be replaced by a copy of the catalog. The check looks with stat
// before anything is opened, so that a FIFO cannot block it.

#include <QString>

struct stat;

namespace RegularFile {

// Empty when path names a regular file, or nothing at all (the open that follows reports
// that); otherwise why the file is refused, in words for the user.
QString refusal(const QString &path);
// The same for a file whose status the caller has looked up already.
QString refusal(const struct stat &status);

// True when refusal() has nothing against path. Otherwise takes back the caller's wait
// cursor, shows "cannot open input file" with shownName (path when empty) and the refusal
// on a second line, and returns false.
bool checkInput(const QString &path, const QString &shownName = QString());

} // namespace RegularFile
