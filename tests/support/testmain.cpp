// The main function of every test area executable: offscreen platform, test-mode
// standard paths (no user settings are touched), then the registered test classes.

#include "testregistry.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

std::vector<TestRegistry::Entry> &TestRegistry::entries()
{
    static std::vector<Entry> list;
    return list;
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TremlistTests"));
    // Each test process keeps its settings in a folder of its own: ctest runs the
    // classes side by side, and a shared store would let one test see another's values.
    QTemporaryDir settingsDir;
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settingsDir.path());

    // An optional first argument names the one class to run; the rest goes to QtTest.
    const char *only = nullptr;
    std::vector<char *> testArgs{argv[0]};
    int first = 1;
    if (argc > 1 && argv[1][0] != '-') {
        only = argv[1];
        first = 2;
    }
    for (int i = first; i < argc; ++i)
        testArgs.push_back(argv[i]);

    int failed = 0;
    bool ran = false;
    for (const TestRegistry::Entry &entry : TestRegistry::entries()) {
        if (only && std::strcmp(only, entry.name) != 0)
            continue;
        ran = true;
        std::unique_ptr<QObject> test(entry.create());
        failed += QTest::qExec(test.get(), int(testArgs.size()), testArgs.data());
    }
    if (only && !ran) {
        qWarning("no test class named %s", only);
        return 2;
    }
    return failed == 0 ? 0 : 1;
}
