/*
 * Builds objects in pairs, one from a raw function text and priority list and one from the
 * well-formed input it should read as, then feeds both the same magnitudes and demands equal
 * results. readsAsClean_data() crosses the texts with the priority lists, and readsAsClean() takes
 * each combination through MagnitudeTransform, FindDupFunc, RemoveDupFunc and SampleConditions in
 * turn. The expected side is never computed by hand, so a failure means that the two readings
 * differ. Only the empty priority list has fixed expected results as well.
 */
#include "csffixture.h"
#include "finddupfunc.h"
#include "magnitudetransform.h"
#include "removedupfunc.h"
#include "sampleconditions.h"
#include "testregistry.h"

#include <QTest>

#include <cmath>
#include <limits>

// Function texts and priority lists that no dialog builds, run against every criterion:
// each must behave exactly as on the input it reads as (missing parts and non-numbers 0,
// huge numbers the float limit, priority entries outside M1..M4 dropped).
namespace {

// Four magnitudes per set, in hundredths: 450 is 4.5. The sets cover all zeros, negative values,
// the limits of a signed 16-bit integer and near ties such as 300 against 299.
const QVector<QVector<int>> magnitudeSets{
    {450, 0, 520, 0}, {0, 0, 0, 0}, {-150, 300, 0, 999}, {32767, -32768, 1, 100}, {300, 299, 3, -3}};

// The text under test stands at positions 0 and 2, with two different well-formed texts between
// and after, so a text paired with the wrong priority entry can change the result.
std::vector<QString> functionsWith(const QString &text)
{
    return {text, QStringLiteral("0@1@0@0"), text, QStringLiteral("1@2@0.5@-1")};
}

// The test data is in QVector, which QFETCH needs as a declared column type, while the
// constructors under test are given std::vector.
std::vector<int> list(const QVector<int> &v)
{
    return std::vector<int>(v.begin(), v.end());
}

// NaN is unequal even to itself, yet two criteria that both arrive at NaN have behaved alike.
// Other values must agree exactly, without the tolerance that QCOMPARE allows for floats.
bool same(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The pair criteria are given magnitudes as floats, so 299 becomes 2.99; recordOf() passes the
// hundredths on as they are.
float units(int hundredths)
{
    return float(hundredths) / 100.0f;
}

// A template, because FindDupFunc and RemoveDupFunc objects are both loaded through the same
// setRecords() call: the four magnitudes of the first record, then the four of the second.
template <class Criterion>
void loadPair(Criterion &criterion, const QVector<int> &a, const QVector<int> &b)
{
    criterion.setRecords(units(a[0]), units(a[1]), units(a[2]), units(a[3]), units(b[0]),
                         units(b[1]), units(b[2]), units(b[3]));
}

// Everything but the magnitudes is constant, so records made here can differ only in what the
// functions read.
CatalogRecord recordOf(const QVector<int> &m)
{
    return Fixture::record(1999, 10, 16, 9, 46, 4400, 34594, -116271, 60, m[0], m[1], m[2], m[3]);
}

} // namespace

class TestCriteriaBadInput : public QObject
{
    Q_OBJECT

private slots:
    void readsAsClean_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("cleanFunction");
        QTest::addColumn<QVector<int>>("priority");
        QTest::addColumn<QVector<int>>("cleanPriority");

