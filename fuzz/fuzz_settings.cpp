// The settings that the program reads when it starts and when its windows open: the main
// window's geometry, font and splitters, the kept positions, sizes and splitter states of
// its dialogs, the remembered folders and recent files, the settings parameters, the
// settings dialog's and the help window's geometry and the help bookmarks. The input is
// a list of stored values (key, type, bytes), written into emptied settings stores; then
// the main window reads its settings, the histogram window and the import dialog take
// their kept layout, and a settings dialog and a help window are made. Whatever the store
// holds, nothing is shown, and every window and splitter ends up with a sane layout.

#include "catalogheader.h"
#include "dictionary.h"
#include "formattitles.h"
#include "fuzzsupport.h"
#include "helpwindow.h"
#include "histogramsettings.h"
#include "importformatsetdialogs.h"
#include "mainwindow.h"
#include "propertyintspinvalue.h"
#include "settingimpl.h"
#include "settingsparameters.h"
#include "storedgeometry.h"

#include <QAction>
#include <QSettings>
#include <QSplitter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Fuzz::require;

enum Store { Panel, Settings, Help };
enum Kind { Point, Size, Int, Bytes, Text, List, Natural, KindCount };

struct Key {
    Store store;
    QString name;
    Kind natural;
};

const char *const dialogGroups[] = {
    "DoubleIdentificationPanel", "TwoCatalogActionPanel", "TransfMagnitudePanel",
    "SubCatalogPanel", "ProjectWizardPanel", "MyOpenFileDialog", "ProtocolViewPanel",
    "VeiwSegmentCatalog", "RepairProject", "DrawHistogram", "SubstituteCatalogPanel",
    "CheckRangeCatalogPanel", "ExportUserPanel"};

const char *const folderKeys[] = {
    "importUserDirectory", "exportUserDirectory", "openUserFileDirectory",
    "saveUserFileDirectory", "exportUserFileDirectory", "poligonOpenFileDirectory",
    "openUserProjectDirectory", "saveUserProjectDirectory", "saveUserProtocolDirectory"};

// Every key the program reads from the three stores, the dialogs' geometries last.
std::vector<Key> makeKeys()
{
    std::vector<Key> keys;
    const auto add = [&keys](Store store, const QString &name, Kind natural) {
        keys.push_back({store, name, natural});
    };
    add(Panel, QStringLiteral("Quakeledger/geometry/pos"), Point);
    add(Panel, QStringLiteral("Quakeledger/geometry/size"), Size);
    add(Panel, QStringLiteral("Quakeledger/font/PointSize"), Int);
    add(Panel, QStringLiteral("Quakeledger/geometry/splitter"), Bytes);
    add(Panel, QStringLiteral("Quakeledger/geometry/splitterVert"), Bytes);
    add(Panel, QStringLiteral("DrawHistogram/geometry/splitterPlot"), Bytes);
    add(Panel, QStringLiteral("MyOpenFileDialog/geometry/splitterImportFile"), Bytes);
    add(Panel, QStringLiteral("recentFileList"), List);
    add(Panel, QStringLiteral("recentProjectFileList"), List);
    for (const char *key : {"LimitsParameters/limits/spacesize", "LimitsParameters/limits/errorlines",
                            "LimitsParameters/limits/correctlines",
                            "HistogramParameters/numberintervals/axisX",
                            "HistogramParameters/numberintervals/axisY",
                            "HistogramParameters/numberintervals/axisZ"})
        add(Settings, QLatin1String(key), Int);
    for (Store store : {Settings, Help}) {
        add(store, QStringLiteral("Geometry/geometry/pos"), Point);
        add(store, QStringLiteral("Geometry/geometry/size"), Size);
    }
    add(Help, QStringLiteral("Bookmarks/List of bookmarks"), List);
    for (const char *key : folderKeys)
        add(Panel, QStringLiteral("MyOpenFileDialog/") + QLatin1String(key), Text);
    for (const char *group : dialogGroups) {
        add(Panel, QLatin1String(group) + QStringLiteral("/geometry/pos"), Point);
        add(Panel, QLatin1String(group) + QStringLiteral("/geometry/size"), Size);
    }
    // The windows that keep their own saved geometry.
    add(Panel, QStringLiteral("Quakeledger/geometry/window"), Bytes);
    for (Store store : {Settings, Help})
        add(store, QStringLiteral("Geometry/geometry/window"), Bytes);
    return keys;
}

