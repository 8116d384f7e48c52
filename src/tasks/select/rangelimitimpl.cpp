/*
 * Takes the limits typed in the dialog, counts the records of the owner's open catalog that break
 * them, and writes limits and counts to the protocol. The limits reach the pass through the
 * project: describeParameters() stores the fields, and the owner's record check, switched to the
 * project's limits by the constructor, judges by them. So the description must be built before the
 * pass runs. runTask() is the path shared by the Start button and the project run; it leaves its
 * count in faultyRecords, from which reloadOwner() later decides whether the table's range check
 * is due.
 */
#include "rangelimitimpl.h"

#include "catalogrecordreader.h"
#include "cattable.h"
#include "dictionary.h"
#include "intervalchecks.h"
#include "linedocproperty.h"
#include "mainwindow.h"
#include "numberedit.h"
#include "overridecursor.h"
#include "parameternumber.h"
#include "passprogress.h"
#include "progressthrottle.h"
#include "projectparameters.h"
#include "propertyfloatvalue.h"
#include "rangecheckpass.h"
#include "recordcheck.h"

#include <QFile>

namespace {

constexpr int pairCount = 7;

// How a pair is named in a refusal and in the protocol, and how its thresholds are printed:
// right-aligned in width with the decimals, then the leader up to the name.
struct PairText {
    const char *label;
    const char *protocolName;
    int width;
    int decimals;
    const char *leader;
};

// The position in this table is the pair's number everywhere: it must match the order in which
// createParameters() binds the fields.
const PairText pairTexts[pairCount] = {
    {"Latitude: ", "Latitude;", 7, 3, " ] ...................  "},
    {"Longitude: ", "Longitude;", 8, 3, " ] ...............  "},
    {"Depth: ", "Depth;", 6, 1, " ] ......................  "},
    {"M1: ", "M1;", 4, 2, " ] ............................  "},
    {"M2: ", "M2;", 4, 2, " ] ............................  "},
    {"M3: ", "M3;", 4, 2, " ] ............................  "},
    {"M4: ", "M4;", 4, 2, " ] ............................  "},
};

constexpr int protocolNameWidth = 10;

// A threshold as the task reads it from its field: the one reader of parameter numbers.
double threshold(const QLineEdit *field)
{
    return double(ParameterNumber::read(field->text()));
}

QString thresholdText(const QLineEdit *field, const PairText &pair)
{
    // A number wider than the column is printed whole.
    return QString::number(threshold(field), 'f', pair.decimals).rightJustified(pair.width);
}

// The run's progress on the dialog's bar: the range once the header is read, then the
// records checked, at most every 50 ms; the bar's own signal writes the comment line.
class BarProgress : public PassProgress
{
public:
    // The lambda copies the pointer given to the constructor, so it does not depend on this
    // object's members.
    explicit BarProgress(QProgressBar *bar)
        : bar(bar), throttle([bar](int value) { bar->setValue(value); }, 50)
    {
    }

    bool advance(qint64 done, qint64 total) override
    {
        // The first call comes before any record is read and only sets up the bar. Value 1 is set
        // before the new range, so that a value left by a longer run does not fall outside it,
        // which would make Qt reset the bar.
        if (!started) {
            started = true;
            bar->setValue(1);
            bar->setRange(1, int(total));
            throttle.reset();
        } else {
            throttle.set(int(done));
        }
        // The bar never stops the pass, so a run ends early only on a read error.
        return true;
    }

private:
    QProgressBar *bar;
    ProgressThrottle throttle;
    bool started = false;
};

} // namespace

