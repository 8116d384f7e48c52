/*
 * Drives the histogram panel: it turns the catalog's summary into limit values bound to the edits,
 * checks the user's choices, builds the binned data and hands it to the plot window. The
 * constructor connects the slots, scans the catalog and only then fills the controls, because
 * filling them runs slots that need the limits. Each drawing passes through
 * CheckParametersForDraw, which keeps the data while the controls match the recorded drawn state
 * and otherwise builds a new grid and new data. Stepping through the list images relies on that
 * grid and on the flags the last drawing left.
 */
#include "histogramcontrol.h"

#include "catalogsummary.h"
#include "cattable.h"
#include "dictionary.h"
#include "histogramdata.h"
#include "histogramsettings.h"
#include "histplot.h"
#include "linedocproperty.h"
#include "mainwindowplot.h"
#include "plot.h"
#include "prompt.h"
#include "propertyfloatvalue.h"
#include "propertyintspinvalue.h"
#include "scalemode.h"
#include "settingsparameters.h"

#include <QAction>
#include <QKeySequence>
#include <QSpinBox>
#include <QVariant>
#include <QWhatsThis>

#include <memory>
#include <type_traits>
#include <utility>

namespace {

// The help of one tool button: its tooltip, its shortcut and what a click does, shown
// after its icon.
struct ButtonHelp {
    // A pointer to member, so that one static table serves any panel: retranslateButtons applies
    // it to its own.
    QToolButton *Ui::HistogramControlBase::*button;
    const char *toolTip;
    // Serves both as the key sequence and as the text named in the help, so the two cannot differ.
    const char *shortcut;
    // The bare file name; retranslateButtons puts ":/images/" in front of it.
    const char *icon;
    const char *whatsThis;
};

// QT_TRANSLATE_NOOP only marks the texts for translation, and tr looks them up when the panel is
// made. The context given here has to stay the one tr uses in this class, or the lookup finds
// nothing and the English text shows.
const ButtonHelp buttonHelp[] = {
    {&Ui::HistogramControlBase::toolButtonSpectr,
     QT_TRANSLATE_NOOP("HistogramControl", "Draw 2-D histogram (X, Y, Frequencies of earthquakes) "),
     "Shift+S", "histXY.png",
     QT_TRANSLATE_NOOP("HistogramControl",
                       "Click this button to draw the <b>2-D histogram</b> (X, Y, frequencies of "
                       "earthquakes). The 2-D histogram shows the frequencies as colour-coded "
                       "cells.")},
    {&Ui::HistogramControlBase::toolButtonHistX,
     QT_TRANSLATE_NOOP("HistogramControl", "Draw 1-D histogram (Axis X, Frequencies of earthquakes)"),
     "Shift+X", "histX.png",
     QT_TRANSLATE_NOOP("HistogramControl",
                       "Click this button to draw the <b>1-D histogram of axis X</b>. A 1-D "
                       "histogram shows the frequencies as bars of different heights.")},
    {&Ui::HistogramControlBase::toolButtonHistY,
     QT_TRANSLATE_NOOP("HistogramControl", "Draw 1-D histogram (Axis Y, Frequencies of earthquakes)"),
     "Shift+Y", "histY.png",
     QT_TRANSLATE_NOOP("HistogramControl",
                       "Click this button to draw the <b>1-D histogram of axis Y</b>. A 1-D "
                       "histogram shows the frequencies as bars of different heights.")},
    {&Ui::HistogramControlBase::toolButtonPrint, QT_TRANSLATE_NOOP("HistogramControl", "Print"),
     "Shift+P", "print.png",
     QT_TRANSLATE_NOOP("HistogramControl",
                       "Click this button to <b>print</b> the plot on a printer with the built-in "
                       "printer drivers. The plot can also be saved as a PostScript file.")},
    {&Ui::HistogramControlBase::toolButtonPdf, QT_TRANSLATE_NOOP("HistogramControl", "PDF file"),
     "Shift+D", "pdf.png",
     QT_TRANSLATE_NOOP("HistogramControl",
                       "Click this button to save the plot as a <b>Portable Document Format "
                       "(PDF)</b> file.")},
    {&Ui::HistogramControlBase::toolButtonCsv, QT_TRANSLATE_NOOP("HistogramControl", "CSV Exel file"),
     "Shift+C", "exel.png",
     QT_TRANSLATE_NOOP("HistogramControl",
                       "Click this button to save the plot as a <b>Comma Separated Values "
                       "(CSV)</b> file for Microsoft Excel.")},
    {&Ui::HistogramControlBase::toolButtonZoom,
     QT_TRANSLATE_NOOP("HistogramControl", "Zoom in a histogram plot."), "Shift+Z", "zoom-in.png",
     QT_TRANSLATE_NOOP("HistogramControl",
                       "Toggle this button to <b>zoom</b> in a histogram plot. The zoomer offers "
                       "rubber-band selections on the plot, turns the selected rectangle into "
                       "plot coordinates and adjusts the axes to it, as often as you like.")},
    {&Ui::HistogramControlBase::toolButtonLog, QT_TRANSLATE_NOOP("HistogramControl", "Linear/Log10 scale"),
     "Shift+L", "log.png",
     QT_TRANSLATE_NOOP("HistogramControl",
                       "Toggle this button to switch between the <b>linear</b> and the "
                       "<b>decimal logarithmic</b> scale: checked means log10, unchecked "
                       "linear.")},
    {&Ui::HistogramControlBase::toolButtonHistMulty, QT_TRANSLATE_NOOP("HistogramControl", "Invoke by List"),
     "Shift+I", "hist.png",
     QT_TRANSLATE_NOOP("HistogramControl",
                       "Toggle this button to switch the <b>\"by List\"</b> mode, a set of images "
                       "by the list of a chosen parameter, on (checked) or off (unchecked).")},
    {&Ui::HistogramControlBase::toolButtonScale, QT_TRANSLATE_NOOP("HistogramControl", "Switch image scale"),
     "Shift+W", "scale.png",
     QT_TRANSLATE_NOOP("HistogramControl",
                       "Toggle this button to switch the <b>image scale</b> of the list images on "
                       "(checked) or off (unchecked).")},
    {&Ui::HistogramControlBase::toolButtonPrev, QT_TRANSLATE_NOOP("HistogramControl", "Back"),
     "Shift+B", "top.png",
     QT_TRANSLATE_NOOP("HistogramControl",
                       "Click this button to show the <b>previous image</b> of the list.")},
    {&Ui::HistogramControlBase::toolButtonNext, QT_TRANSLATE_NOOP("HistogramControl", "Forward"),
     "Shift+N", "bottom.png",
     QT_TRANSLATE_NOOP("HistogramControl",
                       "Click this button to show the <b>next image</b> of the list.")},
};

} // namespace

