// Main window: the settings store, the dialog geometries, the remembered folders and the
// recent-file lists.

#include "mainwindow.h"

#include "dictionary.h"
#include "filenames.h"
#include "settingsparameters.h"
#include "settingsstore.h"
#include "storedgeometry.h"
#include "viewcatalogimpl.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSplitter>

#include <algorithm>

namespace {

QSettings openStore()
{
    return SettingsStore::open(panelApplicationName());
}

const QString mainGroup = QStringLiteral("/Quakeledger");
const QString fontSizeKey = QStringLiteral("/font/PointSize");
const QString splitterKey = QStringLiteral("/geometry/splitter");
const QString splitterVertKey = QStringLiteral("/geometry/splitterVert");
const StoredGeometry defaultWindowGeometry{QPoint(200, 200), QSize(800, 800)};
constexpr int defaultFontPointSize = 10;

const QString recentFileListKey = QStringLiteral("recentFileList");
const QString recentProjectFileListKey = QStringLiteral("recentProjectFileList");

// One group of the store per dialog whose position and size the main window keeps.
struct DialogGeometry {
    const char *group;
    QPoint MainWindow::*pos;
    QSize MainWindow::*size;
    QSize defaultSize;
};

const QPoint defaultDialogPos(100, 100);

const DialogGeometry dialogGeometries[] = {
    {"/DoubleIdentificationPanel", &MainWindow::doubleIdentificationPos,
     &MainWindow::doubleIdentificationSize, QSize(400, 200)},
    {"/TwoCatalogActionPanel", &MainWindow::twoCatalogActionPos,
     &MainWindow::twoCatalogActionSize, QSize(400, 200)},
    {"/TransfMagnitudePanel", &MainWindow::transfMagnitudePos, &MainWindow::transfMagnitudeSize,
     QSize(500, 400)},
    {"/SubCatalogPanel", &MainWindow::subCatalogPos, &MainWindow::subCatalogSize,
     QSize(500, 400)},
    {"/ProjectWizardPanel", &MainWindow::projectWizardPos, &MainWindow::projectWizardSize,
     QSize(500, 400)},
    {"/MyOpenFileDialog", &MainWindow::openFileDialogPos, &MainWindow::openFileDialogSize,
     QSize(500, 400)},
    {"/ProtocolViewPanel", &MainWindow::protocolViewPos, &MainWindow::protocolViewSize,
     QSize(500, 400)},
    // The group's name is kept as earlier versions of the program stored it.
    {"/VeiwSegmentCatalog", &MainWindow::viewSegmentCatalogPos,
     &MainWindow::viewSegmentCatalogSize, QSize(200, 300)},
    {"/RepairProject", &MainWindow::repairProjectPos, &MainWindow::repairProjectSize,
     QSize(300, 400)},
    {"/DrawHistogram", &MainWindow::drawHistogramPos, &MainWindow::drawHistogramSize,
     QSize(600, 500)},
    {"/SubstituteCatalogPanel", &MainWindow::substituteCatalogPos,
     &MainWindow::substituteCatalogSize, QSize(400, 200)},
    {"/CheckRangeCatalogPanel", &MainWindow::checkRangeCatalogPos,
     &MainWindow::checkRangeCatalogSize, QSize(400, 200)},
    {"/ExportUserPanel", &MainWindow::exportUserPos, &MainWindow::exportUserSize,
     QSize(400, 200)},
};

// The splitter states of dialogs that are built anew each time they open.
struct SplitterState {
    const char *group;
    const char *key;
    QByteArray MainWindow::*state;
};

const SplitterState splitterStates[] = {
    {"/MyOpenFileDialog", "/geometry/splitterImportFile", &MainWindow::splitterImportFileState},
    {"/DrawHistogram", "/geometry/splitterPlot", &MainWindow::splitterPlotState},
};

// The remembered folders, each under the name of its member. The import and export folders
// stay as stored; their commands put them into native form just before use.
struct FolderSetting {
    const char *key;
    QString MainWindow::*folder;
    bool nativeOnRead;
};

const char *const foldersGroup = "/MyOpenFileDialog";

const FolderSetting folderSettings[] = {
    {"importUserDirectory", &MainWindow::importUserDirectory, false},
    {"exportUserDirectory", &MainWindow::exportUserDirectory, false},
    {"openUserFileDirectory", &MainWindow::openUserFileDirectory, true},
    {"saveUserFileDirectory", &MainWindow::saveUserFileDirectory, true},
    {"exportUserFileDirectory", &MainWindow::exportUserFileDirectory, true},
    {"poligonOpenFileDirectory", &MainWindow::poligonOpenFileDirectory, true},
    {"openUserProjectDirectory", &MainWindow::openUserProjectDirectory, true},
    {"saveUserProjectDirectory", &MainWindow::saveUserProjectDirectory, true},
    {"saveUserProtocolDirectory", &MainWindow::saveUserProtocolDirectory, true},
};

enum class Transfer { Read, Write };

// Reads a value from the store into `value` (the default when the key is missing), or
// writes `value` to the store.
template <class T>
void transfer(QSettings &store, Transfer direction, const QString &key, T &value,
              const T &defaultValue)
{
    if (direction == Transfer::Read)
        value = store.value(key, QVariant::fromValue(defaultValue)).template value<T>();
    else
        store.setValue(key, QVariant::fromValue(value));
}

// A dialog's position and size, checked as they are read.
void transferGeometry(MainWindow &window, QSettings &store, Transfer direction,
                      const DialogGeometry &dialog)
{
    const QString group = QLatin1String(dialog.group);
    if (direction == Transfer::Write) {
        StoredGeometry{window.*dialog.pos, window.*dialog.size}.write(store, group);
        return;
    }
    const StoredGeometry geometry
        = StoredGeometry::read(store, group, {defaultDialogPos, dialog.defaultSize});
    window.*dialog.pos = geometry.pos;
    window.*dialog.size = geometry.size;
}

// The dialog groups in their order, each with its geometry and the further keys it holds.
void transferDialogGroups(MainWindow &window, QSettings &store, Transfer direction)
{
    for (const DialogGeometry &dialog : dialogGeometries) {
        transferGeometry(window, store, direction, dialog);
        const QString group = QLatin1String(dialog.group);
        store.beginGroup(group);
        for (const SplitterState &splitter : splitterStates) {
            if (group == QLatin1String(splitter.group))
                transfer(store, direction, QLatin1String(splitter.key), window.*splitter.state,
                         QByteArray());
        }
        if (group == QLatin1String(foldersGroup)) {
            for (const FolderSetting &folder : folderSettings)
                transfer(store, direction, QLatin1String(folder.key), window.*folder.folder,
                         userHomePath());
        }
        store.endGroup();
    }
}

// Puts name at the top of the recent list under key, without an earlier equal entry and
// with at most `limit` entries, and writes the list back at once.
void pushRecentName(const QString &key, const QString &name, int limit)
{
    QSettings store = openStore();
    QStringList list = store.value(key).toStringList();
    list.removeAll(name);
    list.prepend(name);
    while (list.size() > limit)
        list.removeLast();
    store.setValue(key, list);
}

QList<MainWindow *> mainWindows()
{
    QList<MainWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            windows << window;
    }
    return windows;
}

} // namespace

