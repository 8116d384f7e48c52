#pragma once
// The dialog of the two tasks that set the open catalog against a second catalog: "Merge
// catalogs" adds one or more add-in catalogs to it, dropping each add-in's copy of an
// event both hold; "Compare catalogs" keeps, by the chosen mode, the intersection,
// difference, equivalence or nonequivalence of the open (initial) catalog and a reference
// catalog. Records pair when they lie within the proximity limits and the common
// magnitude criterion accepts them; the pairs are found by PairIdentification and the
// result is written by PairResultWriter into a work copy, which OK (or the project run)
// puts in place of the working catalog.
//
// `mode` is the task (0 merge, 1 compare); the frame's TaskMode is `taskMode`. The
// implementation is split: construction, help, closing and the catalog lists here
// (catalbaseimpl.cpp), the parameters and their description (catalbaseimpl_parameters.cpp),
// the run with OK and the project run (catalbaseimpl_run.cpp).

#include "addinlist.h"
#include "finddupfunc.h"
#include "pairidentification.h"
#include "pairobserver.h"
#include "taskdialog.h"
#include "ui_catalbase.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class CatTable;
class PropertyFloatValue;
class PropertyTransformFunction;
class QListWidgetItem;
class QTextEdit;
class WaitCursor;

class CatalBaseImpl : public TaskDialog, public Ui::CatalBase
{
    Q_OBJECT

public:
    enum Task { Merge = 0, Compare = 1 };

    // owner: the catalog table (Tool, ProjectRun) or the wizard page (Wizard), never null.
    CatalBaseImpl(QWidget *owner, ProjectParameters *projectParameters, int mode, int taskMode);
    ~CatalBaseImpl() override;

    // The wizard page's operations and the project run's step.
    bool checkParameters() override;
    void storeToProject() override;
    bool runInProject() override;

    // The run behind Apply: describes and checks the parameters, asks (not in a project
    // run), copies the working catalog, identifies the pairs against each add-in or the
    // reference catalog and writes the result into the first catalog. True when it
    // completed; a failure after the question ends on the canceled lines.
    bool runTask();

    void showParameters() override;
    void storeParameters();
    // Appends the parameter description to `description` and sets the limits, the
    // criterion and compareMode. False (reported) without add-ins or a reference catalog.
    bool describeParameters();

    // Keeps the standard binary catalogs of files, shows them in the add-in list and
    // returns them.
    QStringList setAddInFiles(QStringList &files);
    // Fills one catalog info panel (an empty path: the working catalog).
    static void showCatalogInfo(const QString &path, QLabel *name, QLabel *records,
                                QLabel *first, QLabel *last);

    // Identification of the first and the second catalog (false: reported, stop), and the
    // writers that put a result in place of the first catalog (false: reported, stop).
    bool identifyPairs();
    bool writeTwoCatalogResult(int writeMode);
    bool writeIntersection();
    bool writeDifference();
    bool writeEquivalence();
    bool writeNonequivalence();
    void setProgressValue(int value);

    // The warning that the result of the last run holds no record; empty when it holds
    // some. The question of OK ends in a question, the project run's in a notice.
    QString emptyResultText(bool question) const;

    // What the reference label shows while no reference catalog is chosen.
    static QString browseCatalogPrompt();

    const int mode;
    const int taskMode;

    FindDupFunc::Operation matchFunction = nullptr;
    std::unique_ptr<FindDupFunc> criterion;
    QList<PropertyFloatValue *> coefficientValues;   // owned; bound to the coefficient edits
    QList<QComboBox *> priorityCombos;
    std::vector<PropertyTransformFunction *> functionValues;  // the project's, ids 41 to 44
    int deltaTime = 0;
    int deltaDepth = 0;
    float deltaLatitude = 0.0f;
    float deltaLongitude = 0.0f;
    float deltaMagnitude = 0.0f;
    int pairsFound = 0;
    int compareMode = PairIdentification::Merge;
    QString secondCatalogPath;
    QStringList addInFiles;
    QTextEdit *correctionPane = nullptr;
    QString duplicatesText;
    int stopLimit = 0;
    QString firstCatalogPath;
    QString initialCopyPath;
    // Where the catalog in progress lies during a run: the initial copy until a writer has
    // put a result in the first catalog, so a run makes no other copy of the catalog.
    QString progressPath;
    bool notRun = true;
    QString lastDirectory;

public slots:
    void accept() override;
    void start();
    void ins();
    void del();
    void browse();
    void down();
    void up();
    void BrowseSecondCatalogName();
    void ProgressBarChanged(int value) override;
    void RowClicked(QListWidgetItem *item);
    void TimeOutShot();
    void btHelp();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // What identification and the writers report, shown on the dialog.
    class Feedback : public PairObserver
    {
    public:
        explicit Feedback(CatalBaseImpl *dialog) : dialog(dialog) {}
        void progressStarted(int maximum) override;
        void progressChanged(int value) override;
        void statusChanged(const QString &text) override;
        void criticalError(const QString &message, const QString &name) override;
        void correctionsAdded(const QString &text) override;

    private:
        CatalBaseImpl *dialog;
    };

    struct FunctionRow;
    std::array<FunctionRow, 4> functionRows() const;
    static QString taskNameOf(int mode);
    // The initial-catalog summary of path with its first word naming the catalog's role.
    static QString summaryNamed(const QString &word, const QString &path);
    void connectSlots();
    void createParameters();
    void setComboIndex(QComboBox *combo, const PropertyValue *value);
    void showReference();
    void showSecondLabel();
    QString catalogsText() const;
    void setCompareMode();

    // The run's steps.
    bool makeWorkCopies();
    // Makes the first catalog hold the catalog in progress where no writer has.
    bool settleFirstCatalog();
    // A writer of the run: the result in the first catalog, which then holds the catalog
    // in progress.
    template <class Write>
    bool writeResult(Write write);
    bool compareCatalogs(int &total);
    bool mergeCatalogs(int &total);
    void cancelRun();
    void completeRun(int total);
    void writeCorrections(const QString &text);
    // The warning that the result is empty: a question (Yes, No) or a notice (OK).
    QMessageBox::StandardButton warnEmptyResult(const QString &text,
                                                QMessageBox::StandardButtons buttons);
    // Puts the first catalog in place of the working catalog and reloads the owner table.
    bool installResult();
    void rememberResult();

    Feedback feedback{this};
    PairIdentification pairs{&feedback};
    std::unique_ptr<AddInList> addInList;
    WaitCursor *runCursor = nullptr;   // the run's wait cursor while it lasts

    // What the last completed run left in the first catalog, for the empty-result tests.
    bool resultReady = false;
    int resultRecords = 0;
};
