#pragma once
// The "Remove duplicates" task dialog: the proximity limits, the magnitude functions that
// decide whether two close records carry the same event's magnitudes, the removal mode
// and the removal criterion with its priority magnitudes and order rule, and the pair
// table of the interactive removal. The dialog edits the task's values of a project in
// place; the task header opens its block in the Corrections tab in every mode.
//
// A run hands the criteria to the duplicate walk, which works on its own copy of the
// catalog table's time index; OK makes the kept records the working catalog. The dialog
// shows what the walk reports: progress, status, read failures and the pair to decide.

#include "duplicatewalk.h"
#include "duplicatewalkobserver.h"
#include "finddupfunc.h"
#include "removedupfunc.h"
#include "taskdialog.h"
#include "timeindex.h"
#include "ui_doublebase.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class CorrectionTab;
class WaitCursor;
class PropertyFloatValue;
class PropertyModel;
class PropertyTransformFunction;
class PropertyValue;
class QComboBox;
class QItemSelectionModel;

class DoubleBaseImpl : public TaskDialog, public Ui::DoubleBase, private DuplicateWalkObserver
{
    Q_OBJECT

public:
    // owner: the catalog table (Tool and ProjectRun modes) or the wizard page; mode: a
    // TaskMode.
    DoubleBaseImpl(QWidget *owner, ProjectParameters *project, int mode);
    ~DoubleBaseImpl() override;

    // The wizard's check: the description, then "Do you accept your choice ...?".
    bool checkParameters() override;
    // The wizard's store: the widgets into the values, the block with the description.
    void storeToProject() override;
    // The project run's step: the run without a question, always an automatic removal,
    // then the kept records as the working catalog. False when the run or the rewrite
    // failed.
    bool runInProject() override;

    // Builds the criteria and limits of a run from the widgets and appends what the run
    // will do to the description.
    bool describeParameters();
    // Start: the question (not in the project run), then the identification on a copy of
    // the catalog table's index, automatic to its end or up to the first pair to decide.
    // False on No, without a catalog, or when a record could not be read.
    bool runTask();
    // One record of the pair into row 0 or 1 of the pair table.
    void showPairRecord(const CatalogRecord &record, int row, int recordNumber);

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
    // The identification, on its own copy of the catalog table's time index.
    DuplicateWalk walk;
    // The catalog table's time index, taken by the first run; not owned.
    TimeIndex *catalogIndex = nullptr;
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
    // OK answered No in the middle of an interactive identification: the next OK writes
    // the list without asking.
    bool identificationStopped = false;

public slots:
    void clickedRowCol(const QModelIndex &index);
    void clickedVerticalHeader(int section);
    void accept() override;

protected slots:
    void rbFirst();
    void rbSecond();
    void rbDialog();
    void rbAuto();
    void findNext();
    void btHelp();
    void start();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // What the walk reports.
    void progressChanged(int value) override;
    void statusChanged(const QString &text) override;
    void readFailed(const QString &message) override;
    // A read failure shown under the normal cursor, the status line red.
    void showReadFailure(const QString &message, const QString &name);
    // The records of the working catalog for the walk, once per dialog; false after a
    // read error, which has been shown.
    bool loadCatalogRecords();
    void pairShown(const CatalogRecord &first, int firstNumber, const CatalogRecord &second,
                   int secondNumber, int proposedRow) override;
    void identificationClosed(const QString &text) override;

    // The removal runs automatically: chosen so, or in the project run.
    bool automaticRemoval() const;
    // The removal priority list (priority slots) or the match priority list (function
    // rows): the magnitude of each ticked slot or row, top to bottom.
    std::vector<int> tickedMagnitudes(bool functionRows) const;
    // The parts of the description.
    QString criterionBlock(const std::vector<int> &priority) const;
    QString orderLine() const;
    QString proximityBlock(bool magnitudes) const;
    // The parameters of a run into the walk.
    void setUpWalk();
    // The pair table's record rows emptied for a new run.
    void clearPairRows();
    // The protocol of a run that ended: the description, then the pair list in the
    // Corrections tab.
    void writeRunProtocol();
    void writePairList();
    // OK's question in the middle of an interactive identification; true when OK may go
    // on to write the result.
    bool askToFinishInteractive();
    // The kept records as the working catalog (when pairs were found); false, with the
    // catalog table's index as it was, when the rewrite failed.
    bool writeResult();
    // The rewrite itself; on failure the table's index is put back.
    bool rewriteCatalog();
    // OK writes the kept records: duplicates were found in the working catalog.
    bool removesRecords() const;
    // "Output catalog" or "\nOut catalog" with the working catalog's summary, and the
    // end line, as OK and the project step end the task.
    void writeTaskClose(const QString &lead);
    // A click on the pair table: the whole row selected, and the record shown in the
    // catalog view unless the row is "Leave".
    void pairRowClicked(int row);
    void scrollCorrectionsToEnd();

    // The wait cursor of the run or of OK's automatic rest, while it lasts.
    WaitCursor *stepCursor = nullptr;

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
