/*
 * Settles the name to write in two steps, the dialog and then the extension, and returns an empty
 * name when either is refused.
 */
#include "savename.h"

#include "filenames.h"
#include "prompt.h"

#include <QDir>
#include <QFileInfo>

QString chooseSaveName(QWidget *parent, const QString &caption, QString &folder,
                       const QString &filter, const QString &extension)
{
    const QString chosen = Prompt::saveFileName(parent, caption, folder, filter);
    if (chosen.isEmpty())
        return QString();
    const QString name = withFileExtension(chosen, extension);
    if (name != chosen && !Prompt::confirmOverwrite(parent, name))
        return QString();
    // Only a settled name gets here, so a refusal leaves folder unchanged.
    folder = QDir::toNativeSeparators(QFileInfo(name).absolutePath());
    return name;
}
