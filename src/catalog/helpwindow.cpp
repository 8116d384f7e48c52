/*
 * Shows the manual in a browser window with menus, a toolbar, a list of visited pages and stored
 * bookmarks. The constructor restores the settings, then builds browser, menus and toolbar in that
 * order, since each step uses what the one before made. Page changes come back through
 * sourceChanged, which updates the window title and the page list. Bookmarks live in a list of
 * URLs, from which the menu entries are made, and the list is stored together with the geometry
 * when the window closes or is destroyed while open.
 */
#include "helpwindow.h"

#include "dictionary.h"
#include "managebookmarkimpl.h"
#include "prompt.h"
#include "settingsstore.h"
#include "storedgeometry.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace {

// These names are the storage layout: readSettings and writeSettings share them, and changing one
// makes the values saved so far unreachable.
const QString geometryGroup = QStringLiteral("/Geometry");
const QString bookmarksGroup = QStringLiteral("/Bookmarks");
const QString bookmarksKey = QStringLiteral("/List of bookmarks");
const StoredGeometry defaultGeometry{QPoint(200, 200), QSize(640, 700)};
// The characters of a page's address that the page list shows at the least.
constexpr int pathComboShownCharacters = 16;

QSettings openStore()
{
    // QSettings can be neither copied nor moved; the object is built directly in the caller's
    // variable, so each caller has a store of its own that ends with its scope.
    return SettingsStore::open(helpApplicationName());
}

// The stored bookmarks are outside input: empty and repeated ones are not used.
QStringList storedBookmarks(const QVariant &value)
{
    // A list of one entry comes back from the store as a plain string.
    QStringList urls;
    // A missing value gives an empty list. The first of equal entries stays and the order is kept:
    // "a", "", "b", "a" becomes "a", "b".
    for (const QString &url : value.toStringList()) {
        if (!url.isEmpty() && !urls.contains(url))
            urls << url;
    }
    return urls;
}

// The page list. Narrower than an address, it drops the address's middle, so that the
// start (the manual's folder) and the end (the page) stay in view; its tip shows the
// address whole.
class PageList : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        // The label is drawn a pixel inside the field on either side.
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, this);
        // Only the painted copy is shortened. The item keeps the whole address, which the list's
        // signal passes to pathSelected and findText compares in sourceChanged.
        option.currentText
            = fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, field.width() - 2);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

QIcon image(const char *name)
{
    return QIcon(QStringLiteral(":/images/") + QLatin1String(name));
}

// A hidden browser that reads a page only for its title: of the page it takes no more than
// the first bookmarkTitleReadLimit bytes (a bookmark may name a file of any size), and
// nothing the page refers to (images, style sheets). It reads the page as the help window's
// browser would, as HTML, Markdown or plain text.
class TitleReader : public QTextBrowser
{
public:
    // setSource calls loadResource at once. That works from this constructor's body, where the
    // override below is already in force and the member page, which it reads, is already set; from
    // a base constructor neither would hold.
    explicit TitleReader(const QUrl &page) : page(page) { setSource(page); }

protected:
    QVariant loadResource(int, const QUrl &name) override
    {
        // Compares file paths, so a fragment such as "#part" in the bookmark makes no difference.
        // Whatever else the page asks for gets an invalid value and stays unloaded.
        if (!name.isLocalFile() || name.toLocalFile() != page.toLocalFile())
            return QVariant();
        QFile file(page.toLocalFile());
        if (!file.open(QIODevice::ReadOnly))
            return QVariant();
        // A title that lies beyond the limit is not found; bookmarkTitle then falls back to the
        // URL.
        return file.read(bookmarkTitleReadLimit());
    }

private:
    const QUrl page;
};

} // namespace

