#include "dictionary.h"
#include "savedgeometry.h"
#include "splitterstate.h"
#include "storedgeometry.h"
#include "testregistry.h"

#include <QDialog>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <QVBoxLayout>

#include <climits>
#include <functional>

namespace {

using Fixture::SplitterState;
using Saved = Fixture::SavedGeometry;
using Change = std::function<void(SplitterState &)>;

// Two panes side by side, 400 pixels wide in all.
struct TwoPanes {
    QSplitter splitter{Qt::Horizontal};
    TwoPanes()
    {
        splitter.addWidget(new QWidget);
        splitter.addWidget(new QWidget);
        splitter.resize(400, 300);
        splitter.setSizes({200, 200});
    }
};

SplitterState goodState()
{
    SplitterState state;
    state.sizes = {120, 280};
    return state;
}

const StoredGeometry fallback{QPoint(100, 100), QSize(500, 400)};

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Saved)
Q_DECLARE_METATYPE(StoredGeometry)

class StoredGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    // What a settings store gives a window's position and size: values of other types and
    // empty sizes fall back; coordinates and extents beyond the limit are brought back to
    // it. Whether the window fits on a screen is settled where it opens.
    void fromValues_data()
    {
        QTest::addColumn<QVariant>("pos");
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<QPoint>("expectedPos");
        QTest::addColumn<QSize>("expectedSize");
        const int limit = storedExtentLimit();

        QTest::newRow("nothing stored") << QVariant() << QVariant() << fallback.pos
                                        << fallback.size;
        QTest::newRow("good values") << QVariant(QPoint(30, 40)) << QVariant(QSize(640, 480))
                                     << QPoint(30, 40) << QSize(640, 480);
        QTest::newRow("off the screen") << QVariant(QPoint(-3000, 5000))
                                        << QVariant(QSize(4000, 3000)) << QPoint(-3000, 5000)
                                        << QSize(4000, 3000);
        QTest::newRow("position as text") << QVariant(QStringLiteral("10,20")) << QVariant()
                                          << fallback.pos << fallback.size;
        QTest::newRow("position as size") << QVariant(QSize(10, 20)) << QVariant()
                                          << fallback.pos << fallback.size;
        QTest::newRow("size as point") << QVariant() << QVariant(QPoint(300, 300))
                                       << fallback.pos << fallback.size;
        QTest::newRow("size as bytes") << QVariant() << QVariant(QByteArray("\xff\xff"))
                                       << fallback.pos << fallback.size;
        QTest::newRow("empty size") << QVariant() << QVariant(QSize(0, 0)) << fallback.pos
                                    << fallback.size;
        QTest::newRow("negative size") << QVariant() << QVariant(QSize(-5, 400))
                                       << fallback.pos << fallback.size;
        QTest::newRow("extreme values")
            << QVariant(QPoint(INT_MIN, INT_MAX)) << QVariant(QSize(INT_MAX, 480))
            << QPoint(-limit, limit) << QSize(2 * limit + 1, 480);
    }

    void fromValues()
    {
        QFETCH(QVariant, pos);
        QFETCH(QVariant, size);
        QFETCH(QPoint, expectedPos);
        QFETCH(QSize, expectedSize);
        const StoredGeometry geometry = StoredGeometry::fromValues(pos, size, fallback);
        QCOMPARE(geometry.pos, expectedPos);
        QCOMPARE(geometry.size, expectedSize);
    }

    // A window's frame (title bar and borders included) is moved onto the available area
    // and shrunk to it where it is larger; a frame that cannot shrink so far keeps its
    // top-left corner, the title bar and the start of the menu, on the area.
    void fittedFrame_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("fitted");
        const QRect laptop(0, 0, 1366, 740);
        const QRect rightScreen(1366, 0, 1920, 1050);
        const QSize none;

        QTest::newRow("on the screen") << QRect(100, 80, 402, 405) << laptop << none
                                       << QRect(100, 80, 402, 405);
        QTest::newRow("filling the screen") << laptop << laptop << none << laptop;
        QTest::newRow("title bar above the screen")
            << QRect(93, -60, 402, 405) << laptop << none << QRect(93, 0, 402, 405);
        QTest::newRow("one pixel above") << QRect(93, -1, 402, 405) << laptop << none
                                         << QRect(93, 0, 402, 405);
        QTest::newRow("off the left") << QRect(-30, 80, 402, 405) << laptop << none
                                      << QRect(0, 80, 402, 405);
        QTest::newRow("off the right") << QRect(1200, 80, 402, 405) << laptop << none
                                       << QRect(964, 80, 402, 405);
        QTest::newRow("off the bottom") << QRect(200, 200, 642, 725) << laptop << none
                                        << QRect(200, 15, 642, 725);
        QTest::newRow("off the bottom right corner")
            << QRect(1300, 700, 402, 405) << laptop << none << QRect(964, 335, 402, 405);
        QTest::newRow("wholly off the screen")
            << QRect(-5000, 9000, 402, 405) << laptop << none << QRect(0, 335, 402, 405);
        QTest::newRow("higher than the screen")
            << QRect(300, 100, 402, 2000) << laptop << none << QRect(300, 0, 402, 740);
        QTest::newRow("larger than the screen")
            << QRect(-20, -30, 3000, 2000) << laptop << none << laptop;
        QTest::newRow("on the right screen") << QRect(1500, 40, 402, 405) << rightScreen
                                             << none << QRect(1500, 40, 402, 405);
        QTest::newRow("onto the right screen")
            << QRect(1000, 900, 402, 405) << rightScreen << none << QRect(1366, 645, 402, 405);
        QTest::newRow("shrunk no smaller than its least")
            << QRect(300, 100, 402, 2000) << laptop << QSize(402, 600)
            << QRect(300, 0, 402, 740);
        QTest::newRow("least larger than the screen: title bar on it")
            << QRect(300, -100, 1000, 1000) << laptop << QSize(1500, 900)
            << QRect(0, 0, 1500, 900);
        QTest::newRow("no screen") << QRect(-5000, 9000, 402, 405) << QRect() << none
                                   << QRect(-5000, 9000, 402, 405);
    }

    void fittedFrame()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QSize, minimum);
        QFETCH(QRect, fitted);
        QCOMPARE(StoredGeometry::fittedFrame(frame, available, minimum), fitted);
    }

    // A saved geometry is taken only as QWidget::saveGeometry writes it, with every
    // rectangle in bounds: a damaged one gives the position and size behind it.
    void savedGeometries_data()
    {
        QTest::addColumn<Saved>("saved");
        QTest::addColumn<bool>("taken");
        const Saved good = Saved::framed(QPoint(40, 30), QSize(300, 200), QMargins(1, 20, 1, 5));
        const int limit = storedExtentLimit();
        QTest::newRow("as saved") << good << true;
        const auto changed = [&good](const std::function<void(Saved &)> &change) {
            Saved saved = good;
            change(saved);
            return saved;
        };
        QTest::newRow("version 1") << changed([](Saved &s) { s.majorVersion = 1; }) << true;
        QTest::newRow("version 2") << changed([](Saved &s) { s.majorVersion = 2; }) << true;
        QTest::newRow("newer version") << changed([](Saved &s) { s.majorVersion = 4; })
                                       << false;
        QTest::newRow("version 0") << changed([](Saved &s) { s.majorVersion = 0; }) << false;
        QTest::newRow("other marker") << changed([](Saved &s) { s.marker = 0x1D9D0CC; })
                                      << false;
        QTest::newRow("maximized") << changed([](Saved &s) { s.maximized = true; }) << true;
        QTest::newRow("frame at the limit")
            << changed([limit](Saved &s) { s.frame.setBottom(limit); }) << true;
        QTest::newRow("frame beyond the limit")
            << changed([limit](Saved &s) { s.frame.setBottom(limit + 1); }) << false;
        QTest::newRow("normal geometry far off")
            << changed([](Saved &s) {
                   s.normal = QRect(QPoint(INT_MIN, 30), QPoint(INT_MIN + 300, 230));
               })
            << false;
        QTest::newRow("extreme geometry")
            << changed([](Saved &s) {
                   s.geometry = QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX));
               })
            << false;
        QTest::newRow("inverted frame")
            << changed([](Saved &s) { s.frame = QRect(QPoint(300, 300), QPoint(10, 10)); })
            << false;
    }

    void savedGeometries()
    {
        QFETCH(Saved, saved);
        QFETCH(bool, taken);
        QCOMPARE(StoredGeometry::isSavedGeometry(saved.bytes()), taken);
        // Cut short anywhere, a geometry is none.
        const QByteArray whole = saved.bytes();
        for (int length = 0; length < whole.size(); ++length)
            QVERIFY2(!StoredGeometry::isSavedGeometry(whole.left(length)),
                     qPrintable(QString::number(length)));
    }

    // What a shown window saves is a saved geometry; a window never shown has no normal
    // geometry to save, and its position and size stand for it.
    void shownWindowsSaveGeometries()
    {
        QDialog window;
        window.resize(300, 200);
        QVERIFY(!StoredGeometry::isSavedGeometry(window.saveGeometry()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(StoredGeometry::isSavedGeometry(window.saveGeometry()));
        window.close();
        QVERIFY(StoredGeometry::isSavedGeometry(window.saveGeometry()));
    }

    // The saved geometry counts where it is good; the position and size that earlier
    // versions of the program stored stand behind it, and the fallback behind them.
    void readTakesWhatCounts_data()
    {
        QTest::addColumn<QVariant>("savedValue");
        QTest::addColumn<QVariant>("pos");
        QTest::addColumn<bool>("savedTaken");
        QTest::addColumn<QPoint>("expectedPos");
        const QByteArray good
            = Saved::framed(QPoint(40, 30), QSize(300, 200), QMargins(1, 20, 1, 5)).bytes();
        const QByteArray damaged = good.left(good.size() - 1);
        QTest::newRow("both") << QVariant(good) << QVariant(QPoint(7, 8)) << true << QPoint(7, 8);
        QTest::newRow("old keys only") << QVariant() << QVariant(QPoint(7, 8)) << false
                                       << QPoint(7, 8);
        QTest::newRow("damaged saved geometry")
            << QVariant(damaged) << QVariant(QPoint(7, 8)) << false << QPoint(7, 8);
        QTest::newRow("saved geometry as text")
            << QVariant(QString::fromLatin1(good.toHex())) << QVariant() << false << fallback.pos;
        QTest::newRow("nothing") << QVariant() << QVariant() << false << fallback.pos;
    }

    void readTakesWhatCounts()
    {
        QFETCH(QVariant, savedValue);
        QFETCH(QVariant, pos);
        QFETCH(bool, savedTaken);
        QFETCH(QPoint, expectedPos);
        QTemporaryDir folder;
        QSettings store(folder.filePath(QStringLiteral("store.ini")), QSettings::IniFormat);
        const QString group = QStringLiteral("/Window");
        if (savedValue.isValid())
            store.setValue(QStringLiteral("Window/geometry/window"), savedValue);
        if (pos.isValid())
            store.setValue(QStringLiteral("Window/geometry/pos"), pos);
        const StoredGeometry read = StoredGeometry::read(store, group, fallback);
        QCOMPARE(read.saved, savedTaken ? savedValue.toByteArray() : QByteArray());
        QCOMPARE(read.pos, expectedPos);
        QCOMPARE(StoredGeometry::holdsGeometry(store, group), savedTaken);

        // Written back, all of it reads again as it was.
        StoredGeometry{QPoint(9, 10), QSize(320, 240), read.saved}.write(store, group);
        const StoredGeometry again = StoredGeometry::read(store, group, fallback);
        QCOMPARE(again.saved, read.saved);
        QCOMPARE(again.pos, QPoint(9, 10));
        QCOMPARE(again.size, QSize(320, 240));
        QVERIFY(StoredGeometry::holdsGeometry(store, group));
    }

    // A window opens where it was kept, as large, wherever its frame lies wholly on the
    // screen (800 x 600 offscreen, frames of 2 pixels); otherwise its frame is put on the
    // screen, title bar first. A kept position is the frame's corner (QWidget::pos), a kept
    // size the window's. Qt's own restoring would put a saved window that lies partly off
    // the screen where it was, and one near the top lower than it was.
    void applyTo_data()
    {
        QTest::addColumn<StoredGeometry>("stored");
        QTest::addColumn<QSize>("least");
        // The frame's corner and the window's size it opens with; none: moved.
        QTest::addColumn<QRect>("kept");
        const QSize least(200, 150);
        const QRect moved;
        const auto saved = [](const QPoint &corner, const QSize &size) {
            return StoredGeometry{QPoint(1, 1), QSize(1, 1),
                                  Saved::framed(corner, size, QMargins(2, 2, 2, 2)).bytes()};
        };
        QTest::newRow("on the screen") << StoredGeometry{QPoint(100, 80), QSize(300, 200)}
                                       << least << QRect(100, 80, 300, 200);
        QTest::newRow("at the corner") << StoredGeometry{QPoint(0, 0), QSize(300, 200)} << least
                                       << QRect(0, 0, 300, 200);
        QTest::newRow("off the left") << StoredGeometry{QPoint(-150, 80), QSize(300, 200)}
                                      << least << moved;
        QTest::newRow("off the right") << StoredGeometry{QPoint(700, 80), QSize(300, 200)}
                                       << least << moved;
        QTest::newRow("title bar above the screen")
            << StoredGeometry{QPoint(100, -60), QSize(300, 200)} << least << moved;
        QTest::newRow("off the bottom") << StoredGeometry{QPoint(100, 500), QSize(300, 200)}
                                        << least << moved;
        QTest::newRow("wholly off the screen")
            << StoredGeometry{QPoint(5000, -5000), QSize(300, 200)} << least << moved;
        QTest::newRow("larger than the screen")
            << StoredGeometry{QPoint(50, 50), QSize(2000, 1500)} << least << moved;
        QTest::newRow("smaller than its least") << StoredGeometry{QPoint(100, 80), QSize(50, 30)}
                                                << least << QRect(100, 80, 200, 150);
        QTest::newRow("least size larger than the screen")
            << StoredGeometry{QPoint(-80, -90), QSize(300, 200)} << QSize(900, 700) << moved;
        QTest::newRow("saved on the screen") << saved(QPoint(120, 90), QSize(300, 200)) << least
                                             << QRect(120, 90, 300, 200);
        QTest::newRow("saved near the top") << saved(QPoint(120, 0), QSize(300, 200)) << least
                                            << QRect(120, 0, 300, 200);
        QTest::newRow("saved partly below the screen")
            << saved(QPoint(120, 500), QSize(300, 200)) << least << moved;
        QTest::newRow("saved partly off the right")
            << saved(QPoint(700, 100), QSize(300, 200)) << least << moved;
        QTest::newRow("saved larger than the screen")
            << saved(QPoint(10, 10), QSize(1000, 800)) << least << moved;
    }

    void applyTo()
    {
        QFETCH(StoredGeometry, stored);
        QFETCH(QSize, least);
        QFETCH(QRect, kept);
        QDialog window;
        window.setMinimumSize(least);
        stored.applyTo(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        if (least.width() > available.width()) {
            QCOMPARE(frame.topLeft(), available.topLeft());
            QCOMPARE(window.size(), least);
        } else {
            QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                               .arg(frame.x())
                                                               .arg(frame.y())
                                                               .arg(frame.width())
                                                               .arg(frame.height())));
        }
        if (kept.isValid())
            QCOMPARE(QRect(window.pos(), window.size()), kept);
    }

    // Opened and closed ten times, a window keeps its place and size, from a kept position
    // and size as from a saved geometry; a maximized one opens maximized again.
    void reopensAlike_data()
    {
        QTest::addColumn<StoredGeometry>("first");
        QTest::addColumn<bool>("maximize");
        QTest::newRow("position and size") << StoredGeometry{QPoint(93, 61), QSize(402, 383)}
                                           << false;
        QTest::newRow("at the corner") << StoredGeometry{QPoint(0, 0), QSize(402, 383)}
                                       << false;
        QTest::newRow("maximized") << StoredGeometry{QPoint(93, 61), QSize(402, 383)} << true;
    }

    void reopensAlike()
    {
        QFETCH(StoredGeometry, first);
        QFETCH(bool, maximize);
        StoredGeometry kept = first;
        QList<QRect> frames;
        QList<QRect> normals;
        for (int opening = 0; opening < 10; ++opening) {
            QDialog window;
            kept.applyTo(window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            if (opening == 0 && maximize) {
                window.setWindowState(Qt::WindowMaximized);
                QTRY_COMPARE(window.frameGeometry(), window.screen()->availableGeometry());
            }
            QCOMPARE(bool(window.windowState() & Qt::WindowMaximized), maximize);
            frames << window.frameGeometry();
            normals << window.normalGeometry();
            kept = StoredGeometry::of(window);
            window.close();
        }
        if (!maximize)
            QCOMPARE(frames.first().topLeft(), first.pos);
        for (int opening = 1; opening < 10; ++opening) {
            QCOMPARE(frames.at(opening), frames.first());
            QCOMPARE(normals.at(opening), normals.first());
        }
    }

    // A shown window that grows as it shows more: its frame comes back onto the screen,
    // moved and no smaller than it needs; one that still fits stays where it is.
    void keepOnScreen_data()
    {
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QSize>("grown");
        QTest::newRow("grown past the bottom") << QPoint(100, 300) << QSize(300, 400);
        QTest::newRow("grown past the right") << QPoint(600, 100) << QSize(400, 200);
        QTest::newRow("still on the screen") << QPoint(100, 100) << QSize(300, 250);
        QTest::newRow("grown beyond the screen") << QPoint(100, 300) << QSize(300, 5000);
    }

    void keepOnScreen()
    {
        QFETCH(QPoint, corner);
        QFETCH(QSize, grown);
        QDialog window;
        QVBoxLayout layout(&window);
        QWidget content;
        content.setMinimumSize(150, 100);
        layout.addWidget(&content);
        window.move(corner);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        content.setMinimumSize(grown);
        StoredGeometry::keepOnScreen(window);
        const QRect frame = window.frameGeometry();
        QVERIFY(window.width() >= grown.width() && window.height() >= grown.height());
        if (frame.height() > available.height())
            QCOMPARE(frame.top(), available.top());
        else
            QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                               .arg(frame.x())
                                                               .arg(frame.y())
                                                               .arg(frame.width())
                                                               .arg(frame.height())));
        if (QRect(corner, frame.size()).bottom() <= available.bottom()
            && QRect(corner, frame.size()).right() <= available.right())
            QCOMPARE(frame.topLeft(), corner);
    }

    // A splitter takes a stored state only when it is one the splitter could have saved;
    // any other leaves it as it was. Bytes that claim an enormous number of panes made the
    // splitter itself try to reserve room for them all and end the program.
    void splitterStates_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("taken");
        QTest::newRow("as saved") << Change([](SplitterState &) {}) << true;
        QTest::newRow("version 0, without the last flag")
            << Change([](SplitterState &s) { s.version = 0; }) << true;
        QTest::newRow("own handle width")
            << Change([](SplitterState &s) { s.handleWidth = storedHandleWidthLimit(); })
            << true;
        QTest::newRow("one pane collapsed") << Change([](SplitterState &s) { s.sizes = {0, 400}; })
                                            << true;
        QTest::newRow("largest pane")
            << Change([](SplitterState &s) { s.sizes = {storedExtentLimit(), 1}; }) << true;

        QTest::newRow("enormous pane count")
            << Change([](SplitterState &s) { s.claimedPanes = 0x7ffffff0; }) << false;
        QTest::newRow("largest pane count")
            << Change([](SplitterState &s) { s.claimedPanes = 0xffffffff; }) << false;
        QTest::newRow("another pane count")
            << Change([](SplitterState &s) { s.sizes = {100, 100, 200}; }) << false;
        QTest::newRow("no panes") << Change([](SplitterState &s) { s.sizes = {}; }) << false;
        QTest::newRow("other marker") << Change([](SplitterState &s) { s.marker = 0xfe; })
                                      << false;
        QTest::newRow("newer version") << Change([](SplitterState &s) { s.version = 2; }) << false;
        QTest::newRow("negative version") << Change([](SplitterState &s) { s.version = -1; })
                                          << false;
        QTest::newRow("negative pane") << Change([](SplitterState &s) { s.sizes = {-1, 400}; })
                                       << false;
        QTest::newRow("pane beyond the limit")
            << Change([](SplitterState &s) { s.sizes = {storedExtentLimit() + 1, 1}; }) << false;
        QTest::newRow("every pane collapsed")
            << Change([](SplitterState &s) { s.sizes = {0, 0}; }) << false;
        QTest::newRow("handle too wide")
            << Change([](SplitterState &s) { s.handleWidth = storedHandleWidthLimit() + 1; })
            << false;
        QTest::newRow("negative handle") << Change([](SplitterState &s) { s.handleWidth = -2; })
                                         << false;
        QTest::newRow("other orientation")
            << Change([](SplitterState &s) { s.orientation = Qt::Vertical; }) << false;
        QTest::newRow("no orientation") << Change([](SplitterState &s) { s.orientation = 7; })
                                        << false;
        QTest::newRow("trailing bytes")
            << Change([](SplitterState &s) { s.trailing = QByteArray(1, '\0'); }) << false;
    }

    void splitterStates()
    {
        QFETCH(Change, change);
        QFETCH(bool, taken);
        SplitterState state = goodState();
        change(state);
        TwoPanes panes;
        const QByteArray before = panes.splitter.saveState();
        QCOMPARE(StoredGeometry::restoreSplitter(panes.splitter, state.bytes()), taken);
        QCOMPARE(panes.splitter.orientation(), Qt::Horizontal);
        // A state taken moves the split (the panes share the splitter's width as the state
        // says); one refused leaves everything.
        if (taken)
            QVERIFY(panes.splitter.sizes().first() != 200);
        else
            QCOMPARE(panes.splitter.saveState(), before);
    }

    // Cut short anywhere, a state is no state.
    void truncatedStates()
    {
        const QByteArray whole = goodState().bytes();
        for (int length = 0; length < whole.size(); ++length) {
            TwoPanes panes;
            QVERIFY2(!StoredGeometry::restoreSplitter(panes.splitter, whole.left(length)),
                     qPrintable(QString::number(length)));
        }
    }

    // What a splitter saves, it takes back.
    void savedStateComesBack()
    {
        TwoPanes saved;
        saved.splitter.setSizes({90, 310});
        saved.splitter.setHandleWidth(7);
        TwoPanes restored;
        QVERIFY(StoredGeometry::restoreSplitter(restored.splitter, saved.splitter.saveState()));
        QCOMPARE(restored.splitter.saveState(), saved.splitter.saveState());
    }
};

TREMLIST_TEST(StoredGeometryTest)
#include "tst_storedgeometry.moc"