// A null owner is allowed: the panel then keeps its default font and has no plot window, so the
// drawing slots still check the input and build data but show nothing.
HistogramControl::HistogramControl(SettingsParameters *settings, HistogramSettings *owner)
    : QDialog(nullptr), owner(owner), settings(settings)
{
    // Set before setupUi, so that the child widgets inherit the font from the moment they are
    // made.
    if (owner)
        setFont(owner->font());
    setupUi(this);

    connect(toolButtonZoom, &QToolButton::toggled, this, &HistogramControl::enableZoomMode);
    connect(toolButtonPrint, &QToolButton::clicked, this, &HistogramControl::print);
    connect(toolButtonPdf, &QToolButton::clicked, this, &HistogramControl::exportPDF);
    connect(toolButtonCsv, &QToolButton::clicked, this, &HistogramControl::exportCSV);
    connect(toolButtonSpectr, &QToolButton::clicked, this, &HistogramControl::GetSpectrogram);
    connect(toolButtonHistX, &QToolButton::clicked, this, &HistogramControl::GetHistogramX);
    connect(toolButtonHistY, &QToolButton::clicked, this, &HistogramControl::GetHistogramY);
    connect(toolButtonHistMulty, &QToolButton::toggled, this, &HistogramControl::EnableByListMode);
    connect(toolButtonScale, &QToolButton::toggled, this, &HistogramControl::EnableCommonScale);
    // The combo boxes report the text of their new current item (empty while refilled).
    const auto onTextOf = [this](QComboBox *box, void (HistogramControl::*slot)(const QString &)) {
        // The text is looked up from the index, and itemText(-1) of a box without a current item
        // is an empty string, so the slots must cope with a text that names no parameter.
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, box, slot](int index) { (this->*slot)(box->itemText(index)); });
    };
    onTextOf(comboBoxX, &HistogramControl::ChangedComboBoxX);
    onTextOf(comboBoxY, &HistogramControl::ChangedComboBoxY);
    onTextOf(comboBoxZ, &HistogramControl::ChangedComboBoxZ);
    onTextOf(comboBoxMinMax, &HistogramControl::ChangedComboBoxMinMax);
    connect(comboBoxWeightType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HistogramControl::SetWeightCoefficentsToLineEditBoxes);
    connect(toolButtonPrev, &QToolButton::clicked, this, &HistogramControl::DrawPrevImage);
    connect(toolButtonNext, &QToolButton::clicked, this, &HistogramControl::DrawNextImage);
    connect(toolButtonWhats, &QToolButton::clicked, this, &HistogramControl::onWhatsThis);
    connect(radioButtonWeightOn, &QRadioButton::toggled, this,
            &HistogramControl::toggledButtonWeightOn);
    connect(radioButtonMin, &QRadioButton::toggled, this, &HistogramControl::toggledButtonMinOn);
    connect(radioButtonMax, &QRadioButton::toggled, this, &HistogramControl::toggledButtonMaxOn);

    retranslateButtons();
    // Without a catalog (a panel on its own) nothing could fail to be read.
    catalogScanned = scanCatalog() || !catalogStream;
    // Needs the limit values that scanCatalog has just made, since it binds the edits to them.
    initControls();
}

HistogramControl::~HistogramControl()
{
    // The bindings point to the values, so they go before them.
    qDeleteAll(bindings);
    bindings.clear();
    // limitValues points to these same objects and owns none of them: they are deleted through
    // ownedValues alone.
    for (PropertyValue *&value : ownedValues)
        deleteValue(value);
    ownedValues.clear();
    // The coefficients are made by initControls outside ownedValues, so they need their own
    // delete.
    delete coefficientA;
    delete coefficientB;
    // The data's tables are sized by its grid: the data goes first.
    delete histogramData;
    delete histogramGrid;
}

// Meant to run once per panel: each call makes and adds another What's This action with the same
// shortcut, and two actions sharing a shortcut make it ambiguous.
void HistogramControl::retranslateButtons()
{
    whatsThisAction = new QAction(this);
    whatsThisAction->setWhatsThis(tr("Enter What's This? mode."));
    whatsThisAction->setShortcut(QKeySequence(tr("Shift+F1")));
    toolButtonWhats->addAction(whatsThisAction);
    connect(whatsThisAction, &QAction::triggered, this, &HistogramControl::onWhatsThis);

    toolButtonWhats->setToolTip(tr("What's this?"));
    for (const ButtonHelp &help : buttonHelp) {
        QToolButton *button = this->*help.button;
        button->setToolTip(tr(help.toolTip));
        button->setShortcut(QKeySequence(QLatin1String(help.shortcut)));
        // The three arguments are filled in by one call, so that a percent sign with a digit
        // inside a translated text is not taken for a place to fill.
        button->setWhatsThis(tr("<p><img src=\"%1\"> %2 Keyboard shortcut is <b>(%3)</b>.</p>")
                                 .arg(QStringLiteral(":/images/") + QLatin1String(help.icon),
                                      tr(help.whatsThis), QLatin1String(help.shortcut)));
    }
}

