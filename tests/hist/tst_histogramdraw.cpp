#include "cattable.h"
#include "histogramcsv.h"
#include "histogramitem.h"
#include "histplot.h"
#include "panelfixture.h"
#include "plot.h"
#include "propertyfloatvalue.h"
#include "propertyintspinvalue.h"
#include "scalemode.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <qwt_plot_zoomer.h>

#include <QDoubleValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

Q_DECLARE_METATYPE(CatalogRecord)

using PanelFixture::Panel;

namespace {

// Three events from 1995 to 2003: longitudes 2 to 13 (limits 1 to 14), latitudes 35.123
// to 42 (limits 34 to 43), depths 5 to 33.7 km, m1 3 to 5.2, m2 missing in the first.
QVector<CatalogRecord> threeEvents()
{
    return {Fixture::record(1995, 1, 5, 12, 3, 0, 35123, 2000, 50, 300, 0),
            Fixture::record(1999, 6, 1, 8, 0, 0, 38000, 7500, 123, 450, 420),
            Fixture::record(2003, 6, 30, 0, 0, 0, 42000, 13000, 337, 520, 510)};
}

// A draw command by the name of its button.
void draw(Panel &p, const QString &view)
{
    if (view == QLatin1String("2-D"))
        p.drawSpectrogram();
    else if (view == QLatin1String("X"))
        p.drawHistogramX();
    else
        p.drawHistogramY();
}

bool marked(const QLineEdit *edit)
{
    return edit->font().weight() == QFont::Bold
        && edit->palette().color(QPalette::Active, QPalette::Text) == QColor(Qt::red);
}

bool unmarked(const QLineEdit *edit)
{
    return edit->font().weight() == QFont::Normal
        && edit->palette().color(QPalette::Inactive, QPalette::Text) == QColor(Qt::black);
}

// The sum of the n values of a marginal histogram.
double marginTotal(const float *values, int n)
{
    double total = 0;
    for (int i = 0; i < n; ++i)
        total += values[i];
    return total;
}

// The buttons that need a picture: zoom, print, PDF and CSV.
QList<QToolButton *> outputs(const HistogramControl &c)
{
    return {c.toolButtonZoom, c.toolButtonPrint, c.toolButtonPdf, c.toolButtonCsv};
}

// The text a spin box holds while the user is still typing in it.
void typeInto(QSpinBox *box, const QString &text)
{
    box->findChild<QLineEdit *>()->setText(text);
}

// A change of the controls between two drawings, and whether it needs new data.
struct Change {
    const char *name;
    void (*prepare)(HistogramControl &);
    void (*apply)(HistogramControl &);
    bool rebuilds;
};

void nothing(HistogramControl &) { }

using Controls = HistogramControl;

const Change changeRows[] = {
    {"drawn again", nothing, nothing, false},
    {"log scale", nothing, [](Controls &c) { c.toolButtonLog->setChecked(true); }, false},
    {"zoom", nothing, [](Controls &c) { c.toolButtonZoom->setChecked(true); }, false},
    {"common scale", nothing, [](Controls &c) { c.toolButtonScale->setChecked(true); }, false},
    {"coefficient a under frequencies",
     [](Controls &c) { c.comboBoxWeightType->setCurrentIndex(Controls::customRelation); },
     [](Controls &c) { c.lineEditWeightA->setText(QStringLiteral("2")); }, true},
    {"weight magnitude", nothing,
     [](Controls &c) { c.comboBoxWeightMagnitude->setCurrentIndex(2); }, true},
    {"weight relation", nothing, [](Controls &c) { c.comboBoxWeightType->setCurrentIndex(1); },
     true},
    {"min/max parameter", nothing, [](Controls &c) { c.comboBoxMinMax->setCurrentIndex(1); },
     true},
    {"intensity", nothing, [](Controls &c) { c.radioButtonMax->setChecked(true); }, true},
    {"interval count still typed", nothing,
     [](Controls &c) { typeInto(c.spinBoxIntervalX, QStringLiteral("55")); }, true},
    {"limit", nothing, [](Controls &c) { c.lineEditMinX->setText(QStringLiteral("3")); }, true},
    {"axis", nothing, [](Controls &c) { c.comboBoxX->setCurrentIndex(3); }, true},
    {"by List", nothing, [](Controls &c) { c.toolButtonHistMulty->setChecked(true); }, true},
};

// A refused drawing: what the user set, the message, its box, the edit marked red and the
// page of tabWidget in front afterwards (-1: the page the test left there).
struct Refusal {
    const char *name;
    void (*set)(HistogramControl &);
    const char *text;
    bool critical;  // the shared critical error box, titled with the application title
    const char *markedEdit;
    int page;
};

void setLimits(QLineEdit *min, QLineEdit *max, const char *low, const char *high)
{
    min->setText(QLatin1String(low));
    max->setText(QLatin1String(high));
}

const Refusal refusalRows[] = {
    {"X and Y the same", [](HistogramControl &c) { c.comboBoxY->setCurrentIndex(2); },
     "Axis X and axis Y have the same names \"Longitude\" !", false, "", -1},
    {"by List and X the same",
     [](HistogramControl &c) {
         c.toolButtonHistMulty->setChecked(true);
         c.comboBoxZ->setCurrentIndex(2);
         setLimits(c.lineEditMinX, c.lineEditMaxX, "12.5", "3");
     },
     "Axis X and \"by List\" parameters have the same names \"Longitude\" !", false, "", -1},
    {"by List and Y the same",
     [](HistogramControl &c) {
         c.toolButtonHistMulty->setChecked(true);
         c.comboBoxZ->setCurrentIndex(1);
     },
     "Axis Y and \"by List\" parameters have the same names \"Latitude\" !", false, "", -1},
    {"X limits in the wrong order",
     [](HistogramControl &c) { setLimits(c.lineEditMinX, c.lineEditMaxX, "12.5", "3"); },
     "Longitude: Axis X limits: minimum value (12.5) >= maximum value (3) ", true, "lineEditMinX",
     HistogramControl::axisXPage},
    {"Y limits equal",
     [](HistogramControl &c) { setLimits(c.lineEditMinY, c.lineEditMaxY, "40", "40"); },
     "Latitude: Axis Y limits: minimum value (40) >= maximum value (40) ", true, "lineEditMinY",
     HistogramControl::axisYPage},
    {"list limits in the wrong order",
     [](HistogramControl &c) {
         c.toolButtonHistMulty->setChecked(true);
         setLimits(c.lineEditMinZ, c.lineEditMaxZ, "30", "10");
     },
     "Depth: \"by List\" parameter limits: minimum value (30) >= maximum value (10) ", true,
     "lineEditMinZ", HistogramControl::typePage},
};

} // namespace

