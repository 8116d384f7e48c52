#include "dictionary.h"
#include "mainwindow.h"
#include "resources.h"
#include "startup.h"

#include <QApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    initTremlistResources();
    QApplication application(argc, argv);
    applyAppStyle(application);
    const QString applicationPath = appPathOf(QCoreApplication::applicationDirPath());
    setAppPaths(applicationPath, docPathOf(applicationPath));

    cleanStaleTempDirs();
    if (!loadStandardFormatList())
        return 1;

    MainWindow window;
    window.show();
    // Exactly one argument names a catalog to open; Qt has taken its own options out.
    if (argc == 2)
        window.openFromCommandLine(QFile::decodeName(argv[1]));
    return application.exec();
}