void HistogramControl::onWhatsThis()
{
    QWhatsThis::enterWhatsThisMode();
}


namespace {

using Slot = CatalogSummary::LimitSlot;

// Numbers in the panel's texts: at most six significant digits, a decimal point whatever
// the locale.
QString numberText(float value)
{
    // Going to double adds digits that a float never had, and six digits cut them off again: 0.1f
    // reads "0.1", not "0.10000000149". Large numbers turn to exponent form, 1234567 to
    // "1.23457e+06".
    return QString::number(double(value), 'g', 6);
}

// The parameter a combo text names, or -1; the min/max box names only Depth to m4.
int axisParameter(const QString &text)
{
    // The place of a text in the list is the parameter's number, so the list has to keep the order
    // of the HistogramParameter values.
    return histAxisItems().split(QLatin1Char('@')).indexOf(text);
}

int minMaxParameter(const QString &text)
{
    // The list starts at Depth and has to run on in parameter order: index 0 gives Depth, index 1
    // the parameter after it. A miss stays -1, because adding Depth to it would name a real
    // parameter.
    const int index = histMinMaxItems().split(QLatin1Char('@')).indexOf(text);
    return index < 0 ? -1 : HistogramParameter::Depth + index;
}

// The two limit edits and labels of one axis.
struct AxisControls {
    // The slots are the second index into limitValues: 0 and 3 for X, 1 and 4 for Y, 2 and 5 for
    // Z. With a pair for each axis, the same parameter can have different limits on two axes.
    Slot minimum;
    Slot maximum;
    LineDocProperty *minBinding;
    LineDocProperty *maxBinding;
    QLabel *minLabel;
    QLabel *maxLabel;
};

// Binds the axis's limit edits to the limits the user keeps for the parameter text names,
// and shows that parameter's catalog extremes beside them.
void showAxisParameter(HistogramControl &panel, const AxisControls &axis, const QString &text)
{
    // A text that is not in the list leaves the edits bound as they were and the labels with their
    // old texts.
    const int parameter = axisParameter(text);
    if (parameter >= 0) {
        axis.minBinding->rebind(panel.limitValues[parameter][axis.minimum]);
        axis.maxBinding->rebind(panel.limitValues[parameter][axis.maximum]);
        axis.minLabel->setText(panel.minTexts[parameter]);
        axis.maxLabel->setText(panel.maxTexts[parameter]);
    }
    // A label outside a layout keeps its width when its text changes, so a longer text would be
    // cut off without this.
    axis.minLabel->adjustSize();
    axis.maxLabel->adjustSize();
}

// Settles what is still being typed: a limit or coefficient text is kept when it reads as a
// number in range and put back to its last good text otherwise; a spin box takes the
// number typed. Moving the focus would do the same, but only on a shown window.
void settleEdits(const QList<LineDocProperty *> &bindings)
{
    // Whoever reads the controls for a drawing or for storing calls this first. A spin box without
    // keyboard tracking, for one, gives its old number from value() until its text is interpreted.
    // Values of other types are passed over.
    for (LineDocProperty *binding : bindings) {
        if (binding->value->type == PropertyValue::FloatType)
            binding->editFinish();
        else if (binding->value->type == PropertyValue::IntSpinType && binding->spinBox)
            binding->spinBox->interpretText();
    }
}

// The kind of cell the radio buttons choose.
int chosenIntensity(const HistogramControl &panel)
{
    // Frequencies is the fallback and so also the answer when none of the three buttons is
    // checked.
    if (panel.radioButtonWeightOn->isChecked())
        return HistogramIntensity::WeightedSum;
    if (panel.radioButtonMin->isChecked())
        return HistogramIntensity::Minimum;
    if (panel.radioButtonMax->isChecked())
        return HistogramIntensity::Maximum;
    return HistogramIntensity::Frequencies;
}

// A part of the drawn state beside the control whose state it records.
template <class Value, class Control>
struct DrawnPart {
    // Value is the type the control reports, so that recorded and shown state compare directly: a
    // text for combo boxes and line edits, a number for spin boxes.
    Value HistogramControl::*drawn;
    Control *Ui::HistogramControlBase::*control;
};
using DrawnChoice = DrawnPart<QString, QComboBox>;
using DrawnText = DrawnPart<QString, QLineEdit>;
using DrawnCount = DrawnPart<int, QSpinBox>;

// A control whose setting goes into the data belongs in one of these tables. If it were left out,
// changing it alone would not count as a change, and CheckParametersForDraw would go on with the
// old data.
const DrawnChoice drawnChoices[] = {
    {&HistogramControl::drawnAxisX, &Ui::HistogramControlBase::comboBoxX},
    {&HistogramControl::drawnAxisY, &Ui::HistogramControlBase::comboBoxY},
    {&HistogramControl::drawnAxisZ, &Ui::HistogramControlBase::comboBoxZ},
    {&HistogramControl::drawnWeightType, &Ui::HistogramControlBase::comboBoxWeightType},
    {&HistogramControl::drawnMinMaxParameter, &Ui::HistogramControlBase::comboBoxMinMax},
    {&HistogramControl::drawnWeightMagnitude, &Ui::HistogramControlBase::comboBoxWeightMagnitude},
};

// Limits and coefficients are compared as texts, not as numbers: "5" against a recorded "5.0"
// counts as a change and costs a rebuild, although both read as the same number.
const DrawnText drawnTexts[] = {
    {&HistogramControl::drawnMinX, &Ui::HistogramControlBase::lineEditMinX},
    {&HistogramControl::drawnMinY, &Ui::HistogramControlBase::lineEditMinY},
    {&HistogramControl::drawnMinZ, &Ui::HistogramControlBase::lineEditMinZ},
    {&HistogramControl::drawnMaxX, &Ui::HistogramControlBase::lineEditMaxX},
    {&HistogramControl::drawnMaxY, &Ui::HistogramControlBase::lineEditMaxY},
    {&HistogramControl::drawnMaxZ, &Ui::HistogramControlBase::lineEditMaxZ},
    {&HistogramControl::drawnCoefficientA, &Ui::HistogramControlBase::lineEditWeightA},
    {&HistogramControl::drawnCoefficientB, &Ui::HistogramControlBase::lineEditWeightB},
};

// The Z entries are compared even while "by List" is off and the grid leaves them out; changing
// one then costs a rebuild that the picture did not need.
const DrawnCount drawnCounts[] = {
    {&HistogramControl::drawnIntervalsX, &Ui::HistogramControlBase::spinBoxIntervalX},
    {&HistogramControl::drawnIntervalsY, &Ui::HistogramControlBase::spinBoxIntervalY},
    {&HistogramControl::drawnIntervalsZ, &Ui::HistogramControlBase::spinBoxIntervalZ},
};

// Hands every part of the drawn state but the intensity to visit, with what its control
// shows now: comparing, recording and clearing the state walk the one list.
template <class Panel, class Visit>
void visitDrawnState(Panel &p, Visit visit)
{
    // The order of the visits is fixed: choices, texts, counts, then the list flag.
    // savedDrawnState and restoreDrawnState match their entries by this order alone. Panel is a
    // template parameter so that a const panel can be compared and a changeable one recorded.
    for (const DrawnChoice &part : drawnChoices)
        visit(p.*part.drawn, (p.*part.control)->currentText());
    for (const DrawnText &part : drawnTexts)
        visit(p.*part.drawn, (p.*part.control)->text());
    for (const DrawnCount &part : drawnCounts)
        visit(p.*part.drawn, (p.*part.control)->value());
    visit(p.drawnByList, p.toolButtonHistMulty->isChecked());
}

// Whether the controls still stand as they did when the data was built last.
bool drawnStateHolds(const HistogramControl &p, int intensity)
{
    // The intensity is handled apart from the visits because it comes from several radio buttons
    // and has no single control to read.
    bool holds = p.drawnIntensity == intensity;
    visitDrawnState(p, [&holds](const auto &drawn, const auto &shown) {
        holds = holds && drawn == shown;
    });
    return holds;
}

void recordDrawnState(HistogramControl &p, int intensity)
{
    // Copies what the controls show at this moment, so the edits have to be settled before, or a
    // half-typed text would be recorded.
    visitDrawnState(p, [](auto &drawn, const auto &shown) { drawn = shown; });
    p.drawnIntensity = intensity;
}

// The drawn state as it stands, and putting it back: a rebuild that fails leaves the
// data and the state it was drawn in.
QVariantList savedDrawnState(HistogramControl &p)
{
    // Entry 0 is the intensity; 6 choices, 8 texts, 3 counts and the list flag follow, 19 entries
    // in all.
    QVariantList saved{p.drawnIntensity};
    visitDrawnState(p, [&saved](const auto &drawn, const auto &) {
        saved.append(QVariant::fromValue(drawn));
    });
    return saved;
}

void restoreDrawnState(HistogramControl &p, const QVariantList &saved)
{
    // Counts through the list in the order in which savedDrawnState filled it. QVariantList::value
    // gives an invalid variant past the end, so a list that is too short would yield default
    // values instead of a read out of range.
    int i = 0;
    p.drawnIntensity = saved.value(i++).toInt();
    visitDrawnState(p, [&saved, &i](auto &drawn, const auto &) {
        // drawn is a reference here, and a variant cannot give a reference type: decay_t makes
        // QString & into QString.
        drawn = saved.value(i++).value<std::decay_t<decltype(drawn)>>();
    });
}

// The state before anything is drawn, which no state of the controls matches.
void unsetDrawn(QString &text) { text.clear(); }
void unsetDrawn(int &count) { count = -1; }
void unsetDrawn(bool &on) { on = false; }

void clearDrawnState(HistogramControl &p)
{
    // The controls can well stand at Frequencies with the list flag off. It is the empty axis
    // names and the counts of -1 that keep this state from matching them.
    visitDrawnState(p, [](auto &drawn, const auto &) { unsetDrawn(drawn); });
    p.drawnIntensity = HistogramIntensity::Frequencies;
}

// A limit text as the grid takes it: a text that is no number counts as 0.
float limitValue(const QLineEdit *edit)
{
    // toFloat expects a decimal point whatever the locale, the same form in which numberText
    // writes.
    return edit->text().toFloat();
}

MainWindowPlot *plotWindowOf(const HistogramControl &panel)
{
    // Looked up anew on each call and null for a panel without an owner, so every caller tests the
    // result before using it.
    return panel.owner ? panel.owner->plotWindow : nullptr;
}

int drawScale(const HistogramControl &panel)
{
    // The scale is not part of the drawn state: after a switch to log10 alone, the next drawing
    // shows the data at hand without another pass over the catalog.
    return panel.toolButtonLog->isChecked() ? ScaleMode::Logarithmic : ScaleMode::Linear;
}

// What every successful drawing leaves: the outputs usable, the step buttons usable while
// "by List" is on, and the flags naming the picture on show.
void finishDrawing(HistogramControl &panel, bool spectrogram, bool alongX, bool alongY)
{
    for (QToolButton *output : {panel.toolButtonPrint, panel.toolButtonPdf, panel.toolButtonCsv})
        output->setEnabled(true);
    const bool byList = panel.toolButtonHistMulty->isChecked();
    panel.toolButtonNext->setEnabled(byList);
    panel.toolButtonPrev->setEnabled(byList);
    // The callers set exactly one of the three flags, and stepList chooses the plot to step by
    // them.
    panel.showsSpectrogram = spectrogram;
    panel.showsHistogramX = alongX;
    panel.showsHistogramY = alongY;
}

// The 1-D histogram along X or Y of the data just checked: nothing to zoom, and the
// picker's readings of the 2-D plot leave the status line.
void showHistogram(HistogramControl &panel, bool alongX)
{
    MainWindowPlot *plots = plotWindowOf(panel);
    if (!plots)
        return;
    // The button is disabled but not unchecked, so the next 2-D histogram takes the user's zoom
    // choice up again.
    panel.toolButtonZoom->setEnabled(false);
    if (alongX)
        plots->setHistogramX(panel.histogramData, drawScale(panel));
    else
        plots->setHistogramY(panel.histogramData, drawScale(panel));
    plots->showInfo(QStringLiteral(""));
    finishDrawing(panel, false, alongX, !alongX);
}

// Shows the list item `step` away from the plot's current one, wrapping at both ends.
template <class PlotKind>
void stepItem(PlotKind *plot, int step, int items)
{
    // With no items the wrapping below would still produce an index, -1 or 0, for an image that
    // does not exist.
    if (!plot || items < 1)
        return;
    // With 5 items, a step of -1 from item 0 gives -1 and wraps to 4; a step of 1 from item 4
    // gives 5 and wraps to 0.
    int item = plot->currentItem + step;
    if (item < 0)
        item = items - 1;
    else if (item > items - 1)
        item = 0;
    plot->showImage(item);
    plot->currentItem = item;
}

void stepList(HistogramControl &panel, int step)
{
    MainWindowPlot *plots = plotWindowOf(panel);
    if (!plots || !panel.histogramGrid)
        return;
    // The count comes from the grid the data was built on, not from the spin box, which the user
    // may have changed since the drawing.
    const int items = panel.histogramGrid->intervalsZ;
    if (panel.showsSpectrogram)
        stepItem(plots->spectrogramPlot.data(), step, items);
    if (panel.showsHistogramX || panel.showsHistogramY)
        stepItem(plots->histogramPlot.data(), step, items);
}

} // namespace

