#pragma once
// The help browser: a window of its own that shows the manual's HTML pages under the help
// base URL, with Backward, Forward, Home, the last ten pages, zoom, print and bookmarks that
// last between runs. Windows open it through openHelpWindow (helpopener.h).

#include <QMainWindow>
#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class QTextBrowser;
class QUrl;

class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the window on home (a URL as text); the window is a top-level window owned by
    // parent and is not shown yet.
    HelpWindow(const QString &home, QWidget *parent);
    ~HelpWindow() override;

    // The title a bookmark of url is listed under: the page's document title, or url itself
    // when the page sets none or cannot be read. Only regular local files are read, and of
    // them only the first bookmarkTitleReadLimit bytes: a title set after them is not seen.
    static QString bookmarkTitle(const QString &url);

    // The combo of the last visited pages holds at most this many URLs.
    static constexpr int maxVisitedPages = 10;

    QTextBrowser *browser = nullptr;
    QComboBox *pathCombo = nullptr;
    QAction *backwardAction = nullptr;
    QAction *forwardAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QStringList bookmarks;
    QMenu *bookmarkMenu = nullptr;
    QActionGroup *bookmarkGroup = nullptr;
    QStringList searchPaths;

    // Bookmark menu entries.
    void fillBookmarkMenu();
    void clearBookmarkMenu();
    void rebuildBookmarkMenu(const QStringList &urls);

public slots:
    void setBackwardAvailable(bool available);
    void setForwardAvailable(bool available);
    void sourceChanged(const QUrl &url);
    void about();
    void aboutQt();
    void openFile();
    void newWindow();
    void print();
    void exit();
    void zoomin();
    void zoomout();
    void pathSelected(const QString &text);
    void bookmChosen();
    void addBookmark();
    void manBookmark();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The actions the toolbar shows beside the members.
    struct ToolBarActions {
        QAction *print;
        QAction *exit;
        QAction *home;
    };

    void readSettings();
    void writeSettings() const;
    void createBrowser(const QString &home);
    ToolBarActions createMenus();
    void createToolBar(const ToolBarActions &actions, const QString &home);
    QAction *addBookmarkEntry(const QString &title);

    // Shown and not closed since: a window destroyed in this state keeps its settings.
    bool open = false;
};
