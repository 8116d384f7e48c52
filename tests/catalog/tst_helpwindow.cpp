/*
 * Tests the help window as a user meets it: pages and history, zoom, printing, message boxes, and
 * the geometry and bookmarks it keeps between runs. Each test works in a new sandbox with its own
 * pages and settings store. Tests of stored values either close one window and open another, or
 * write to the store before constructing a window, because the constructor reads the settings. The
 * last part covers openHelpWindow(), which keeps one window for each opener and replaces it when
 * asked again.
 */
#include "dictionary.h"
#include "helpfixture.h"
#include "helpopener.h"
#include "helpwindow.h"
#include "resources.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <memory>

namespace {

// The expected start of the window title; the page's title follows, or its URL when it has none. A
// window without a page has an empty title, without this prefix.
const QString titlePrefix = QStringLiteral("Program qkled - Helpviewer - ");

QStringList comboEntries(const HelpWindow &window)
{
    // Index 0 is the newest page, so the lists compared with this one run from new to old.
    QStringList entries;
    for (int i = 0; i < window.pathCombo->count(); ++i)
        entries << window.pathCombo->itemText(i);
    return entries;
}

} // namespace

// The slots read members of HelpWindow directly, such as its actions, browser and combo box, so
// renaming one of them breaks these tests.
class HelpWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTremlistResources(); }

    void init()
    {
        // The sandbox must stand before a HelpWindow is constructed, since the constructor reads
        // the store. The windows themselves are locals of the tests or children of such locals, so
        // they are gone before cleanup() drops the sandbox.
        sandbox = std::make_unique<Fixture::HelpSandbox>();
        pages = &sandbox->pages;
    }

    void cleanup()
    {
        sandbox.reset();
    }

    void newWindowOnAPage()
    {
        const QString home = pages->add(QStringLiteral("home.html"), QStringLiteral("Home page"));
        HelpWindow window(home, nullptr);
        QVERIFY(!window.backwardAction->isEnabled());
        QVERIFY(!window.forwardAction->isEnabled());
        QCOMPARE(comboEntries(window), QStringList{home});
        QCOMPARE(window.windowTitle(), titlePrefix + QStringLiteral("Home page"));
        QCOMPARE(window.browser->source().toString(), home);
        QCOMPARE(window.searchPaths, QStringList{pages->folder()});
        QVERIFY(window.bookmarks.isEmpty());
        QVERIFY(window.isWindow());
        // No stored settings: the defaults (640 x 700 at 200, 200) put on the test screen,
        // which is lower: as wide as the default, cut to the screen's height, the whole
        // frame on it.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The width fits the screen and is kept, while the height of 700 has to shrink. The frame
        // is checked and not just the inner area, because the title bar must be reachable too.
        QCOMPARE(window.width(), 640);
        QVERIFY(window.height() < 700);
        QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
    }

    void emptyHomeShowsNothing()
    {
        HelpWindow window(QString(), nullptr);
        QVERIFY(window.windowTitle().isEmpty());
        // The empty address still takes one entry, so the combo box holds one empty string and is
        // not empty.
        QCOMPARE(comboEntries(window), QStringList{QString()});
    }

    void pageWithoutTitleShowsItsUrl()
    {
        const QString home = pages->add(QStringLiteral("plain.html"), QString());
        HelpWindow window(home, nullptr);
        QCOMPARE(window.windowTitle(), titlePrefix + home);
    }

    void comboKeepsTheTenNewestPages()
    {
        QStringList urls;
        for (int i = 1; i <= 11; ++i)
            urls << pages->add(QStringLiteral("page%1.html").arg(i), QStringLiteral("Page %1").arg(i));
        // Construction shows the first page and the loop shows the other ten, so eleven pages
        // compete for ten entries.
        HelpWindow window(urls.first(), nullptr);
        for (int i = 1; i < urls.size(); ++i)
            window.browser->setSource(QUrl(urls.at(i)));

        // Page 1 is the oldest and drops out; the rest reversed runs from page 11 down to page 2.
        QStringList newestFirst = urls.mid(1);
        std::reverse(newestFirst.begin(), newestFirst.end());
        QCOMPARE(comboEntries(window), newestFirst);
        QCOMPARE(window.pathCombo->currentIndex(), 0);
        QCOMPARE(window.windowTitle(), titlePrefix + QStringLiteral("Page 11"));
    }

    void revisitMakesTheEntryCurrentWithoutMovingIt()
    {
        const QString one = pages->add(QStringLiteral("one.html"), QStringLiteral("One"));
        const QString two = pages->add(QStringLiteral("two.html"), QStringLiteral("Two"));
        const QString three = pages->add(QStringLiteral("three.html"), QStringLiteral("Three"));
        HelpWindow window(one, nullptr);
        window.browser->setSource(QUrl(two));
        window.browser->setSource(QUrl(three));
        QVERIFY(window.backwardAction->isEnabled());

        window.backwardAction->trigger();
        QCOMPARE(window.browser->source().toString(), two);
        QCOMPARE(comboEntries(window), (QStringList{three, two, one}));
        // Going back selects the second entry and leaves the list as it is. Moving the page to the
        // top would change the order with each step through the history.
        QCOMPARE(window.pathCombo->currentIndex(), 1);
        QVERIFY(window.forwardAction->isEnabled());

        // Choosing an entry of the combo shows it and leaves the order alone too.
        window.pathSelected(one);
        QCOMPARE(window.browser->source().toString(), one);
        QCOMPARE(comboEntries(window), (QStringList{three, two, one}));
        QCOMPARE(window.pathCombo->currentIndex(), 2);
        QCOMPARE(window.windowTitle(), titlePrefix + QStringLiteral("One"));
    }

    void zoomStepsOnePoint_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("zoomIn");
        QTest::addColumn<int>("expected");
        QTest::newRow("in") << 10 << true << 11;
        QTest::newRow("out") << 10 << false << 9;
        // One point is the lower limit: 2 goes to 1, and in the next case 1 stays at 1. QFont does
        // not accept a point size of zero or less.
        QTest::newRow("out to the smallest") << 2 << false << 1;
        QTest::newRow("out stops at one point") << 1 << false << 1;
    }

    void zoomStepsOnePoint()
    {
        QFETCH(int, start);
        QFETCH(bool, zoomIn);
        QFETCH(int, expected);
        HelpWindow window(pages->add(QStringLiteral("z.html"), QStringLiteral("Z")), nullptr);
        QFont font = window.font();
        font.setPointSize(start);
        // Sets the font on the window and not on the browser, because the zoom steps start from
        // the window's size and the browser follows it.
        window.setFont(font);
        (zoomIn ? window.zoomInAction : window.zoomOutAction)->trigger();
        QCOMPARE(window.font().pointSize(), expected);
        // The browser follows the window's font.
        QCOMPARE(window.browser->font().pointSize(), expected);
    }

    void zoomInThenOutGivesBackTheSize()
    {
        HelpWindow window(pages->add(QStringLiteral("z.html"), QStringLiteral("Z")), nullptr);
        const int start = window.font().pointSize();
        // Calls the slots directly, whereas the test above goes through the actions.
        window.zoomin();
        window.zoomout();
        QCOMPARE(window.font().pointSize(), start);
    }

    void closingStoresGeometryAndBookmarks()
    {
        const QString home = pages->add(QStringLiteral("home.html"), QStringLiteral("Home"));
        QRect closed;
        {
            HelpWindow window(home, nullptr);
            window.show();
            window.move(160, 40);
            window.resize(500, 420);
            // Lets pending move and resize events take effect, so that the geometry measured next
            // is the one the window has when it closes.
            QCoreApplication::processEvents();
            // Taken before closing, with the frame included, since the frame's position is what
            // the next window has to give back.
            closed = window.frameGeometry();
            window.addBookmark();
            QVERIFY(window.close());
            QVERIFY(!window.isVisible());
        }
        HelpWindow next(home, nullptr);
        QCOMPARE(next.bookmarks, QStringList{home});
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        // Comparing frames after the window is exposed also catches a shift by the height of the
        // title bar, which is not known before the window system has added the frame.
        QCOMPARE(next.frameGeometry(), closed);
    }

    // Opened and closed ten times, the window keeps its place and size: its position was
    // taken as the window's own where it is the frame's.
    void reopensWhereItClosed()
    {
        const QString home = pages->add(QStringLiteral("home.html"), QStringLiteral("Home"));
        QList<QRect> frames;
        for (int opening = 0; opening < 10; ++opening) {
            HelpWindow window(home, nullptr);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The window is placed in the first round alone; the nine later ones depend entirely
            // on what the previous closing stored.
            if (opening == 0) {
                window.move(90, 40);
                window.resize(500, 420);
                QCoreApplication::processEvents();
            }
            frames << window.frameGeometry();
            QVERIFY(window.close());
        }
        // Comparing with the first frame and not with the one before keeps a small shift in each
        // round from passing unnoticed.
        for (int opening = 1; opening < 10; ++opening)
            QCOMPARE(frames.at(opening), frames.first());
    }

    // A kept geometry that would put part of the frame off the screen (800 x 600 here) is
    // put on it, title bar first, and shrunk to it where it is larger.
    void storedGeometryOffTheScreen_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("size");
        const QSize fits(400, 300);
        QTest::newRow("off the left") << QPoint(-3000, 100) << fits;
        // On a screen 800 wide, 700 plus a width of 400 reaches 1100, so the window has to move
        // left although its position is on the screen.
        QTest::newRow("off the right") << QPoint(700, 100) << fits;
        QTest::newRow("title bar above") << QPoint(100, -20) << fits;
        QTest::newRow("off the bottom") << QPoint(100, 5000) << fits;
        QTest::newRow("larger than the screen") << QPoint(100, 100) << QSize(100000, 100000);
    }

    void storedGeometryOffTheScreen()
    {
        QFETCH(QPoint, pos);
        QFETCH(QSize, size);
        // Both values are written before the window exists, because it reads them while it is
        // constructed.
        Fixture::helpStore().setValue(QStringLiteral("Geometry/geometry/pos"), pos);
        Fixture::helpStore().setValue(QStringLiteral("Geometry/geometry/size"), size);
        HelpWindow window(QString(), nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        QVERIFY(available.contains(window.frameGeometry()));
        // A size that fits must survive unchanged, so just the position may be corrected. The
        // oversized case cannot keep its size, and its frame must start at the top left corner of
        // the free area. Testing the width is enough here, since the other cases all use 400 x
        // 300.
        if (size.width() <= available.width())
            QCOMPARE(window.size(), size);
        else
            QCOMPARE(window.pos(), available.topLeft());
    }

    // Values of the wrong kind in the store give what a window gets with nothing stored;
    // good ones count.
    void badStoredValuesGiveTheDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // The window's position and size; none: the defaults' (as on an empty store).
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QStringList>("bookmarks");
        const QString pos = QStringLiteral("Geometry/geometry/pos");
        const QString size = QStringLiteral("Geometry/geometry/size");
        const QString saved = QStringLiteral("Geometry/geometry/window");
        const QString list = QStringLiteral("Bookmarks/List of bookmarks");
        // A default QRect is not valid, which tells the test to measure the defaults itself
        // instead of using fixed numbers.
        const QRect defaults;
        const QString a = QStringLiteral("file:///a.html");
        const QString b = QStringLiteral("file:///b.html");
        QTest::newRow("position as text") << pos << QVariant(QStringLiteral("10,20")) << defaults
                                          << QStringList();
        QTest::newRow("position as size") << pos << QVariant(QSize(10, 20)) << defaults
                                          << QStringList();
        QTest::newRow("size as point") << size << QVariant(QPoint(300, 300)) << defaults
                                       << QStringList();
        // 17 is no size at all, while the two cases below have the right type but an unusable
        // extent: a width of 0 and a width of -5.
        QTest::newRow("size as number") << size << QVariant(17) << defaults << QStringList();
        QTest::newRow("empty size") << size << QVariant(QSize(0, 0)) << defaults
                                    << QStringList();
        QTest::newRow("negative size") << size << QVariant(QSize(-5, 400)) << defaults
                                       << QStringList();
        QTest::newRow("saved geometry as text")
            << saved << QVariant(QStringLiteral("geometry")) << defaults << QStringList();
        QTest::newRow("saved geometry damaged")
            << saved << QVariant(QByteArray("\x01\xd9\xd0\xcb\x00\x03")) << defaults
            << QStringList();
        // The size is taken and the position, which is not stored, stays at the default 200, 200.
        // This shows that the other rows pass because their values are refused and not because the
        // store is ignored.
        QTest::newRow("good values") << size << QVariant(QSize(400, 300))
                                     << QRect(200, 200, 400, 300) << QStringList();
        QTest::newRow("one string is one bookmark") << list << QVariant(a) << defaults
                                                    << QStringList{a};
        // Empty entries go and repeated ones keep their first place, so a, empty, b, a, empty, b
        // becomes a, b.
        QTest::newRow("empty and repeated bookmarks")
            << list << QVariant(QStringList{a, QString(), b, a, QString(), b}) << defaults
            << QStringList{a, b};
        QTest::newRow("bookmarks as a number") << list << QVariant(5) << defaults
                                               << QStringList();
    }

    void badStoredValuesGiveTheDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QRect, geometry);
        QFETCH(QStringList, bookmarks);
        if (!geometry.isValid()) {
            // This window must be made before the value under test is stored, while the store is
            // still empty. It is not shown, so it writes nothing back when it is destroyed.
            const HelpWindow defaults(QString(), nullptr);
            geometry = QRect(defaults.pos(), defaults.size());
        }
        Fixture::helpStore().setValue(key, value);
        HelpWindow window(QString(), nullptr);
        QCOMPARE(QRect(window.pos(), window.size()), geometry);
        QCOMPARE(window.bookmarks, bookmarks);
    }

    void bookmarksThatNameNoPageAreListedUnderTheirUrl_data()
    {
        // "%doc%" stands for the help folder's URL.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("choose");
        QTest::newRow("missing page") << QStringLiteral("%doc%/gone.html") << true;
        QTest::newRow("folder") << QStringLiteral("%doc%") << true;
        QTest::newRow("other scheme") << QStringLiteral("http://localhost:1/x.html") << true;
        // As no URL can be made of this text, the entry is listed but choosing it leaves the home
        // page in place.
        QTest::newRow("not a URL") << QStringLiteral("::%%") << true;
        // A device never ends: its title is not read.
        QTest::newRow("device") << QStringLiteral("file:///dev/zero") << false;
    }

    void bookmarksThatNameNoPageAreListedUnderTheirUrl()
    {
        QFETCH(QString, stored);
        QFETCH(bool, choose);
        // The folder's URL is known at run time alone, so the table holds a placeholder that is
        // filled in here.
        const QString url = QString(stored).replace(QStringLiteral("%doc%"), docPath());
        Fixture::helpStore().setValue(QStringLiteral("Bookmarks/List of bookmarks"), QStringList{url});
        const QString home = pages->add(QStringLiteral("home.html"), QStringLiteral("Home"));
        HelpWindow window(home, nullptr);
        QCOMPARE(window.bookmarks, QStringList{url});
        const QList<QAction *> entries = window.bookmarkGroup->actions();
        QCOMPARE(entries.size(), 1);
        // With no title to be had, the entry's text is the URL itself, and the bookmark stays in
        // the list instead of being dropped.
        QCOMPARE(entries.first()->text(), url);
        if (!choose)
            return;
        // Choosing the entry points the browser at the URL like any other; the browser
        // ignores what is no URL at all.
        entries.first()->trigger();
        // For a valid URL the browser's source must change even if nothing can be loaded from it.
        QCOMPARE(window.browser->source(), QUrl(url).isValid() ? QUrl(url) : QUrl(home));
    }

    // A bookmark's title comes from the head of its page: a bookmark that names a huge file
    // took minutes and gigabytes to list, since the whole file was read for its title.
    void bookmarkTitlesComeFromTheHeadOfThePage_data()
    {
        QTest::addColumn<qint64>("titleAt");   // the offset of the title element
        QTest::addColumn<qint64>("fileSize");  // the file is filled up to this size
        QTest::addColumn<bool>("titleSeen");
        // The offsets are derived from the real limit, so the cases stay at its edge when the
        // limit changes.
        const qint64 limit = bookmarkTitleReadLimit();
        QTest::newRow("small page") << qint64(0) << qint64(0) << true;
        QTest::newRow("title at the start of a large page") << qint64(0) << 4 * limit << true;
        // The title element is 18 bytes long, so starting 21 bytes before the limit it ends 3
        // bytes before it and is still read whole.
        QTest::newRow("title just before the limit") << limit - 21 << 2 * limit << true;
        // Here the element starts exactly at the limit, so none of it is read and the URL is shown
        // instead.
        QTest::newRow("title beyond the limit") << limit << 2 * limit << false;
        // Sparse: it takes no room on the disk.
        QTest::newRow("title at the start of 3 GB") << qint64(0) << (qint64(3) << 30) << true;
    }

    void bookmarkTitlesComeFromTheHeadOfThePage()
    {
        QFETCH(qint64, titleAt);
        QFETCH(qint64, fileSize);
        QFETCH(bool, titleSeen);
        // The padding before the title is a comment, which HTML allows anywhere.
        QByteArray head = "<html><head><!--";
        // The opening text has 16 bytes and the end of the comment 3, so filling up with titleAt -
        // 19 blanks puts the title at titleAt. At least one blank is written, which makes 20 the
        // smallest offset.
        head += QByteArray(int(qMax<qint64>(1, titleAt - head.size() - 3)), ' ');
        head += "--><title>Far</title></head>";
        // Checks the arithmetic of the padding, so that an error in the test page is not taken for
        // an error in the reader.
        QCOMPARE(qint64(head.indexOf("<title>")), qMax<qint64>(titleAt, 20));
        QFile file(pages->path(QStringLiteral("large.html")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(head), qint64(head.size()));
        // Grows the file without writing its content. A fileSize of 0 means no filling; the head's
        // own size is the minimum, since a smaller one would cut the head off.
        QVERIFY(file.resize(qMax(fileSize, qint64(head.size()))));
        file.close();
        const QString url = pages->url(QStringLiteral("large.html"));
        QCOMPARE(HelpWindow::bookmarkTitle(url), titleSeen ? QStringLiteral("Far") : url);
    }

    void openerShowsMaximizedOnSmallDesktops_data()
    {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<bool>("maximized");
        // One small side is enough: a width up to 400 or a height up to 500 opens maximized. 401 x
        // 501 is the smallest desktop that does not.
        QTest::newRow("400 x 500") << QSize(400, 500) << true;
        QTest::newRow("400 x 501") << QSize(400, 501) << true;
        QTest::newRow("401 x 500") << QSize(401, 500) << true;
        QTest::newRow("401 x 501") << QSize(401, 501) << false;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << false;
        QTest::newRow("empty") << QSize(0, 0) << true;
    }

    void openerShowsMaximizedOnSmallDesktops()
    {
        QFETCH(QSize, desktop);
        QFETCH(bool, maximized);
        QCOMPARE(helpWindowOpensMaximized(desktop), maximized);
    }

    void openerReplacesTheWindowItOpenedBefore()
    {
        pages->add(QStringLiteral("first.html"), QStringLiteral("First"));
        pages->add(QStringLiteral("second.html"), QStringLiteral("Second"));
        QWidget opener;
        QWidget otherOpener;
        // A QPointer becomes null when its window is destroyed, so the checks below can ask
        // whether a window still lives without touching freed memory.
        QPointer<HelpWindow> other = openHelpWindow(&otherOpener, QStringLiteral("/first.html"));
        QPointer<HelpWindow> first = openHelpWindow(&opener, QStringLiteral("/first.html"));
        QVERIFY(first);
        QCOMPARE(first->parentWidget(), &opener);
        QVERIFY(first->isWindow());
        QVERIFY(first->isVisible());
        QCOMPARE(first->browser->source().toString(), pages->url(QStringLiteral("first.html")));

        QPointer<HelpWindow> second = openHelpWindow(&opener, QStringLiteral("/second.html"));
        // The old window must be gone by the time the call returns, not at some later turn of the
        // event loop.
        QVERIFY(!first);
        QVERIFY(second);
        QCOMPARE(second->windowTitle(), titlePrefix + QStringLiteral("Second"));
        // Counts the opener's children, so a window that was left behind hidden would be noticed
        // as well.
        QCOMPARE(opener.findChildren<HelpWindow *>().size(), 1);
        // Another opener's window is its own.
        QVERIFY(other);
    }

    void windowDestroyedWhileOpenKeepsItsSettings()
    {
        const QString home = pages->add(QStringLiteral("home.html"), QStringLiteral("Home"));
        QWidget opener;
        HelpWindow *first = openHelpWindow(&opener, QStringLiteral("/home.html"));
        first->addBookmark();
        first->move(310, 320);
        // Replaces the first window while it is still open, so its settings have to be written as
        // it is destroyed. The pointer first is dangling from here on and must not be used again.
        openHelpWindow(&opener, QStringLiteral("/home.html"));
        // The second window is still open at this point and has not written anything, so the
        // values come from the first one.
        QCOMPARE(Fixture::helpStore().value(QStringLiteral("Bookmarks/List of bookmarks")).toStringList(),
                 QStringList{home});
        QCOMPARE(Fixture::helpStore().value(QStringLiteral("Geometry/geometry/pos")).toPoint(),
                 QPoint(310, 320));
    }

    void closedOrNeverShownWindowWritesNothingWhenDestroyed()
    {
        const QString home = pages->add(QStringLiteral("home.html"), QStringLiteral("Home"));
        {
            HelpWindow never(home, nullptr);
            never.addBookmark();
        }
        // contains() is stricter than reading the list: even an empty list stored under the key
        // would fail here.
        QVERIFY(!Fixture::helpStore().contains(QStringLiteral("Bookmarks/List of bookmarks")));
        {
            // Closing stores an empty list. The bookmark added afterwards lives in memory alone,
            // and the destructor must not write the settings a second time.
            HelpWindow closed(home, nullptr);
            closed.show();
            closed.close();
            // Changed after closing: not stored; the window stored its settings as it closed.
            closed.addBookmark();
        }
        QVERIFY(Fixture::helpStore().value(QStringLiteral("Bookmarks/List of bookmarks")).toStringList()
                    .isEmpty());
    }

    void printsThePageThroughThePrintDialog()
    {
        const QString home = pages->add(QStringLiteral("home.html"), QStringLiteral("Home"),
                                        QStringLiteral("Printed words"));
        HelpWindow window(home, nullptr);
        const QString pdf = pages->path(QStringLiteral("page.pdf"));
        ScriptedPrompt prompt;
        // The script stands in for the print dialog. It sends the output to a PDF file, so no real
        // printer is needed, and true means that the user accepted.
        prompt.answerPrint([&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        window.print();
        QCOMPARE(prompt.unanswered(), 0);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");

        // The first output has to go, since the existence of the file is what tells printing from
        // not printing in the second round.
        QFile::remove(pdf);
        prompt.answerPrint([&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // False is Cancel. The printer has been set up as before, so a missing file shows that
            // the answer counts and not the settings.
            return false;
        });
        window.print();
        QVERIFY(!QFile::exists(pdf));
    }

    void aboutBoxes()
    {
        HelpWindow window(QString(), nullptr);
        ScriptedPrompt prompt;
        window.about();
        window.aboutQt();
        // The titles are in the order of showing, about() first and aboutQt() second.
        QCOMPARE(prompt.titles(), (QStringList{QStringLiteral("Help Browser"),
                                               QStringLiteral("HelpViewer")}));
        QCOMPARE(prompt.shown.first().text,
                 QStringLiteral("<p>This Help Browser is HTML-based program manual  using Qt's "
                                "rich text capabilities</p>"));
    }

    void openFileShowsTheChosenFile()
    {
        const QString other = pages->add(QStringLiteral("other.html"), QStringLiteral("Other"));
        HelpWindow window(pages->add(QStringLiteral("home.html"), QStringLiteral("Home")), nullptr);
        ScriptedPrompt prompt;
        // The answers are used in the order they are queued: a chosen file for the first call and
        // an empty name, as from a cancelled dialog, for the second.
        prompt.answerFile(pages->path(QStringLiteral("other.html"))).answerFile(QString());
        window.openFile();
        QCOMPARE(window.browser->source().toString(), other);
        window.openFile();
        // Cancelling must leave the page alone; passing the empty name on to the browser would
        // clear it.
        QCOMPARE(window.browser->source().toString(), other);
        QCOMPARE(prompt.unanswered(), 0);
    }

    void newWindowOpensOnTheCurrentPage()
    {
        const QString home = pages->add(QStringLiteral("home.html"), QStringLiteral("Home"));
        HelpWindow window(home, nullptr);
        window.newWindow();
        // The new window is a direct child of the old one, so it is found here and is destroyed
        // together with it when the test ends.
        const QList<HelpWindow *> children
            = window.findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(children.size(), 1);
        QVERIFY(children.first()->isVisible());
        QCOMPARE(children.first()->browser->source().toString(), home);
    }

private:
    std::unique_ptr<Fixture::HelpSandbox> sandbox;
    // Belongs to the sandbox and is not to be deleted; after cleanup() it is stale until init()
    // sets it again.
    Fixture::HelpPages *pages = nullptr;
};

TREMLIST_TEST(HelpWindowTest)
#include "tst_helpwindow.moc"