// A missing catalog gives false just as a failed read does; the constructor tells the two apart by
// catalogStream.
bool HistogramControl::scanCatalog()
{
    // Static, because timeIndex keeps its address for as long as the panel lives when there is no
    // table.
    static const TimeIndex noRecords;
    const CatTable *table = CatTable::current;
    catalogStream = table ? table->catalogStream : nullptr;
    // With a table, this points into the table itself and nothing is copied, so the index must not
    // be used after the table is gone.
    timeIndex = table ? &table->timeIndex : &noRecords;

    CatalogSummary summary;
    const bool complete = summary.scan(catalogStream, *timeIndex);
    // The summary ends with this function, so whatever the slots show later is copied out of it.
    for (int p = 0; p < HistogramParameter::count; ++p) {
        scanMin[p] = summary.scanMin[p];
        scanMax[p] = summary.scanMax[p];
        lowerBounds[p] = summary.lowerBounds[p];
        upperBounds[p] = summary.upperBounds[p];
        minTexts[p] = summary.minTexts[p];
        maxTexts[p] = summary.maxTexts[p];
    }
    // Done even when the pass failed: the summary then covers the records read before the failure,
    // and the edits need values to bind to in either case.
    summary.makeLimitValues(limitValues, ownedValues);
    return complete;
}

