// The record-level criteria of the selection, conversion and duplicate tasks over the
// whole catalog in memory: each selection test after decoding the record, the conversion
// of four outputs in each combination, and the magnitude match over the candidate pairs.

#include "bench.h"

#include "calendar.h"
#include "finddupfunc.h"
#include "magnitudetransform.h"
#include "recordvalues.h"
#include "sampleconditions.h"

#include <cmath>
#include <string>

namespace {

// Runs one test on every record as the selection's record pass does, counting the passes.
void selectEach(BenchContext &context, SampleConditions &conditions, SampleConditions::Test test)
{
    // A double, because Bench::consume takes one; it holds the count of records that passed.
    double passed = 0;
    for (const CatalogRecord &r : context.records()) {
        // The record goes in as its raw bytes, so decoding it is part of the timed work. This call
        // has to come before the test, which takes no arguments and works on the state left in
        // conditions.
        conditions.testRecord(reinterpret_cast<const char *>(&r));
        (conditions.*test)();
        passed += conditions.passed;
    }
    Bench::consume(passed);
}

// Adds to the case list directly, because TREMLIST_BENCH makes one fixed registrar per use while
// these names are put together at run time. The setup argument configures the conditions inside
// the timed run; it is not the untimed setup step of Bench::Case, which stays empty here.
template <class Setup>
void selectCase(const std::string &name, SampleConditions::Test test, Setup setup)
{
    // Captured by copy: the case runs long after this call has returned, when its parameters no
    // longer exist.
    Bench::cases().push_back({std::string("select: ") + name, {}, [=](BenchContext &context) {
                                  // New conditions for each run, so no state carries over from the
                                  // run before. Their setup is timed too, but happens once per run
                                  // against one test per record.
                                  SampleConditions conditions;
                                  setup(conditions);
                                  selectEach(context, conditions, test);
                              }, {}});
}

// A convex 50-gon around southern California, (lat, lon) in degrees.
QVector<SampleConditions::Vertex> polygon50()
{
    QVector<SampleConditions::Vertex> vertices;
    for (int i = 0; i < 50; ++i) {
        // Steps of 7.2 degrees: i = 0 gives (34, -108) and i = 25 gives (34, -128). The last
        // vertex, i = 49, stops one step short of the first, which is not repeated.
        const double angle = 2.0 * M_PI * i / 50.0;
        vertices.append({34.0 + 8.0 * std::sin(angle), -118.0 + 10.0 * std::cos(angle)});
    }
    return vertices;
}

const std::vector<QString> functions{QStringLiteral("3.5@1.1@-0.3@0"),
                                     QStringLiteral("0@0.9@0.4@0"),
                                     QStringLiteral("2@1@0@1.5"), QStringLiteral("0@1@0@0")};

// Indexed by the combination number, which also selects the test, transform or criterion, so the
// order must follow those numbers or the rows get wrong labels.
const char *const combinationNames[4] = {"value", "maximum", "minimum", "average"};

// The constructor adds the cases and the static functions below are their bodies. A constructor
// allows loops over the four combinations.
struct Registrations {
    Registrations()
    {
        selectCase("depth test", &SampleConditions::testDepth,
                   [](SampleConditions &c) { c.setDepthRange(5.0f, 30.0f); });
        selectCase("M1 test", &SampleConditions::testM1,
                   [](SampleConditions &c) { c.setM1Range(3.0f, 6.5f); });
        selectCase("M2 test", &SampleConditions::testM2,
                   [](SampleConditions &c) { c.setM2Range(3.0f, 6.5f); });
        selectCase("M3 test", &SampleConditions::testM3,
                   [](SampleConditions &c) { c.setM3Range(3.0f, 6.5f); });
        selectCase("M4 test", &SampleConditions::testM4,
                   [](SampleConditions &c) { c.setM4Range(3.0f, 6.5f); });
        selectCase("intensity test", &SampleConditions::testIntensity,
                   [](SampleConditions &c) { c.setIntensityRange(3, 9); });
        selectCase("rectangle test", &SampleConditions::testRectangle,
                   [](SampleConditions &c) { c.setRectangle(-20.0f, 50.0f, -130.0f, 30.0f); });
        selectCase("rectangle test across 180", &SampleConditions::testRectangle,
                   [](SampleConditions &c) {
                       c.rectangleAcross180 = true;
                       // From 120 through 180 to -150 is 90 degrees of longitude, so the first
                       // bound is the larger number.
                       c.setRectangle(-20.0f, 50.0f, 120.0f, -150.0f);
                   });
        selectCase("circle test", &SampleConditions::testCircle, [](SampleConditions &c) {
            c.circleLatitude = 34.2;
            c.circleLongitude = -118.5;
            c.circleRadius = 2500.0;
        });
        selectCase("polygon test, 50 vertices", &SampleConditions::testPolygon,
                   [](SampleConditions &c) { c.setPolygon(polygon50()); });
        for (int combination = 0; combination < 4; ++combination) {
            const std::string name =
                std::string("function test ") + combinationNames[combination] + ", 4 entries";
            // The combination is settled here by the choice of test; the setup is the same for all
            // four rows, so their times differ only by the combination.
            selectCase(name, SampleConditions::functionTest(combination), [](SampleConditions &c) {
                c.setMagnitudeFunctions({1, 0, 2, 3}, functions);
                c.setFunctionRange(3.0f, 5.0f);
            });
        }
        for (int combination = 0; combination < 4; ++combination) {
            Bench::cases().push_back(
                {std::string("convert: 4 outputs, ") + combinationNames[combination], {},
                 [combination](BenchContext &context) { convertAll(context, combination); }, {}});
        }
        for (int combination = 0; combination < 4; ++combination) {
            // findPairs is the prepare step, so the search for pairs stays out of the timed runs.
            Bench::cases().push_back(
                {std::string("duplicates: match ") + combinationNames[combination]
                     + ", pairs within 60 s",
                 findPairs, [combination](BenchContext &context) { matchAll(context, combination); },
                 {}});
        }
    }