class TestHistogramDraw : public QObject
{
    Q_OBJECT

private slots:
    // Before the dialog shows, the panel has summarised the catalog, set its controls and
    // drawn the 2-D histogram of Longitude and Latitude.
    void stateAfterConstruction()
    {
        ScriptedPrompt prompt;
        Panel p(threeEvents());
        HistogramControl &c = p.panel;
        QVERIFY(prompt.shown.isEmpty());

        QCOMPARE(c.comboBoxX->currentText(), QStringLiteral("Longitude"));
        QCOMPARE(c.comboBoxY->currentText(), QStringLiteral("Latitude"));
        QCOMPARE(c.comboBoxZ->currentText(), QStringLiteral("Depth"));
        QCOMPARE(c.comboBoxMinMax->currentText(), QStringLiteral("Depth"));
        QCOMPARE(c.comboBoxWeightMagnitude->currentText(), QStringLiteral("m1"));
        QCOMPARE(c.comboBoxWeightType->currentText(), QStringLiteral("Energy"));
        QCOMPARE(c.comboBoxX->count(), 8);
        QCOMPARE(c.comboBoxMinMax->count(), 5);
        QVERIFY(!c.tabWidget->isTabEnabled(HistogramControl::weightPage));
        QCOMPARE(c.tabWidget->currentIndex(), HistogramControl::typePage);
        QVERIFY(!c.groupBoxMinMaxType->isEnabled());
        QCOMPARE(c.groupBoxMinMaxType->title(), QStringLiteral("Min/max of Depth"));
        QVERIFY(c.radioButtonFrequencies->isChecked());
        for (QWidget *off : std::initializer_list<QWidget *>{c.toolButtonPrev, c.toolButtonNext,
                                                             c.toolButtonScale, c.tabWidgetList})
            QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
        QVERIFY(c.toolButtonHistMulty->isEnabled() && c.toolButtonHistMulty->isCheckable());
        QVERIFY(!c.toolButtonHistMulty->isChecked());
        QVERIFY(c.toolButtonLog->isCheckable() && !c.toolButtonLog->isChecked());
        QVERIFY(c.toolButtonScale->isCheckable() && !c.toolButtonScale->isChecked());

        // The editors: the stored interval counts, the limits and summary texts of the
        // selected parameters, the Energy coefficients read-only.
        QCOMPARE(c.spinBoxIntervalX->value(), 100);
        QCOMPARE(c.spinBoxIntervalY->value(), 100);
        QCOMPARE(c.spinBoxIntervalZ->value(), 10);
        QCOMPARE(c.spinBoxIntervalX->singleStep(), 5);
        QCOMPARE(c.spinBoxIntervalZ->maximum(), 20);
        QCOMPARE(c.lineEditMinX->text(), QStringLiteral("2.000"));
        QCOMPARE(c.lineEditMaxX->text(), QStringLiteral("13.000"));
        QCOMPARE(c.lineEditMinY->text(), QStringLiteral("35.123"));
        QCOMPARE(c.lineEditMaxZ->text(), QStringLiteral("33.700"));
        QCOMPARE(c.labelMinimumX->text(), QStringLiteral("Longitude min: 2.000"));
        QCOMPARE(c.labelMaximumY->text(), QStringLiteral("Latitude max: 42.000"));
        QCOMPARE(c.labelMinimumZ->text(), QStringLiteral("Depth min: 5.000"));
        QCOMPARE(c.labelParTypeMax->text(), QStringLiteral("Depth max: 33.700"));
        QCOMPARE(c.minTexts[HistogramParameter::Years],
                 QStringLiteral("1995/ 1/ 5 12: 3 (1995.012)"));
        QCOMPARE(c.lineEditWeightA->text(), QStringLiteral("11.8"));
        QCOMPARE(c.lineEditWeightB->text(), QStringLiteral("1.5"));
        QVERIFY(c.lineEditWeightA->isReadOnly() && c.lineEditWeightB->isReadOnly());
        QCOMPARE(c.bindings.size(), 11);
        QCOMPARE(int(c.ownedValues.size()), 48);

        // The first drawing: one build from the catalog table's stream, the 2-D plot on
        // show with the outputs usable.
        QCOMPARE(c.builds, 1);
        QVERIFY(c.showsSpectrogram && !c.showsHistogramX && !c.showsHistogramY);
        QCOMPARE(c.histogramData->catalogStream,
                 static_cast<QIODevice *>(CatTable::current->catalogStream));
        const HistogramGrid &grid = *c.histogramGrid;
        QCOMPARE(grid.intervalsX, 100);
        QCOMPARE(grid.minX, 2.0f);
        QCOMPARE(grid.maxY, 42.0f);
        QCOMPARE(grid.intervalsZ, 1);
        QCOMPARE(grid.maxZ, 0.0f);
        QCOMPARE(p.plots.centralWidget(), static_cast<QWidget *>(p.plots.spectrogramPlot.data()));
        QCOMPARE(p.plots.scaleMode, int(ScaleMode::Linear));
        for (QToolButton *on : outputs(c))
            QVERIFY2(on->isEnabled(), qPrintable(on->objectName()));
        QCOMPARE(c.drawnAxisX, QStringLiteral("Longitude"));
        QCOMPARE(c.drawnMinY, QStringLiteral("35.123"));
        QCOMPARE(c.drawnIntervalsZ, 10);
        QCOMPARE(c.drawnWeightType, QStringLiteral("Energy"));
    }

