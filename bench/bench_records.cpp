// Time keys and record text forms over the whole catalog.

#include "bench.h"

#include "calendar.h"
#include "catalogio.h"

namespace {

// Times conversions of records by passing over the whole catalog once per run. The key cases add
// their results into one sum and consume that, while the text cases hand each record's text to the
// consumer through this helper.
template <typename Form>
void eachRecord(BenchContext &context, Form form)
{
    for (const CatalogRecord &r : context.records())
        Bench::consume(form(r));
}

} // namespace

TREMLIST_BENCH("time keys (recordTimeKey)", [](BenchContext &context) {
    double sum = 0;
    for (const CatalogRecord &r : context.records())
        sum += recordTimeKey(r);
    Bench::consume(sum);
})

TREMLIST_BENCH("time keys back to dates (split, minutesToDate)", [](BenchContext &context) {
    // Adding every output part makes each of them count in the result: 2001-02-03 04:05 with 600
    // hundredths adds 2001 + 2 + 3 + 4 + 5 + 600 = 2615.
    double sum = 0;
    for (const CatalogRecord &r : context.records()) {
        qint64 minutes = 0;
        qint32 hundredths = 0;
        // The key is computed inside the loop, so this case times the way to the key as well as
        // the way back.
        splitTimeKey(recordTimeKey(r), minutes, hundredths);
        qint16 y, mo, d, h, mi;
        minutesToDate(minutes, y, mo, d, h, mi);
        sum += y + mo + d + h + mi + hundredths;
    }
    Bench::consume(sum);
})

TREMLIST_BENCH("text form recordToLine", [](BenchContext &context) {
    // One converter serves the whole pass, so its construction is paid once per run and not per
    // record.
    CatalogIO io;
    eachRecord(context, [&](const CatalogRecord &r) { return io.recordToLine(r); });
})

TREMLIST_BENCH("text form recordToText", [](BenchContext &context) {
    CatalogIO io;
    eachRecord(context, [&](const CatalogRecord &r) { return io.recordToText(r); });
})

TREMLIST_BENCH("text form recordTimeIso", [](BenchContext &context) {
    CatalogIO io;
    eachRecord(context, [&](const CatalogRecord &r) { return io.recordTimeIso(r); });
})

TREMLIST_BENCH("text form recordTimeText", [](BenchContext &context) {
    CatalogIO io;
    eachRecord(context, [&](const CatalogRecord &r) { return io.recordTimeText(r); });
})

TREMLIST_BENCH("text form timeKeyToText", [](BenchContext &context) {
    CatalogIO io;
    // The text is made from a key, so the time includes recordTimeKey for each record.
    eachRecord(context, [&](const CatalogRecord &r) { return io.timeKeyToText(recordTimeKey(r)); });
})

TREMLIST_BENCH("text form timeKeyToTextSec", [](BenchContext &context) {
    CatalogIO io;
    eachRecord(context,
               [&](const CatalogRecord &r) { return io.timeKeyToTextSec(recordTimeKey(r)); });
})
