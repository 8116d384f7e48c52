/*
 * Chooses a comma-decimal LC_NUMERIC locale in two attempts: first by name from what is installed,
 * then from a folder built by localedef and announced through LOCPATH. The constructor records the
 * previous locale name and LOCPATH before activate() changes either, and the destructor puts both
 * back even if activation failed. The built folder and a build failure are function statics, so
 * later guards in the process share the outcome.
 */
#include "commadecimallocale.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const char *const localeName = "de_DE.UTF-8";

bool setCommaLocale()
{
    // A successful setlocale is not enough: the decimal point itself must be a comma.
    return std::setlocale(LC_NUMERIC, localeName) != nullptr
        && std::strcmp(std::localeconv()->decimal_point, ",") == 0;
}

// A folder holding a German locale built from the system's locale sources; empty when
// none could be built.
QString builtLocaleFolder(QString &reason)
{
    static std::unique_ptr<QTemporaryDir> folder;
    static QString failure;
    if (folder)
        return folder->path();
    // The remembered failure is non-empty, so localedef is not run again after failing once.
    if (!failure.isEmpty()) {
        reason = failure;
        return QString();
    }
    auto made = std::make_unique<QTemporaryDir>();
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                     QStringLiteral("UTF-8"), made->filePath(QString::fromLatin1(localeName))});
    localedef.waitForFinished(60000);
    // The LC_NUMERIC file on disk decides success, not localedef's exit code.
    if (!made->isValid()
        || !QFileInfo::exists(made->filePath(QString::fromLatin1(localeName) + "/LC_NUMERIC"))) {
        failure = QStringLiteral("no German locale is installed and localedef could not build "
                                 "one: ")
            + QString::fromLocal8Bit(localedef.readAllStandardError());
        reason = failure;
        return QString();
    }
    folder = std::move(made);
    return folder->path();
}

} // namespace

CommaDecimalLocale::CommaDecimalLocale()
{
    saved = std::setlocale(LC_NUMERIC, nullptr);
    hadLocalePath = std::getenv("LOCPATH") != nullptr;
    if (hadLocalePath)
        savedLocalePath = std::getenv("LOCPATH");
    active = activate();
}

bool CommaDecimalLocale::activate()
{
    if (setCommaLocale())
        return true;
    const QString folder = builtLocaleFolder(reason);
    if (folder.isEmpty())
        return false;
    ::setenv("LOCPATH", QFile::encodeName(folder).constData(), 1);
    if (setCommaLocale())
        return true;
    reason = QStringLiteral("the locale built by localedef does not load");
    return false;
}

CommaDecimalLocale::~CommaDecimalLocale()
{
    // LOCPATH goes back first, so that the saved locale name is looked up along its original path.
    if (hadLocalePath)
        ::setenv("LOCPATH", savedLocalePath.constData(), 1);
    else
        ::unsetenv("LOCPATH");
    std::setlocale(LC_NUMERIC, saved.constData());
}