// The order counts: the bindings are made first, then the coefficients are set, and only then are
// the combo boxes filled, because their slots use both.
void HistogramControl::initControls()
{
    toolButtonLog->setCheckable(true);
    toolButtonLog->setChecked(false);
    toolButtonZoom->setCheckable(true);
    toolButtonHistMulty->setCheckable(true);
    toolButtonScale->setCheckable(true);
    toolButtonScale->setChecked(false);

    radioButtonFrequencies->setChecked(true);
    // This box and the weight page are disabled by hand: a radio button that was off all along
    // sends no toggled signal that would do it.
    groupBoxMinMaxType->setEnabled(false);
    tabWidget->setTabEnabled(weightPage, false);
    EnableByListMode(false);
    // Nothing to zoom, print or export before a picture is drawn.
    for (QToolButton *output : {toolButtonZoom, toolButtonPrint, toolButtonPdf, toolButtonCsv})
        output->setEnabled(false);

    // Each binding is entered in the list that settleEdits walks and the destructor deletes; one
    // made outside it would be neither settled nor freed.
    const auto bind = [this](QWidget *editor, PropertyValue *value) {
        auto *binding = new LineDocProperty(editor, value);
        bindings.append(binding);
        return binding;
    };
    // The interval counts belong to the settings, so the destructor leaves them alone.
    bind(spinBoxIntervalX, settings->intervalsX);
    bind(spinBoxIntervalY, settings->intervalsY);
    bind(spinBoxIntervalZ, settings->intervalsZ);
    // Years is only a start, so that all six bindings exist: showAxisParameter uses them without a
    // test as soon as a box is filled, and rebinds them to the parameter chosen.
    PropertyFloatValue *const *years = limitValues[HistogramParameter::Years];
    minXBinding = bind(lineEditMinX, years[Slot::MinX]);
    maxXBinding = bind(lineEditMaxX, years[Slot::MaxX]);
    minYBinding = bind(lineEditMinY, years[Slot::MinY]);
    maxYBinding = bind(lineEditMaxY, years[Slot::MaxY]);
    minZBinding = bind(lineEditMinZ, years[Slot::MinZ]);
    maxZBinding = bind(lineEditMaxZ, years[Slot::MaxZ]);
    coefficientA = new PropertyFloatValue(histCoefficientAId(), histCoefficientADefault(),
                                          histCoefficientALabel(), histCoefficientALower(),
                                          histCoefficientAUpper(), histCoefficientADecimals());
    coefficientABinding = bind(lineEditWeightA, coefficientA);
    coefficientB = new PropertyFloatValue(histCoefficientBId(), histCoefficientBDefault(),
                                          histCoefficientBLabel(), histCoefficientBLower(),
                                          histCoefficientBUpper(), histCoefficientBDecimals());
    coefficientBBinding = bind(lineEditWeightB, coefficientB);
    for (LineDocProperty *binding : qAsConst(bindings))
        binding->refresh();

    // The starting pair passes through its text once, as the user's own pair does later when it is
    // read from the edits, so that the number kept is the number shown.
    customCoefficientA = numberText(histCustomCoefficientA()).toFloat();
    customCoefficientB = numberText(histCustomCoefficientB()).toFloat();
    // Set before the call because the slot first looks at the relation being left: if that were
    // the custom one, it would overwrite the pair just set with what the edits hold.
    weightTypeIndex = 0;
    SetWeightCoefficentsToLineEditBoxes(0);

    // Filling and selecting runs the combo slots, as a user's choice would.
    const QStringList axisItems = histAxisItems().split(QLatin1Char('@'));
    const auto fill = [](QComboBox *box, const QStringList &items) {
        // Adding items to an emptied box makes the first one current, so each fill already ends
        // with the slot run for item 0.
        box->clear();
        box->addItems(items);
    };
    fill(comboBoxX, axisItems);
    fill(comboBoxY, axisItems);
    fill(comboBoxZ, axisItems);
    fill(comboBoxMinMax, histMinMaxItems().split(QLatin1Char('@')));
    fill(comboBoxWeightMagnitude, magnitudeNames().split(QLatin1Char('@')));
    fill(comboBoxWeightType, histWeightTypeItems().split(QLatin1Char('@')));

    // The parameter numbers serve as indexes because the boxes list the parameters in that order.
    // The three differ, so a first drawing passes the name checks as it stands, with or without
    // "by List".
    comboBoxX->setCurrentIndex(HistogramParameter::Longitude);
    comboBoxY->setCurrentIndex(HistogramParameter::Latitude);
    comboBoxZ->setCurrentIndex(HistogramParameter::Depth);
    comboBoxMinMax->setCurrentIndex(0);
    comboBoxWeightMagnitude->setCurrentIndex(0);
    // The combo slot writes the title only while Min or Max is chosen, so the neutral title has to
    // be set here.
    groupBoxMinMaxType->setTitle(tr("Min/max of ") + comboBoxMinMax->currentText());
    comboBoxWeightType->setCurrentIndex(0);
    tabWidget->setCurrentIndex(typePage);

    clearDrawnState(*this);
}

