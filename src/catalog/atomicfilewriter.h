#pragma once
// Writes a file under a short temporary name in the target's own folder and puts it in
// place with one atomic rename once every byte has been written and has reached the
// disk. Until commit() succeeds the target keeps its old content; an uncommitted
// temporary file is removed when the writer goes. A target the user may not write is
// refused; the replacement keeps the target's mode bits. Where the folder takes no new
// file, an existing writable target is written in place instead.

#include <QString>

class AtomicFileWriter
{
public:
    // Whether a target in a folder that takes no new file may be written in place. A writer
    // that reads the target while it writes must refuse it: the rewrite would empty what it
    // reads.
    enum class InPlace { Allowed, Refused };

    explicit AtomicFileWriter(const QString &target, InPlace inPlace = InPlace::Allowed);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // Creates the temporary file (or opens the target itself, see above); false when the
    // target may not be written or neither file can be opened.
    bool open();
    // Appends `size` bytes; false unless all of them were written.
    bool write(const char *data, qint64 size);
    // Writes `size` bytes at `offset` of what has been written (a header completed at the
    // end) and goes on appending after it; false unless all of them were written.
    bool writeAt(qint64 offset, const char *data, qint64 size);
    // Brings the data to the disk, closes the file and renames it over the target; false
    // (and the target untouched, unless it is written in place) when a write, the sync,
    // the close or the rename failed.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void discard();
    // How many bytes have reached the file so far: after a failed write, where the
    // failure struck.
    qint64 written() const { return end; }

    // Why the last open, write or commit failed, in the system's words.
    QString errorString() const { return error; }
    // Whether name (without folder) is one that the writer gives its temporary files, so
    // that a clean-up can find the ones that a killed run left behind.
    static bool isTemporaryName(const QString &name);

private:
    bool openTemporary(const QString &folder, int &openErrno);
    bool openInPlace();
    bool fail(int errorNumber);
    void closeFile();

    QString targetPath;
    InPlace inPlace;
    QString temporaryPath; // empty while writing in place
    int fd = -1;
    qint64 end = 0; // the bytes written so far
    bool failed = false;
    QString error;
};
