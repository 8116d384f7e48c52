#include "savename.h"

#include "dictionary.h"
#include "filenames.h"
#include "prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString chooseSaveName(QWidget *parent, const QString &caption, QString &folder,
                       const QString &filter, const QString &extension)
{
    const QString chosen = Prompt::saveFileName(parent, caption, folder, filter);
    if (chosen.isEmpty())
        return QString();
    const QString name = withFileExtension(chosen, extension);
    if (name != chosen && QFileInfo::exists(name)) {
        const QMessageBox::StandardButton answer = Prompt::warning(
            parent, appTitle(),
            QCoreApplication::translate("MainWindow",
                                        "File %1 already exists.\n Do you want to overwrite it?")
                .arg(QDir::toNativeSeparators(name)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return QString();
    }
    folder = QDir::toNativeSeparators(QFileInfo(name).absolutePath());
    return name;
}
