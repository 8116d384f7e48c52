#pragma once
// A file whose reads fail from a given byte on, to show what a read error does.

#include <QFile>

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
