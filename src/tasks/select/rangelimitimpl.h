#pragma once
// The "Check specified ranges" task: counts the records of the working catalog whose
// latitude, longitude, depth or magnitudes lie outside the thresholds of the project (its
// range parameters 1 to 14) and reports the counts in the dialog and the protocol. Built
// on a catalog table, it switches the table's record check to these thresholds until the
// table is given another catalog, so the Errors tab lists the same values after OK.

#include "taskdialog.h"
#include "ui_dialoglimitsbase.h"

class RangeLimitImpl : public TaskDialog, public Ui::DialogLimitsBase
{
    Q_OBJECT

public:
    RangeLimitImpl(QWidget *owner, ProjectParameters *projectParameters, int mode);
    ~RangeLimitImpl() override;

    bool checkParameters() override;
    void storeToProject() override;
    bool runInProject() override;

    // Takes the fourteen range values of the project, binds the fields to them and shows them.
    void createParameters();
    // Each minimum/maximum pair must make an interval; the first that does not is reported
    // and its minimum marked.
    bool validateLimits();
    // The fields' texts into the values, then the catalog's summary (by mode) and the
    // thresholds appended to the description.
    void describeParameters();
    // One check of the working catalog with its protocol block; false when the input was
    // refused or the question answered No.
    bool runTask();

    // Records with a value out of range found by the last run.
    int faultyRecords = 0;

public slots:
    void accept() override;
    void btnHelp();
    void CheckRange();

private:
    // The bound fields of pair i (0 latitude ... 6 M4).
    QLineEdit *minimumField(int pair) const;
    QLineEdit *maximumField(int pair) const;
    // The description built anew, then the question unless the project run asks none;
    // false on No.
    bool describeAndConfirm();
    // Runs the pass over the owner's working catalog, showing its progress: the record
    // (from 1) that could not be read, 0 when the pass reached the end of the catalog.
    qint64 checkCatalog(qint64 &recordsRead, qint64 &faultyValues);
    // After OK or a project step: the table checks its catalog again, with the Errors tab in
    // front when this run found faulty records.
    void reloadOwner();
};
