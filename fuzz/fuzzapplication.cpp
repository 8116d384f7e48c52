// The application object of every fuzz target, made once before the first input: widgets,
// pixmaps and message boxes need it. Offscreen, with test-mode standard paths and the
// settings stores in the scratch folder, so that no target touches the user's settings.
// libFuzzer calls LLVMFuzzerInitialize itself; the replay main calls it first.

#include "fuzzsupport.h"
#include "resources.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // The toolkit takes its own options out of the arguments it is given: it gets only the
    // program's name, and the fuzzer's options stay the fuzzer's.
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    // Never destroyed: at exit the toolkit's thread storage may already be gone, and a
    // static application object would crash there.
    static QApplication *application = new QApplication(qtArgc, qtArgv);
    Q_UNUSED(application)
    initTremlistResources();
    const QString settings = Fuzz::session().scratch.filePath(QStringLiteral("settings"));
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings);
    return 0;
}
