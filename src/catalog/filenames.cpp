#include "filenames.h"

#include <QFileInfo>

QString strippedName(const QString &path)
{
    return QFileInfo(path).fileName();
}
