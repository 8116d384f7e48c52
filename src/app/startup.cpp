#include "startup.h"

#include "dictionary.h"
#include "formattitles.h"
#include "prompt.h"
#include "sessionfolder.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QTextStream>
#include <QUrl>

QString appPathOf(const QString &executableDir)
{
    static const QString binSuffix = QStringLiteral("/bin");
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
    if (!style)
        return;
    QApplication::setStyle(style);
    application.setPalette(style->standardPalette());
}

void cleanStaleTempDirs()
{
    SessionFolder::removeStale(tempPath(), QDateTime::currentSecsSinceEpoch());
}

namespace {

// ---- Format title reader: stands in for the shared reader of the format description
// file until that lands; start-up must read titles exactly as the import reads sections.
bool readFormatTitles(const QString &listPath, QStringList &titles)
{
    titles.clear();
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line)) {
        if (line.startsWith(formatListSeparator()))
            break;
    }
    while (in.readLineInto(&line)) {
        if (line.startsWith(QStringLiteral("TITLE")))
            titles << line.mid(5);
    }
    return true;
}
// ---- end of the stand-in reader.

} // namespace

bool loadStandardFormatList()
{
    QStringList titles;
    if (!readFormatTitles(appPath() + QStringLiteral("/ref/standardformat.list"), titles)) {
        Prompt::critical(nullptr, appTitle(),
                         QStringLiteral("Can't find file standardformat.list \n"), QMessageBox::Ok);
        return false;
    }
    setFormatTitles(titles);
    return true;
}
