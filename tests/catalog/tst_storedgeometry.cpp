#include "dictionary.h"
#include "splitterstate.h"
#include "storedgeometry.h"
#include "testregistry.h"

#include <QSplitter>
#include <QTest>
#include <QVariant>

#include <climits>
#include <functional>

namespace {

using Fixture::SplitterState;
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

class StoredGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    // What a settings store gives a window's position and size: values of other types and
    // empty sizes fall back; a size larger than the desktop is bounded to it; a window
    // whose top-left corner would be off the desktop is put on it.
    void fromValues_data()
    {
        QTest::addColumn<QVariant>("pos");
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QPoint>("expectedPos");
        QTest::addColumn<QSize>("expectedSize");
        const QRect desktop(0, 0, 1280, 1024);
        const QRect twoScreens(-1920, 0, 3200, 1080);

        QTest::newRow("nothing stored") << QVariant() << QVariant() << desktop << fallback.pos
                                        << fallback.size;
        QTest::newRow("good values") << QVariant(QPoint(30, 40)) << QVariant(QSize(640, 480))
                                     << desktop << QPoint(30, 40) << QSize(640, 480);
        QTest::newRow("on the left screen")
            << QVariant(QPoint(-1900, 10)) << QVariant(QSize(640, 480)) << twoScreens
            << QPoint(-1900, 10) << QSize(640, 480);
        QTest::newRow("sticking out at the bottom right is kept")
            << QVariant(QPoint(1200, 1000)) << QVariant(QSize(640, 480)) << desktop
            << QPoint(1200, 1000) << QSize(640, 480);
        QTest::newRow("position as text") << QVariant(QStringLiteral("10,20")) << QVariant()
                                          << desktop << fallback.pos << fallback.size;
        QTest::newRow("position as size") << QVariant(QSize(10, 20)) << QVariant() << desktop
                                          << fallback.pos << fallback.size;
        QTest::newRow("size as point") << QVariant() << QVariant(QPoint(300, 300)) << desktop
                                       << fallback.pos << fallback.size;
        QTest::newRow("size as bytes") << QVariant() << QVariant(QByteArray("\xff\xff"))
                                       << desktop << fallback.pos << fallback.size;
        QTest::newRow("empty size") << QVariant() << QVariant(QSize(0, 0)) << desktop
                                    << fallback.pos << fallback.size;
        QTest::newRow("negative size") << QVariant() << QVariant(QSize(-5, 400)) << desktop
                                       << fallback.pos << fallback.size;
        QTest::newRow("larger than the desktop")
            << QVariant(QPoint(10, 10)) << QVariant(QSize(100000, 2000)) << desktop
            << QPoint(10, 10) << QSize(1280, 1024);
        QTest::newRow("largest size") << QVariant() << QVariant(QSize(INT_MAX, INT_MAX))
                                      << desktop << fallback.pos << QSize(1280, 1024);
        QTest::newRow("off to the left and below")
            << QVariant(QPoint(-3000, 5000)) << QVariant(QSize(640, 480)) << desktop
            << QPoint(0, 1024 - 480) << QSize(640, 480);
        QTest::newRow("title bar above the desktop")
            << QVariant(QPoint(300, -5)) << QVariant(QSize(640, 480)) << desktop
            << QPoint(300, 0) << QSize(640, 480);
        QTest::newRow("extreme coordinates")
            << QVariant(QPoint(INT_MAX, INT_MIN)) << QVariant(QSize(640, 480)) << desktop
            << QPoint(1280 - 640, 0) << QSize(640, 480);
        QTest::newRow("off the desktop with the fallback size")
            << QVariant(QPoint(5000, 5000)) << QVariant() << desktop
            << QPoint(1280 - 500, 1024 - 400) << fallback.size;
        QTest::newRow("between two screens")
            << QVariant(QPoint(1300, 20)) << QVariant(QSize(640, 480)) << twoScreens
            << QPoint(1280 - 640, 20) << QSize(640, 480);
        const int limit = storedExtentLimit();
        QTest::newRow("no screen: good values")
            << QVariant(QPoint(-30, 40)) << QVariant(QSize(640, 480)) << QRect() << QPoint(-30, 40)
            << QSize(640, 480);
        QTest::newRow("no screen: extreme values")
            << QVariant(QPoint(INT_MIN, INT_MAX)) << QVariant(QSize(INT_MAX, 480)) << QRect()
            << QPoint(-limit, limit + 1 - 480) << QSize(2 * limit + 1, 480);
    }

    void fromValues()
    {
        QFETCH(QVariant, pos);
        QFETCH(QVariant, size);
        QFETCH(QRect, desktop);
        QFETCH(QPoint, expectedPos);
        QFETCH(QSize, expectedSize);
        const StoredGeometry geometry = StoredGeometry::fromValues(pos, size, fallback, desktop);
        QCOMPARE(geometry.pos, expectedPos);
        QCOMPARE(geometry.size, expectedSize);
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
