/*
 * Checks how the subcatalog form turns its fields into a description and into the conditions and
 * tests for a run. Setup functions fill in the form, describeParameters() reads it, and the
 * outcome is checked in description, conditions and tests or, for a refused form, in the message
 * shown and the editor marked. Several rows start from wholeExample() or functionExample() and
 * change a few fields, so an edit to either alters those rows too. describeParameters() adds to
 * the text already in description, so a test that calls it repeatedly on one window must clear the
 * text before comparing it.
 */
#include "subcatalogfixture.h"

#include "propertystringlistvalue.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QTest>

#include <functional>

namespace {

using Setup = std::function<void(SubCatalogImpl &)>;

// The form as the whole-description example has it: a date-time interval, the
// depth 0.0 to 70.0, the intervals of M1 and M3 and the intensity 5 to 12.
void wholeExample(SubCatalogImpl &d)
{
    d.checkBoxRecord->setChecked(true);
    d.radioButtonRecordDate->setChecked(true);
    d.dateTimeEditMin->setDateTime(QDateTime(QDate(1990, 1, 1), QTime(0, 0), Qt::UTC));
    d.dateTimeEditMax->setDateTime(QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59), Qt::UTC));
    d.checkBoxDepth->setChecked(true);
    d.lineEditDepthMin->setText(QStringLiteral("0.0"));
    d.lineEditDepthMax->setText(QStringLiteral("70.0"));
    d.checkBoxMagnitude->setChecked(true);
    d.radioButtonMagInterval->setChecked(true);
    // The form's Mb is written as M1 and its Ml as M3. Ticking Ms and Mp as well, as
    // conditionsAndTests() does, adds the tests of M2 and M4.
    d.checkBoxMb->setChecked(true);
    d.lineEditMbMin->setText(QStringLiteral("4.0"));
    d.lineEditMbMax->setText(QStringLiteral("9.0"));
    d.checkBoxMl->setChecked(true);
    d.lineEditMlMin->setText(QStringLiteral("3.5"));
    d.lineEditMlMax->setText(QStringLiteral("9.0"));
    d.checkBoxIntencity->setChecked(true);
    d.spinBoxIntensityMin->setValue(5);
    d.spinBoxIntensityMax->setValue(12);
}

// Ticks one row of the function table and fills it in. magnitude is the combo box index from 0, so
// 0 is M1 and 1 is M2. edits and texts are paired by position, and texts needs at least as many
// entries as edits.
void functionRow(QCheckBox *box, QComboBox *combo, int magnitude,
                 const QList<QLineEdit *> &edits, const QStringList &texts)
{
    box->setChecked(true);
    combo->setCurrentIndex(magnitude);
    for (int i = 0; i < edits.size(); ++i)
        edits.at(i)->setText(texts.at(i));
}

// The function example: rows 1 and 2 on M1 and M2, Maximum, the interval 0.00 to
// 9.00.
void functionExample(SubCatalogImpl &d)
{
    d.checkBoxMagnitude->setChecked(true);
    d.radioButtonMagFunction->setChecked(true);
    // Unticks the four rows first, so that just the rows filled in below count, whatever the form
    // held before.
    for (QCheckBox *box : {d.checkBoxM1, d.checkBoxM2, d.checkBoxM3, d.checkBoxM4})
        box->setChecked(false);
    // The edits go in the order D, A, B, C: the threshold, the slope, the constant and the value
    // below the threshold. Row 2's 3.00, 0.90, 0.40, 0.00 is thus written as 0.90 * m2 + 0.40 from
    // 3.00 up and 0.00 below it.
    functionRow(d.checkBoxM1, d.comboBoxM1, 0,
                {d.lineEditM1_D, d.lineEditM1_A, d.lineEditM1_B, d.lineEditM1_C},
                {"0.00", "1.00", "0.00", "0.00"});
    functionRow(d.checkBoxM2, d.comboBoxM2, 1,
                {d.lineEditM2_D, d.lineEditM2_A, d.lineEditM2_B, d.lineEditM2_C},
                {"3.00", "0.90", "0.40", "0.00"});
    d.comboBoxMagFunction->setCurrentIndex(1);
    d.lineEditMFunMin->setText(QStringLiteral("0.00"));
    d.lineEditMFunMax->setText(QStringLiteral("9.00"));
}

