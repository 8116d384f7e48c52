/*
 * Checks that conversion parameters give the expected description text and that the conversion
 * records built along with it compute matching magnitudes. Each data row writes the parameters as
 * compact specs; the fixture stores them in a project and describe() fills a Plan with text,
 * transforms and combiners. The text is compared first, then converted() runs the plan on one
 * sample record. One table holds regular settings, a second one values outside what the dialog
 * stores, and a third tests the reading of the combination choice by itself.
 */
#include "conversiondescription.h"
#include "conversionfixture.h"
#include "csffixture.h"
#include "projectparameters.h"
#include "testregistry.h"

#include <QTest>

using namespace ConversionFixture;

namespace {

// QString::arg() replaces every %1 in the text, so one argument fills all five places. The
// coefficients appear as the texts typed in the specs, so "1.0" here matches a spec with 1.0 and
// not one with 1.
QString identityLine(int m)
{
    return QStringLiteral("f(m%1) = 1.0 * m%1 + 0.0 if m%1 greater or equal to 0.0 else f(m%1) = 0.0\n")
        .arg(m);
}

// The identity of a default row: its threshold is the lowest magnitude a record may hold.
QString defaultLine(int m)
{
    return QStringLiteral("f(m%1) = 1.0 * m%1 + 0.0 if m%1 greater or equal to -10.0 else f(m%1) = 0.0\n")
        .arg(m);
}

// The new magnitudes (hundredths) of one record under a plan.
QVector<int> converted(const Plan &plan, const CatalogRecord &record)
{
    // Works on a copy, so the shared sample stays the same for every data row.
    CatalogRecord r = record;
    for (MagnitudeTransform *transform : plan.transforms)
        transform->setRecord(r);
    // Starts from the record's own magnitudes, so an output without a transform keeps its value.
    // Results go into this list and not back into the record, so that one output's result is not
    // stored as another's source.
    QVector<int> out{r.m1, r.m2, r.m3, r.m4};
    // Combiner i is a member function pointer that belongs to transform i, so both lists must have
    // the same length and order. outputIndex, not i, picks the place: with M2 unused, the second
    // transform may write M3.
    for (int i = 0; i < plan.transforms.size(); ++i) {
        (plan.transforms[i]->*plan.combiners[size_t(i)])();
        out[plan.transforms[i]->outputIndex] = plan.transforms[i]->outputValue;
    }
    return out;
}

// The four magnitudes differ (4.50, 5.20, 4.00, 3.10), so a result taken from the wrong source
// shows up in the comparison.
const CatalogRecord sample = Fixture::record(2001, 6, 15, 12, 30, 4550, 45500, 12250, 100, 450,
                                             520, 400, 310, 5);

} // namespace

