#pragma once
// Puts a folder sync of a test's own in place of fsync in the atomic writer while it lives:
// one that fails, say, or one that looks at the folder at the moment of the sync.

#include "atomicfilewriter.h"

class FolderSyncSeam
{
public:
    explicit FolderSyncSeam(AtomicFileWriter::FolderSync sync)
    {
        AtomicFileWriter::setFolderSync(std::move(sync));
    }
    ~FolderSyncSeam() { AtomicFileWriter::setFolderSync(nullptr); }
    FolderSyncSeam(const FolderSyncSeam &) = delete;
    FolderSyncSeam &operator=(const FolderSyncSeam &) = delete;
};