    // The 2-D build serves both 1-D views of unchanged parameters; each view sets its flag
    // alone, and the 1-D views have no zoom and an empty status line.
    void viewsShareOneBuild()
    {
        ScriptedPrompt prompt;
        Panel p(threeEvents());
        HistogramControl &c = p.panel;
        const HistogramData *data = c.histogramData;
        p.drawHistogramX();
        QVERIFY(!c.showsSpectrogram && c.showsHistogramX && !c.showsHistogramY);
        QCOMPARE(p.plots.histogramPlot->axis, 0);
        QVERIFY(!c.toolButtonZoom->isEnabled());
        QCOMPARE(p.plots.statusBar()->currentMessage(), QString());
        p.drawHistogramY();
        QVERIFY(!c.showsSpectrogram && !c.showsHistogramX && c.showsHistogramY);
        QCOMPARE(p.plots.histogramPlot->axis, 1);
        p.drawSpectrogram();
        QVERIFY(c.showsSpectrogram && !c.showsHistogramX && !c.showsHistogramY);
        QVERIFY(c.toolButtonZoom->isEnabled());
        QCOMPARE(c.builds, 1);
        QCOMPARE(c.histogramData, data);
        QVERIFY(prompt.shown.isEmpty());
    }

    // A 1-D drawing bins its own axis alone: its data serves drawings of that axis, and a
    // drawing of the other axis or of the 2-D histogram builds anew. Each 1-D build holds
    // the values the 2-D build gives, in the data and in the bars.
    void oneDimensionalDrawingBinsItsAxis()
    {
        static const QVector<CatalogRecord> sample = Fixture::readCsfRecords(
            Fixture::testDataPath(QStringLiteral("../samples/scedc_socal_1994-01.csf")));
        ScriptedPrompt prompt;
        Panel p(sample);
        HistogramControl &c = p.panel;
        c.spinBoxIntervalX->setValue(30);
        c.spinBoxIntervalY->setValue(20);
        p.drawSpectrogram();
        const HistogramData &twoD = *c.histogramData;
        QCOMPARE(twoD.scope, HistogramData::Grid);
        const QVector<float> columns(twoD.marginX[0], twoD.marginX[0] + 30);
        const QVector<float> rows(twoD.marginY[0], twoD.marginY[0] + 20);
        const float columnMax = twoD.marginXMax;
        const float rowMax = twoD.marginYMax;
        const int builds = c.builds;

        const auto bars = [&] {
            QVector<float> values;
            for (const QwtIntervalSample &bar : p.plots.histogramPlot->histogramItem->intervalData())
                values << float(bar.value);
            return values;
        };
        // The data on show holds one axis alone, with the values of the 2-D build.
        const auto holdsAlone = [&](HistogramData::Scope scope, const QVector<float> &values,
                                    float most) {
            const HistogramData &data = *c.histogramData;
            const bool alongX = scope == HistogramData::AlongX;
            QCOMPARE(data.scope, scope);
            QVERIFY(!data.cells && !(alongX ? data.marginY : data.marginX));
            const float *held = alongX ? data.marginX[0] : data.marginY[0];
            QCOMPARE(QVector<float>(held, held + values.size()), values);
            QCOMPARE(alongX ? data.marginXMax : data.marginYMax, most);
            QCOMPARE(bars(), values);
        };
        // Another count and back: the drawing along X builds along X, twice.
        c.spinBoxIntervalX->setValue(31);
        p.drawHistogramX();
        c.spinBoxIntervalX->setValue(30);
        p.drawHistogramX();
        QCOMPARE(c.builds, builds + 2);
        holdsAlone(HistogramData::AlongX, columns, columnMax);
        const HistogramData *alongX = c.histogramData;
        p.drawHistogramX();
        QCOMPARE(c.builds, builds + 2);
        QCOMPARE(c.histogramData, alongX);

        p.drawHistogramY();
        QCOMPARE(c.builds, builds + 3);
        holdsAlone(HistogramData::AlongY, rows, rowMax);

        p.drawSpectrogram();
        QCOMPARE(c.builds, builds + 4);
        QCOMPARE(c.histogramData->scope, HistogramData::Grid);
        p.drawHistogramX();
        p.drawHistogramY();
        QCOMPARE(c.builds, builds + 4);
        QCOMPARE(bars(), rows);
        QVERIFY(prompt.shown.isEmpty());
    }