// The description of the conversion parameters, output by output, and the conversion
// records built with it.
class TestConversionDescription : public QObject
{
    Q_OBJECT

private slots:
    // A spec is the combination followed by rows of
    // enabled@source@threshold@slope@intercept@below, with sources counted from 0 for m1. The
    // magnitudes are in hundredths.
    void golden_data()
    {
        QTest::addColumn<QStringList>("outputs");  // empty: the project's defaults
        QTest::addColumn<QString>("description");
        QTest::addColumn<QVector<int>>("magnitudes");  // of the sample record afterwards

        QTest::newRow("defaults: one source each")
            << QStringList()
            << QStringLiteral("SUMMARY\n\n") + QStringLiteral("Magnitude M1 equals to  f(m1)  \n")
                   + defaultLine(1) + QStringLiteral("\nMagnitude M2 equals to  f(m2)  \n")
                   + defaultLine(2) + QStringLiteral("\nMagnitude M3 equals to  f(m3)  \n")
                   + defaultLine(3) + QStringLiteral("\nMagnitude M4 equals to  f(m4)  \n")
                   + defaultLine(4) + QStringLiteral("\n")
            << QVector<int>{450, 520, 400, 310};
        // The second row gives 0.85 * 5.20 + 1.03 = 5.45, more than the 4.50 of the first, hence
        // 545. M2 to M4 get no spec, so they have no text and keep their values.
        QTest::newRow("maximum of two, the others without rows")
            << QStringList{"1|1@0@0.0@1.0@0.0@0.0|1@1@0.0@0.85@1.03@0.0"}
            << QStringLiteral("SUMMARY\n\nMagnitude M1 equals to Maximum {  f(m1), f(m2)  }\n")
                   + identityLine(1)
                   + QStringLiteral("f(m2) = 0.85 * m2 + 1.03 if m2 greater or equal to 0.0 else f(m2) = 0.0\n\n")
            << QVector<int>{545, 520, 400, 310};
        // The summary text is expected when M1 has an enabled row; here the description starts
        // straight with M2, whose value is 4.50 + 0.5 = 5.00.
        QTest::newRow("M1 without rows: no catalog summary")
            << QStringList{"0", "0|1@0@0.0@1.0@0.5@0.0"}
            << QStringLiteral("Magnitude M2 equals to  f(m1)  \n"
                              "f(m1) = 1.0 * m1 + 0.5 if m1 greater or equal to 0.0 else f(m1) = 0.0\n\n")
            << QVector<int>{450, 500, 400, 310};
        // M1 has one enabled row among its four, so no combination name appears although minimum
        // is set; the fifth row in the spec leaves no trace in the text. M3 averages 4.00 and 5.20
        // to 4.60, with its sources named in row order, not by number.
        QTest::newRow("an output between without rows")
            << QStringList{"2|1@3@0.0@1.0@0.0@0.0|0@1@0.0@1.0@0.0@0.0|0@2@0.0@1.0@0.0@0.0|0@3@0.0@1.0@0.0@0.0"
                                "|1@0@0.0@1.0@0.0@0.0",
                           "0", "3|0@0@0.0@1.0@0.0@0.0|1@2@0.0@1.0@0.0@0.0|1@1@0.0@1.0@0.0@0.0"}
            << QStringLiteral("SUMMARY\n\nMagnitude M1 equals to  f(m4)  \n") + identityLine(4)
                   + QStringLiteral("\nMagnitude M3 equals to Average {  f(m3), f(m2)  }\n")
                   + identityLine(3) + identityLine(2) + QStringLiteral("\n")
            << QVector<int>{310, 520, 460, 310};
        // The line of a source shows, and the record applies, the function typed in the row
        // that lists the source (the former rule took the third row's, 1.5 * m3 + 0.25,
        // whichever row listed m3).
        QTest::newRow("first row lists m3")
            << QStringList{"0|1@2@0.0@2.0@0.0@0.0|0@1@0.0@1.0@0.0@0.0|0@2@1.0@1.5@0.25@-1.0"}
            << QStringLiteral("SUMMARY\n\nMagnitude M1 equals to  f(m3)  \n"
                              "f(m3) = 2.0 * m3 + 0.0 if m3 greater or equal to 0.0 else f(m3) = 0.0\n\n")
            << QVector<int>{800, 520, 400, 310};
        // A source listed in two rows is named twice and gets two lines. The minimum of 5.20, 5.20
        // and 4.50 is 4.50.
        QTest::newRow("minimum, a source listed twice")
            << QStringList{"2|1@1@0.0@1.0@0.0@0.0|1@1@0.0@1.0@0.0@0.0|1@0@0.0@1.0@0.0@0.0"}
            << QStringLiteral("SUMMARY\n\nMagnitude M1 equals to Minimum {  f(m2), f(m2), f(m1)  }\n")
                   + identityLine(2) + identityLine(2) + identityLine(1) + QStringLiteral("\n")
            << QVector<int>{450, 520, 400, 310};
    }

    void golden()
    {
        QFETCH(QStringList, outputs);
        QFETCH(QString, description);
        QFETCH(QVector<int>, magnitudes);
        ProjectParameters project;
        // An empty list must skip setOutputs(), which would otherwise disable the rows of every
        // output without a spec and so wipe out the defaults under test.
        if (!outputs.isEmpty())
            setOutputs(project, outputs);
        Plan plan;
        describe(project, plan, QStringLiteral("SUMMARY\n\n"));
        QCOMPARE(plan.description, description);
        // This has to hold before converted() runs, because it uses the transform's index for the
        // combiner too; a failed QCOMPARE leaves the test function here.
        QCOMPARE(plan.transforms.size(), int(plan.combiners.size()));
        QCOMPARE(converted(plan, sample), magnitudes);
    }

