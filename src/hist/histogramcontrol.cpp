#include "histogramcontrol.h"

#include "histogramdata.h"
#include "histogramsettings.h"
#include "linedocproperty.h"
#include "propertyfloatvalue.h"

#include <QAction>
#include <QKeySequence>
#include <QWhatsThis>

namespace {

// The help of one tool button: its tooltip, its shortcut and what a click does, shown
// after its icon.
struct ButtonHelp {
    QToolButton *Ui::HistogramControlBase::*button;
    const char *toolTip;
    const char *shortcut;
    const char *icon;
    const char *whatsThis;
};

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

HistogramControl::HistogramControl(SettingsParameters *settings, HistogramSettings *owner)
    : QDialog(nullptr), owner(owner), settings(settings)
{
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
    scanCatalog();
    initControls();
}

HistogramControl::~HistogramControl()
{
    qDeleteAll(bindings);
    bindings.clear();
    for (PropertyValue *&value : ownedValues)
        deleteValue(value);
    ownedValues.clear();
    delete coefficientA;
    delete coefficientB;
    // The data's tables are sized by its grid: the data goes first.
    delete histogramData;
    delete histogramGrid;
}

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
        button->setWhatsThis(tr("<p><img src=\"%1\"> %2 Keyboard shortcut is <b>(%3)</b>.</p>")
                                 .arg(QStringLiteral(":/images/") + QLatin1String(help.icon),
                                      tr(help.whatsThis), QLatin1String(help.shortcut)));
    }
}

void HistogramControl::onWhatsThis()
{
    QWhatsThis::enterWhatsThisMode();
}

// The panel's behaviour is not built yet: each of the following does nothing until then.

bool HistogramControl::scanCatalog()
{
    // Not built yet: summarises the working catalog of CatTable::current.
    return false;
}

void HistogramControl::initControls()
{
    // Not built yet: the bindings, items and selections the panel starts with.
}

void HistogramControl::storeParameters()
{
    // Not built yet: commits the bindings and keeps the interval counts.
}

void HistogramControl::toggledButtonWeightOn(bool) { }
void HistogramControl::toggledButtonMinOn(bool) { }
void HistogramControl::toggledButtonMaxOn(bool) { }
void HistogramControl::enableZoomMode(bool) { }
void HistogramControl::print() { }
void HistogramControl::exportPDF() { }
void HistogramControl::exportCSV() { }
void HistogramControl::GetSpectrogram() { }
void HistogramControl::GetHistogramX() { }
void HistogramControl::GetHistogramY() { }
void HistogramControl::EnableByListMode(bool) { }
void HistogramControl::EnableCommonScale(bool) { }
void HistogramControl::ChangedComboBoxX(const QString &) { }
void HistogramControl::ChangedComboBoxY(const QString &) { }
void HistogramControl::ChangedComboBoxZ(const QString &) { }
void HistogramControl::ChangedComboBoxMinMax(const QString &) { }
bool HistogramControl::CheckParametersForDraw() { return false; }
bool HistogramControl::CheckQLineEdit(QLineEdit *, float, float, QString) { return false; }
void HistogramControl::SetTextQLineEdit(QLineEdit *, bool, QString) { }
void HistogramControl::DrawPrevImage() { }
void HistogramControl::DrawNextImage() { }
void HistogramControl::SetWeightCoefficentsToLineEditBoxes(int) { }
