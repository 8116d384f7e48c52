#pragma once
// Writes a file under a temporary name in the target's own folder and puts it in place
// with one atomic rename once every byte has been written and the file closed cleanly.
// Until commit() succeeds the target keeps its old content; an uncommitted temporary
// file is removed when the writer goes.

#include <QFile>
#include <QString>

class AtomicFileWriter
{
public:
    explicit AtomicFileWriter(const QString &target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // Creates the temporary file; false when the target's folder takes no new file.
    bool open();
    // Appends `size` bytes; false unless all of them were written.
    bool write(const char *data, qint64 size);
    // Writes `size` bytes at `offset` of what has been written (a header completed at the
    // end) and goes on appending after it; false unless all of them were written.
    bool writeAt(qint64 offset, const char *data, qint64 size);
    // Closes the temporary file and renames it over the target; false (and the target
    // untouched) when a write, the close or the rename failed.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void discard();
    // How many bytes have reached the file so far: after a failed write, where the
    // failure struck.
    qint64 written() const { return end; }

private:
    QString targetPath;
    QFile temporary;
    qint64 end = 0; // the bytes written so far
    bool failed = false;
};