// The settings come first because createMenus fills the bookmark menu from the stored list. The
// two navigation actions are connected only after createMenus has made them, which is later than
// the first page load, so they are disabled by hand to start with.
HelpWindow::HelpWindow(const QString &home, QWidget *parent) : QMainWindow(parent)
{
    readSettings();
    createBrowser(home);
    // Moving off a link reports an empty URL, and the empty message clears the status bar.
    connect(browser, QOverload<const QUrl &>::of(&QTextBrowser::highlighted), this,
            [this](const QUrl &link) { statusBar()->showMessage(link.toString()); });
    const ToolBarActions toolBarActions = createMenus();
    backwardAction->setEnabled(false);
    forwardAction->setEnabled(false);
    connect(browser, &QTextBrowser::backwardAvailable, this, &HelpWindow::setBackwardAvailable);
    connect(browser, &QTextBrowser::forwardAvailable, this, &HelpWindow::setForwardAvailable);
    createToolBar(toolBarActions, home);
    browser->setFocus();
}

HelpWindow::~HelpWindow()
{
    // The opener destroys a window that may still be open; what changed since it opened
    // (a bookmark just added) is kept as closing would keep it.
    if (open)
        writeSettings();
}

void HelpWindow::readSettings()
{
    QSettings store = openStore();
    const StoredGeometry geometry = StoredGeometry::read(store, geometryGroup, defaultGeometry);
    store.beginGroup(bookmarksGroup);
    bookmarks = storedBookmarks(store.value(bookmarksKey));
    store.endGroup();
    geometry.applyTo(*this);
}

// The store writes its changes out at the latest when it is destroyed at the end of this method.
// The destructor relies on that: the next window may read the same settings right after it.
void HelpWindow::writeSettings() const
{
    QSettings store = openStore();
    StoredGeometry::write(store, geometryGroup, *this);
    store.beginGroup(bookmarksGroup);
    store.setValue(bookmarksKey, bookmarks);
    store.endGroup();
}

// The search path and the sourceChanged connection have to be in place before setSource, or the
// first page would miss its images and the window its title. docPath() is a URL, whereas the
// browser searches folders, hence the conversion to a local path. An empty home leaves the browser
// blank.
void HelpWindow::createBrowser(const QString &home)
{
    browser = new QTextBrowser(this);
    // Pages name their images and links relative to the manual's folder.
    searchPaths << QUrl(docPath()).toLocalFile();
    browser->setSearchPaths(searchPaths);
    browser->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    browser->setAcceptRichText(true);
    browser->setBackgroundRole(QPalette::Window);
    // Links to web addresses go to the desktop's own handler instead of being loaded into this
    // window.
    browser->setOpenExternalLinks(true);
    connect(browser, &QTextBrowser::sourceChanged, this, &HelpWindow::sourceChanged);
    setCentralWidget(browser);
    if (!home.isEmpty())
        browser->setSource(QUrl(home));
}