    // Only a control the data depends on makes the next drawing read the catalog again.
    void rebuildOnlyWhenDataChanges_data()
    {
        QTest::addColumn<int>("change");
        for (int i = 0; i < int(std::size(changeRows)); ++i)
            QTest::newRow(changeRows[i].name) << i;
    }
    void rebuildOnlyWhenDataChanges()
    {
        QFETCH(int, change);
        const Change &row = changeRows[change];
        ScriptedPrompt prompt;
        Panel p(threeEvents());
        HistogramControl &c = p.panel;
        row.prepare(c);
        p.drawSpectrogram();
        const int before = c.builds;
        row.apply(c);
        p.drawSpectrogram();
        QCOMPARE(c.builds, before + (row.rebuilds ? 1 : 0));
        QVERIFY(prompt.shown.isEmpty());
        // The scale follows the log button at every drawing, rebuilt or not.
        QCOMPARE(p.plots.scaleMode,
                 int(c.toolButtonLog->isChecked() ? ScaleMode::Logarithmic : ScaleMode::Linear));
        QCOMPARE(p.plots.commonScale, c.toolButtonScale->isChecked());
        // The grid takes what the controls held, a count still being typed included.
        QCOMPARE(c.histogramGrid->intervalsX, c.spinBoxIntervalX->value());
        QCOMPARE(c.histogramGrid->minX, c.lineEditMinX->text().toFloat());
        QCOMPARE(c.histogramGrid->intervalsZ, c.toolButtonHistMulty->isChecked() ? 10 : 1);
    }

    // Each refusal shows its text in its box, marks the minimum edit of the refused pair and
    // brings its page to the front; the picture, the data and the drawn state stay.
    void refusals_data()
    {
        QTest::addColumn<int>("refusal");
        for (int i = 0; i < int(std::size(refusalRows)); ++i)
            QTest::newRow(refusalRows[i].name) << i;
    }
    void refusals()
    {
        QFETCH(int, refusal);
        const Refusal &row = refusalRows[refusal];
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok);
        Panel p(threeEvents());
        HistogramControl &c = p.panel;
        const HistogramData *data = c.histogramData;
        QWidget *plot = p.plots.centralWidget();
        const QString drawnMinX = c.drawnMinX;
        c.tabWidget->setCurrentIndex(HistogramControl::axisYPage);
        const int pageBefore = c.tabWidget->currentIndex();

        row.set(c);
        p.drawSpectrogram();

        QCOMPARE(prompt.messages(), QStringList(QLatin1String(row.text)));
        QCOMPARE(prompt.shown[0].icon, QMessageBox::Critical);
        QCOMPARE(prompt.shown[0].title, row.critical ? QStringLiteral("Zemlar Panel") : QString());
        QCOMPARE(prompt.shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        for (QLineEdit *edit : {c.lineEditMinX, c.lineEditMinY, c.lineEditMinZ}) {
            const bool expected = edit->objectName() == QLatin1String(row.markedEdit);
            QVERIFY2(expected ? marked(edit) : !marked(edit), qPrintable(edit->objectName()));
        }
        QCOMPARE(c.tabWidget->currentIndex(), row.page < 0 ? pageBefore : row.page);
        QCOMPARE(c.builds, 1);
        QCOMPARE(c.histogramData, data);
        QCOMPARE(p.plots.centralWidget(), plot);
        QVERIFY(c.showsSpectrogram);
        QCOMPARE(c.drawnMinX, drawnMinX);
        QCOMPARE(c.drawnByList, false);
    }

    // Refusals stop at the first: a refused X limit leaves the Y mark as it was; an accepted
    // pair loses its mark.
    void marksFollowTheChecks()
    {
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok).answer(QMessageBox::Ok);
        Panel p(threeEvents());
        HistogramControl &c = p.panel;
        setLimits(c.lineEditMinY, c.lineEditMaxY, "40", "36");
        p.drawSpectrogram();
        QVERIFY(marked(c.lineEditMinY));
        setLimits(c.lineEditMinX, c.lineEditMaxX, "9", "4");
        p.drawHistogramX();
        QVERIFY(marked(c.lineEditMinX));
        QVERIFY(marked(c.lineEditMinY));
        QCOMPARE(prompt.messages().size(), 2);
        QVERIFY(prompt.messages()[1].startsWith(QStringLiteral("Longitude: Axis X limits: ")));