void MainWindow::readSettings()
{
    QSettings store = openStore();
    store.beginGroup(mainGroup);
    bool sizeRead = false;
    int pointSize = store.value(fontSizeKey, defaultFontPointSize).toInt(&sizeRead);
    // A stored point size outside these bounds is not a size the window can use.
    if (!sizeRead || pointSize < smallestFontPointSize || pointSize > largestFontPointSize)
        pointSize = defaultFontPointSize;
    setFontPointSize(pointSize);
    store.endGroup();
    // After the font, which sets the widths of the table's columns and so the least size
    // of the window; a stored geometry that cannot be used counts as none.
    StoredGeometry::read(store, mainGroup, defaultWindowGeometry).applyTo(*this);
    if (!StoredGeometry::holdsGeometry(store, mainGroup))
        fitFirstStart();
    // A missing or damaged state leaves the splitter as built.
    store.beginGroup(mainGroup);
    StoredGeometry::restoreSplitter(*splitter, store.value(splitterKey).toByteArray());
    StoredGeometry::restoreSplitter(*splitterVert, store.value(splitterVertKey).toByteArray());
    store.endGroup();

    transferDialogGroups(*this, store, Transfer::Read);
    for (const FolderSetting &folder : folderSettings) {
        if (folder.nativeOnRead)
            this->*folder.folder = QDir::toNativeSeparators(this->*folder.folder);
    }
    appSettings->readSettings();
}

