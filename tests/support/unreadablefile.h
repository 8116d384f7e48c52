#pragma once
// A file that opens but whose first read fails with an I/O error, for the messages of a
// read error (Linux): a symbolic link to /proc/self/mem, which the system shows as a
// regular file, and whose first bytes (memory that is never mapped) cannot be read.

#include <QFile>
#include <QString>

namespace Fixture {

// Makes path such a file; false when the system offers none.
inline bool makeUnreadable(const QString &path)
{
    const QString memory = QStringLiteral("/proc/self/mem");
    return QFile::exists(memory) && QFile::link(memory, path);
}

// The system's word on that read error.
inline QString unreadableReason() { return QStringLiteral("Input/output error"); }

} // namespace Fixture
