#include "atomicfilewriter.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// A symbolic link is replaced through: the file it names gets the new content.
QString resolvedTarget(const QString &target)
{
    if (target.isEmpty())
        return QString();
    const QFileInfo info(target);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &target) : targetPath(resolvedTarget(target))
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

bool AtomicFileWriter::open()
{
    const QFileInfo target(targetPath);
    if (targetPath.isEmpty() || target.isDir())
        return false;
    const QString stem = target.absolutePath() + QLatin1String("/.") + target.fileName()
        + QLatin1String(".tmp-");
    // The name is fresh on every try; NewOnly refuses a name that happens to exist.
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary.setFileName(stem + QString::number(QRandomGenerator::global()->generate64(), 36));
        if (temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            failed = false;
            end = 0;
            if (target.exists())
                temporary.setPermissions(QFile::permissions(targetPath));
            return true;
        }
        if (!QFileInfo::exists(temporary.fileName()))
            break; // not a clash of names: the folder takes no new file

    }
    temporary.setFileName(QString());
    return false;
}

bool AtomicFileWriter::write(const char *data, qint64 size)
{
    if (failed || !temporary.isOpen())
        return false;
    while (size > 0) {
        const qint64 written = temporary.write(data, size);
        if (written <= 0) {
            failed = true;
            return false;
        }
        data += written;
        size -= written;
        end = qMax(end, temporary.pos());
    }
    return true;
}

bool AtomicFileWriter::writeAt(qint64 offset, const char *data, qint64 size)
{
    if (failed || !temporary.isOpen())
        return false;
    const qint64 end = temporary.pos();
    if (!temporary.seek(offset) || !write(data, size)
        || !temporary.seek(qMax(end, temporary.pos()))) {
        failed = true;
        return false;
    }
    return true;
}

bool AtomicFileWriter::commit()
{
    if (failed || !temporary.isOpen()) {
        discard();
        return false;
    }
    temporary.close();
    if (temporary.error() != QFileDevice::NoError
        || std::rename(QFile::encodeName(temporary.fileName()).constData(),
                       QFile::encodeName(targetPath).constData())
            != 0) {
        discard();
        return false;
    }
    temporary.setFileName(QString());
    return true;
}

void AtomicFileWriter::discard()
{
    if (temporary.fileName().isEmpty())
        return;
    temporary.close();
    temporary.remove();
    temporary.setFileName(QString());
}
