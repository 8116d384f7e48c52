#pragma once
// Read errors of the working catalog: a file whose reads fail from a given byte on, and a
// guard that, while it lives, has the catalog table open the working catalog as such a
// file on chosen openings.

#include "workingcatalogfile.h"

#include <QFile>

#include <limits>

// A file whose reads fail once they reach byte failAt; the bytes before it read normally.
class FailingFile : public QFile
{
public:
    FailingFile(const QString &path, qint64 failAt) : QFile(path), failAt(failAt) {}

    // Unbuffered, so that every read reaches readData at the position it reads from.
    bool open(OpenMode mode) override { return QFile::open(mode | QIODevice::Unbuffered); }
    // Reads fail from byte failAt on from now.
    void failFrom(qint64 byte) { failAt = byte; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 at = pos();
        if (at >= failAt)
            return -1;
        return QFile::readData(data, qMin(maxSize, failAt - at));
    }

private:
    qint64 failAt;
};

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