// Only the three interval counts are stored. The limits and coefficients are the panel's own
// values and end with it.
void HistogramControl::storeParameters()
{
    settleEdits(bindings);
    const std::pair<PropertyValue *, QSpinBox *> counts[] = {
        {settings->intervalsX, spinBoxIntervalX},
        {settings->intervalsY, spinBoxIntervalY},
        {settings->intervalsZ, spinBoxIntervalZ},
    };
    // The number is taken from the spin box itself, after settleEdits has made it take any typed
    // text.
    for (const auto &count : counts)
        count.first->setValue(QString::number(count.second->value()));
    for (const auto &count : counts)
        count.first->saveAsInitial();
}

// QDialog calls reject when Escape is pressed and would hide the dialog; the empty override keeps
// the panel in place.
void HistogramControl::reject()
{
}

void HistogramControl::ChangedComboBoxX(const QString &text)
{
    showAxisParameter(*this, {Slot::MinX, Slot::MaxX, minXBinding, maxXBinding, labelMinimumX,
                              labelMaximumX}, text);
}

void HistogramControl::ChangedComboBoxY(const QString &text)
{
    showAxisParameter(*this, {Slot::MinY, Slot::MaxY, minYBinding, maxYBinding, labelMinimumY,
                              labelMaximumY}, text);
}

void HistogramControl::ChangedComboBoxZ(const QString &text)
{
    showAxisParameter(*this, {Slot::MinZ, Slot::MaxZ, minZBinding, maxZBinding, labelMinimumZ,
                              labelMaximumZ}, text);
}

void HistogramControl::ChangedComboBoxMinMax(const QString &text)
{
    // As for the axes, an unknown text leaves the labels as they are; an empty one comes from a
    // box being cleared.
    const int parameter = minMaxParameter(text);
    if (parameter >= 0) {
        labelParTypeMin->setText(minTexts[parameter]);
        labelParTypeMax->setText(maxTexts[parameter]);
    }
    labelParTypeMin->adjustSize();
    labelParTypeMax->adjustSize();
    // With neither Min nor Max chosen the title stays as the toggle slots or initControls left it.
    if (radioButtonMin->isChecked())
        groupBoxMinMaxType->setTitle(tr("Minimum of ") + text);
    if (radioButtonMax->isChecked())
        groupBoxMinMaxType->setTitle(tr("Maximum of ") + text);
}

