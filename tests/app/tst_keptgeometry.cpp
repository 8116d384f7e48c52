#include "commandfixture.h"
#include "testregistry.h"

#include <QApplication>
#include <QHash>
#include <QScreen>

#include <functional>

using namespace CommandFixture;

namespace {

using Opener = std::function<void(MainWindow &)>;

// A window whose place and size the program keeps, and the command that opens it.
struct KeptWindow {
    const char *name;
    Opener open;
    // Runs to its end inside the command (through the prompt seam); otherwise it stays
    // open after the command and is closed as a user would close it.
    bool modal;
    // Where the main window keeps its position and size; null where the window keeps them
    // in a store of its own (the application `store`, group "Geometry").
    QPoint MainWindow::*pos;
    QSize MainWindow::*size;
    QString store;
};

Opener trigger(QAction *MainWindow::*action)
{
    return [action](MainWindow &window) { (window.*action)->trigger(); };
}

const QList<KeptWindow> &keptWindows()
{
    static const QList<KeptWindow> windows{
        {"Check ranges", trigger(&MainWindow::checkRangesAct), false,
         &MainWindow::checkRangeCatalogPos, &MainWindow::checkRangeCatalogSize, {}},
        {"Compare catalogs", trigger(&MainWindow::compareAct), false,
         &MainWindow::twoCatalogActionPos, &MainWindow::twoCatalogActionSize, {}},
        {"Merge catalogs", trigger(&MainWindow::mergeAct), false,
         &MainWindow::twoCatalogActionPos, &MainWindow::twoCatalogActionSize, {}},
        {"Remove duplicates", trigger(&MainWindow::removeDuplicatesAct), false,
         &MainWindow::doubleIdentificationPos, &MainWindow::doubleIdentificationSize, {}},
        {"Select subcatalog", trigger(&MainWindow::selectSubcatalogAct), false,
         &MainWindow::subCatalogPos, &MainWindow::subCatalogSize, {}},
        {"Substitute catalogs", trigger(&MainWindow::substituteAct), false,
         &MainWindow::substituteCatalogPos, &MainWindow::substituteCatalogSize, {}},
        {"Convert magnitudes", trigger(&MainWindow::convertMagnitudesAct), true,
         &MainWindow::transfMagnitudePos, &MainWindow::transfMagnitudeSize, {}},
        {"Find record", trigger(&MainWindow::findRecordAct), false,
         &MainWindow::viewSegmentCatalogPos, &MainWindow::viewSegmentCatalogSize, {}},
        {"Draw histograms", trigger(&MainWindow::drawHistAct), true,
         &MainWindow::drawHistogramPos, &MainWindow::drawHistogramSize, {}},
        {"Project Wizard", trigger(&MainWindow::newProjectAct), true,
         &MainWindow::projectWizardPos, &MainWindow::projectWizardSize, {}},
        {"Import", trigger(&MainWindow::importAct), true, &MainWindow::openFileDialogPos,
         &MainWindow::openFileDialogSize, {}},
        {"Protocol preview", trigger(&MainWindow::previewProtocolAct), true,
         &MainWindow::protocolViewPos, &MainWindow::protocolViewSize, {}},
        {"User export", [](MainWindow &window) { window.exportUserDefined(); }, true,
         &MainWindow::exportUserPos, &MainWindow::exportUserSize, {}},
        {"Settings", trigger(&MainWindow::settingsAct), true, nullptr, nullptr,
         settingsApplicationName()},
        {"Help", trigger(&MainWindow::contentAct), false, nullptr, nullptr,
         helpApplicationName()},
    };
    return windows;
}

// The window that the command left open: a shown window of the program but the main one.
QWidget *openWindow(const MainWindow &main)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != &main && widget->isVisible()
            && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog))
            return widget;
    }
    return nullptr;
}

// Where each window of the program stood, and how large it was, as it was about to show.
class ShowWatch : public QObject
{
public:
    ShowWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~ShowWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    ShowWatch(const ShowWatch &) = delete;
    ShowWatch &operator=(const ShowWatch &) = delete;

    QHash<const QWidget *, QRect> places;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow()
            && !places.contains(widget))
            places.insert(widget, QRect(widget->pos(), widget->size()));
        return false;
    }
};

} // namespace

// Every window whose place and size the program keeps reopens where and as large as it was
// closed, and one kept off the screen opens on it (the test screen is 800 x 600; frames
// are 2 pixels wide). A task dialog that the launcher moved after showing it crept by its
// frame at each opening.
class KeptGeometryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> fixture;

    // Opens the window by its command, hands it to visit, and closes it.
    void openAndClose(const KeptWindow &kept, const std::function<void(QWidget &)> &visit)
    {
        MainWindow &main = *fixture->get();
        ScriptedPrompt prompt;
        if (kept.modal) {
            prompt.answerDialog([&visit](QDialog &dialog) {
                visit(dialog);
                return int(QDialog::Rejected);
            });
            kept.open(main);
            QCOMPARE(prompt.pending(), 0);
            return;
        }
        kept.open(main);
        QWidget *window = openWindow(main);
        QVERIFY(window);
        visit(*window);
        QVERIFY(window->close());
    }

