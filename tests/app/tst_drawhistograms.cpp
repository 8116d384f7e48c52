#include "commandfixture.h"
#include "histogramcontrol.h"
#include "histogramsettings.h"
#include "propertyintspinvalue.h"
#include "settingsparameters.h"
#include "splitterstate.h"
#include "storedgeometry.h"
#include "testregistry.h"
#include "viewcatalogimpl.h"

#include <QPushButton>
#include <QSplitter>

using namespace CommandFixture;

namespace {

// Three events at different places, so that the first drawing has limits to work with.
QVector<CatalogRecord> spreadRecords()
{
    return {Fixture::record(2001, 2, 1, 12, 30, 0, 34000, -118000, 50, 300),
            Fixture::record(2001, 2, 2, 12, 30, 0, 35500, -117000, 80, 350),
            Fixture::record(2001, 2, 3, 12, 30, 0, 36000, -116500, 120, 410)};
}

// What the histogram window looked like when it opened, and what the user does in it.
struct Visit {
    QString title;
    bool drawn = false;
    QRect geometry;
    QList<int> sizes;
    QSize minimum;  // the dialog's layout grows it to this at least
    int panelMinimum = 0;
    QList<int> sizesLeft;  // as the user left the splitter
};

ScriptedPrompt::DialogScript visit(Visit &seen, const QRect &geometry, const QList<int> &sizes,
                                   const char *button)
{
    return [&seen, geometry, sizes, button](QDialog &shown) {
        auto &dialog = static_cast<HistogramSettings &>(shown);
        seen.title = dialog.windowTitle();
        seen.drawn = dialog.control->showsSpectrogram;
        seen.geometry = QRect(dialog.pos(), dialog.size());
        seen.sizes = dialog.splitter->sizes();
        seen.minimum = dialog.minimumSizeHint();
        seen.panelMinimum = dialog.control->minimumSizeHint().width();
        dialog.control->spinBoxIntervalX->setValue(45);
        // No geometry: the window is left where it opened.
        if (geometry.isValid()) {
            dialog.move(geometry.topLeft());
            dialog.resize(geometry.size());
        }
        dialog.splitter->setSizes(sizes);
        seen.sizesLeft = dialog.splitter->sizes();
        dialog.findChild<QPushButton *>(QLatin1String(button))->click();
        return dialog.result();
    };
}

} // namespace

// Tools > Draw histograms: the histogram window on the open catalog, with its geometry and
// splitter kept in the main window whatever ends it.
class TestDrawHistograms : public QObject
{
    Q_OBJECT

private slots:
    void withoutCatalogNothingOpens()
    {
        Window window;
        ScriptedPrompt prompt;
        const QStringList texts = window.statusTexts();
        QVERIFY(!window->drawHistAct->isEnabled());
        window->drawHist();
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(window.statusTexts(), texts);
    }

    void opensOnTheOpenCatalog()
    {
        Window window;
        const QString path = window.file(QStringLiteral("socal.csf"));
        QVERIFY(Fixture::writeCsf(path, spreadRecords()));
        window->openFromCommandLine(path);
        QVERIFY(window->viewCatalog->catalogOpen);
        QVERIFY(window->drawHistAct->isEnabled());

        ScriptedPrompt prompt;
        Visit first;
        Visit second;
        prompt.answerDialog(visit(first, QRect(), {420, 660}, "pushButtonCancel"))
            .answerDialog(visit(second, QRect(50, 60, 1150, 720), {450, 680}, "pushButtonOk"));

        window->drawHistAct->trigger();
        QCOMPARE(first.title, QStringLiteral("socal.csf - Draw Histogram Panel"));
        QVERIFY(first.drawn);
        // The first opening: the default geometry grown to what the dialog's layout needs,
        // the panel 340 wide unless its form needs more. The window needs more room than the
        // test screen (800 x 600) has: it opens at the screen's corner, title bar first.
        QVERIFY(first.minimum.width() > 800 && first.minimum.height() > 600);
        QCOMPARE(first.geometry, QRect(QPoint(0, 0), QSize(600, 500).expandedTo(first.minimum)));
        QCOMPARE(first.sizes.value(0), qMax(window->histogramPanelWidth, first.panelMinimum));
        QCOMPARE(QRect(window->drawHistogramPos, window->drawHistogramSize), first.geometry);
        // Cancel kept no interval count.
        QCOMPARE(window->appSettings->intervalsX->value, QStringLiteral("100"));

        window->drawHistAct->trigger();
        QCOMPARE(second.geometry, first.geometry);
        // At its least size the window leaves the split no room to move; it comes back as
        // it was left.
        QCOMPARE(second.sizes, first.sizesLeft);
        QCOMPARE(QRect(window->drawHistogramPos, window->drawHistogramSize),
                 QRect(50, 60, 1150, 720));
        QCOMPARE(window->appSettings->intervalsX->value, QStringLiteral("45"));
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.messages(), QStringList());
    }

    // A kept splitter state that is not one of the window's splitter gives the first
    // opening's split; the state the window leaves replaces it.
    void damagedSplitterStateGivesTheDefaultSplit_data()
    {
        QTest::addColumn<QByteArray>("state");
        using Fixture::SplitterState;
        QTest::newRow("enormous pane count")
            << SplitterState::enormousPaneCount(Qt::Horizontal).bytes();
        QTest::newRow("crosswise") << SplitterState::crosswise(Qt::Horizontal).bytes();
        QTest::newRow("no state") << QByteArray("plot");
    }

    void damagedSplitterStateGivesTheDefaultSplit()
    {
        QFETCH(QByteArray, state);
        Window window;
        const QString path = window.file(QStringLiteral("socal.csf"));
        QVERIFY(Fixture::writeCsf(path, spreadRecords()));
        window->openFromCommandLine(path);
        window->splitterPlotState = state;
        ScriptedPrompt prompt;
        Visit seen;
        prompt.answerDialog(visit(seen, QRect(40, 30, 1100, 700), {420, 660}, "pushButtonCancel"));
        window->drawHist();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(seen.sizes.size(), 2);
        QCOMPARE(seen.sizes.value(0), qMax(window->histogramPanelWidth, seen.panelMinimum));
        QSplitter twoPanes(Qt::Horizontal);
        twoPanes.addWidget(new QWidget);
        twoPanes.addWidget(new QWidget);
        QVERIFY(StoredGeometry::isSplitterState(twoPanes, window->splitterPlotState));
    }
};

TREMLIST_TEST(TestDrawHistograms)
#include "tst_drawhistograms.moc"
