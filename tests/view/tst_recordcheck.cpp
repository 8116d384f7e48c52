/*
 * Checks how RecordCheck turns a catalog record into a list of fault texts. Records store scaled
 * integers: seconds and magnitudes in hundredths, coordinates in thousandths and depth in tenths,
 * while the texts show the real values. Each text ends with the record number and the column or
 * columns at fault, so "@7@5" means record 7, column 5. Built without arguments, RecordCheck uses
 * fixed bounds; built from a ProjectParameters, it takes the limits for latitude to M4 from the
 * project. The bounds tests change one field of a passing record and compare the complete list, so
 * an extra entry fails as surely as a missing one.
 */
#include "checkentry.h"
#include "csffixture.h"
#include "projectparameters.h"
#include "propertyfloatvalue.h"
#include "recordcheck.h"
#include "testregistry.h"

#include <QTest>

namespace {

// A record that passes every check: 2001-06-15 12:30:45.50, 45.5 N 12.25 E, 10 km, M1 4.5.
CatalogRecord goodRecord()
{
    // The bounds tests replace one field at a time, so everything else here must stay valid, or a
    // second entry would appear. The month matters too: June has 30 days, which restricts the days
    // that can be tried.
    return Fixture::record(2001, 6, 15, 12, 30, 4550, 45500, 12250, 100, 450);
}

} // namespace

// Expected texts are written out in full, including their two leading blanks and the blanks around
// commas and brackets, so any change to the wording or number format of an entry has to be made
// here as well.
class TestRecordCheck : public QObject
{
    Q_OBJECT

private slots:
    // Each field at its bounds passes; one step past them yields exactly one entry, whose
    // text names the field, shows the value and the bounds and ends with the record number
    // and the field's column.
    void fieldBounds_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("stored");
        // The comparison covers the entire text, not just the column at its end.
        QTest::addColumn<QString>("entry");   // empty: the record passes

