#pragma once
// The "Convert magnitudes" task dialog. For each output magnitude M1 to M4 it edits up to
// four source rows (a magnitude function of a chosen source magnitude) and how their values
// combine; one output is shown at a time. OK converts the magnitudes of every record of
// the working catalog and writes the task block. Opened modally from the Tools menu, embedded
// in a Project Wizard page, or built by the project run.

#include "magnitudetransform.h"
#include "taskdialog.h"
#include "ui_transfmagnbase.h"

#include <QList>

#include <vector>

class PropertyFloatValue;
class QComboBox;

class TransfMagnImpl : public TaskDialog, public Ui::TransfMagnBase
{
    Q_OBJECT

public:
    // owner gives the font and, in the Tool and ProjectRun modes, the catalog table.
    TransfMagnImpl(QWidget *owner, ProjectParameters *project, int mode);
    ~TransfMagnImpl() override;

    // The wizard's finish: describes the parameters and asks whether they are accepted;
    // false when no output has an enabled row or on No. Asked in every mode.
    bool checkParameters() override;
    // The wizard's store: the complete task block, and the values become initial.
    void storeToProject() override;
    // The project run's step: converts without a question and closes the dialog.
    bool runInProject() override;

    // The coefficient values behind the sixteen edits, bound to them.
    void createParameters();
    // Output k's combination and rows into the widgets, and back.
    void showParameters(int output);
    void storeParameters(int output);
    // The shown output into the project, then the conversion records and the description
    // of all four outputs, made anew. Callers empty the description first.
    void describeParameters();
    void describeTransform(int output);
    // The pass over the working catalog; false when there is nothing to convert or the
    // working catalog could not be converted (reported; it is then as it was).
    bool convertMagnitudes();
    // Describe, ask (Tool and Wizard modes), convert, write the block and reload the table;
    // true when the catalog was converted.
    bool runTask();

    int shownOutput = 0;
    QList<QComboBox *> selectors;                  // output, then the four source selectors
    std::vector<PropertyFloatValue *> coefficients; // owned; row by row, then by coefficient
    QList<MagnitudeTransform *> transforms;        // owned; of the current description
    std::vector<MagnitudeTransform::Combination> combiners;

public slots:
    // OK: runs the task; on success keeps the parameters and closes. Otherwise the dialog
    // stays open and OK may be pressed again.
    void accept() override;
    // The value buttons act on the combinations and rows of every output, not only the
    // shown one.
    void buttonDefault();
    void buttonReset();
    void buttonProject();
    void helpButton();
    void comboBoxMagnitudeActivate(int index);

protected:
    // Cancel and the close button: the canceled line, the values back to their initial
    // copies and the status line given back.
    void closeEvent(QCloseEvent *event) override;
    // The frame's refresh after a value button: the shown output.
    void showParameters() override;

private:
    // The row widgets of row j (0 to 3).
    QCheckBox *rowCheckBox(int row) const;
    QComboBox *rowSelector(int row) const { return selectors.at(row + 1); }
    QList<QLineEdit *> rowEdits(int row) const;
    // A question with Yes (default) and No (escape); false on No.
    bool ask(QWidget *parent, const QString &lead);
    void deleteTransforms();
};