void polygonOn(SubCatalogImpl &d)
{
    d.checkBoxHipocenter->setChecked(true);
    d.radioButtonPolygon->setChecked(true);
}

// Each list is one text with its values separated by "*"; a latitude and a longitude belong
// together by position. The tests set them after the window is open, and describeParameters()
// still takes the new values.
void setLists(ProjectParameters &p, const QString &latitudes, const QString &longitudes)
{
    p.polygonLatitudes->setValue(latitudes);
    p.polygonLongitudes->setValue(longitudes);
}

// Both signs are required: an editor that is only bold or only red does not count as marked.
bool isMarked(const QWidget *widget)
{
    return widget->font().weight() == QFont::Bold
        && widget->palette().color(QPalette::Text) == QColor(Qt::red);
}

} // namespace

// Lets Setup be the type of a test data column. The macro specialises a Qt template, so it must
// stand outside the unnamed namespace and before the first addColumn<Setup>().
Q_DECLARE_METATYPE(Setup)

// The description of the subcatalog conditions: the texts byte for byte, the catalog head
// by mode, the conditions and tests handed to the run, and the failures.
class TestSubCatalogDescription : public QObject
{
    Q_OBJECT

private slots:
    // The rows run in Wizard mode, where the text starts at "Sample conditions:" with no catalog
    // head; catalogHeads() covers the modes that write one.
    void wizardDescriptions_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("expected");

