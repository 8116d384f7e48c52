#pragma once
// The "Select subcatalog" task dialog: the user switches on condition groups (a date-time
// or record-number interval, a rectangle, circle or polygon, depth, magnitude intervals
// or a magnitude function, intensity), sets their bounds, and has them checked, turned
// into the sample conditions and described. Date and number bounds stored as "auto"
// stand for the first and last record of the working catalog. A run (Apply, the project
// step) cuts the catalog table's time index down to the records that meet the conditions;
// OK or the end of the project step makes them the working catalog.

#include "sampleconditions.h"
#include "taskdialog.h"
#include "timeindex.h"
#include "ui_subcatalogbase.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVector>

class PolygonImpl;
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

    // The wizard's check: the description, then (outside a project run) the question.
    // False on a refused value or No; writes nothing into the protocol.
    bool checkParameters() override;
    // The wizard's store: the whole task block with the description; the widgets into the
    // values, which become initial.
    void storeToProject() override;
    // The run without a question, then the selected records become the working catalog.
    // False when the run failed, selected no record or the catalog could not be replaced.
    bool runInProject() override;

    // Checks every condition group that is switched on, in a fixed order, and stops at the
    // first bad bound after one message (its editor marked bold red). On success fills
    // `conditions` and `tests` and appends the catalog summary and the conditions to
    // `description`.
    bool describeParameters();
    // The widgets into the values: switches "1"/"0", choices as numbers, the date and number
    // bounds ("auto" while an editor shows its "auto" bound), the function rows.
    void storeParameters();
    // One selection on the time index as it is in the working catalog: the record condition
    // by lookups, the other conditions by the record pass; the protocol gets the header (in
    // the Tool mode), the description and the result. False when the description was
    // refused, the question answered No or a record could not be read.
    bool runTask();
    // The record pass over a range of the index: keeps the entries of the range whose
    // records pass every test; false (after the message, the index as it was) when a
    // record cannot be read.
    bool filterRecords(TimeIndex::Range range);

    // The interval checks of the form, with the dialog's font and tolerance.
    bool checkMinMax(QLineEdit *field, float min, float max, const QString &label);
    bool checkLongitudeMinMax(QLineEdit *field, float min, float max, const QString &label);
    bool checkIntMinMax(QSpinBox *field, int min, int max, const QString &label);
    void markField(QLineEdit *field, bool bad, const QString &colour);

    // The "auto" bounds: the working catalog's first and last record (its whole records),
    // or, without a catalog, the fallback bounds of the dictionary.
    void readCatalogLimits();
    void setFallbackLimits();
    // Shows the "auto" bounds beside the editors (the dates only where they are the
    // catalog's records) and limits the number editors to them.
    void showCatalogLimits();
    void setProgress(int value);

    TimeIndex *timeIndex = nullptr;   // the owner's, taken by each run
    PolygonImpl *polygonDialog = nullptr;   // the vertices editor opened last; owned
    std::size_t indexPosition = 0;   // the entry a pass stands at
    int timerId = 0;
    QList<QCheckBox *> conditionBoxes;
    QString autoDateMin;
    QString autoDateMax;
    // The "auto" dates are the first and last record's, not the dictionary's fallback.
    bool datesFromRecords = false;
    // What a date editor was last given from its stored text. While it shows just that, the
    // text is what it stands for: it is stored back as it was, and "auto" is the catalog's
    // own first or last record, whatever the editor can show of it.
    struct ShownDate {
        QString text;
        QDateTime shown;
    };
    ShownDate shownDateMin;
    ShownDate shownDateMax;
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
    // The last run kept no record: OK and the project step leave the catalog as it was.
    bool nothingSelected = false;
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
    // OK: the selected records become the working catalog, the parameters are kept.
    void accept() override;
    void buttonDefault();
    void buttonHelp();
    // Apply.
    void start();
    // Set Vertices: a new vertices editor for the count the spin box shows, in place of
    // the one opened before.
    void vertices();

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
    // Takes the owner's time index and stream, and the index's size as the record count.
    void takeIndex();
    // The date and number bounds against the catalog as it is now (the wizard has none),
    // "auto" resolved against it.
    void showRecordBounds();
    // The entries the date-time or record-number interval holds.
    TimeIndex::Range recordRange() const;
    // After a run: the index's records as the new working catalog (none kept: the catalog
    // read again as it is). False, with the catalog read again, when it could not be
    // replaced.
    bool finishSelection();
    // The run kept some of the records but not all: OK rewrites the working catalog.
    bool selectionChangesCatalog() const;
    // "\nOutput catalog: " and the working catalog's summary.
    void writeOutputCatalog();
    // The editor shows what its stored text gave it, and that text is "auto".
    static bool showsAutoDate(const QDateTimeEdit *edit, const ShownDate &shownDate);
    // The text a date editor stores: its stored text while it shows what that gave it,
    // otherwise its date and time.
    static QString storedDate(const QDateTimeEdit *edit, const ShownDate &shownDate);
    // An ISO date-time as the labels and the description write it: "1752/09/14 00:00:00".
    static QString boundLabel(QString iso);
    void createParameters();
    void collectValues();
    void showFunctionRows();
    void showDateBound(QDateTimeEdit *edit, const QString &text, const QString &autoBound,
                       ShownDate &shownDate);
    void showNumberBound(QSpinBox *spin, const QString &text, int autoBound);
    // The function rows' switches, and the coefficient edits of row 0 to 3 (D, A, B, C).
    QList<QCheckBox *> functionRowBoxes() const;
    QList<QLineEdit *> coefficientEdits(int row) const;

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
    // A line edit's text as a number: what is not a finite number counts as 0.
    static float number(const QLineEdit *edit);
};
