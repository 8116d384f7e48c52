#pragma once
// The "Remove duplicates" task dialog: the proximity limits, the magnitude functions that
// decide whether two close records carry the same event's magnitudes, the removal mode
// and the removal criterion with its priority magnitudes and order rule, and the pair
// table of the interactive removal. The dialog edits the task's values of a project in
// place; the task header opens its block in the Corrections tab in every mode.

#include "finddupfunc.h"
#include "removedupfunc.h"
#include "taskdialog.h"
#include "ui_doublebase.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class CorrectionTab;
class PropertyFloatValue;
class PropertyModel;
class PropertyTransformFunction;
class PropertyValue;
class QComboBox;
class QItemSelectionModel;

class DoubleBaseImpl : public TaskDialog, public Ui::DoubleBase
{
    Q_OBJECT

public:
    // owner: the catalog table (Tool and ProjectRun modes) or the wizard page; mode: a
    // TaskMode.
    DoubleBaseImpl(QWidget *owner, ProjectParameters *project, int mode);
    ~DoubleBaseImpl() override;

    bool checkParameters() override;
    void storeToProject() override;
    bool runInProject() override;

    // Binds the five limit edits to their values and the sixteen coefficient edits to
    // coefficient values made from the functions' texts; once, at construction.
    void createParameters();
    // Puts the values into the widgets: the criterion page in front, the removal mode and
    // order, the priority slots, the function rows and every bound edit.
    void showParameters() override;
    // Writes the widgets back into the values, as OK and the wizard's store do.
    void storeParameters();
    // The progress bar's value.
    void setProgress(int value);

    FindDupFunc::Operation matchOperation = nullptr;
    RemoveDupFunc::Operation decideOperation = nullptr;
    std::unique_ptr<FindDupFunc> findDupFunc;
    std::unique_ptr<RemoveDupFunc> removeDupFunc;
    QItemSelectionModel *pairSelection = nullptr;
    // The values behind the sixteen coefficient edits, ids 101 to 116; owned. They never
    // enter the project: storing takes the edits' texts into the functions.
    std::vector<PropertyFloatValue *> coefficientValues;
    // The current pair in rows 0 and 1, and row 2 "Leave"; a child of the dialog.
    PropertyModel *pairModel = nullptr;
    int deltaTime = 0;
    int deltaDepth = 0;
    float deltaLatitude = 0.0f;
    float deltaLongitude = 0.0f;
    float deltaMagnitude = 0.0f;
    // Removal mode and order rule. A project value that is neither "0" nor "1" leaves
    // them as they are, so they start as the automatic removal of the first record.
    bool interactive = false;
    bool removeFirstOnTie = true;
    bool removeSecondOnTie = false;
    // The four priority combos, then the four function-row combos.
    QList<QComboBox *> magnitudeCombos;
    // The project's functions of rows M1 to M4; not owned.
    std::array<PropertyTransformFunction *, 4> magnitudeFunctions{};
    bool firstRun = true;
    CorrectionTab *correctionTab = nullptr;
    // Pairs listed in the protocol: a quarter of the corrections page size.
    int stopLimit = 0;
    QString removeCriterionName;
    int removeCriterion = -1;

public slots:
    void rbFirst();
    void rbSecond();
    void rbDialog();
    void rbAuto();
    void btHelp();

private:
    void connectSignals();
    // The task header, appended to the Corrections tab in every mode and, in the Tool
    // mode, to the Messages tab.
    void writeHeaders();
    void appendCorrections(const QString &text);
    // Shows or hides the pair table with its Next button.
    void showPairTable(bool shown);

    // Row k (0 to 3) of the function rows and of the priority slots.
    QCheckBox *functionCheck(int k) const;
    QComboBox *functionCombo(int k) const;
    QCheckBox *priorityCheck(int k) const;
    QComboBox *priorityCombo(int k) const;
    // The project values of the priority slots: use flag and magnitude of slot k.
    PropertyValue *priorityUsed(int k) const;
    PropertyValue *priorityMagnitude(int k) const;
};
