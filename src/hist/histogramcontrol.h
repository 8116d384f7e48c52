#pragma once
// The histogram panel: the parameters of a histogram (the kind of its cells, the parameter
// and limits of each axis, the weight relation, the "by List" parameter) and the commands
// that draw, step through, print and export it. It keeps the catalog's summary, the limit
// values each parameter offers on each axis, and the histogram data built last together
// with the state of the controls it was built from.

#include "histogramdata.h"
#include "histogramparameter.h"
#include "timeindex.h"
#include "ui_histogramcontrolbase.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <vector>

struct HistogramGrid;
class HistogramSettings;
class LineDocProperty;
class PropertyFloatValue;
class PropertyValue;
class QAction;
class QFile;
class QLineEdit;
class SettingsParameters;

class HistogramControl : public QDialog, public Ui::HistogramControlBase
{
    Q_OBJECT

public:
    // A panel without parent; the dialog puts it into its splitter.
    HistogramControl(SettingsParameters *settings, HistogramSettings *owner);
    ~HistogramControl() override;

    // Tooltips, shortcuts and What's This texts of the tool buttons, and the What's This
    // action on Shift+F1.
    void retranslateButtons();
    // Summarises the working catalog into the texts and limit values of the parameters.
    bool scanCatalog();
    // The state the panel starts in.
    void initControls();
    // Commits the editors and keeps the interval counts in the settings.
    void storeParameters();

    // The pages of tabWidget and the custom entry of the weight relations.
    static constexpr int typePage = 0;
    static constexpr int axisXPage = 1;
    static constexpr int axisYPage = 2;
    static constexpr int weightPage = 3;
    static constexpr int customRelation = 3;

    // The scan at construction read the whole working catalog; after a read error (shown)
    // the panel has nothing to draw.
    bool catalogScanned = false;
    int drawnIntensity = 0;               // HistogramIntensity of the data built last
    QAction *whatsThisAction = nullptr;   // child of the panel
    HistogramSettings *owner;
    SettingsParameters *settings;         // not owned
    QList<LineDocProperty *> bindings;    // owned, in creation order
    QFile *catalogStream = nullptr;       // the working catalog; not owned
    const TimeIndex *timeIndex = nullptr; // its time index; not owned
    // Per parameter: minimum X, Y, Z, maximum X, Y, Z; owned through ownedValues.
    PropertyFloatValue *limitValues[HistogramParameter::count][6] = {};
    PropertyFloatValue *coefficientA = nullptr;  // owned
    PropertyFloatValue *coefficientB = nullptr;  // owned
    LineDocProperty *minXBinding = nullptr;
    LineDocProperty *maxXBinding = nullptr;
    LineDocProperty *minYBinding = nullptr;
    LineDocProperty *maxYBinding = nullptr;
    LineDocProperty *minZBinding = nullptr;
    LineDocProperty *maxZBinding = nullptr;
    LineDocProperty *coefficientABinding = nullptr;
    LineDocProperty *coefficientBBinding = nullptr;
    QString minTexts[HistogramParameter::count];
    QString maxTexts[HistogramParameter::count];
    float scanMin[HistogramParameter::count] = {};
    float scanMax[HistogramParameter::count] = {};
    float lowerBounds[HistogramParameter::count] = {};
    float upperBounds[HistogramParameter::count] = {};
    QString axisNameX;
    QString axisNameY;
    QString axisNameZ;
    std::vector<PropertyValue *> ownedValues;
    HistogramGrid *histogramGrid = nullptr;  // owned; outlives histogramData
    HistogramData *histogramData = nullptr;  // owned
    bool showsSpectrogram = false;
    bool showsHistogramX = false;
    bool showsHistogramY = false;
    // The controls as they stood when the data was built last.
    QString drawnAxisX;
    QString drawnAxisY;
    QString drawnAxisZ;
    QString drawnMinX;
    QString drawnMinY;
    QString drawnMinZ;
    QString drawnMaxX;
    QString drawnMaxY;
    QString drawnMaxZ;
    QString drawnCoefficientA;
    QString drawnCoefficientB;
    QString drawnWeightType;
    QString drawnWeightMagnitude;
    QString drawnMinMaxParameter;
    int drawnIntervalsX = -1;
    int drawnIntervalsY = -1;
    int drawnIntervalsZ = -1;
    bool drawnByList = false;
    float customCoefficientA = 1;
    float customCoefficientB = 1;
    int weightTypeIndex = 0;
    // How many times the data was built, that is, how often the catalog was binned.
    int builds = 0;

public slots:
    // Draws the 2-D histogram; the dialog asks for it when it opens.
    void GetSpectrogram();

protected slots:
    // The panel lives inside the dialog: Escape there must not hide it.
    void reject() override;

private slots:
    void toggledButtonWeightOn(bool on);
    void toggledButtonMinOn(bool on);
    void toggledButtonMaxOn(bool on);
    void enableZoomMode(bool on);
    void print();
    void exportPDF();
    void exportCSV();
    void GetHistogramX();
    void GetHistogramY();
    void EnableByListMode(bool on);
    void EnableCommonScale(bool on);
    void ChangedComboBoxX(const QString &text);
    void ChangedComboBoxY(const QString &text);
    void ChangedComboBoxZ(const QString &text);
    void ChangedComboBoxMinMax(const QString &text);
    // Checks the parameters and, where the data built last does not hold what a drawing of
    // `view` reads, builds it anew.
    bool CheckParametersForDraw(HistogramData::Scope view);
    bool CheckQLineEdit(QLineEdit *linmin, float min, float max, QString name);
    void SetTextQLineEdit(QLineEdit *lin, bool bold, QString color);
    void DrawPrevImage();
    void DrawNextImage();
    void onWhatsThis();
    void SetWeightCoefficentsToLineEditBoxes(int index);
};
