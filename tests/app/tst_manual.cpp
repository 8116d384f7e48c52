/*
 * Checks the help pages against the disk and then the command that shows them. One list of page
 * names drives the page tests: each name is joined to a folder to test the file and its title, and
 * the href targets read from the HTML are compared with the names or resolved to files. The last
 * test opens the help window from the main window and compares its source and caption with the
 * contents page.
 */
#include "commandfixture.h"
#include "csffixture.h"
#include "dictionary.h"
#include "helpwindow.h"
#include "resources.h"
#include "startup.h"
#include "testregistry.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

namespace {

QStringList manualPages()
{
    // The contents page must stay first, because contentsLinksToEveryPage skips the first entry.
    // Each name has to begin with a slash, since callers append it straight to a folder.
    return {helpContentsPage(),   helpProtocolPage(),    helpRangeCheckPage(),
            helpSubcatalogPage(), helpMagnitudeConversionPage(), helpDuplicatesPage(),
            helpMergePage(),      helpComparePage(),     helpSubstitutePage(),
            helpHistogramPage(),  helpSettingsPage(),    helpProjectWizardPage()};
}

const QString sourceDoc = QStringLiteral(TREMLIST_SOURCE_DIR "/doc");

QStringList links(const QString &file)
{
    // A page that can't be opened gives an empty list, the same as a page without links.
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(page.readAll());
    QStringList targets;
    QRegularExpressionMatchIterator it
        = QRegularExpression(QStringLiteral("href=\"([^\"]+)\"")).globalMatch(html);
    while (it.hasNext())
        targets << it.next().captured(1);
    return targets;
}

} // namespace

// The manual the program ships in its doc folder, and the main window's Help > Contents.
class ManualTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTremlistResources(); }

    void everyPageIsInstalledWithATitle()
    {
        for (const QString &folder : {sourceDoc, Fixture::stagePath(QStringLiteral("doc"))}) {
            QSet<QString> titles;
            for (const QString &page : manualPages()) {
                const QString file = folder + page;
                QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
                const QString title = HelpWindow::bookmarkTitle(QUrl::fromLocalFile(file).toString());
                QVERIFY2(!title.startsWith(QStringLiteral("file:")), qPrintable(file));
                titles.insert(title);
            }
            // The set drops duplicates, so two pages sharing a title make it smaller than the list
            // and fail here.
            QCOMPARE(titles.size(), manualPages().size());
        }
    }

    void contentsLinksToEveryPage()
    {
        QSet<QString> linked;
        // Targets are kept whole, so a link with a fragment, such as "a.html#b", becomes
        // "/a.html#b" and does not count as a link to "/a.html".
        for (const QString &target : links(sourceDoc + helpContentsPage()))
            linked.insert(QLatin1Char('/') + target);
        for (const QString &page : manualPages().mid(1))
            QVERIFY2(linked.contains(page), qPrintable(page));
    }

    void everyLinkLeadsToAPage()
    {
        for (const QString &page : manualPages()) {
            for (const QString &target : links(sourceDoc + page)) {
                // The fragment is cut before the lookup: "a.html#b" is checked as "a.html". A bare
                // "#b" leaves only the folder, which is not a file and fails.
                const QString file = sourceDoc + QLatin1Char('/') + target.section(QLatin1Char('#'), 0, 0);
                QVERIFY2(QFileInfo(file).isFile(), qPrintable(page + QStringLiteral(" -> ") + target));
            }
        }
    }

    void contentsCommandOpensTheManual()
    {
        CommandFixture::Window window;
        // The application folder restores the help base URL when it goes.
        setAppPaths(appPath(), docPathOf(QStringLiteral(TREMLIST_SOURCE_DIR)));
        QVERIFY(window->contentAct->isEnabled());
        window->contentAct->trigger();
        // QPointer turns null when the window is destroyed, which lets the check after the second
        // command tell deletion from mere hiding.
        QPointer<HelpWindow> first = window->helpWindow;
        QVERIFY(first);
        QCOMPARE(first->parentWidget(), window.get());
        QVERIFY(first->isVisible());
        QCOMPARE(first->browser->source(), QUrl::fromLocalFile(sourceDoc + helpContentsPage()));
        QVERIFY(first->windowTitle().endsWith(
            HelpWindow::bookmarkTitle(QUrl::fromLocalFile(sourceDoc + helpContentsPage()).toString())));

        // A second command closes the first window before it opens the new one.
        window->mainHelpSlot();
        QVERIFY(!first);
        QVERIFY(window->helpWindow);
        QCOMPARE(window->findChildren<HelpWindow *>().size(), 1);
    }
};

TREMLIST_TEST(ManualTest)
#include "tst_manual.moc"