// Needs the browser, to which the navigation actions are connected directly, and the bookmarks
// read earlier. Actions used again by other methods are kept as members; the three that only the
// toolbar needs are returned.
HelpWindow::ToolBarActions HelpWindow::createMenus()
{
    // Each action belongs to the window and is freed with it, whether or not a menu shows it. A
    // null icon name leaves the action without a picture.
    const auto makeAction = [this](const QString &text, const char *icon,
                                   const QKeySequence &shortcut, const QString &statusTip) {
        auto *action = new QAction(text, this);
        if (icon)
            action->setIcon(image(icon));
        action->setShortcut(shortcut);
        action->setStatusTip(statusTip);
        return action;
    };

    QAction *printAction
        = makeAction(tr("&Print"), "print.png", QKeySequence(tr("Ctrl+P")), tr("Print file"));
    connect(printAction, &QAction::triggered, this, &HelpWindow::print);
    zoomInAction
        = makeAction(tr("Zoom &In"), "viewmag+.png", QKeySequence(tr("Ctrl++")), tr("Zoom in"));
    connect(zoomInAction, &QAction::triggered, this, &HelpWindow::zoomin);
    zoomOutAction
        = makeAction(tr("Zoom &Out"), "viewmag-.png", QKeySequence(tr("Ctrl+-")), tr("Zoom out"));
    connect(zoomOutAction, &QAction::triggered, this, &HelpWindow::zoomout);
    QAction *exitAction = makeAction(tr("E&xit"), "exit.png", QKeySequence(tr("Ctrl+X")),
                                     tr("Close the help window"));
    connect(exitAction, &QAction::triggered, this, &HelpWindow::exit);
    backwardAction = makeAction(tr("&Backward"), "back.png", QKeySequence(tr("Alt+Left")),
                                tr("Backward"));
    connect(backwardAction, &QAction::triggered, browser, &QTextBrowser::backward);
    forwardAction = makeAction(tr("&Forward"), "forward.png", QKeySequence(tr("Alt+Right")),
                               tr("Forward"));
    connect(forwardAction, &QAction::triggered, browser, &QTextBrowser::forward);
    QAction *homeAction
        = makeAction(tr("&Home"), "home.png", QKeySequence(tr("Alt+Home")), tr("Home"));
    connect(homeAction, &QAction::triggered, browser, &QTextBrowser::home);
    // Built, and reachable from nowhere: the window offers no new windows or other files.
    QAction *newAction
        = makeAction(tr("&New File"), "new.png", QKeySequence(tr("Ctrl+N")), tr("New file"));
    // An action that no widget holds has no working shortcut either, so the key given here does
    // nothing.
    connect(newAction, &QAction::triggered, this, &HelpWindow::newWindow);
    QAction *openAction = makeAction(tr("&Open File"), "open.png", QKeySequence(tr("Ctrl+O")),
                                     tr("Open an existing file"));
    connect(openAction, &QAction::triggered, this, &HelpWindow::openFile);

    QMenu *viewMenu = menuBar()->addMenu(tr("& View"));
    viewMenu->addAction(printAction);
    viewMenu->addAction(zoomInAction);
    viewMenu->addAction(zoomOutAction);
    viewMenu->addSeparator();
    viewMenu->addAction(exitAction);

    QMenu *goMenu = menuBar()->addMenu(tr("&Go"));
    goMenu->addAction(backwardAction);
    goMenu->addAction(forwardAction);
    goMenu->addAction(homeAction);

    bookmarkMenu = menuBar()->addMenu(tr("Bookmarks"));
    QAction *addAction = makeAction(tr("Add Bookmark"), nullptr, QKeySequence(tr("Ctrl+A")),
                                    tr("Add bookmark"));
    connect(addAction, &QAction::triggered, this, &HelpWindow::addBookmark);
    bookmarkMenu->addAction(addAction);
    QAction *manageAction = makeAction(tr("&Manage Bookmark..."), nullptr,
                                       QKeySequence(tr("Ctrl+M")), tr("Manage Bookmarks..."));
    connect(manageAction, &QAction::triggered, this, &HelpWindow::manBookmark);
    bookmarkMenu->addAction(manageAction);
    bookmarkMenu->addSeparator();
    // The group must exist before fillBookmarkMenu, which puts its entries into it and then copies
    // them to the menu, below the separator.
    bookmarkGroup = new QActionGroup(this);
    fillBookmarkMenu();

    menuBar()->addSeparator();
    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    QAction *aboutAction = makeAction(tr("&About"), nullptr, QKeySequence(), tr("About"));
    connect(aboutAction, &QAction::triggered, this, &HelpWindow::about);
    helpMenu->addAction(aboutAction);
    QAction *aboutQtAction = makeAction(tr("&About Qt"), nullptr, QKeySequence(), tr("About Qt"));
    connect(aboutQtAction, &QAction::triggered, this, &HelpWindow::aboutQt);
    helpMenu->addAction(aboutQtAction);

    // Filled by position: all three are pointers to actions, so a swapped pair would compile and
    // exchange the buttons' places.
    return {printAction, exitAction, homeAction};
}