private slots:
    void init()
    {
        fixture = std::make_unique<Window>();
        QVERIFY(fixture->openSample(3));
        // As in use, the main window is shown while its dialogs open: it tells the frame a
        // window gets.
        (*fixture)->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->get()));
    }

    void cleanup() { fixture.reset(); }

    void reopensAlike_data()
    {
        QTest::addColumn<int>("window");
        for (int window = 0; window < keptWindows().size(); ++window)
            QTest::newRow(keptWindows().at(window).name) << window;
    }

    void reopensAlike()
    {
        QFETCH(int, window);
        const KeptWindow &kept = keptWindows().at(window);
        QList<QRect> frames;
        for (int opening = 0; opening < 10; ++opening) {
            openAndClose(kept, [&frames, opening](QWidget &shown) {
                QVERIFY(QTest::qWaitForWindowExposed(&shown));
                // The first time, the user moves and sizes the window, wherever it fits.
                const QRect available = shown.screen()->availableGeometry();
                const QSize size = shown.minimumSize()
                                       .expandedTo(shown.minimumSizeHint())
                                       .expandedTo(QSize(420, 300));
                const QRect wanted(QPoint(30, 20), size);
                if (opening == 0 && available.contains(wanted.adjusted(0, 0, 40, 40))) {
                    shown.move(wanted.topLeft());
                    shown.resize(wanted.size());
                    QCoreApplication::processEvents();
                }
                frames << shown.frameGeometry();
            });
            if (QTest::currentTestFailed())
                return;
        }
        for (int opening = 1; opening < 10; ++opening)
            QCOMPARE(frames.at(opening), frames.first());
    }

    // A window manager frames a window where it stands when it first shows: each window
    // is in its place, at its size, by then. A window that is moved afterwards is moved
    // by its frame, which is how the task dialogs crept up the screen.
    void placedBeforeItShows_data() { reopensAlike_data(); }

    void placedBeforeItShows()
    {
        QFETCH(int, window);
        const KeptWindow &kept = keptWindows().at(window);
        MainWindow &main = *fixture->get();
        if (kept.pos) {
            main.*kept.pos = QPoint(40, 30);
            main.*kept.size = QSize(420, 300);
        }
        ShowWatch watch;
        openAndClose(kept, [&watch](QWidget &shown) {
            QVERIFY(QTest::qWaitForWindowExposed(&shown));
            QVERIFY(watch.places.contains(&shown));
            QCOMPARE(watch.places.value(&shown), QRect(shown.pos(), shown.size()));
        });
    }

    void keptOffTheScreenOpensOnIt_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QRect>("stored");
        const QList<QPair<const char *, QRect>> places{
            {"off the left", QRect(-600, 100, 420, 300)},
            {"off the right", QRect(650, 100, 420, 300)},
            {"title bar above", QRect(100, -60, 420, 300)},
            {"off the bottom", QRect(100, 450, 420, 300)},
            {"larger than the screen", QRect(50, 50, 3000, 2000)},
        };
        for (int window = 0; window < keptWindows().size(); ++window) {
            for (const auto &place : places) {
                QTest::addRow("%s: %s", keptWindows().at(window).name, place.first)
                    << window << place.second;
            }
        }
    }

    void keptOffTheScreenOpensOnIt()
    {
        QFETCH(int, window);
        QFETCH(QRect, stored);
        const KeptWindow &kept = keptWindows().at(window);
        MainWindow &main = *fixture->get();
        if (kept.pos) {
            main.*kept.pos = stored.topLeft();
            main.*kept.size = stored.size();
        } else {
            QSettings store(appOrganizationName(), kept.store);
            store.setValue(QStringLiteral("Geometry/geometry/pos"), stored.topLeft());
            store.setValue(QStringLiteral("Geometry/geometry/size"), stored.size());
        }
        openAndClose(kept, [](QWidget &shown) {
            QVERIFY(QTest::qWaitForWindowExposed(&shown));
            const QRect available = shown.screen()->availableGeometry();
            const QRect frame = shown.frameGeometry();
            const QString where = QStringLiteral("%1,%2 %3x%4")
                                      .arg(frame.x())
                                      .arg(frame.y())
                                      .arg(frame.width())
                                      .arg(frame.height());
            // Across and down: on the screen, or where even the window's least size is
            // larger than the screen, from its start (the title bar comes first).
            if (frame.width() > available.width())
                QCOMPARE(frame.left(), available.left());
            else
                QVERIFY2(frame.left() >= available.left() && frame.right() <= available.right(),
                         qPrintable(where));
            if (frame.height() > available.height())
                QCOMPARE(frame.top(), available.top());
            else
                QVERIFY2(frame.top() >= available.top() && frame.bottom() <= available.bottom(),
                         qPrintable(where));
        });
    }
};

TREMLIST_TEST(KeptGeometryTest)
#include "tst_keptgeometry.moc"
