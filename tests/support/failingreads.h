#pragma once
// Read errors of the working catalog: while a guard lives, the catalog table opens the
// working catalog on chosen openings as a file whose reads fail.

#include "failingfile.h"
#include "workingcatalogfile.h"

#include <limits>

// The openings of the working catalog numbered first to last (from 1, counted from the
// guard's start) read through a FailingFile that fails at byte failAt.
class FailingReads
{
public:
    explicit FailingReads(qint64 failAt, int first = 1,
                          int last = std::numeric_limits<int>::max())
    {
        WorkingCatalogFile::setMaker([this, failAt, first, last](const QString &path) -> QFile * {
            ++openings;
            if (openings < first || openings > last)
                return new QFile(path);
            return new FailingFile(path, failAt);
        });
    }
    ~FailingReads() { WorkingCatalogFile::setMaker(nullptr); }
    FailingReads(const FailingReads &) = delete;
    FailingReads &operator=(const FailingReads &) = delete;

    int openings = 0;   // openings of the working catalog so far
};