// True means that histogramData fits both the controls and the view asked for. When it gives
// false, the data, the grid and the drawn state are still those of the last successful build, so
// the picture on show keeps its data.
bool HistogramControl::CheckParametersForDraw(HistogramData::Scope view)
{
    // Has to come first: the comparison, the checks and the grid all read the controls.
    settleEdits(bindings);
    const int intensity = chosenIntensity(*this);
    // Unchanged controls are not enough: data built for the histogram along X may lack what the
    // 2-D view needs, and then it is built again for that view.
    if (drawnStateHolds(*this, intensity) && histogramData && histogramData->holds(view))
        return true;

    axisNameX = comboBoxX->currentText();
    axisNameY = comboBoxY->currentText();
    axisNameZ = comboBoxZ->currentText();
    if (axisNameX == axisNameY) {
        Prompt::critical(nullptr, QString(),
                         tr("Axis X and axis Y have the same names \"%1\" !").arg(axisNameX));
        return false;
    }
    const bool byList = toolButtonHistMulty->isChecked();
    // Outside list mode the Z box plays no part, so it may name the same parameter as X or Y.
    if (byList && (axisNameX == axisNameZ || axisNameY == axisNameZ)) {
        const QString text = axisNameX == axisNameZ
            ? tr("Axis X and \"by List\" parameters have the same names \"%1\" !")
            : tr("Axis Y and \"by List\" parameters have the same names \"%1\" !");
        Prompt::critical(nullptr, QString(), text.arg(axisNameZ));
        return false;
    }

    const float minX = limitValue(lineEditMinX);
    const float maxX = limitValue(lineEditMaxX);
    const float minY = limitValue(lineEditMinY);
    const float maxY = limitValue(lineEditMaxY);
    const float minZ = limitValue(lineEditMinZ);
    const float maxZ = limitValue(lineEditMaxZ);
    // The checks stop at the first bad pair, so the user gets one message at a time, with the page
    // of the marked edit in front.
    if (!CheckQLineEdit(lineEditMinX, minX, maxX, axisNameX + tr(": Axis X limits: "))) {
        tabWidget->setCurrentIndex(axisXPage);
        return false;
    }
    if (!CheckQLineEdit(lineEditMinY, minY, maxY, axisNameY + tr(": Axis Y limits: "))) {
        tabWidget->setCurrentIndex(axisYPage);
        return false;
    }
    if (byList
        && !CheckQLineEdit(lineEditMinZ, minZ, maxZ,
                           axisNameZ + tr(": \"by List\" parameter limits: "))) {
        // The list's limits lie on no page of their own.
        tabWidget->setCurrentIndex(typePage);
        return false;
    }

    // A box without a current item reports -1, which is no parameter; it counts as the first entry
    // instead.
    const int xParam = qMax(0, comboBoxX->currentIndex());
    const int yParam = qMax(0, comboBoxY->currentIndex());
    const int zParam = qMax(0, comboBoxZ->currentIndex());
    // Gives the number that minMaxParameter finds for the same entry by its text.
    const int minMaxParam = HistogramParameter::Depth + qMax(0, comboBoxMinMax->currentIndex());
    // The data reads the drawn intensity and weight magnitude: they are recorded first.
    const QVariantList drawnBefore = savedDrawnState(*this);
    recordDrawnState(*this, intensity);
    // Outside list mode the grid gets a single Z interval with both limits 0, whatever the Z
    // controls say, so stepping has just one item.
    auto grid = std::make_unique<HistogramGrid>(
        spinBoxIntervalX->value(), minX, maxX, spinBoxIntervalY->value(), minY, maxY,
        byList ? spinBoxIntervalZ->value() : 1, byList ? minZ : 0.0f, byList ? maxZ : 0.0f);
    // Grid and data stay local until the read has succeeded, so a failure costs nothing that is on
    // show. The grid is declared first and therefore outlives the data that was given its address.
    auto data = std::make_unique<HistogramData>(this, grid.get(), xParam, yParam, zParam,
                                                minMaxParam, view);
    if (!data->catalogRead) {
        // The catalog could not be read whole (the message has been shown): the data and
        // the view drawn before stay, and so does the state they were drawn in.
        data.reset();
        restoreDrawnState(*this, drawnBefore);
        return false;
    }
    // The old data goes before its grid, in the same order as in the destructor, and only then do
    // the new ones take their places.
    delete histogramData;
    histogramData = nullptr;
    delete histogramGrid;
    histogramGrid = grid.release();
    histogramData = data.release();
    // Counts successful builds only: neither a reuse of the data nor a failed read changes it.
    ++builds;
    return true;
}

// Refuses a minimum at or above the maximum, and also one that lies below it by less than
// valueEpsilon(). Only the minimum's edit is marked, even if the maximum is the one mistyped, and
// the mark goes when the pair next passes.
bool HistogramControl::CheckQLineEdit(QLineEdit *linmin, float min, float max, QString name)
{
    // In double: max - epsilon in float would round back to max for large limits.
    if (double(min) > double(max) - double(valueEpsilon())) {
        showCriticalError(name
                              + tr("minimum value (%1) >= maximum value (%2)")
                                    .arg(numberText(min), numberText(max)),
                          QString());
        SetTextQLineEdit(linmin, true, QStringLiteral("red"));
        return false;
    }
    SetTextQLineEdit(linmin, false, QStringLiteral("black"));
    return true;
}

