#pragma once
// Writes a file under a short temporary name in the target's own folder and puts it in
// place with one atomic rename once every byte has been written and has reached the
// disk. Until commit() succeeds the target keeps its old content; an uncommitted
// temporary file is removed when the writer goes. The target is never written in place:
// where its folder takes no temporary file, the writer refuses before it touches the
// target. A target the user may not write, or one that is not a regular file (a device,
// a FIFO), is refused too; the replacement keeps the target's mode bits.

#include <QString>

class AtomicFileWriter
{
public:
    explicit AtomicFileWriter(const QString &target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // Creates the temporary file; false, with the target untouched, when the target may
    // not be written or no temporary file can be made next to it.
    bool open();
    // Appends `size` bytes; false unless all of them were written.
    bool write(const char *data, qint64 size);
    // Writes `size` bytes at `offset` of what has been written (a header completed at the
    // end) and goes on appending after it; false unless all of them were written.
    bool writeAt(qint64 offset, const char *data, qint64 size);
    // Brings the data to the disk, closes the file and renames it over the target; false
    // (and the target untouched) when a write, the sync, the close or the rename failed.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void discard();
    // How many bytes have reached the file so far: after a failed write, where the
    // failure struck.
    qint64 written() const { return end; }

    // Why the last open, write or commit failed, in the system's words (and, where no
    // temporary file could be made, which folder refused it).
    QString errorString() const { return error; }
    // Whether name (without folder) is one that the writer gives its temporary files, so
    // that a clean-up can find the ones that a killed run left behind.
    static bool isTemporaryName(const QString &name);

private:
    bool openTemporary(const QString &folder, int &openErrno);
    bool fail(int errorNumber);
    bool fail(const QString &reason);
    void closeFile();

    QString targetPath;
    QString temporaryPath; // empty while no temporary file is open
    int fd = -1;
    qint64 end = 0; // the bytes written so far
    bool failed = false;
    QString error;
};