        c.lineEditMinX->setText(QStringLiteral("3"));
        c.lineEditMinY->setText(QStringLiteral("35"));
        p.drawHistogramX();
        QVERIFY(unmarked(c.lineEditMinX));
        QVERIFY(unmarked(c.lineEditMinY));
        QVERIFY(c.showsHistogramX);
        QCOMPARE(c.builds, 2);
        QCOMPARE(prompt.pending(), 0);
    }

    // The smallest gap the limits may have, compared in double precision.
    void limitGap_data()
    {
        QTest::addColumn<float>("minimum");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("equal") << 10.0f << 10.0f << false
                               << "Longitude: X: minimum value (10) >= maximum value (10) ";
        QTest::newRow("less than 5e-5 apart")
            << 9.99996f << 10.0f << false
            << "Longitude: X: minimum value (9.99996) >= maximum value (10) ";
        QTest::newRow("1e-4 apart") << 9.9999f << 10.0f << true << QString();
    }
    void limitGap()
    {
        QFETCH(float, minimum);
        QFETCH(float, maximum);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        ScriptedPrompt prompt;
        Panel p(threeEvents());
        prompt.answer(QMessageBox::Ok);
        bool result = !accepted;
        QVERIFY(QMetaObject::invokeMethod(&p.panel, "CheckQLineEdit", Q_RETURN_ARG(bool, result),
                                          Q_ARG(QLineEdit *, p.panel.lineEditMinX),
                                          Q_ARG(float, minimum), Q_ARG(float, maximum),
                                          Q_ARG(QString, QStringLiteral("Longitude: X: "))));
        QCOMPARE(result, accepted);
        QCOMPARE(prompt.messages(), accepted ? QStringList() : QStringList(message));
        QCOMPARE(marked(p.panel.lineEditMinX), !accepted);
    }

    // Without "by List" the list parameter may equal an axis and the grid has one item;
    // with it the same setting is refused before any limit is looked at.
    void listParameterOnlyCountsInListMode()
    {
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok);
        Panel p(threeEvents());
        HistogramControl &c = p.panel;
        c.comboBoxZ->setCurrentIndex(HistogramParameter::Longitude);
        c.spinBoxIntervalX->setValue(20);
        p.drawSpectrogram();
        QCOMPARE(c.builds, 2);
        QCOMPARE(c.histogramGrid->intervalsZ, 1);
        QCOMPARE(c.histogramGrid->minZ, 0.0f);
        QCOMPARE(c.histogramGrid->maxZ, 0.0f);

        c.toolButtonHistMulty->setChecked(true);
        setLimits(c.lineEditMinX, c.lineEditMaxX, "12", "4");
        p.drawSpectrogram();
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("Axis X and \"by List\" parameters have the same names "
                                            "\"Longitude\" !")));
        QVERIFY(!marked(c.lineEditMinX));
    }

    // A text that is no number is put back to the edit's last good text before the check.
    void unreadableTextPutBack()
    {
        ScriptedPrompt prompt;
        Panel p(threeEvents());
        HistogramControl &c = p.panel;
        c.lineEditMinX->setText(QStringLiteral("abc"));
        c.lineEditMaxY->setText(QStringLiteral("1e400"));
        p.drawSpectrogram();
        QCOMPARE(c.lineEditMinX->text(), QStringLiteral("2.000"));
        QCOMPARE(c.lineEditMaxY->text(), QStringLiteral("42.000"));
        QCOMPARE(c.builds, 1);
        QVERIFY(prompt.shown.isEmpty());
    }

    // Prev and Next step through the list items of the picture on show and wrap around at
    // both ends, also after a refused drawing left the previous data in place.
    void stepsWrapAround_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("2-D") << "2-D";
        QTest::newRow("1-D along X") << "X";
        QTest::newRow("1-D along Y") << "Y";
    }
    void stepsWrapAround()
    {
        QFETCH(QString, view);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok);
        Panel p(threeEvents());
        HistogramControl &c = p.panel;
        c.toolButtonHistMulty->setChecked(true);
        QVERIFY(!c.toolButtonPrev->isEnabled());
        draw(p, view);
        QVERIFY(c.toolButtonPrev->isEnabled() && c.toolButtonNext->isEnabled());
        const auto item = [&] {
            return view == QLatin1String("2-D") ? p.plots.spectrogramPlot->currentItem
                                                : p.plots.histogramPlot->currentItem;
        };
        QCOMPARE(item(), 0);
        c.toolButtonPrev->click();
        QCOMPARE(item(), 9);
        c.toolButtonNext->click();
        QCOMPARE(item(), 0);
        c.toolButtonNext->click();
        QCOMPARE(item(), 1);

        c.comboBoxY->setCurrentIndex(HistogramParameter::Longitude);
        draw(p, view);
        QCOMPARE(prompt.messages().size(), 1);
        c.toolButtonPrev->click();
        c.toolButtonPrev->click();
        QCOMPARE(item(), 9);

        c.toolButtonHistMulty->setChecked(false);
        QVERIFY(!c.toolButtonPrev->isEnabled() && !c.toolButtonNext->isEnabled());
        QVERIFY(!c.toolButtonScale->isEnabled() && !c.tabWidgetList->isEnabled());
    }

    // The weight relations fill the coefficient edits; Custom keeps what the user typed
    // while another relation is shown.
    void weightRelations()
    {
        ScriptedPrompt prompt;
        Panel p(threeEvents());
        HistogramControl &c = p.panel;
        const auto shows = [&](const char *a, const char *b, bool editable) {
            QCOMPARE(c.lineEditWeightA->text(), QLatin1String(a));
            QCOMPARE(c.lineEditWeightB->text(), QLatin1String(b));
            QCOMPARE(c.lineEditWeightA->isReadOnly(), !editable);
            QCOMPARE(c.lineEditWeightB->isReadOnly(), !editable);
            QCOMPARE(c.coefficientA->value, QLatin1String(a));
            QCOMPARE(c.coefficientB->initialValue, QLatin1String(b));
        };
        c.comboBoxWeightType->setCurrentIndex(HistogramControl::customRelation);
        shows("1", "1", true);
        c.lineEditWeightA->setText(QStringLiteral("2"));
        c.lineEditWeightB->setText(QStringLiteral("0.7"));
        c.comboBoxWeightType->setCurrentIndex(0);
        shows("11.8", "1.5", false);
        c.comboBoxWeightType->setCurrentIndex(2);
        shows("-2", "0.5", false);
        c.comboBoxWeightType->setCurrentIndex(HistogramControl::customRelation);
        shows("2", "0.7", true);

        // An unfinished text when Custom is left goes back to the last good one.
        c.lineEditWeightA->setText(QStringLiteral("-"));
        c.comboBoxWeightType->setCurrentIndex(1);
        shows("-4", "1", false);
        c.comboBoxWeightType->setCurrentIndex(HistogramControl::customRelation);
        shows("2", "0.7", true);

        c.comboBoxWeightType->setCurrentIndex(-1);
        QCOMPARE(c.lineEditWeightA->text(), QString());
        QCOMPARE(c.lineEditWeightB->text(), QString());
        c.comboBoxWeightType->setCurrentIndex(1);
        shows("-4", "1", false);
    }

    // Each parameter keeps, per axis, the limits last typed for it; switching parameters
    // rebinds the edits with the parameter's range.
    void limitsKeptPerParameterAndAxis()
    {
        ScriptedPrompt prompt;
        Panel p(threeEvents());
        HistogramControl &c = p.panel;
        c.comboBoxX->setCurrentIndex(HistogramParameter::Latitude);
        QCOMPARE(c.lineEditMinX->text(), QStringLiteral("35.123"));
        QCOMPARE(c.labelMinimumX->text(), QStringLiteral("Latitude min: 35.123"));
        const auto *validator = qobject_cast<const QDoubleValidator *>(c.lineEditMinX->validator());
        QCOMPARE(validator->bottom(), 34.0);
        QCOMPARE(validator->top(), 43.0);
        c.lineEditMinX->setText(QStringLiteral("36.5"));
        c.comboBoxX->setCurrentIndex(HistogramParameter::Depth);
        QCOMPARE(c.lineEditMinX->text(), QStringLiteral("5.000"));
        QCOMPARE(validator->decimals(), 1);
        c.comboBoxX->setCurrentIndex(HistogramParameter::Latitude);
        QCOMPARE(c.lineEditMinX->text(), QStringLiteral("36.5"));
        QCOMPARE(c.lineEditMinY->text(), QStringLiteral("35.123"));

        // A text that names no parameter changes nothing.
        QMetaObject::invokeMethod(&c, "ChangedComboBoxX", Q_ARG(QString, QString()));
        QCOMPARE(c.lineEditMinX->text(), QStringLiteral("36.5"));
        QCOMPARE(c.labelMinimumX->text(), QStringLiteral("Latitude min: 35.123"));
    }

    // The kind of cell chosen: the min/max group and its title, and the weight page.
    void intensityControls()
    {
        ScriptedPrompt prompt;
        Panel p(threeEvents());
        HistogramControl &c = p.panel;
        QGroupBox *group = c.groupBoxMinMaxType;
        c.radioButtonMax->setChecked(true);
        QVERIFY(group->isEnabled());
        QCOMPARE(group->title(), QStringLiteral("Maximum of Depth"));
        c.comboBoxMinMax->setCurrentIndex(2);
        QCOMPARE(group->title(), QStringLiteral("Maximum of m2"));
        QCOMPARE(c.labelParTypeMin->text(), QStringLiteral("Magnitude m2 min: 0.00"));
        c.radioButtonMin->setChecked(true);
        QVERIFY(group->isEnabled());
        QCOMPARE(group->title(), QStringLiteral("Minimum of m2"));
        c.radioButtonWeightOn->setChecked(true);
        QVERIFY(!group->isEnabled());
        QCOMPARE(group->title(), QStringLiteral("Min/Max of m2"));
        QVERIFY(c.tabWidget->isTabEnabled(HistogramControl::weightPage));
        c.comboBoxMinMax->setCurrentIndex(3);
        QCOMPARE(group->title(), QStringLiteral("Min/Max of m2"));
        QCOMPARE(c.labelParTypeMax->text(), QStringLiteral("Magnitude m3 max: 0.00"));
        c.radioButtonFrequencies->setChecked(true);
        QVERIFY(!c.tabWidget->isTabEnabled(HistogramControl::weightPage));
    }

    // Zoom, common scale, print, PDF and CSV reach the plot window.
    void forwardsToThePlotWindow()
    {
        ScriptedPrompt prompt;
        prompt.answerPrint(false).answerFile(QString()).answerFile(QString());
        Panel p(threeEvents());
        HistogramControl &c = p.panel;
        c.toolButtonZoom->setChecked(true);
        QVERIFY(p.plots.zoomer->isEnabled());
        c.toolButtonZoom->setChecked(false);
        QVERIFY(!p.plots.zoomer->isEnabled());
        c.toolButtonHistMulty->setChecked(true);
        c.toolButtonScale->setChecked(true);
        QVERIFY(p.plots.commonScale);
        c.toolButtonPrint->click();
        c.toolButtonPdf->click();
        c.toolButtonCsv->click();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.shown.size(), 3);
        QCOMPARE(prompt.shown[0].kind, ScriptedPrompt::Shown::Print);
        QCOMPARE(prompt.shown[2].filter, QStringLiteral("Microsoft Exel CSV Documents (*.csv)"));
    }

    // OK keeps the counts, also one still being typed; Cancel, the close button and Escape
    // (on the dialog or inside the panel) keep nothing and leave the panel in place.
    void okStoresTypedCounts()
    {
        ScriptedPrompt prompt;
        Panel p(threeEvents());
        typeInto(p.panel.spinBoxIntervalX, QStringLiteral("55"));
        p.panel.spinBoxIntervalZ->setValue(4);
        p.dialog->pushButtonOk->click();
        QCOMPARE(p.dialog->result(), 1);
        QCOMPARE(p.settings.intervalsX->value, QStringLiteral("55"));
        QCOMPARE(p.settings.intervalsX->initialValue, QStringLiteral("55"));
        QCOMPARE(p.settings.intervalsY->value, QStringLiteral("100"));
        QCOMPARE(p.settings.intervalsZ->initialValue, QStringLiteral("4"));
    }

    void otherEndingsStoreNothing_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("close button") << "close";
        QTest::newRow("Escape in the panel") << "Escape";
    }
    void otherEndingsStoreNothing()
    {
        QFETCH(QString, ending);
        ScriptedPrompt prompt;
        Panel p(threeEvents());
        HistogramSettings &dialog = *p.dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        p.panel.spinBoxIntervalY->setValue(60);
        if (ending == QLatin1String("Cancel")) {
            dialog.pushButtonCancel->click();
        } else if (ending == QLatin1String("close")) {
            QVERIFY(dialog.close());
        } else {
            p.panel.lineEditMinX->setFocus();
            QTest::keyClick(p.panel.lineEditMinX, Qt::Key_Escape);
            QVERIFY(dialog.isVisible());
            QVERIFY(p.panel.isVisible());
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(dialog.isVisible());
            dialog.close();
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(p.settings.intervalsY->value, QStringLiteral("100"));
        QCOMPARE(p.settings.intervalsY->initialValue, QStringLiteral("100"));
    }

    // The default limits are the data's own minimum and maximum: every record of the sample
    // catalog counts, the largest values (the main shock's M 6.7 among them) in the last
    // intervals, in the 2-D histogram and along either axis.
    void defaultLimitsCountEveryRecord_data()
    {
        QTest::addColumn<int>("xParam");
        QTest::addColumn<int>("yParam");
        QTest::newRow("longitude and latitude") << int(HistogramParameter::Longitude)
                                                << int(HistogramParameter::Latitude);
        QTest::newRow("m3 and depth") << int(HistogramParameter::M3) << int(HistogramParameter::Depth);
        QTest::newRow("years and m3") << int(HistogramParameter::Years) << int(HistogramParameter::M3);
    }
    void defaultLimitsCountEveryRecord()
    {
        QFETCH(int, xParam);
        QFETCH(int, yParam);
        static const QVector<CatalogRecord> sample = Fixture::readCsfRecords(
            Fixture::testDataPath(QStringLiteral("../samples/scedc_socal_1994-01.csf")));
        QCOMPARE(sample.size(), 5246);
        ScriptedPrompt prompt;
        Panel p(sample);
        HistogramControl &c = p.panel;
        c.comboBoxX->setCurrentIndex(xParam);
        c.comboBoxY->setCurrentIndex(yParam);
        for (const QString view : {"2-D", "X", "Y"}) {
            draw(p, view);
            const HistogramGrid &grid = *c.histogramGrid;
            const HistogramData &data = *c.histogramData;
            QCOMPARE(marginTotal(data.marginX[0], grid.intervalsX), double(sample.size()));
            QCOMPARE(marginTotal(data.marginY[0], grid.intervalsY), double(sample.size()));
        }
        // The largest value counts in the last interval.
        QVERIFY(c.histogramData->marginX[0][c.histogramGrid->intervalsX - 1] > 0);
        QVERIFY(c.histogramData->marginY[0][c.histogramGrid->intervalsY - 1] > 0);
        QCOMPARE(prompt.shown.size(), 0);
    }

    // The sample catalog along M3 with the limits typed 0 and 6.70 in 67 intervals: the
    // magnitudes on the edges (1.30, 2.10, 2.60, 3.10, 4.20, 5.20) count in the intervals
    // they open, in the data, in the bars of the plot and in the CSV table.
    void typedLimitsCountEdgeValuesAbove()
    {
        const QVector<CatalogRecord> sample = Fixture::readCsfRecords(
            Fixture::testDataPath(QStringLiteral("../samples/scedc_socal_1994-01.csf")));
        ScriptedPrompt prompt;
        Panel p(sample);
        HistogramControl &c = p.panel;
        c.comboBoxX->setCurrentIndex(HistogramParameter::M3);
        c.lineEditMinX->setText(QStringLiteral("0"));
        c.lineEditMaxX->setText(QStringLiteral("6.70"));
        c.spinBoxIntervalX->setValue(67);
        draw(p, QStringLiteral("X"));
        const HistogramData &data = *c.histogramData;
        QCOMPARE(data.marginX[0][12], 175.0f);
        QCOMPARE(data.marginX[0][13], 205.0f);
        QCOMPARE(marginTotal(data.marginX[0], 67), double(sample.size()));
        const QVector<QwtIntervalSample> &bars = p.plots.histogramPlot->histogramItem->intervalData();
        QCOMPARE(bars.size(), 67);
        QCOMPARE(bars[12].value, 175.0);
        QCOMPARE(bars[13].value, 205.0);
        HistogramCsv csv;
        csv.data = &data;
        csv.view = HistogramCsv::AlongX;
        const QStringList values = csv.text().trimmed().split(QLatin1Char('\n')).last().split(QLatin1Char(','));
        QCOMPARE(values.mid(12, 2), QStringList({"175", "205"}));
        QCOMPARE(prompt.shown.size(), 0);
    }

    // On a Years axis the default limits are three-decimal texts of the first and last
    // decimal years. Rounded to the nearest thousandth (8.76 hours) they could fall inside
    // the data and leave the first or last record out; ends at every second hour meet both
    // roundings.
    void defaultYearLimitsHoldTheEnds()
    {
        for (int firstHour = 0; firstHour < 10; firstHour += 2) {
            for (int lastHour = 0; lastHour < 10; lastHour += 2) {
                const QVector<CatalogRecord> records{
                    Fixture::record(1994, 1, 17, firstHour, 30, 0, 34213, -118537, 180, 670),
                    Fixture::record(1994, 2, 3, 12, 0, 0, 34300, -118400, 100, 300),
                    Fixture::record(1994, 3, 20, lastHour, 15, 0, 34100, -118600, 50, 250)};
                ScriptedPrompt prompt;
                Panel p(records);
                HistogramControl &c = p.panel;
                c.comboBoxX->setCurrentIndex(HistogramParameter::Years);
                draw(p, QStringLiteral("X"));
                const HistogramGrid &grid = *c.histogramGrid;
                const HistogramData &data = *c.histogramData;
                QCOMPARE(marginTotal(data.marginX[0], grid.intervalsX), double(records.size()));
                QCOMPARE(prompt.shown.size(), 0);
            }
        }
    }

    // Catalogs the panel must open on all the same: the first drawing succeeds, or is
    // refused with its message and leaves nothing to zoom, print or export.
    void awkwardCatalogs_data()
    {
        QTest::addColumn<QVector<CatalogRecord>>("records");
        QTest::addColumn<int>("trailingBytes");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("empty") << QVector<CatalogRecord>() << 0 << QString();
        // A parameter with one value starts at its bounds around it, so it draws (the
        // former rule refused: "minimum value (7.5) >= maximum value (7.5)").
        QTest::newRow("one record") << QVector<CatalogRecord>{threeEvents()[1]} << 0 << QString();
        QVector<CatalogRecord> oneLongitude = threeEvents();
        for (CatalogRecord &record : oneLongitude)
            record.longitude = -118000;
        QTest::newRow("one longitude") << oneLongitude << 0 << QString();
        QVector<CatalogRecord> sameTime = threeEvents();
        for (CatalogRecord &record : sameTime)
            record = Fixture::record(2001, 3, 3, 3, 3, 0, record.latitude, record.longitude);
        QTest::newRow("all at one time") << sameTime << 0 << QString();
        QTest::newRow("truncated last record") << threeEvents() << 20 << QString();
    }
    void awkwardCatalogs()
    {
        QFETCH(QVector<CatalogRecord>, records);
        QFETCH(int, trailingBytes);
        QFETCH(QString, refusal);
        ScriptedPrompt prompt;
        if (!refusal.isEmpty())
            prompt.answer(QMessageBox::Ok);
        Fixture::CsfOptions options;
        options.trailingBytes = trailingBytes;
        Panel p(records, options);
        HistogramControl &c = p.panel;
        QCOMPARE(prompt.messages(), refusal.isEmpty() ? QStringList() : QStringList(refusal));
        const bool drawn = refusal.isEmpty();
        QCOMPARE(c.showsSpectrogram, drawn);
        QCOMPARE(c.histogramData != nullptr, drawn);
        QCOMPARE(p.plots.centralWidget() != nullptr, drawn);
        for (QToolButton *output : outputs(c))
            QCOMPARE(output->isEnabled(), drawn);
        QCOMPARE(int(c.ownedValues.size()), 48);
        if (drawn) {
            float total = 0;
            for (int y = 0; y < c.histogramGrid->intervalsY; ++y) {
                for (int x = 0; x < c.histogramGrid->intervalsX; ++x)
                    total += c.histogramData->cells[0][y][x];
            }
            // On the default limits every record counts, those on the upper limits too.
            QCOMPARE(total, float(records.size()));
        }
        // Without a picture nothing the user can click asks for a file.
        if (!drawn) {
            for (QToolButton *output : {c.toolButtonPrint, c.toolButtonPdf, c.toolButtonCsv})
                output->click();
        }
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.shown.size(), drawn ? 0 : 1);
    }
};

TREMLIST_TEST(TestHistogramDraw)
#include "tst_histogramdraw.moc"
