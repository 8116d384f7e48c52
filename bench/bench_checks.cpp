// The catalog checks: the record check of every record, with the field descriptors' bounds
// and with a project's range-check limits, and the order check on the time index.

#include "bench.h"

#include "calendar.h"
#include "checkentry.h"
#include "projectparameters.h"
#include "propertyfloatvalue.h"
#include "recordcheck.h"
#include "timeindexfixture.h"
#include "timeordercheck.h"

#include <memory>

namespace {

constexpr int errorPageSize = 25;

// Checks every record and lists the entries by the errors page's filling rule, as the
// catalog table does on attach; the faults of every record are counted, as the range check
// task counts them.
void checkEveryRecord(BenchContext &context, const RecordCheck &check)
{
    QVector<QString> entries;
    double faultCount = 0;
    int number = 0;
    for (const CatalogRecord &r : context.records()) {
        ++number;
        const RecordCheck::Faults faults = check.faults(r);
        if (!faults)
            continue;
        faultCount += RecordCheck::entryCount(faults);
        if (CheckEntry::listIsFull(entries.size(), errorPageSize))
            continue;
        for (const QString &entry : check.entries(r, number, faults))
            CheckEntry::append(entries, entry, errorPageSize);
    }
    Bench::consume(faultCount + entries.size());
}

std::unique_ptr<TimeIndex> timeIndex;

void buildTimeIndex(BenchContext &context)
{
    timeIndex = std::make_unique<TimeIndex>(timeIndexOf(context.records()));
}

void releaseTimeIndex(BenchContext &)
{
    timeIndex.reset();
}

} // namespace

TREMLIST_BENCH("checks: record check, field bounds", [](BenchContext &context) {
    checkEveryRecord(context, RecordCheck());
})

TREMLIST_BENCH("checks: record check, range limits", [](BenchContext &context) {
    // Limits that many records break: M1 from 3, a latitude band.
    ProjectParameters project;
    project.rangeM1Min->value = QStringLiteral("3.0");
    project.rangeLatMin->value = QStringLiteral("-30");
    project.rangeLatMax->value = QStringLiteral("30");
    checkEveryRecord(context, RecordCheck(project));
})

TREMLIST_BENCH("checks: order check of the time index", [](BenchContext &) {
    QVector<QString> entries;
    Bench::consume(TimeOrderCheck::run(*timeIndex, errorPageSize, entries) ? 1.0 : 0.0);
    Bench::consume(double(entries.size()));
}, buildTimeIndex, releaseTimeIndex)