        // 17 significant digits let the decimal text read back as the same double, so the clean
        // text names the float limit exactly. 1e39 lies just above that limit, about 3.4e38, and
        // must read as it.
        const QString big = QString::number(double(std::numeric_limits<float>::max()), 'g', 17);
        const QVector<QPair<QString, QString>> texts{
            {"3", "3@0@0@0"},
            {"", "0@0@0@0"},
            {"@1@@", "0@1@0@0"},
            {"abc@1@x@1e", "0@1@0@0"},
            {"nan@1@inf@-inf", "0@1@0@0"},
            {"1e300@-1e300@1e300@1e39", big + "@-" + big + "@" + big + "@" + big},
            {"0@1@0.5@0@9@9", "0@1@0.5@0"},
        };
        // Each raw list is followed by what must remain of it. A repeated entry stays, as in {1,
        // 1, 0}; {7, -3} loses everything and must act like the empty list.
        const QVector<QPair<QVector<int>, QVector<int>>> priorities{
            {{}, {}},
            {{1, 1, 0}, {1, 1, 0}},
            {{-1, 0, 4, 2, 99}, {0, 2}},
            {{7, -3}, {}},
        };
        for (const auto &text : texts) {
            for (const auto &priority : priorities) {
                // The entry counts 0, 3, 5 and 2 differ between the lists, which keeps the 28 row
                // names distinct.
                QTest::addRow("\"%s\" (%d entries)", qPrintable(text.first), priority.first.size())
                    << text.first << text.second << priority.first << priority.second;
            }
        }
    }
    void readsAsClean()
    {
        QFETCH(QString, function);
        QFETCH(QString, cleanFunction);
        QFETCH(QVector<int>, priority);
        QFETCH(QVector<int>, cleanPriority);
        const std::vector<QString> bad = functionsWith(function);
        // Text i belongs to entry i: an entry that is dropped takes its own text with it.
        std::vector<QString> clean;
        const std::vector<QString> cleanTexts = functionsWith(cleanFunction);
        // For {-1, 0, 4, 2, 99} the entries at positions 1 and 3 survive, so clean holds texts 1
        // and 3. The size check stops before 99, which has no text of its own.
        for (int i = 0; i < priority.size() && i < int(cleanTexts.size()); ++i) {
            if (priority[i] >= 0 && priority[i] < 4)
                clean.push_back(cleanTexts[std::size_t(i)]);
        }

        for (int output = 0; output < 4; ++output) {
            for (int combination = 0; combination < 4; ++combination) {
                MagnitudeTransform a(list(priority), bad, output);
                MagnitudeTransform b(list(cleanPriority), clean, output);
                QCOMPARE(a.priority, b.priority);
                // The combination is a pointer to a member function, so the same choice can be
                // called on both objects.
                const MagnitudeTransform::Combination combine =
                    MagnitudeTransform::combination(combination);
                for (const QVector<int> &m : magnitudeSets) {
                    a.setRecord(recordOf(m));
                    b.setRecord(recordOf(m));
                    (a.*combine)();
                    (b.*combine)();
                    QCOMPARE(a.outputValue, b.outputValue);
                    if (cleanPriority.isEmpty())
                        QCOMPARE(int(a.outputValue), 0);
                }
            }
        }

        // Each set is also paired with itself, so exact ties are compared too.
        for (int combination = 0; combination < 4; ++combination) {
            const auto a = FindDupFunc::create(combination, list(priority), bad, 0.3f);
            const auto b = FindDupFunc::create(combination, list(cleanPriority), clean, 0.3f);
            for (const QVector<int> &first : magnitudeSets) {
                for (const QVector<int> &second : magnitudeSets) {
                    loadPair(*a, first, second);
                    loadPair(*b, first, second);
                    a->match();
                    b->match();
                    QCOMPARE(a->matched, b->matched);
                    // Coefficients at the float limit can overflow to infinity, and infinity minus
                    // infinity is NaN, so these three values go through same().
                    QVERIFY(same(a->difference, b->difference));
                    QVERIFY(same(a->firstValue, b->firstValue));
                    QVERIFY(same(a->secondValue, b->secondValue));
                    // With no magnitude to compare by, nothing can rule a pair out, so each pair
                    // must match.
                    if (cleanPriority.isEmpty())
                        QVERIFY(a->matched);
                }
            }
        }

        // Starts below zero so that an index outside the choices is run as well; create() has to
        // return a usable object for it, since the result is dereferenced unchecked.
        for (int criterion = -1; criterion < 8; ++criterion) {
            const auto a = RemoveDupFunc::create(criterion, list(priority));
            const auto b = RemoveDupFunc::create(criterion, list(cleanPriority));
            for (const QVector<int> &first : magnitudeSets) {
                for (const QVector<int> &second : magnitudeSets) {
                    loadPair(*a, first, second);
                    loadPair(*b, first, second);
                    a->decide();
                    b->decide();
                    QCOMPARE(a->result, b->result);
                    QCOMPARE(a->firstValue, b->firstValue);
                    QCOMPARE(a->secondValue, b->secondValue);
                    if (cleanPriority.isEmpty())
                        QCOMPARE(a->result, 2);
                }
            }
        }

        SampleConditions a;
        SampleConditions b;
        a.setMagnitudeFunctions(list(priority), bad);
        b.setMagnitudeFunctions(list(cleanPriority), clean);
        // The range includes 0 and negative values, and its upper end cuts off large results, so
        // both outcomes can occur.
        a.setFunctionRange(-1.0f, 6.0f);
        b.setFunctionRange(-1.0f, 6.0f);
        for (int combination = 0; combination < 4; ++combination) {
            const SampleConditions::Test test = SampleConditions::functionTest(combination);
            for (const QVector<int> &m : magnitudeSets) {
                // A named local, because testRecord() is handed its address as raw bytes and the
                // tests run only afterwards; the record has to outlive both calls.
                const CatalogRecord record = recordOf(m);
                a.testRecord(reinterpret_cast<const char *>(&record));
                b.testRecord(reinterpret_cast<const char *>(&record));
                (a.*test)();
                (b.*test)();
                QCOMPARE(a.passed, b.passed);
                if (cleanPriority.isEmpty())
                    QVERIFY(a.passed);
            }
        }
    }
};

// The moc output is included after the class because Q_OBJECT is used in a source file and not in
// a header.
TREMLIST_TEST(TestCriteriaBadInput)
#include "tst_criteriabadinput.moc"
