#pragma once
// Writes a file under a short temporary name in the target's own folder and puts it in
// place with one atomic rename once every byte has been written and has reached the
// disk. Until commit() succeeds the target keeps its old content; an uncommitted
// temporary file is removed when the writer goes. The target is never written in place:
// where its folder takes no temporary file, the writer refuses before it touches the
// target. A target the user may not write, or one that is not a regular file (a device,
// a FIFO), is refused too; the replacement keeps the target's mode bits. A symbolic link
// is written through to the file at the end of its chain; a link that leads nowhere or
// into a loop is refused. Once the new file has its name, its folder is synced too (the
// work folder excepted, whose files do not outlive the run), so that the rename itself
// survives a power cut.

#include "wayout.h"

#include <QString>

#include <functional>

class AtomicFileWriter
{
public:
    // wayOut: the command's way out, named when the target's folder takes no temporary
    // file.
    explicit AtomicFileWriter(const QString &target, WayOut wayOut = WayOut::None);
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
    // Brings the data to the disk, closes the file, renames it over the target and syncs
    // the target's folder; false (and the target untouched) when a write, the sync, the
    // close or the rename failed. False too when the sync of a folder outside the work
    // folder fails: the new file is in place then, but the old one may come back after a
    // power cut.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void discard();
    // The file that commit() replaces: the target, or the end of its chain of links.
    QString target() const { return targetPath; }
    // How many bytes have reached the file so far: after a failed write, where the
    // failure struck.
    qint64 written() const { return end; }

    // Why the last open, write or commit failed, in the system's words (and, where no
    // temporary file could be made, which folder refused it).
    QString errorString() const { return error; }
    // Whether name (without folder) is one that the writer gives its temporary files, so
    // that a clean-up can find the ones that a killed run left behind.
    static bool isTemporaryName(const QString &name);

    // How a folder's entries are brought to the disk: fsync on the open folder, unless a
    // test puts its own in place (one that fails, say); an empty one brings fsync back.
    // Returns 0 or the errno of the failure.
    using FolderSync = std::function<int(int folderDescriptor)>;
    static void setFolderSync(FolderSync sync);

private:
    bool openTemporary(const QString &folder, int &openErrno);
    bool fail(int errorNumber);
    bool fail(const QString &reason);
    bool syncFolder();
    void closeFile();

    // Why a symbolic link target is refused (empty when it is not); set with targetPath.
    QString linkRefusal;
    QString targetPath;
    WayOut wayOut;
    QString temporaryPath; // empty while no temporary file is open
    int fd = -1;
    qint64 end = 0; // the bytes written so far
    bool failed = false;
    QString error;
};