        // The function is wrapped in Setup() because a column takes values of exactly its own
        // type, and a bare function or lambda has another. In the text the record interval comes
        // first, although it is checked last.
        QTest::newRow("whole description") << Setup(wholeExample) << QString::fromUtf8(R"(Sample conditions:
Records DateTime:  [ 1990/01/01 00:00:00 , 2000/12/31 23:59:59 ]
Hypocenter: Depth  [ 0.0 , 70.0 ]
Magnitudes Intervals:  M1  [ 4.0 , 9.0 ], M3  [ 3.5 , 9.0 ]

Intensity:  [ 5 , 12 ]

)");
        // Trailing spaces in the raw text count: one follows "9.00 ]", so an editor that strips
        // line ends would break this row.
        QTest::newRow("magnitude function") << Setup(functionExample) << QString::fromUtf8(R"(Sample conditions:
Magnitude Function "F"  [ 0.00 , 9.00 ] 
   F =  Maximum {  f(m1), f(m2)  }
   f(m1) = 1.00 * m1 + 0.00 if m1 greater or equal to 0.00 else    f(m1) = 0.00
   f(m2) = 0.90 * m2 + 0.40 if m2 greater or equal to 3.00 else    f(m2) = 0.00


)");
        // The default vertex lists hold three vertices.
        QTest::newRow("polygon") << Setup(polygonOn) << QString::fromUtf8(R"(Sample conditions:
Hypocenter Polygon: number vertices: 3
   List vertices: "< number [Latitude,Longitude] >" 
    1:  [    0.0 ,   -180.0 ];  2:  [   90.0 ,      0.0 ]; 
    3:  [    0.0 ,    180.0 ]; 

)");
        // The combination still stands at Maximum, but a single function has nothing to combine,
        // so the word and the braces are left out. The name follows the magnitude and not the
        // place in the list: it stays f(m2) with row 1 gone.
        QTest::newRow("one function row: no combination, no braces")
            << Setup([](SubCatalogImpl &d) {
                   functionExample(d);
                   d.checkBoxM1->setChecked(false);
               })
            << QStringLiteral("Sample conditions:\nMagnitude Function \"F\"  [ 0.00 , 9.00 ] \n"
                              "   F =   f(m2)  \n   f(m2) = 0.90 * m2 + 0.40 if m2 greater or "
                              "equal to 3.00 else    f(m2) = 0.00\n\n\n");
        // Row 2 chooses M1: the entry is M1, with the coefficients typed in row 2, which the
        // test applies (the former rule wrote and applied row 1's).
        QTest::newRow("row 2 on M1, the coefficients of row 2")
            << Setup([](SubCatalogImpl &d) {
                   functionExample(d);
                   d.checkBoxM1->setChecked(false);
                   d.comboBoxM2->setCurrentIndex(0);
               })
            << QStringLiteral("Sample conditions:\nMagnitude Function \"F\"  [ 0.00 , 9.00 ] \n"
                              "   F =   f(m1)  \n   f(m1) = 0.90 * m1 + 0.40 if m1 greater or "
                              "equal to 3.00 else    f(m1) = 0.00\n\n\n");
        // Index 3 is Average. Each ticked row gives a function of its own, so f(m1) is listed
        // twice, first with row 1's coefficients and then with row 2's.
        QTest::newRow("two rows on one magnitude, Average")
            << Setup([](SubCatalogImpl &d) {
                   functionExample(d);
                   d.comboBoxM2->setCurrentIndex(0);
                   d.comboBoxMagFunction->setCurrentIndex(3);
               })
            << QStringLiteral("Sample conditions:\nMagnitude Function \"F\"  [ 0.00 , 9.00 ] \n"
                              "   F =  Average {  f(m1), f(m1)  }\n"
                              "   f(m1) = 1.00 * m1 + 0.00 if m1 greater or equal to 0.00 else "
                              "   f(m1) = 0.00\n"
                              "   f(m1) = 0.90 * m1 + 0.40 if m1 greater or equal to 3.00 else "
                              "   f(m1) = 0.00\n\n\n");
        // The longitudes are written as typed, 170 and -170, although the conditions hold shifted
        // values when checkBox180 is ticked; conditionsAndTests() shows those.
        QTest::newRow("record numbers before the rectangle")
            << Setup([](SubCatalogImpl &d) {
                   d.checkBoxRecord->setChecked(true);
                   d.radioButtonRecordNumber->setChecked(true);
                   d.spinBoxNumberMin->setValue(5);
                   d.spinBoxNumberMax->setValue(8);
                   d.checkBoxHipocenter->setChecked(true);
                   d.radioButtonRectangle->setChecked(true);
                   d.lineEditLatitudeMin->setText(QStringLiteral("-10.5"));
                   d.lineEditLatitudeMax->setText(QStringLiteral("20"));
                   d.lineEditLongitudeMin->setText(QStringLiteral("170"));
                   d.lineEditLongitudeMax->setText(QStringLiteral("-170"));
                   d.checkBox180->setChecked(true);
               })
            << QStringLiteral("Sample conditions:\nRecords Number:  [ 5 , 8 ]\n"
                              "Hypocenter: Rectangle:\n   Latitude [ -10.5 , 20 ]\n"
                              "   Longitude[ 170 , -170 ]\n\n");
        QTest::newRow("circle")
            << Setup([](SubCatalogImpl &d) {
                   d.checkBoxHipocenter->setChecked(true);
                   d.radioButtonCircle->setChecked(true);
                   d.lineEditCircleLat->setText(QStringLiteral("34.2"));
                   d.lineEditCircleLon->setText(QStringLiteral("-118.5"));
                   d.lineEditCircleRad->setText(QStringLiteral("50"));
               })
            << QStringLiteral("Sample conditions:\nHypocenter: Circle:  Center Latitude 34.2 , "
                              "Center Longitude -118.5 ; Radius: 50\n\n");
        // Vertices go two to a line, and each completed pair starts a new line with its indent of
        // three spaces. Ten vertices are five full pairs, so a line of just three spaces is left
        // at the end; three vertices stop inside a pair and leave none. The number is
        // right-aligned in 2 characters, the latitude in 7 and the longitude in 8.
        QTest::newRow("ten vertices") << Setup([](SubCatalogImpl &d) {
            polygonOn(d);
            setLists(*d.projectParameters, "1*2*3*4*5*6*7*8*9*10", "-1*-2*-3*-4*-5*-6*-7*-8*-9*-10");
        }) << QString::fromUtf8(R"(Sample conditions:
Hypocenter Polygon: number vertices: 10
   List vertices: "< number [Latitude,Longitude] >" 
    1:  [      1 ,       -1 ];  2:  [      2 ,       -2 ]; 
    3:  [      3 ,       -3 ];  4:  [      4 ,       -4 ]; 
    5:  [      5 ,       -5 ];  6:  [      6 ,       -6 ]; 
    7:  [      7 ,       -7 ];  8:  [      8 ,       -8 ]; 
    9:  [      9 ,       -9 ]; 10:  [     10 ,      -10 ]; 
   

)");
        // Three latitudes meet one longitude: 1.5 pairs with -1.25, while 2.5 and 3.5 are dropped
        // without a message.
        QTest::newRow("unequal vertex lists pair up to the shorter")
            << Setup([](SubCatalogImpl &d) {
                   polygonOn(d);
                   setLists(*d.projectParameters, "1.5*2.5*3.5", "-1.25");
               })
            << QStringLiteral("Sample conditions:\nHypocenter Polygon: number vertices: 1\n"
                              "   List vertices: \"< number [Latitude,Longitude] >\" \n"
                              "    1:  [    1.5 ,    -1.25 ]; \n\n");
        // A polygon without vertices is accepted too; the indent of its first line is all that
        // follows the heading.
        QTest::newRow("empty vertex lists")
            << Setup([](SubCatalogImpl &d) {
                   polygonOn(d);
                   setLists(*d.projectParameters, "", "");
               })
            << QStringLiteral("Sample conditions:\nHypocenter Polygon: number vertices: 0\n"
                              "   List vertices: \"< number [Latitude,Longitude] >\" \n   \n\n");
        // At ten characters the latitude is wider than its column of 7 and pushes the rest along
        // instead of being cut. The longitude shows that the list's text is copied even when it is
        // no number.
        QTest::newRow("a long vertex text is written whole")
            << Setup([](SubCatalogImpl &d) {
                   polygonOn(d);
                   setLists(*d.projectParameters, "12.3456789", "abc");
               })
            << QStringLiteral("Sample conditions:\nHypocenter Polygon: number vertices: 1\n"
                              "   List vertices: \"< number [Latitude,Longitude] >\" \n"
                              "    1:  [12.3456789 ,      abc ]; \n\n");
    }

    void wizardDescriptions()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, expected);
        // Each row gets its own window, so the ticks of the row before do not carry over.
        SubcatalogWindow sw;
        SubCatalogImpl *d = sw.open(TaskMode::Wizard);
        setup(*d);
        // The prompt must exist before the call to record what is shown; a description that
        // succeeds shows nothing.
        ScriptedPrompt prompt;
        QVERIFY(d->describeParameters());
        QCOMPARE(d->description, expected);
        QVERIFY(prompt.shown.isEmpty());
    }

    // The head of the description: the catalog the task works on.
    void catalogHeads_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("head");
        // Month, day, hour and minute are padded with a space to two places, hence "2001/ 1/ 1  0:
        // 0:30.25".
        const QString times =
            QStringLiteral("has 3 records from 2001/ 1/ 1  0: 0:30.25 to 2001/ 1/ 1  0: 2:30.25\n\n");
        QTest::newRow("Tool") << int(TaskMode::Tool)
                              << "Initial catalog \"catalog.csf\" " + times;
        QTest::newRow("ProjectRun") << int(TaskMode::ProjectRun) << "Current catalog " + times;
    }

    void catalogHeads()
    {
        QFETCH(int, mode);
        QFETCH(QString, head);
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(3));
        SubCatalogImpl *d = sw.open(mode);
        d->checkBoxDepth->setChecked(true);
        // Text already present must survive: the head is added after it, and the conditions after
        // the head. The limits 0.0 and 999.0 expected below are the form's defaults, as the test
        // only ticks the depth box.
        d->description = QStringLiteral("kept ");
        QVERIFY(d->describeParameters());
        QCOMPARE(d->description,
                 "kept " + head + "Sample conditions:\nHypocenter: Depth  [ 0.0 , 999.0 ]\n\n");
    }

    // What the run gets: the conditions and the tests, in the fixed order.
    void conditionsAndTests()
    {
        SubcatalogWindow sw;
        SubCatalogImpl *d = sw.open(TaskMode::Wizard);
        wholeExample(*d);
        // Ms and Mp are ticked without limits being typed, so the form's default intervals for
        // them have to pass the check.
        d->checkBoxMs->setChecked(true);
        d->checkBoxMp->setChecked(true);
        d->checkBoxHipocenter->setChecked(true);
        d->radioButtonRectangle->setChecked(true);
        d->checkBox180->setChecked(true);
        d->lineEditLongitudeMin->setText(QStringLiteral("170"));
        d->lineEditLongitudeMax->setText(QStringLiteral("-170"));
        QVERIFY(d->describeParameters());
        using C = SampleConditions;
        // The order does not depend on the order of ticking: depth, the magnitudes by number,
        // intensity, and the area last. The date-time interval set by wholeExample() adds no test.
        QVERIFY(d->tests
                == QVector<C::Test>({&C::testDepth, &C::testM1, &C::testM2, &C::testM3,
                                     &C::testM4, &C::testIntensity, &C::testRectangle}));
        // Being a reference, c also shows the conditions set by the later calls in this test.
        const SampleConditions &c = d->conditions;
        QCOMPARE(c.depthMin, 0.0f);
        QCOMPARE(c.depthMax, 70.0f);
        QCOMPARE(c.m3Min, 3.5f);
        QCOMPARE(c.intensityMin, qint16(5));
        QVERIFY(c.rectangleAcross180);
        // Across 180 the longitudes are shifted by 180 degrees: 170 becomes -10 and -170 becomes
        // 10. Unshifted, the minimum would lie above the maximum and no longitude could fall
        // between them.
        QCOMPARE(c.longitudeMin, -10.0f);
        QCOMPARE(c.longitudeMax, 10.0f);
        QCOMPARE(c.latitudeMin, -90.0f);

        // The function, a polygon across 180, and a circle in double precision.
        d->description.clear();
        // The magnitude interval boxes stay ticked from the first part, but the radio button now
        // selects the function, so none of testM1 to testM4 is expected.
        functionExample(*d);
        d->checkBoxDepth->setChecked(false);
        d->radioButtonPolygon->setChecked(true);
        sw.project().subcatalogPolygonAcross180->value = QStringLiteral("1");
        setLists(sw.project(), "10*10*-10*-10", "170*-170*-170*170");
        QVERIFY(d->describeParameters());
        QVERIFY(d->tests
                == QVector<C::Test>({&C::testFunctionMaximum, &C::testIntensity, &C::testPolygon}));
        // priority holds the magnitude index chosen in each ticked row: 0 for M1, 1 for M2.
        QCOMPARE(c.priority, std::vector<int>({0, 1}));
        // One function per ticked row.
        QCOMPARE(c.slope, std::vector<float>({1.0f, 0.9f}));
        QCOMPARE(c.functionMax, 9.0f);
        QVERIFY(c.polygonAcross180);
        QCOMPARE(c.polygonVertices.size(), 4);
        // The vertex was given as latitude 10, longitude 170, and the longitude is shifted as for
        // the rectangle. Unshifted, the side from 170 to -170 would span 340 degrees instead of
        // 20.
        QCOMPARE(c.polygonVertices.at(0), SampleConditions::Vertex(10.0, -10.0));

        d->radioButtonCircle->setChecked(true);
        d->lineEditCircleLat->setText(QStringLiteral("34.1"));
        // A radius of "nan" is not refused but stored as 0. A real NaN would make every less-than
        // or greater-than comparison with it false.
        d->lineEditCircleRad->setText(QStringLiteral("nan"));
        QVERIFY(d->describeParameters());
        QCOMPARE(d->tests.last(), &C::testCircle);
        // 34.1 has no exact binary form, so a value that had passed through float would miss by
        // more than QCOMPARE allows for doubles.
        QCOMPARE(c.circleLatitude, 34.1);
        QCOMPARE(c.circleRadius, 0.0);

        // The record condition alone needs no test.
        d->description.clear();
        // Leaves just the record group ticked; its date-time interval is still the one from
        // wholeExample().
        for (QCheckBox *box : d->conditionBoxes)
            box->setChecked(box == d->checkBoxRecord);
        QVERIFY(d->describeParameters());
        QVERIFY(d->tests.isEmpty());
        QCOMPARE(d->description, QStringLiteral("Sample conditions:\nRecords DateTime:  [ "
                                                "1990/01/01 00:00:00 , 2000/12/31 23:59:59 ]\n\n"));
    }

    // A refused group: its message, its minimum's editor marked, false, and no description;
    // the groups are checked in the order depth, magnitude, intensity, area, date-time,
    // record number, and the first failing group wins.
    void failures_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("marked");

        // The returned function is stored in the data table and called after failures_data() has
        // ended, so it captures by value. The copied pointers remain valid because the rows pass
        // string literals.
        const auto depth = [](const char *min, const char *max) {
            return [=](SubCatalogImpl &d) {
                d.checkBoxDepth->setChecked(true);
                d.lineEditDepthMin->setText(QString::fromLatin1(min));
                d.lineEditDepthMax->setText(QString::fromLatin1(max));
            };
        };
        // The minimum latitude is fixed at 10, so a row picks its fault through latMax or through
        // the two longitudes.
        const auto rectangle = [](bool across180, const char *latMax, const char *lonMin,
                                  const char *lonMax) {
            return [=](SubCatalogImpl &d) {
                d.checkBoxHipocenter->setChecked(true);
                d.radioButtonRectangle->setChecked(true);
                d.checkBox180->setChecked(across180);
                d.lineEditLatitudeMin->setText(QStringLiteral("10"));
                d.lineEditLatitudeMax->setText(QString::fromLatin1(latMax));
                d.lineEditLongitudeMin->setText(QString::fromLatin1(lonMin));
                d.lineEditLongitudeMax->setText(QString::fromLatin1(lonMax));
            };
        };

        // An empty third column means that no editor is marked: a choice is missing and no single
        // value is wrong. The row relies on the form opening with no group ticked.
        QTest::newRow("no group") << Setup([](SubCatalogImpl &) {})
                                  << "Select at least one parameter for sampling " << "";
        QTest::newRow("depth equal") << Setup(depth("5.0", "5.0"))
                                     << "Hypocenter Depth: minimum value (5) >= maximum value (5) "
                                     << "lineEditDepthMin";
        // The maximum is larger by only 0.00004, which is too little to count. The message gives
        // the numbers in short form, so both read 10.
        QTest::newRow("depth within the tolerance")
            << Setup(depth("10.0", "10.00004"))
            << "Hypocenter Depth: minimum value (10) >= maximum value (10) " << "lineEditDepthMin";
        // Text that is no number is read as 0, and 0 >= -5 is refused; the message shows the 0 and
        // not the typed text.
        QTest::newRow("depth no number") << Setup(depth("abc", "-5"))
                                         << "Hypocenter Depth: minimum value (0) >= maximum value (-5) "
                                         << "lineEditDepthMin";
        QTest::newRow("no magnitude interval")
            << Setup([](SubCatalogImpl &d) {
                   d.checkBoxMagnitude->setChecked(true);
                   d.radioButtonMagInterval->setChecked(true);
               })
            << "Select at least one magnitude for \"Magnituds Interval\" sampling " << "";
        // The message keeps the form's name Ms, whereas the description writes M1 and M3 for Mb
        // and Ml.
        QTest::newRow("Ms interval")
            << Setup([](SubCatalogImpl &d) {
                   wholeExample(d);
                   d.checkBoxMs->setChecked(true);
                   d.lineEditMsMin->setText(QStringLiteral("5.5"));
                   d.lineEditMsMax->setText(QStringLiteral("4"));
               })
            << "Magnitude Ms: minimum value (5.5) >= maximum value (4) " << "lineEditMsMin";
        QTest::newRow("no function row")
            << Setup([](SubCatalogImpl &d) {
                   functionExample(d);
                   d.checkBoxM1->setChecked(false);
                   d.checkBoxM2->setChecked(false);
               })
            << "Select at least one magnitude for \"Magnituds Function\" sampling " << "";
        QTest::newRow("function interval")
            << Setup([](SubCatalogImpl &d) {
                   functionExample(d);
                   d.lineEditMFunMin->setText(QStringLiteral("9"));
                   d.lineEditMFunMax->setText(QStringLiteral("0"));
               })
            << "Magnitude Function: minimum value (9) >= maximum value (0) " << "lineEditMFunMin";
        QTest::newRow("intensity after depth and magnitudes passed")
            << Setup([](SubCatalogImpl &d) {
                   wholeExample(d);
                   d.spinBoxIntensityMin->setValue(3);
                   d.spinBoxIntensityMax->setValue(3);
               })
            << "Intensity:  minimum value (3) >= maximum value (3) " << "spinBoxIntensityMin";
        QTest::newRow("rectangle latitude") << Setup(rectangle(false, "-10", "0", "1"))
                                            << "Hypocenter Rectangle Latitude: minimum value (10) "
                                               ">= maximum value (-10) "
                                            << "lineEditLatitudeMin";
        // Without checkBox180, 170 to -170 is simply a minimum above its maximum;
        // conditionsAndTests() has the same pair accepted with the box ticked.
        QTest::newRow("rectangle longitude") << Setup(rectangle(false, "20", "170", "-170"))
                                             << "Hypocenter Rectangle Longitude: minimum value "
                                                "(170) >= maximum value (-170) "
                                             << "lineEditLongitudeMin";
        // Going east from 170 over 180 to 10 also passes longitude 0, so ticking the box does not
        // help here.
        QTest::newRow("rectangle across 180 over 0")
            << Setup(rectangle(true, "20", "170", "10"))
            << "Hypocenter Rectangle Longitude:  [ 170 , 10 ]\n If rectangle crosses longitude "
               "\"180\" then it should not cross longitude \"0\" "
            << "lineEditLongitudeMin";
        QTest::newRow("date-time equal")
            << Setup([](SubCatalogImpl &d) {
                   d.checkBoxRecord->setChecked(true);
                   d.radioButtonRecordDate->setChecked(true);
                   const QDateTime at(QDate(2001, 3, 1), QTime(12, 30, 5), Qt::UTC);
                   d.dateTimeEditMin->setDateTime(at);
                   d.dateTimeEditMax->setDateTime(at);
               })
            << "Records DateTime: minimum value (2001/03/01 12:30:05) >= maximum value "
               "(2001/03/01 12:30:05) "
            << "dateTimeEditMin";
        // The form refuses equal numbers, although SampleCut::byNumber() itself takes 10 to 10 as
        // one record.
        QTest::newRow("record numbers equal")
            << Setup([](SubCatalogImpl &d) {
                   d.checkBoxRecord->setChecked(true);
                   d.radioButtonRecordNumber->setChecked(true);
                   d.spinBoxNumberMin->setValue(10);
                   d.spinBoxNumberMax->setValue(10);
               })
            << "Records Number:  minimum value (10) >= maximum value (10) " << "spinBoxNumberMin";
        // The lambda needs its own copy of depth, a local that is gone when the row runs. Both
        // groups are wrong, but only the depth is reported.
        QTest::newRow("depth and date-time bad: depth wins")
            << Setup([=](SubCatalogImpl &d) {
                   d.checkBoxRecord->setChecked(true);
                   d.radioButtonRecordDate->setChecked(true);
                   d.dateTimeEditMin->setDateTime(d.dateTimeEditMax->dateTime());
                   depth("7", "6")(d);
               })
            << "Hypocenter Depth: minimum value (7) >= maximum value (6) " << "lineEditDepthMin";
    }

    void failures()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, message);
        QFETCH(QString, marked);
        SubcatalogWindow sw;
        SubCatalogImpl *d = sw.open(TaskMode::Wizard);
        setup(*d);
        ScriptedPrompt prompt;
        QVERIFY(!d->describeParameters());
        // Comparing the whole list also proves that a single message came up: checking stops at
        // the first fault.
        QCOMPARE(prompt.messages(), QStringList{message});
        QCOMPARE(prompt.shown.first().icon, QMessageBox::Critical);
        // Groups that passed before the refused one must leave no text behind either.
        QVERIFY(d->description.isEmpty());
        QStringList markedNames;
        // Searches all child widgets and not just the expected one, so a mark on a wrong editor
        // fails the row as well.
        for (QWidget *widget : d->findChildren<QWidget *>()) {
            const QString name = widget->objectName();
            // A spin box's or date edit's own line edit takes its look from it.
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && isMarked(widget))
                markedNames << name;
        }
        QCOMPARE(markedNames, marked.isEmpty() ? QStringList() : QStringList{marked});
    }

    // A corrected value turns its editor back to normal black on the next description.
    void correctionUnmarks()
    {
        SubcatalogWindow sw;
        SubCatalogImpl *d = sw.open(TaskMode::Wizard);
        d->checkBoxDepth->setChecked(true);
        d->lineEditDepthMin->setText(QStringLiteral("7"));
        d->lineEditDepthMax->setText(QStringLiteral("5"));
        {
            // The prompt lives only for the refused call; the second call is expected to succeed.
            ScriptedPrompt prompt;
            QVERIFY(!d->describeParameters());
        }
        QVERIFY(isMarked(d->lineEditDepthMin));
        d->lineEditDepthMin->setText(QStringLiteral("3"));
        QVERIFY(d->describeParameters());
        QVERIFY(!isMarked(d->lineEditDepthMin));
        // isMarked() is false as soon as either sign is gone, so the colour needs a check of its
        // own.
        QCOMPARE(d->lineEditDepthMin->palette().color(QPalette::Text), QColor(Qt::black));
    }
};

TREMLIST_TEST(TestSubCatalogDescription)
#include "tst_subcatalogdescription.moc"
