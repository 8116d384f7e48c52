#pragma once
// The "Select subcatalog" task dialog: the user switches on condition groups (a date-time
// or record-number interval, a rectangle, circle or polygon, depth, magnitude intervals
// or a magnitude function, intensity), sets their bounds, and has them checked, turned
// into the sample conditions and described. Date and number bounds stored as "auto"
// stand for the first and last record of the working catalog.

#include "sampleconditions.h"
#include "taskdialog.h"
#include "ui_subcatalogbase.h"

#include <QList>
#include <QString>
#include <QVector>

class PropertyFloatValue;
class PropertyTransformFunction;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QSpinBox;
class QTimerEvent;

class SubCatalogImpl : public TaskDialog, public Ui::SubCatalogBase
{
    Q_OBJECT

public:
    // owner: the catalog table in the modes Tool and ProjectRun, the wizard page in the
    // mode Wizard.
    SubCatalogImpl(QWidget *owner, ProjectParameters *projectParameters, int mode);
    ~SubCatalogImpl() override;

    bool checkParameters() override;
    void storeToProject() override;
    bool runInProject() override;

    // Checks every condition group that is switched on, in a fixed order, and stops at the
    // first bad bound after one message (its editor marked bold red). On success fills
    // `conditions` and `tests` and appends the catalog summary and the conditions to
    // `description`.
    bool describeParameters();

    // The interval checks of the form, with the dialog's font and tolerance.
    bool checkMinMax(QLineEdit *field, float min, float max, const QString &label);
    bool checkLongitudeMinMax(QLineEdit *field, float min, float max, const QString &label);
    bool checkIntMinMax(QSpinBox *field, int min, int max, const QString &label);
    void markField(QLineEdit *field, bool bad, const QString &colour);

    // The "auto" bounds: the working catalog's first and last record (its whole records),
    // or, without a catalog, the fallback bounds of the dictionary.
    void readCatalogLimits();
    void setFallbackLimits();
    // Shows the "auto" bounds beside the editors and limits the editors to them.
    void showCatalogLimits();
    void setProgress(int value);

    int timerId = 0;
    QList<QCheckBox *> conditionBoxes;
    QString autoDateMin;
    QString autoDateMax;
    int recordCount = 0;
    int autoNumberMin = 1;
    int autoNumberMax = 0;
    SampleConditions conditions;
    QVector<SampleConditions::Test> tests;
    float tolerance;
    QList<QComboBox *> functionCombos;
    PropertyTransformFunction *magnitudeFunction1 = nullptr;
    PropertyTransformFunction *magnitudeFunction2 = nullptr;
    PropertyTransformFunction *magnitudeFunction3 = nullptr;
    PropertyTransformFunction *magnitudeFunction4 = nullptr;
    QList<PropertyTransformFunction *> magnitudeFunctions;
    QList<PropertyFloatValue *> coefficientValues;   // owned
    bool firstRun = true;
    QString dateTimeText;
    QString recordNumberText;
    QString rectangleText;
    QString circleText;
    QString polygonText;
    QString depthText;
    QString magnitudeIntervalsText;
    QString magnitudeFunctionText;
    QString intensityText;

public slots:
    void buttonDefault();
    void buttonHelp();

protected:
    // Puts the values into the widgets: the switches and choices, the "auto" bounds, the
    // date and number bounds, the function rows, then every bound edit.
    void showParameters() override;
    // Enables the widgets of the chosen alternatives (date or number, rectangle, circle or
    // polygon, magnitude intervals or function); polled every 500 ms.
    void timerEvent(QTimerEvent *event) override;
    // Cancel and the close button: the protocol gets the output catalog and the canceled
    // line, the values their initial copies.
    void closeEvent(QCloseEvent *event) override;

private:
    void stopTimer();
    void createParameters();
    void collectValues();
    void showFunctionRows();
    void showDateBound(QDateTimeEdit *edit, const QString &text, const QString &autoBound);
    void showNumberBound(QSpinBox *spin, const QString &text, int autoBound);

    // The condition groups of describeParameters, in the order they are checked; each
    // false after its message.
    bool describeDepth();
    bool describeMagnitudes();
    bool describeMagnitudeIntervals();
    bool describeMagnitudeFunction();
    bool describeIntensity();
    bool describeArea();
    bool describeRectangle();
    void describePolygon();
    void describeCircle();
    bool describeDateTime();
    bool describeRecordNumbers();
    // The summary of the catalog the task works on, by mode.
    QString catalogSummary() const;
    // A line edit's text as a number: what is not a finite number counts as 0.
    static float number(const QLineEdit *edit);
};
