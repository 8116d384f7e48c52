/*
 * Start-up steps that share no state here and do not call one another; only the format list
 * reports failure to its caller, and it then leaves the titles alone.
 */
#include "startup.h"

#include "dictionary.h"
#include "formatlist.h"
#include "formattitles.h"
#include "prompt.h"
#include "sessionfolder.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QStyle>
#include <QStyleFactory>
#include <QUrl>

#include <csignal>

QString appPathOf(const QString &executableDir)
{
    static const QString binSuffix = QStringLiteral("/bin");
    // /usr/bin becomes /usr, while /opt/cabin stays whole, because the slash belongs to the
    // suffix.
    if (executableDir.endsWith(binSuffix))
        return executableDir.left(executableDir.size() - binSuffix.size());
    return executableDir;
}

QString docPathOf(const QString &applicationPath)
{
    return QUrl::fromLocalFile(applicationPath + QStringLiteral("/doc")).toString();
}

void applyAppStyle(QApplication &application)
{
    QStyle *style = QStyleFactory::create(QStringLiteral("plastique"));
    if (!style)
        style = QStyleFactory::create(QStringLiteral("Fusion"));
    // Without either style the program keeps the look that Qt gave it.
    if (!style)
        return;
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(style);
    application.setPalette(style->standardPalette());
}

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    // By default this signal ends the process; when it is ignored, the write returns an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void cleanStaleTempDirs()
{
    SessionFolder::removeStale(tempPath(), QDateTime::currentSecsSinceEpoch());
}

bool loadStandardFormatList()
{
    QStringList titles;
    QString why;
    // The import reads its sections with the same reader, so both always agree.
    if (!readFormatTitles(formatListPath(), titles, &why)) {
        Prompt::critical(nullptr, appTitle(),
                         QStringLiteral("Can't find file standardformat.list \n") + why,
                         QMessageBox::Ok);
        return false;
    }
    setFormatTitles(titles);
    return true;
}