void HelpWindow::createToolBar(const ToolBarActions &actions, const QString &home)
{
    auto *toolBar = new QToolBar(tr("Toolbar"), this);
    toolBar->setAllowedAreas(Qt::TopToolBarArea);
    toolBar->setIconSize(QSize(22, 22));
    addToolBar(Qt::TopToolBarArea, toolBar);
    toolBar->addActions({backwardAction, forwardAction, actions.home});
    toolBar->addSeparator();
    toolBar->addActions({zoomInAction, zoomOutAction});
    toolBar->addSeparator();
    pathCombo = new PageList(toolBar);
    pathCombo->setEditable(false);
    // The page list takes the room the buttons leave and asks for no more than a short
    // name: sized to the pages' addresses, it would push Print and Exit out of the bar.
    pathCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pathCombo->setMinimumContentsLength(pathComboShownCharacters);
    pathCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // textActivated comes only from a choice by the user. The index changes that sourceChanged
    // makes in code do not emit it, so loading a page cannot start a second load.
    connect(pathCombo, &QComboBox::textActivated, this, &HelpWindow::pathSelected);
    // The first page was loaded before this list existed, so sourceChanged could not enter it.
    pathCombo->addItem(home);
    toolBar->addWidget(pathCombo);
    toolBar->addSeparator();
    toolBar->addActions({actions.print, actions.exit});
}

void HelpWindow::setBackwardAvailable(bool available)
{
    backwardAction->setEnabled(available);
}

void HelpWindow::setForwardAvailable(bool available)
{
    forwardAction->setEnabled(available);
}

void HelpWindow::sourceChanged(const QUrl &url)
{
    const QString title = browser->documentTitle();
    // Set ahead of the return below, so that the very first page, loaded while there is no page
    // list yet, still names the window.
    setWindowTitle(tr("Program qkled - Helpviewer - ") + (title.isEmpty() ? url.toString() : title));
    if (url.isEmpty() || !pathCombo)
        return;
    const QString text = url.toString();
    pathCombo->setToolTip(text);
    const int known = pathCombo->findText(text);
    if (known >= 0) {
        // A page already listed is only selected and keeps its place, so the order is that of
        // first visits, not of the latest ones.
        pathCombo->setCurrentIndex(known);
        return;
    }
    // The newest page first; the oldest goes when the list is full.
    QStringList entries{text};
    // The new page already takes one place, so at most maxVisitedPages - 1 of the earlier entries
    // are carried over, and those at the end drop out.
    for (int i = 0; i < pathCombo->count() && entries.size() < maxVisitedPages; ++i)
        entries << pathCombo->itemText(i);
    pathCombo->clear();
    pathCombo->addItems(entries);
    pathCombo->setCurrentIndex(0);
}

void HelpWindow::pathSelected(const QString &text)
{
    browser->setSource(QUrl(text));
}

void HelpWindow::zoomin()
{
    // The font is set on the window and reaches the browser by inheritance, so the window's other
    // child widgets that inherit it change size too.
    QFont larger = font();
    larger.setPointSize(larger.pointSize() + 1);
    setFont(larger);
}

void HelpWindow::zoomout()
{
    QFont smaller = font();
    // A point size must stay above zero: 2 goes down to 1, and 1 stays.
    if (smaller.pointSize() <= 1)
        return;
    smaller.setPointSize(smaller.pointSize() - 1);
    setFont(smaller);
}

void HelpWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // Page coordinates then start at the corner of the sheet instead of at the corner of its
    // printable area.
    printer.setFullPage(true);
    if (Prompt::printDialog(&printer, this))
        browser->document()->print(&printer);
}

void HelpWindow::about()
{
    Prompt::Message box;
    box.parent = this;
    box.title = tr("Help Browser");
    box.text = tr("<p>This Help Browser is HTML-based program manual  using Qt's rich text "
                  "capabilities</p>");
    Prompt::current().message(box);
}

void HelpWindow::aboutQt()
{
    Prompt::current().aboutQt(this, tr("HelpViewer"));
}

void HelpWindow::openFile()
{
    const QString name = Prompt::openFileName(this, QString(), QString(), QString());
    if (!name.isEmpty())
        browser->setSource(QUrl::fromLocalFile(name));
}

void HelpWindow::newWindow()
{
    // The new window is a child of this one, so it is destroyed along with it.
    auto *window = new HelpWindow(browser->source().toString(), this);
    window->show();
}

void HelpWindow::exit()
{
    // Goes through closeEvent, so leaving by the menu stores the settings just as the title bar's
    // button does.
    close();
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    writeSettings();
    // Tells the destructor that the settings are stored. Otherwise a window closed long ago would
    // write its old bookmarks over newer ones when it is finally destroyed.
    open = false;
    event->accept();
}