void HistogramControl::SetTextQLineEdit(QLineEdit *lin, bool bold, QString color)
{
    // Starts from the panel's font, so the weight is all that sets a marked edit apart.
    QFont marked = font();
    marked.setWeight(bold ? QFont::Bold : QFont::Normal);
    lin->setFont(marked);
    QPalette palette = lin->palette();
    // All colour groups are set, so the mark stays visible while the edit is disabled or its
    // window inactive.
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(QColor(color)));
    lin->setPalette(palette);
    // The text stays the same, but setText moves the cursor to its end and clears the selection.
    lin->setText(lin->text());
}

void HistogramControl::GetSpectrogram()
{
    if (!CheckParametersForDraw(HistogramData::Grid))
        return;
    // Without a plot window the data just built is kept, but no output button is enabled and no
    // flag changes.
    MainWindowPlot *plots = plotWindowOf(*this);
    if (!plots)
        return;
    toolButtonZoom->setEnabled(true);
    plots->setSpectrogram(histogramData, drawScale(*this));
    // The button may have stayed checked while a 1-D histogram had it disabled, which sends no
    // signal, so its state is passed on with each 2-D drawing.
    plots->enableZoomMode(toolButtonZoom->isChecked());
    finishDrawing(*this, true, false, false);
}

void HistogramControl::GetHistogramX()
{
    if (CheckParametersForDraw(HistogramData::AlongX))
        showHistogram(*this, true);
}

void HistogramControl::GetHistogramY()
{
    if (CheckParametersForDraw(HistogramData::AlongY))
        showHistogram(*this, false);
}

void HistogramControl::DrawPrevImage()
{
    stepList(*this, -1);
}

void HistogramControl::DrawNextImage()
{
    stepList(*this, 1);
}

void HistogramControl::SetWeightCoefficentsToLineEditBoxes(int index)
{
    // weightTypeIndex still names the relation being left. If that is the custom one, its pair is
    // saved before the edits are overwritten; editFinish comes first, so that an unreadable text
    // is not read as 0.
    if (weightTypeIndex == customRelation) {
        coefficientABinding->editFinish();
        coefficientBBinding->editFinish();
        customCoefficientA = lineEditWeightA->text().toFloat();
        customCoefficientB = lineEditWeightB->text().toFloat();
    }
    weightTypeIndex = index;

    // Built on each call, after the custom pair has been saved, so that its row is up to date. The
    // rows have to follow the order of the entries in the weight type box.
    const float relations[][2] = {
        {histEnergyCoefficientA(), histEnergyCoefficientB()},
        {histAreaCoefficientA(), histAreaCoefficientB()},
        {histLengthCoefficientA(), histLengthCoefficientB()},
        {customCoefficientA, customCoefficientB},
    };
    QString a;
    QString b;
    // Index -1, from a box being cleared, leaves both texts empty, and the edits are emptied with
    // them until the next choice.
    if (index >= 0 && index <= customRelation) {
        a = numberText(relations[index][0]);
        b = numberText(relations[index][1]);
        // The fixed relations can be read but not changed; only the custom pair takes typing.
        lineEditWeightA->setReadOnly(index != customRelation);
        lineEditWeightB->setReadOnly(index != customRelation);
        // What the program shows is the edits' last good text, not what was typed before.
        coefficientABinding->lastText = a;
        coefficientBBinding->lastText = b;
    }
    // Value, initial value and edit all get the same text, so that none keeps a number of the
    // relation just left.
    coefficientA->setValue(a);
    coefficientB->setValue(b);
    coefficientA->saveAsInitial();
    coefficientB->saveAsInitial();
    lineEditWeightA->setText(a);
    lineEditWeightB->setText(b);
}

void HistogramControl::toggledButtonWeightOn(bool on)
{
    // The coefficients matter to a weighted sum alone, so their page opens only with that choice.
    tabWidget->setTabEnabled(weightPage, on);
}

void HistogramControl::toggledButtonMinOn(bool on)
{
    // When exclusive radio buttons change, Qt reports the old one off before the new one on. Going
    // from Min to Max therefore ends in toggledButtonMaxOn(true), with the box enabled and titled
    // "Maximum of".
    groupBoxMinMaxType->setTitle((on ? tr("Minimum of ") : tr("Min/Max of "))
                                 + comboBoxMinMax->currentText());
    groupBoxMinMaxType->setEnabled(on);
}

void HistogramControl::toggledButtonMaxOn(bool on)
{
    groupBoxMinMaxType->setTitle((on ? tr("Maximum of ") : tr("Min/Max of "))
                                 + comboBoxMinMax->currentText());
    groupBoxMinMaxType->setEnabled(on);
}

void HistogramControl::EnableByListMode(bool on)
{
    // Switching the mode on does not enable the step buttons: the grid on show still has its
    // single list interval, and finishDrawing enables them after the next drawing.
    if (!on) {
        toolButtonNext->setEnabled(false);
        toolButtonPrev->setEnabled(false);
    }
    toolButtonScale->setEnabled(on);
    tabWidgetList->setEnabled(on);
}

void HistogramControl::EnableCommonScale(bool on)
{
    // Only stores the choice in the plot window; nothing is redrawn from here.
    if (MainWindowPlot *plots = plotWindowOf(*this))
        plots->commonScale = on;
}

void HistogramControl::enableZoomMode(bool on)
{
    if (MainWindowPlot *plots = plotWindowOf(*this))
        plots->enableZoomMode(on);
}

void HistogramControl::print()
{
    if (MainWindowPlot *plots = plotWindowOf(*this))
        plots->print();
}

void HistogramControl::exportPDF()
{
    if (MainWindowPlot *plots = plotWindowOf(*this))
        plots->exportPDF();
}

void HistogramControl::exportCSV()
{
    // The export takes the panel's data and not the picture. The button is off until finishDrawing
    // enables it, so a build has succeeded by then.
    if (MainWindowPlot *plots = plotWindowOf(*this))
        plots->exportCSV(histogramData);
}
