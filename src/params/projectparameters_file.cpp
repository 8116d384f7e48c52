// The project file: a big-endian Qt data stream of the magic number, the file version
// and one (id, value text) pair per value of the set, up to the end of the file.

#include "projectparameters.h"

#include "atomicfilewriter.h"
#include "dictionary.h"
#include "prompt.h"
#include "propertyvalue.h"
#include "regularfile.h"

#include <QDataStream>
#include <QFile>

namespace {

const QString reportTitle = QStringLiteral("Project Parameters");

// The files that the Qt 4 program wrote and read: stream version 9 encodes the 32-bit
// integers and the texts of this file exactly as version 7 does.
constexpr int writeStreamVersion = QDataStream::Qt_4_3;

void warn(const QString &text)
{
    Prompt::warning(nullptr, reportTitle, text, QMessageBox::Ok, QMessageBox::NoButton);
}

// Whether version lies in a range text "lowest highest" of the dictionary.
bool inVersionRange(int version, const QString &range)
{
    const QStringList bounds = range.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    bool lowRead = false;
    bool highRead = false;
    const int lowest = bounds.value(0).toInt(&lowRead, 10);
    const int highest = bounds.value(1).toInt(&highRead, 10);
    return lowRead && highRead && version >= lowest && version <= highest;
}

// Reads the pairs up to the end of the stream. Stops as soon as the stream fails (the
// file ends inside a pair, or a text has a byte count that is odd or reaches past the
// end of the file); the caller reads the failure from the stream's status.
void readPairs(QDataStream &in, std::vector<std::pair<int, QString>> &pairs)
{
    PropertyValue scratch(0, QString(), QString());
    while (!in.atEnd()) {
        in >> scratch;
        if (in.status() != QDataStream::Ok)
            return;
        pairs.emplace_back(scratch.id, scratch.initialValue);
    }
}

QString damageText(QDataStream::Status status)
{
    return status == QDataStream::ReadPastEnd ? QStringLiteral("the file is truncated")
                                              : QStringLiteral("the file is damaged");
}

} // namespace

int ProjectParameters::streamVersionFor(int fileVersion)
{
    if (inVersionRange(fileVersion, projectVersionRangeStream7()))
        return QDataStream::Qt_4_0;
    // The versions of projectVersionRangeStream9(), and every version of neither range.
    return QDataStream::Qt_4_3;
}

bool ProjectParameters::save(const QString &fileName) const
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(writeStreamVersion);
        out << quint32(fileMagic) << qint32(projectFileVersion().toInt(nullptr, 10));
        writeValues(out);
    }
    // Until commit() the old file stays as it was; an uncommitted writer removes its
    // temporary file when it goes.
    AtomicFileWriter file(fileName, WayOut::ProjectSave);
    if (!file.open()) {
        reportFailure(fileName, QStringLiteral("Cannot open file %1 for writing"),
                      file.errorString());
        return false;
    }
    if (!file.write(bytes.constData(), bytes.size()) || !file.commit()) {
        reportFailure(fileName, QStringLiteral("Error writing to file %1"), file.errorString());
        return false;
    }
    return true;
}

void ProjectParameters::writeValues(QDataStream &out) const
{
    for (const PropertyValue *value : values)
        out << *value;
}

bool ProjectParameters::load(const QString &fileName)
{
    // A device or a FIFO under a project's name would never end or block the open.
    QFile file(fileName);
    QString reason;
    if (!RegularFile::open(file, QIODevice::ReadOnly, reason)) {
        reportFailure(fileName, QStringLiteral("Cannot open file %1 for reading"), reason);
        return false;
    }
    QDataStream in(&file);
    in.setVersion(writeStreamVersion);
    quint32 magic = 0;
    in >> magic;
    if (magic != fileMagic && file.error() == QFileDevice::NoError) {
        reportError(file, QStringLiteral("File %1 is not a project file. Bad Format."));
        return false;
    }
    qint32 version = 0;
    in >> version;
    std::vector<std::pair<int, QString>> pairs;
    if (in.status() == QDataStream::Ok) {
        in.setVersion(streamVersionFor(version));
        readPairs(in, pairs);
    }

    const QString readError = QStringLiteral("Error reading from file %1");
    if (file.error() != QFileDevice::NoError) {
        reportIoError(file, readError);
        return false;
    }
    if (in.status() != QDataStream::Ok) {
        reportError(file, readError + QStringLiteral(": ") + damageText(in.status()));
        return false;
    }
    readValues(pairs);
    return true;
}

void ProjectParameters::reportError(const QFileDevice &file, const QString &message)
{
    warn(message.arg(file.fileName()));
}

void ProjectParameters::reportFailure(const QString &fileName, const QString &message,
                                      const QString &reason)
{
    warn(message.arg(fileName) + QStringLiteral(": ") + reason);
}

void ProjectParameters::reportIoError(const QFileDevice &file, const QString &message)
{
    reportFailure(file.fileName(), message, file.errorString());
}