    // Every output from the four magnitudes in another order, written back into a copy of
    // the record as the conversion pass does.
    static void convertAll(BenchContext &context, int combination)
    {
        std::vector<MagnitudeTransform> transforms;
        // Each row is a permutation of 0 to 3, so every output draws on all four magnitudes.
        const std::vector<int> orders[4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
        for (int output = 0; output < 4; ++output)
            transforms.emplace_back(orders[output], functions, output);
        const MagnitudeTransform::Combination combine =
            MagnitudeTransform::combination(combination);
        double sum = 0;
        for (const CatalogRecord &r : context.records()) {
            qint16 converted[4];
            for (MagnitudeTransform &transform : transforms) {
                // The transform keeps the record's values and its result as state, so the order is
                // set, combine, read.
                transform.setRecord(r);
                (transform.*combine)();
                converted[transform.outputIndex] = transform.outputValue;
            }
            // Written only after all four outputs are computed from the unchanged r; otherwise a
            // new M1 would feed into the later outputs.
            CatalogRecord written = r;
            written.m1 = converted[0];
            written.m2 = converted[1];
            written.m3 = converted[2];
            written.m4 = converted[3];
            sum += written.m1 + written.m4;
        }
        Bench::consume(sum);
    }

    // Candidate pairs: every pair of records less than 60 s apart.
    static std::vector<std::pair<int, int>> &pairs()
    {
        // Shared between findPairs, which fills it, and matchAll, which reads it.
        static std::vector<std::pair<int, int>> list;
        return list;
    }
    static void findPairs(BenchContext &context)
    {
        const std::vector<CatalogRecord> &records = context.records();
        // Each of the four match cases prepares again, so without this the pairs would pile up
        // from case to case.
        pairs().clear();
        std::vector<TimeKey> keys;
        keys.reserve(records.size());
        for (const CatalogRecord &r : records)
            keys.push_back(recordTimeKey(r));
        for (std::size_t i = 0; i < records.size(); ++i) {
            // Keys count minutes, so 1.0 is 60 s. The early stop relies on records in time order.
            // With keys 10.0, 10.4, 10.9 and 11.2, record 0 pairs with 1 and 2 and stops at 3 (1.2
            // apart), while record 1 still reaches 3. Starting at i + 1 lists a pair once and
            // never a record with itself.
            for (std::size_t j = i + 1; j < records.size() && keys[j] - keys[i] < 1.0; ++j)
                pairs().emplace_back(int(i), int(j));
        }
        std::fprintf(stderr, "duplicates: %zu candidate pairs in %zu records\n", pairs().size(),
                     records.size());
    }

    static void matchAll(BenchContext &context, int combination)
    {
        const std::unique_ptr<FindDupFunc> criterion =
            FindDupFunc::create(combination, {0, 1, 2}, functions, 0.5f);
        const FindDupFunc::Operation match = &FindDupFunc::match;
        const std::vector<CatalogRecord> &records = context.records();
        double matched = 0;
        for (const auto &pair : pairs()) {
            const CatalogRecord &a = records[std::size_t(pair.first)];
            const CatalogRecord &b = records[std::size_t(pair.second)];
            // The first four places hold the magnitudes of a, the last four those of b, in the
            // order setRecords takes them.
            float m[8];
            RecordValues::magnitudes(a, m);
            RecordValues::magnitudes(b, m + 4);
            criterion->setRecords(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7]);
            (criterion.get()->*match)();
            matched += criterion->matched;
        }
        Bench::consume(matched);
    }
};

// Constructing this object during static initialization registers the cases; nothing else refers
// to it, yet without it they would be absent from the table.
const Registrations registrations;

} // namespace