    // Project values the dialog never stores: each gives a defined description and
    // conversion. The sample record has M1 4.50, M2 5.20, M3 4.00, M4 3.10.
    void badInput_data()
    {
        QTest::addColumn<QString>("output");  // output M1
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("m1");

        const QString head = QStringLiteral("Magnitude M1 equals to");
        // A combination outside 0 to 3 falls back to 0, the priority value, which takes the first
        // listed row here: m1 gives 450. The next case lists m2 first and so expects 520.
        QTest::newRow("combination 7") << "7|1@0@0.0@1.0@0.0@0.0|1@1@0.0@1.0@0.0@0.0"
                                       << head + " Priority Value {  f(m1), f(m2)  }\n"
                                              + identityLine(1) + identityLine(2) + "\n"
                                       << 450;
        QTest::newRow("combination -1") << "-1|1@1@0.0@1.0@0.0@0.0|1@0@0.0@1.0@0.0@0.0"
                                        << head + " Priority Value {  f(m2), f(m1)  }\n"
                                               + identityLine(2) + identityLine(1) + "\n"
                                        << 520;
        QTest::newRow("combination not a number") << "max|1@0@0.0@1.0@0.0@0.0|1@1@0.0@1.0@0.0@0.0"
                                                  << head + " Priority Value {  f(m1), f(m2)  }\n"
                                                         + identityLine(1) + identityLine(2) + "\n"
                                                  << 450;
        QTest::newRow("empty combination") << "|1@0@0.0@1.0@0.0@0.0|1@1@0.0@1.0@0.0@0.0"
                                           << head + " Priority Value {  f(m1), f(m2)  }\n"
                                                  + identityLine(1) + identityLine(2) + "\n"
                                           << 450;
        // A source index is limited to the nearest valid one: 9 becomes m4 (3.10), and -2 in the
        // next case becomes m1, where 3.0 * 4.50 gives 1350.
        QTest::newRow("magnitude index 9") << "0|1@9@0.0@1.0@0.0@0.0"
                                           << head + "  f(m4)  \n" + identityLine(4) + "\n" << 310;
        QTest::newRow("magnitude index -2") << "0|1@-2@0.0@3.0@0.0@0.0"
                                            << head + "  f(m1)  \n"
                                                   + "f(m1) = 3.0 * m1 + 0.0 if m1 greater or equal to 0.0 else f(m1) = 0.0\n\n"
                                            << 1350;
        // The missing parts are those of the row's default.
        QTest::newRow("short text") << "0|0@0@0.0@1.0@0.0@0.0|1@1"
                                    << head + "  f(m2)  \n" + defaultLine(2) + "\n" << 520;
        // The description repeats the coefficients exactly as typed, while the conversion comes to
        // 0, as a slope and an intercept of 0 would give.
        QTest::newRow("coefficients not numbers") << "0|1@0@x@abc@@-"
                                                  << head + "  f(m1)  \n"
                                                         + "f(m1) = abc * m1 +  if m1 greater or equal to x else f(m1) = -\n\n"
                                                  << 0;
        // The two extra parts change neither the text nor the result: 2.0 * 4.50 = 9.00.
        QTest::newRow("parts past the sixth") << "0|1@0@0.0@2.0@0.0@0.0@9@9"
                                              << head + "  f(m1)  \n"
                                                     + "f(m1) = 2.0 * m1 + 0.0 if m1 greater or equal to 0.0 else f(m1) = 0.0\n\n"
                                              << 900;
        // A flag of 2 does not enable the row. With no enabled row the text is empty and no
        // transform is built, so the 450 is merely the sample's own M1 and is not compared.
        QTest::newRow("enabled flag 2") << "0|2@0@0.0@1.0@0.0@0.0" << QString() << 450;
        QTest::newRow("empty rows") << "1||||" << QString() << 450;
        // 99 * 4.50 + 1000 is 1445.50, or 144550 hundredths, which does not fit a 16-bit value;
        // the result stops at the largest one, 32767. The text still shows 1e3 as typed.
        QTest::newRow("beyond the editors' limits") << "0|1@0@-5@99@1e3@0.0"
                                                    << head + "  f(m1)  \n"
                                                           + "f(m1) = 99 * m1 + 1e3 if m1 greater or equal to -5 else f(m1) = 0.0\n\n"
                                                    << 32767;
    }

    void badInput()
    {
        QFETCH(QString, output);
        QFETCH(QString, description);
        QFETCH(int, m1);
        ProjectParameters project;
        setOutputs(project, {output});
        Plan plan;
        describe(project, plan);
        QCOMPARE(plan.description, description);
        // The specs fill M1 alone and the other outputs have no enabled row, so there is one
        // transform when a text is expected and none when it is empty.
        QCOMPARE(plan.transforms.size(), description.isEmpty() ? 0 : 1);
        QCOMPARE(int(plan.combiners.size()), plan.transforms.size());
        if (!plan.transforms.isEmpty())
            QCOMPARE(converted(plan, sample).value(0), m1);
    }

    void combinationIndex_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("index");
        for (int i = 0; i < 4; ++i)
            QTest::addRow("%d", i) << QString::number(i) << i;
        // Numbers outside 0 to 3 give 0, and so does "1.0", which is not a whole number as text.
        // Leading blanks are skipped when the text is read, so " 2" still counts as 2.
        QTest::newRow("4") << "4" << 0;
        QTest::newRow("-1") << "-1" << 0;
        QTest::newRow("1.0") << "1.0" << 0;
        QTest::newRow(" 2") << " 2" << 2;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("text") << "average" << 0;
    }

    void combinationIndex()
    {
        QFETCH(QString, choice);
        QFETCH(int, index);
        QCOMPARE(ConversionDescription::combinationIndex(choice), index);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included here, after the class.
TREMLIST_TEST(TestConversionDescription)
#include "tst_conversiondescription.moc"