QSize MainWindow::firstStartSize() const
{
    // The size hints ask for the table's every column beside the project panel as built;
    // the splitter between them leaves its handle out of its own.
    return {sizeHint().width() + splitter->handleWidth(), defaultWindowGeometry.size.height()};
}

QRect MainWindow::firstStartGeometry(const QSize &wanted, const QRect &available,
                                     const QMargins &frame)
{
    const QRect room = available.marginsRemoved(frame);
    if (wanted.width() > room.width())
        return QRect();
    // Not higher than the screen: a lower window still shows every column.
    QRect geometry(QPoint(), QSize(wanted.width(), std::min(wanted.height(), room.height())));
    geometry.moveCenter(room.center());
    return geometry;
}

void MainWindow::fitFirstStart()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The decorations a window manager adds are unknown until the window shows.
    const QMargins frame = StoredGeometry::expectedFrameMargins(*this);
    const QRect geometry
        = firstStartGeometry(firstStartSize(), screen->availableGeometry(), frame);
    if (geometry.isNull()) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    resize(geometry.size());
    // A window's position is that of its frame.
    move(geometry.topLeft() - QPoint(frame.left(), frame.top()));
}

void MainWindow::writeSettings()
{
    QSettings store = openStore();
    StoredGeometry::write(store, mainGroup, *this);
    store.beginGroup(mainGroup);
    store.setValue(fontSizeKey, font().pointSize());
    store.setValue(splitterKey, splitter->saveState());
    store.setValue(splitterVertKey, splitterVert->saveState());
    store.endGroup();

    transferDialogGroups(*this, store, Transfer::Write);
    appSettings->writeSettings();
}

void MainWindow::addRecentFile(const QString &fileName)
{
    pushRecentName(recentFileListKey, fileName, maxRecentFiles);
    for (MainWindow *window : mainWindows())
        window->updateRecentFileActions();
}

void MainWindow::addRecentProjectFile(const QString &fileName)
{
    pushRecentName(recentProjectFileListKey, fileName, maxRecentFiles);
    for (MainWindow *window : mainWindows())
        window->updateRecentProjectFileActions();
}

void MainWindow::updateRecentFileActions()
{
    updateRecentActions(recentFileListKey, recentFileActs, recentFilesSeparatorAct);
}

void MainWindow::updateRecentProjectFileActions()
{
    updateRecentActions(recentProjectFileListKey, recentProjectFileActs,
                        recentProjectsSeparatorAct);
}

void MainWindow::updateRecentActions(const QString &key, QAction *const (&actions)[maxRecentFiles],
                                     QAction *separator)
{
    const QStringList list = openStore().value(key).toStringList();
    const int shown = std::min<int>(maxRecentFiles, list.size());
    for (int i = 0; i < maxRecentFiles; ++i) {
        if (i < shown) {
            actions[i]->setText(tr("&%1 %2").arg(i + 1).arg(strippedName(list[i])));
            actions[i]->setData(list[i]);
        }
        actions[i]->setVisible(i < shown);
    }
    // The menus call this once they are built, so the separator exists then.
    if (separator)
        separator->setVisible(shown > 0);
}

QString MainWindow::directoryOf(const QString &path) const
{
    if (path.isEmpty())
        return QString();
    return QFileInfo(path).absolutePath();
}

QString MainWindow::strippedName(const QString &path) const
{
    return ::strippedName(path);
}
