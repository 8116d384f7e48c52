#pragma once
// The dialog of the two tasks that set the open catalog against a second catalog: "Merge
// catalogs" adds one or more add-in catalogs to it, dropping each add-in's copy of an
// event both hold; "Compare catalogs" keeps, by the chosen mode, the intersection,
// difference, equivalence or nonequivalence of the open (initial) catalog and a reference
// catalog. Records pair when they lie within the proximity limits and the common
// magnitude criterion accepts them.
//
// `mode` is the task (0 merge, 1 compare); the frame's TaskMode is `taskMode`. The
// implementation is split: construction, help, closing and the catalog lists here
// (catalbaseimpl.cpp), the parameters and their description (catalbaseimpl_parameters.cpp),
// the run (catalbaseimpl_run.cpp).

#include "addinlist.h"
#include "finddupfunc.h"
#include "pairidentification.h"
#include "taskdialog.h"
#include "ui_catalbase.h"

#include <QList>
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
    void RowClicked(QListWidgetItem *item);
    void btHelp();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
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
    QString currentCatalogText() const;
    QString catalogsText() const;
    QString functionText(const std::vector<int> &priority,
                         const std::vector<QString> &functions) const;
    void setCompareMode();

    void writeCorrections(const QString &text);
    void writeMessages(const QString &text);

    std::unique_ptr<AddInList> addInList;
};