        // A null string marks a passing row, which the test turns into an empty list of expected
        // entries.
        const auto pass = [](const char *name, int field, int stored) {
            QTest::newRow(name) << field << stored << QString();
        };
        const auto fail = [](const char *name, int field, int stored, const char *entry) {
            QTest::newRow(name) << field << stored << QString::fromLatin1(entry);
        };
        // Both bounds are inclusive, so 0 and 8000 pass while -1 and 8001 fail.
        pass("year 0", FieldYear, 0);
        pass("year 8000", FieldYear, 8000);
        fail("year -1", FieldYear, -1,
             "  Year (Y) is out of range: value -1 , range [ 0 , 8000 ]@7@0");
        fail("year 8001", FieldYear, 8001,
             "  Year (Y) is out of range: value 8001 , range [ 0 , 8000 ]@7@0");
        pass("month 1", FieldMonth, 1);
        pass("month 12", FieldMonth, 12);
        fail("month 0", FieldMonth, 0,
             "  Month (M) is out of range: value 0 , range [ 1 , 12 ]@7@1");
        fail("month 13", FieldMonth, 13,
             "  Month (M) is out of range: value 13 , range [ 1 , 12 ]@7@1");
        // Day 31 is not listed as passing because the base record is in June, where it would be
        // reported as an invalid date; the date tests cover it with January and December.
        pass("day 1", FieldDay, 1);
        fail("day 0", FieldDay, 0, "  Day (D) is out of range: value 0 , range [ 1 , 31 ]@7@2");
        // Only the range entry is expected, although 32 June is no date either: a day out of
        // bounds keeps the date from being judged.
        fail("day 32", FieldDay, 32,
             "  Day (D) is out of range: value 32 , range [ 1 , 31 ]@7@2");
        pass("hour 0", FieldHour, 0);
        pass("hour 23", FieldHour, 23);
        fail("hour -1", FieldHour, -1,
             "  Hour (h) is out of range: value -1 , range [ 0 , 23 ]@7@3");
        fail("hour 24", FieldHour, 24,
             "  Hour (h) is out of range: value 24 , range [ 0 , 23 ]@7@3");
        pass("minute 59", FieldMinute, 59);
        fail("minute 60", FieldMinute, 60,
             "  Minute (m) is out of range: value 60 , range [ 0 , 59 ]@7@4");
        pass("second 0", FieldSecond, 0);
        // 5999 hundredths is 59.99, exactly the upper bound, and the next stored value, 6000,
        // already fails as 60. The bound survives the scaling without a rounding error tipping it
        // over.
        pass("second 59.99", FieldSecond, 5999);
        fail("second 60.00", FieldSecond, 6000,
             "  Second (sec) is out of range: value 60 , range [ 0 , 59.99 ]@7@5");
        fail("second -0.01", FieldSecond, -1,
             "  Second (sec) is out of range: value -0.01 , range [ 0 , 59.99 ]@7@5");
        pass("latitude 90", FieldLatitude, 90000);
        pass("latitude -90", FieldLatitude, -90000);
        // One stored unit past the bound is a thousandth of a degree: 90001 is shown as 90.001.
        fail("latitude 90.001", FieldLatitude, 90001,
             "  Latitude (Lat) is out of range: value 90.001 , range [ -90 , 90 ]@7@6");
        fail("latitude -90.001", FieldLatitude, -90001,
             "  Latitude (Lat) is out of range: value -90.001 , range [ -90 , 90 ]@7@6");
        pass("longitude 180", FieldLongitude, 180000);
        fail("longitude -180.001", FieldLongitude, -180001,
             "  Longitude (Lon) is out of range: value -180.001 , range [ -180 , 180 ]@7@7");
        pass("depth -10", FieldDepth, -100);
        pass("depth 999", FieldDepth, 9990);
        // Depth is stored in tenths, so -101 is -10.1 km, one step below the minimum of -10.
        fail("depth -10.1", FieldDepth, -101,
             "  Depth (Dep) is out of range: value -10.1 , range [ -10 , 999 ]@7@8");
        fail("depth 999.1", FieldDepth, 9991,
             "  Depth (Dep) is out of range: value 999.1 , range [ -10 , 999 ]@7@8");
        pass("M1 10", FieldM1, 1000);
        pass("M1 -10", FieldM1, -1000);
        fail("M1 10.01", FieldM1, 1001,
             "  M1 (M1) is out of range: value 10.01 , range [ -10 , 10 ]@7@9");
        fail("M2 -10.01", FieldM2, -1001,
             "  M2 (M2) is out of range: value -10.01 , range [ -10 , 10 ]@7@10");
        // The long and the short name of a magnitude are the same, so the text repeats it where
        // other fields show a name and an abbreviation.
        fail("M3 names M3 twice", FieldM3, 1001,
             "  M3 (M3) is out of range: value 10.01 , range [ -10 , 10 ]@7@11");
        fail("M4 names M4 twice", FieldM4, 1100,
             "  M4 (M4) is out of range: value 11 , range [ -10 , 10 ]@7@12");
        // Intensity has no entry of its own in the check, so even 99 and -5 leave the list empty.
        pass("intensity is not checked", FieldIntensity, 99);
        pass("negative intensity is not checked", FieldIntensity, -5);
    }

    void fieldBounds()
    {
        QFETCH(int, field);
        QFETCH(int, stored);
        QFETCH(QString, entry);
        CatalogRecord r = goodRecord();
        // The data table carries the field as a plain int, so it is cast back to the enum here.
        Fixture::setField(r, CatalogField(field), stored);
        const RecordCheck check;
        // The record number 7 is only passed through to the text, where it appears as "@7" in
        // every expected entry.
        const QStringList entries = check.entries(r, 7);
        QCOMPARE(entries, entry.isEmpty() ? QStringList() : QStringList{entry});
        // The count derived from the fault value must agree with the number of texts, for passing
        // and failing records alike.
        QCOMPARE(RecordCheck::entryCount(check.faults(r)), entries.size());
    }

    // Dates are judged on the Gregorian calendar, but only after 1752 and only when year,
    // month and day are each within their bounds.
    void dates_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("valid");
        QTest::newRow("30 February 1990") << 1990 << 2 << 30 << false;
        QTest::newRow("29 February 2001, a common year") << 2001 << 2 << 29 << false;
        // 1996 is divisible by 4 and not by 100, so February has 29 days.
        QTest::newRow("29 February 1996") << 1996 << 2 << 29 << true;
        // A century year is a leap year only when it is divisible by 400: 1900 and 2100 are not,
        // 2000 is.
        QTest::newRow("29 February 1900, a century") << 1900 << 2 << 29 << false;
        QTest::newRow("29 February 2100, a century") << 2100 << 2 << 29 << false;
        QTest::newRow("29 February 2000, divisible by 400") << 2000 << 2 << 29 << true;
        QTest::newRow("28 February 1900") << 1900 << 2 << 28 << true;
        QTest::newRow("31 April") << 2010 << 4 << 31 << false;
        QTest::newRow("30 April") << 2010 << 4 << 30 << true;
        QTest::newRow("31 June, September, November")
            << 2010 << 6 << 31 << false;
        QTest::newRow("31 December") << 2010 << 12 << 31 << true;
        QTest::newRow("31 January") << 2010 << 1 << 31 << true;
        QTest::newRow("30 February 1700: not judged") << 1700 << 2 << 30 << true;
        // The limit is exclusive: an impossible day passes in 1752 and is reported from 1753 on.
        QTest::newRow("31 April 1752: not judged") << 1752 << 4 << 31 << true;
        QTest::newRow("31 April 1753") << 1753 << 4 << 31 << false;
        // 8000 is the largest year within bounds and divisible by 400, so 29 February exists
        // there.
        QTest::newRow("29 February 8000") << 8000 << 2 << 29 << true;
    }

    void dates()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, valid);
        // The time is midnight, which is within bounds, so only the date can produce an entry.
        const CatalogRecord r = Fixture::record(year, month, day, 0, 0, 0);
        const QStringList entries = RecordCheck().entries(r, 42);
        if (valid) {
            QCOMPARE(entries, QStringList());
        } else {
            // The entry lists columns 0, 1 and 2 after the record number, because an impossible
            // date cannot be blamed on year, month or day alone.
            QCOMPARE(entries, QStringList{QStringLiteral("  Date is invalid: value %1/%2/%3@42@0@1@2")
                                              .arg(year)
                                              .arg(month)
                                              .arg(day)});
        }
    }

    // A month or day out of range is reported for itself, never also as an invalid date.
    void outOfRangeDatePartsAreNotJudgedAsDates_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("column");
        QTest::newRow("month 13") << 13 << 15 << int(FieldMonth);
        // Day 31 is within its own bounds, so the zero month is the only field to be reported.
        QTest::newRow("month 0") << 0 << 31 << int(FieldMonth);
        QTest::newRow("day 32 in February") << 2 << 32 << int(FieldDay);
        QTest::newRow("day 0") << 4 << 0 << int(FieldDay);
    }

    void outOfRangeDatePartsAreNotJudgedAsDates()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, column);
        const CatalogRecord r = Fixture::record(1990, month, day, 0, 0, 0);
        const QStringList entries = RecordCheck().entries(r, 1);
        // Exactly one entry shows that the range fault was not followed by a date fault for the
        // same record.
        QCOMPARE(entries.size(), 1);
        QVERIFY(entries.first().endsWith(QStringLiteral("@1@%1").arg(column)));
    }

    // Every field is examined: a record faulty everywhere yields its entries in the order
    // Year, Month, Day, date, Hour, ... M4, each counted; the date entry follows Day.
    void entriesComeInFieldOrder()
    {
        // Month 12 and day 31 are valid, and the year 9000 is out of bounds, so no date entry is
        // made. That leaves the year and the ten fields from hour to M4, eleven entries; the
        // intensity of 13 adds none.
        CatalogRecord r = Fixture::record(9000, 12, 31, 24, 60, 6000, 91000, 181000, 10000,
                                          1100, 1100, 1100, 1100, 13);
        QStringList entries = RecordCheck().entries(r, 3);
        QCOMPARE(entries.size(), 11);
        for (int i = 0; i < entries.size(); ++i) {
            const int column = i == 0 ? 0 : i + 2;   // Year, then Hour on (Month, Day pass)
            // Everything after the second @ is the column. Entry 0 is column 0, entry 1 is column
            // 3, and so on up to entry 10 at column 12.
            QCOMPARE(entries.at(i).section(QLatin1Char('@'), 2), QString::number(column));
        }

        // Year, month and day are each within bounds but 30 February does not exist, so the date
        // entry appears, and it comes before the hour entry.
        r = Fixture::record(1990, 2, 30, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        entries = RecordCheck().entries(r, 9);
        QCOMPARE(entries, (QStringList{
                              QStringLiteral("  Date is invalid: value 1990/2/30@9@0@1@2"),
                              QStringLiteral("  Hour (h) is out of range: value 25 , range "
                                             "[ 0 , 23 ]@9@3"),
                          }));
        QCOMPARE(RecordCheck::entryCount(RecordCheck().faults(r)), 2);
    }

    // In range-limit mode Latitude to M4 take the project's range check values; the
    // time fields keep the descriptors' bounds. Magnitudes of 0 (not given) are compared
    // like any other value.
    void rangeLimits_data()
    {
        QTest::addColumn<QString>("parameter");   // member text set on the project
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("entry");

        QTest::newRow("defaults: M1 0 passes") << QString() << QString() << int(FieldM1) << 0
                                               << QString();
        // 10000 tenths is 1000 km, which the fixed maximum of 999 would reject; the project's
        // default maximum is 9999.9.
        QTest::newRow("defaults: depth 1000 km passes")
            << QString() << QString() << int(FieldDepth) << 10000 << QString();
        QTest::newRow("defaults: M2 9.01 fails")
            << QString() << QString() << int(FieldM2) << 901
            << "  M2 (M2) is out of range: value 9.01 , range [ 0 , 9 ]@5@10";
        // A raised minimum makes an absent magnitude a fault: 0 is below 2 and gets no special
        // treatment.
        QTest::newRow("M1 min 2.0 flags a missing M1")
            << "rangeM1Min" << "2.0" << int(FieldM1) << 0
            << "  M1 (M1) is out of range: value 0 , range [ 2 , 9 ]@5@9";
        QTest::newRow("Lat max 40.5")
            << "rangeLatMax" << "40.5" << int(FieldLatitude) << 40501
            << "  Latitude (Lat) is out of range: value 40.501 , range [ -90 , 40.5 ]@5@6";
        QTest::newRow("Lat max 40.5, at the bound")
            << "rangeLatMax" << "40.5" << int(FieldLatitude) << 40500 << QString();
        QTest::newRow("Lon min 10")
            << "rangeLonMin" << "10" << int(FieldLongitude) << 9999
            << "  Longitude (Lon) is out of range: value 9.999 , range [ 10 , 180 ]@5@7";
        // With an unreadable maximum the range shrinks to 0 to 0, so the smallest positive stored
        // value, 0.01, is already outside.
        QTest::newRow("M4 max not a number counts as 0")
            << "rangeM4Max" << "abc" << int(FieldM4) << 1
            << "  M4 (M4) is out of range: value 0.01 , range [ 0 , 0 ]@5@12";
        QTest::newRow("Lat max empty counts as 0")
            << "rangeLatMax" << "" << int(FieldLatitude) << 1
            << "  Latitude (Lat) is out of range: value 0.001 , range [ -90 , 0 ]@5@6";
        QTest::newRow("M3 min -1.5")
            << "rangeM3Min" << "-1.5" << int(FieldM3) << -151
            << "  M3 (M3) is out of range: value -1.51 , range [ -1.5 , 9 ]@5@11";
        // The text nan can be parsed as a floating-point NaN, and every ordered comparison with
        // NaN is false. Treating it as 0 keeps the bound meaningful.
        QTest::newRow("M4 max nan counts as 0")
            << "rangeM4Max" << "nan" << int(FieldM4) << 1
            << "  M4 (M4) is out of range: value 0.01 , range [ 0 , 0 ]@5@12";
        // The blanks are ignored, so the limit is 50, and 501 tenths, or 50.1 km, exceeds it.
        QTest::newRow("Depth max with blanks around")
            << "rangeDepthMax" << " 50 " << int(FieldDepth) << 501
            << "  Depth (Dep) is out of range: value 50.1 , range [ -10 , 50 ]@5@8";
        // A changed latitude limit must not disturb the seconds, and the record's own latitude of
        // 30 stays below 40.5, so only the second is reported.
        QTest::newRow("seconds keep their bounds")
            << "rangeLatMax" << "40.5" << int(FieldSecond) << 6000
            << "  Second (sec) is out of range: value 60 , range [ 0 , 59.99 ]@5@5";
    }

    void rangeLimits()
    {
        QFETCH(QString, parameter);
        QFETCH(QString, text);
        QFETCH(int, field);
        QFETCH(int, stored);
        QFETCH(QString, entry);
        ProjectParameters project;
        // Maps the names in the data table to the project's parameter objects. A name absent from
        // this table yields a null pointer, which is dereferenced below, so a new data row with
        // another parameter needs its entry added here.
        const QHash<QString, PropertyFloatValue *> members = {
            {QStringLiteral("rangeLatMax"), project.rangeLatMax},
            {QStringLiteral("rangeLonMin"), project.rangeLonMin},
            {QStringLiteral("rangeDepthMax"), project.rangeDepthMax},
            {QStringLiteral("rangeM1Min"), project.rangeM1Min},
            {QStringLiteral("rangeM3Min"), project.rangeM3Min},
            {QStringLiteral("rangeM4Max"), project.rangeM4Max},
        };
        // Only the parameter name decides whether a value is set; an empty text with a name is a
        // real case, in which the limit counts as 0.
        if (!parameter.isEmpty())
            members.value(parameter)->value = text;
        // Every magnitude within the project's default range of 0 to 9.
        CatalogRecord r = Fixture::record(2001, 6, 15, 12, 30, 4550, 30000, 20000, 100, 450,
                                          450, 450, 450);
        // Latitude 30, longitude 20 and depth 10 km lie within each changed limit that is tested
        // through another field, so the field set here is the only possible fault.
        Fixture::setField(r, CatalogField(field), stored);
        const QStringList entries = RecordCheck(project).entries(r, 5);
        QCOMPARE(entries, entry.isEmpty() ? QStringList() : QStringList{entry});
    }

    // Only the real fields' bounds move; the real bounds in force are the ones the entry shows.
    void rangeLimitBoundsInForce()
    {
        ProjectParameters project;
        project.rangeDepthMin->value = QStringLiteral("5.5");
        const RecordCheck check(project);
        // Only the minimum was changed, so the maximum below still shows the project's default.
        QCOMPARE(check.lowerBound(FieldDepth), 5.5f);
        QCOMPARE(check.upperBound(FieldDepth), 9999.9f);
        QCOMPARE(check.lowerBound(FieldSecond), 0.0f);
        QCOMPARE(check.upperBound(FieldSecond), 59.99f);
        // The fixed depth maximum is unaffected by any project and stays at 999.
        QCOMPARE(RecordCheck().upperBound(FieldDepth), 999.0f);
        project.rangeDepthMin->value = QStringLiteral("1e300");
        // 1e300 fits a double but not a float. The bound is held at the largest finite float and
        // does not become infinity. A new RecordCheck is built here, so the result does not depend
        // on whether an existing one follows later changes to the project.
        QCOMPARE(RecordCheck(project).lowerBound(FieldDepth), std::numeric_limits<float>::max());
    }
};

TREMLIST_TEST(TestRecordCheck)
#include "tst_recordcheck.moc"