RangeLimitImpl::RangeLimitImpl(QWidget *owner, ProjectParameters *projectParameters, int mode)
    : TaskDialog(owner, projectParameters, mode, taskNameRange(),
                 &MainWindow::checkRangeCatalogPos, &MainWindow::checkRangeCatalogSize)
{
    // The form's widgets must exist before createParameters() binds them and the buttons are
    // connected.
    setupUi(this);
    // The table's later checks use the thresholds as the project holds them.
    if (this->owner)
        this->owner->useRangeLimits = true;
    createParameters();
    connect(okButton, &QPushButton::clicked, this, &RangeLimitImpl::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(helpButton, &QPushButton::clicked, this, &RangeLimitImpl::btnHelp);
    connect(toolButtonReset, &QToolButton::clicked, this, &TaskDialog::reset);
    connect(toolButtonProject, &QToolButton::clicked, this, &TaskDialog::project);
    connect(toolButtonDefault, &QToolButton::clicked, this, &TaskDialog::defaults);
    connect(pushButtonStart, &QPushButton::clicked, this, &RangeLimitImpl::CheckRange);
    setUpFrame(textLabel, progressBar, okButton, toolButtonProject);
    watchParameters();
}

RangeLimitImpl::~RangeLimitImpl() = default;

void RangeLimitImpl::createParameters()
{
    ProjectParameters *p = projectParameters;
    // Minimum and maximum alternate, in the order of pairTexts. The fields named Mb, Ms, Ml and Mp
    // hold the limits of M1, M2, M3 and M4.
    const QList<QPair<QLineEdit *, PropertyFloatValue *>> fields = {
        {lineEditLatMin, p->rangeLatMin},   {lineEditLatMax, p->rangeLatMax},
        {lineEditLonMin, p->rangeLonMin},   {lineEditLonMax, p->rangeLonMax},
        {lineEditDepMin, p->rangeDepthMin}, {lineEditDepMax, p->rangeDepthMax},
        {lineEditMbMin, p->rangeM1Min},     {lineEditMbMax, p->rangeM1Max},
        {lineEditMsMin, p->rangeM2Min},     {lineEditMsMax, p->rangeM2Max},
        {lineEditMlMin, p->rangeM3Min},     {lineEditMlMax, p->rangeM3Max},
        {lineEditMpMin, p->rangeM4Min},     {lineEditMpMax, p->rangeM4Max},
    };
    for (const auto &field : fields) {
        bindField(field.first, field.second);
        // However small the dialog, each limit shows the widest number it takes.
        NumberEdit::holdWidestValue(field.first);
    }
    showParameters();
}

QLineEdit *RangeLimitImpl::minimumField(int pair) const
{
    // Bindings lie two to a pair: depth, pair 2, has its minimum at index 4 and its maximum at 5.
    return editBindings[2 * pair]->lineEdit;
}

QLineEdit *RangeLimitImpl::maximumField(int pair) const
{
    return editBindings[2 * pair + 1]->lineEdit;
}

bool RangeLimitImpl::validateLimits()
{
    // The limits are read from the fields, not from the project, so a refused pair is caught
    // before anything is stored.
    for (int pair = 0; pair < pairCount; ++pair) {
        if (!IntervalCheck::checkMinMax(minimumField(pair), threshold(minimumField(pair)),
                                        threshold(maximumField(pair)),
                                        QLatin1String(pairTexts[pair].label), font()))
            return false;
    }
    return true;
}

void RangeLimitImpl::describeParameters()
{
    // Storing comes first because the pass judges by the project's values, not by the fields. The
    // text below is appended, so the caller must start from an empty description.
    storeBoundFields();

    if (mode == TaskMode::Tool)
        description += openCatalogSummary();
    else if (mode == TaskMode::ProjectRun)
        description += workingCatalogSummary();

    description += QLatin1String("Range thresholds:\n\n");
    for (int pair = 0; pair < pairCount; ++pair) {
        const PairText &text = pairTexts[pair];
        // Latitude limits of -90 and 90 give "[ -90.000 ,  90.000 ]" before the dots.
        description += QLatin1String("[ ") + thresholdText(minimumField(pair), text)
            + QLatin1String(" , ") + thresholdText(maximumField(pair), text)
            + QLatin1String(text.leader)
            + QString::fromLatin1(text.protocolName).leftJustified(protocolNameWidth)
            + QLatin1Char('\n');
    }
}

bool RangeLimitImpl::runTask()
{
    // From the Tools menu a run is checked and introduced as the wizard's check is.
    if (!(mode == TaskMode::Tool ? checkParameters() : describeAndConfirm()))
        return false;

    // The pass runs within this call and holds up the event loop, so the dialog is painted before
    // it starts.
    repaint();
    qint64 recordsRead = 0;
    qint64 faultyValues = 0;
    qint64 failedRecord = 0;
    {
        WaitCursor waitCursor;
        failedRecord = checkCatalog(recordsRead, faultyValues);
    }
    // Counts of the records before a read error are no result.
    if (failedRecord > 0) {
        okButton->setEnabled(false);
        CatalogRecordReader::reportFailure(failedRecord, catalogFile->fileName());
        return false;
    }

    // One record can hold several faults: a single record with a bad depth and a bad M1 counts as
    // 2 values in 1 record.
    QString result = faultyRecords == 0
        ? QStringLiteral("Records out of range have not been found\n")
        : QStringLiteral("%1 values of parameters out of range\n have been found in %2 "
                         "records. \n")
              .arg(faultyValues)
              .arg(faultyRecords);
    result += QStringLiteral("In total %1 records have been checked.\n").arg(recordsRead);
    textLabel->setText(result);
    okButton->setEnabled(true);

    // The thresholds go to the protocol only now, together with the result, so a failed read
    // writes neither.
    writeProtocol(description);
    writeProtocol(result + QLatin1Char('\n'));
    writeTaskEnd();
    return true;
}

qint64 RangeLimitImpl::checkCatalog(qint64 &recordsRead, qint64 &faultyValues)
{
    // Reset before anything can return, so that a run without a catalog or with a read error
    // leaves no count of an earlier run for reloadOwner().
    faultyRecords = 0;
    catalogFile = owner ? owner->catalogStream : nullptr;
    if (!catalogFile)
        return 0;
    // A file keeps its error until it is cleared. Clearing it before the pass keeps an old error
    // from being taken for a new one, and clearing it afterwards leaves none on the stream the
    // table goes on using.
    catalogFile->unsetError();
    BarProgress progress(progressBar);
    const RangeCheckPass::Counts counts =
        RangeCheckPass::run(*catalogFile, owner->recordCheck(), &progress);
    catalogFile->unsetError();
    if (counts.failedRecord > 0)
        return counts.failedRecord;
    // The throttle may have held back the last steps, so the bar is brought to its end directly.
    progressBar->setValue(int(counts.recordCount));
    faultyRecords = int(counts.faultyRecords);
    recordsRead = counts.recordsRead;
    faultyValues = counts.faultyValues;
    return 0;
}

bool RangeLimitImpl::checkParameters()
{
    // Refused limits return before the header is written, so they leave no empty block in the
    // protocol.
    if (!validateLimits())
        return false;
    showMessagesTab();
    writeTaskHeader();
    return describeAndConfirm();
}

bool RangeLimitImpl::describeAndConfirm()
{
    description.clear();
    describeParameters();
    // In a project run the question is skipped altogether, as the left side already decides.
    return mode == TaskMode::ProjectRun || askToExecute();
}

void RangeLimitImpl::storeToProject()
{
    storeDescribed([this] { describeParameters(); });
    writeTaskEnd();
}

bool RangeLimitImpl::runInProject()
{
    const bool ok = runTask();
    // A check that could not read the catalog changed nothing to show.
    if (ok)
        reloadOwner();
    // The dialog closes with 1 even after a failed read; the caller learns of the failure from the
    // returned value.
    done(1);
    return ok;
}

void RangeLimitImpl::reloadOwner()
{
    if (!owner)
        return;
    // The due check is noted before the reload, so that the reload already finds it.
    if (faultyRecords > 0)
        owner->checkState.rangeCheckDue();
    owner->reload();
}

void RangeLimitImpl::accept()
{
    reloadOwner();
    // The check changes no record.
    finishAccept(false);
}

void RangeLimitImpl::btnHelp()
{
    showHelp(helpRangeCheckPage());
}

void RangeLimitImpl::CheckRange()
{
    // The returned value is not needed here, as runTask() itself sets the result text and the OK
    // button.
    runTask();
}
