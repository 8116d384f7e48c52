/*
 * Points the program's help base URL at a temporary folder while a HelpPages object lives, fills
 * that folder with small generated pages, and puts the earlier paths back at the end.
 */
#include "helpfixture.h"

#include "dictionary.h"
#include "formatfixture.h"

#include <QUrl>

namespace Fixture {

HelpPages::HelpPages() : savedAppPath(appPath()), savedDocPath(docPath())
{
    setAppPaths(savedAppPath, QUrl::fromLocalFile(dir.path()).toString());
}

HelpPages::~HelpPages()
{
    setAppPaths(savedAppPath, savedDocPath);
}

QString HelpPages::add(const QString &name, const QString &title, const QString &body)
{
    QString html = QStringLiteral("<html><head>");
    if (!title.isEmpty())
        html += QStringLiteral("<title>%1</title>").arg(title);
    // Title and body go in unescaped, so a body may hold links or other markup.
    html += QStringLiteral("</head><body><p>%1</p></body></html>\n").arg(body.isEmpty() ? name : body);
    writeBytes(path(name), html.toUtf8());
    return url(name);
}

QString HelpPages::url(const QString &name) const
{
    return docPath() + QLatin1Char('/') + name;
}

QSettings helpStore()
{
    return QSettings(appOrganizationName(), helpApplicationName());
}

} // namespace Fixture