void HelpWindow::showEvent(QShowEvent *event)
{
    // Set at each showing, not just at construction, so a window closed and shown again stores its
    // settings once more.
    open = true;
    QMainWindow::showEvent(event);
}

// ---- Bookmarks

QString HelpWindow::bookmarkTitle(const QString &url)
{
    // A stored bookmark may name anything; only a regular file is read (a pipe or a device
    // would never end), and what cannot be read is listed under its URL.
    const QUrl page(url);
    if (!page.isLocalFile())
        return url;
    const QFileInfo file(page.toLocalFile());
    if (!file.isFile() || !file.isReadable())
        return url;
    // The reader is a temporary that loads the page in its constructor and is gone after this
    // statement; only the title outlives it.
    const QString title = TitleReader(page).documentTitle();
    return title.isEmpty() ? url : title;
}

// Puts the entry into the group but not into the menu; the callers do that, addBookmark for one
// entry and fillBookmarkMenu for the whole group.
QAction *HelpWindow::addBookmarkEntry(const QString &title)
{
    auto *entry = new QAction(title, this);
    bookmarkGroup->addAction(entry);
    connect(entry, &QAction::triggered, this, &HelpWindow::bookmChosen);
    return entry;
}

void HelpWindow::addBookmark()
{
    const QString url = browser->source().toString();
    // Keeps the list free of empty and repeated URLs, the same rule that storedBookmarks applies
    // on reading.
    if (url.isEmpty() || bookmarks.contains(url))
        return;
    // Changes the list in memory only; it reaches the store with the next writeSettings. The title
    // comes from the page already loaded, so no file is read for it.
    bookmarks << url;
    const QString title = browser->documentTitle();
    bookmarkMenu->addAction(addBookmarkEntry(title.isEmpty() ? url : title));
}

// Reads the title of each local page from its file, so the cost grows with the number of
// bookmarks. Both callers have just made an empty group, so its actions are exactly the entries
// added here.
void HelpWindow::fillBookmarkMenu()
{
    for (const QString &url : qAsConst(bookmarks))
        addBookmarkEntry(bookmarkTitle(url));
    bookmarkMenu->addActions(bookmarkGroup->actions());
}

void HelpWindow::clearBookmarkMenu()
{
    // A copy of the group's list, so that removing entries inside the loop does not disturb the
    // iteration.
    const QList<QAction *> entries = bookmarkGroup->actions();
    for (QAction *entry : entries) {
        bookmarkGroup->removeAction(entry);
        bookmarkMenu->removeAction(entry);
        delete entry;
    }
    // The URLs go together with their entries, so a caller that wants to keep them needs its own
    // list.
    bookmarks.clear();
}

// urls must not refer to the member bookmarks itself: clearing empties that list before urls is
// copied into it.
void HelpWindow::rebuildBookmarkMenu(const QStringList &urls)
{
    clearBookmarkMenu();
    bookmarks = urls;
    delete bookmarkGroup;
    bookmarkGroup = new QActionGroup(this);
    fillBookmarkMenu();
}

void HelpWindow::bookmChosen()
{
    // sender() is set only while a signal is being delivered, so a direct call finds no entry and
    // does nothing.
    const auto *entry = qobject_cast<QAction *>(sender());
    if (!entry)
        return;
    for (const QString &url : qAsConst(bookmarks)) {
        // An entry carries only its text, so the titles are worked out again in list order until
        // one matches.
        if (bookmarkTitle(url) == entry->text()) {
            browser->setSource(QUrl(url));
            return;
        }
    }
}

void HelpWindow::manBookmark()
{
    ManageBookmarkImpl dialog(this, bookmarks);
    if (Prompt::runDialog(&dialog) != QDialog::Accepted)
        return;
    // With nothing left, clearing is enough: the empty group stays and addBookmark goes on using
    // it. Otherwise the menu is built anew from the dialog's URLs, with the titles read again from
    // the pages.
    if (dialog.titles.isEmpty())
        clearBookmarkMenu();
    else
        rebuildBookmarkMenu(dialog.urls);
}