QString applicationOf(Store store)
{
    switch (store) {
    case Panel: return panelApplicationName();
    case Settings: return settingsApplicationName();
    case Help: break;
    }
    return helpApplicationName();
}

// Reads the input a piece at a time; what is not there reads as zero or empty.
class Input
{
public:
    Input(const uint8_t *data, size_t size) : data(data), size(size) {}
    bool atEnd() const { return at >= size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    qint32 number()
    {
        qint32 value = 0;
        const size_t n = std::min<size_t>(4, size - std::min(at, size));
        std::memcpy(&value, data + at, n);
        at += n;
        return value;
    }
    QByteArray bytes()
    {
        const size_t n = std::min<size_t>(byte(), size - std::min(at, size));
        const QByteArray piece(reinterpret_cast<const char *>(data + at), int(n));
        at += n;
        return piece;
    }

private:
    const uint8_t *data;
    size_t size;
    size_t at = 0;
};

QVariant valueOf(Input &in, Kind kind)
{
    switch (kind) {
    case Point: {
        const qint32 x = in.number();
        return QPoint(x, in.number());
    }
    case Size: {
        const qint32 width = in.number();
        return QSize(width, in.number());
    }
    case Int: return in.number();
    case Bytes: return in.bytes();
    case Text: return QString::fromUtf8(in.bytes());
    case List: {
        QStringList list;
        for (int n = in.byte() % 8; n > 0; --n)
            list << QString::fromUtf8(in.bytes());
        return list;
    }
    case Natural:
    case KindCount: break;
    }
    return QVariant();
}

// Empties the three stores and writes the values the input gives.
void storeInput(const uint8_t *data, size_t size)
{
    static const std::vector<Key> keys = makeKeys();
    std::unique_ptr<QSettings> stores[3];
    for (Store store : {Panel, Settings, Help}) {
        stores[store] = std::make_unique<QSettings>(appOrganizationName(), applicationOf(store));
        stores[store]->clear();
    }
    Input in(data, size);
    while (!in.atEnd()) {
        const Key &key = keys[in.byte() % keys.size()];
        const Kind kind = Kind(in.byte() % KindCount);
        stores[key.store]->setValue(key.name,
                                    valueOf(in, kind == Natural ? key.natural : kind));
    }
}

// A window placed from the store, not yet shown: unless maximized, its corner on the
// screen and no larger than the screen, or than the least size the window takes.
void requirePlaced(const QWidget &window)
{
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect available = StoredGeometry::desktop();
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
    require(available.contains(window.pos()));
    require(window.width() <= std::max(available.width(), least.width())
            && window.height() <= std::max(available.height(), least.height()));
}

// A kept position and size as read: within the bounds of what a store may give.
void requireBounded(const QPoint &pos, const QSize &size)
{
    const int limit = storedExtentLimit();
    require(std::abs(pos.x()) <= limit && std::abs(pos.y()) <= limit);
    require(!size.isEmpty() && size.width() <= 2 * limit + 1 && size.height() <= 2 * limit + 1);
}

void requireSplitter(const QSplitter &splitter, Qt::Orientation orientation, int panes)
{
    require(splitter.orientation() == orientation && splitter.count() == panes);
    for (int size : splitter.sizes())
        require(size >= 0);
}

// The main window, once, on a small catalog: the histogram window needs one open. Never
// destroyed, as the application object is not: once a stored geometry has changed its
// state (maximized or not) it has a native window, which cannot go after the toolkit.
MainWindow &mainWindow()
{
    static MainWindow *window = nullptr;
    if (!window) {
        setFormatTitles({QStringLiteral("dat - binary")});
        window = new MainWindow;
        CatalogHeader header;
        header.count = 2;
        header.indicator = CatalogHeader::formatIndicator;
        CatalogRecord records[2];
        records[0] = {2001, 2, 1, 12, 30, 0, 34000, -118000, 50, 300, 0, 0, 0, 0};
        records[1] = {2001, 2, 2, 12, 30, 0, 35500, -117000, 80, 350, 0, 0, 0, 0};
        QByteArray bytes(reinterpret_cast<const char *>(&header), sizeof header);
        bytes.append(reinterpret_cast<const char *>(records), sizeof records);
        const QString catalog = Fuzz::session().write(
            QStringLiteral("catalog.csf"), reinterpret_cast<const uint8_t *>(bytes.constData()),
            size_t(bytes.size()));
        require(window->loadCatalogFile(catalog));
    }
    return *window;
}

void checkMainWindow(MainWindow &window)
{
    window.readSettings();
    window.updateRecentFileActions();
    window.updateRecentProjectFileActions();
    requirePlaced(window);
    requireSplitter(*window.splitter, Qt::Horizontal, 2);
    requireSplitter(*window.splitterVert, Qt::Vertical, 2);
    const std::pair<QPoint, QSize> dialogs[] = {
        {window.doubleIdentificationPos, window.doubleIdentificationSize},
        {window.twoCatalogActionPos, window.twoCatalogActionSize},
        {window.transfMagnitudePos, window.transfMagnitudeSize},
        {window.subCatalogPos, window.subCatalogSize},
        {window.projectWizardPos, window.projectWizardSize},
        {window.openFileDialogPos, window.openFileDialogSize},
        {window.protocolViewPos, window.protocolViewSize},
        {window.viewSegmentCatalogPos, window.viewSegmentCatalogSize},
        {window.repairProjectPos, window.repairProjectSize},
        {window.drawHistogramPos, window.drawHistogramSize},
        {window.substituteCatalogPos, window.substituteCatalogSize},
        {window.checkRangeCatalogPos, window.checkRangeCatalogSize},
        {window.exportUserPos, window.exportUserSize},
    };
    for (const auto &dialog : dialogs)
        requireBounded(dialog.first, dialog.second);
    for (const PropertyIntSpinValue *value : window.appSettings->values) {
        bool read = false;
        const int number = value->value.toInt(&read, 10);
        require(read && number >= value->minimum && number <= value->maximum);
    }
}

void checkDialogs(MainWindow &window)
{
    static HistogramSettings histogram(window.appSettings, &window, QStringLiteral("catalog.csf"));
    window.placeHistogramWindow(histogram);
    requireSplitter(*histogram.splitter, Qt::Horizontal, 2);

    static ImportFormatSetDialogs import(&window);
    static const Qt::Orientation importOrientation = import.splitter->orientation();
    static const int importPanes = import.splitter->count();
    window.placeImportDialog(import);
    requireSplitter(*import.splitter, importOrientation, importPanes);

    requirePlaced(histogram);
    requirePlaced(import);

    const SettingImpl settings(window.appSettings, &window);
    requirePlaced(settings);

    const HelpWindow help(QString(), nullptr);
    requirePlaced(help);
    QStringList bookmarks = help.bookmarks;
    require(!bookmarks.contains(QString()) && bookmarks.removeDuplicates() == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Session &session = Fuzz::session();
    MainWindow &window = mainWindow();
    storeInput(data, size);
    session.prompt.messages = 0;
    checkMainWindow(window);
    checkDialogs(window);
    require(session.prompt.messages == 0);
    return 0;
}
