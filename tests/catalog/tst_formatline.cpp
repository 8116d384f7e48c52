/*
 * Checks how catalogue lines are read when their layout comes from a section of text such as
 * TIME(1,...) or LAT(24,...). A case pairs a section with a line; load() turns the section into a
 * FormatDescriptor, and the line then goes to parseFormatLine(), to checkFormatLine(), or to both
 * the reader and a plain reference. The fieldToInt() cases need no section, just a line, a column
 * and a width. The sections at the top serve several tables, so moving a column there changes what
 * many test lines mean.
 */
#include "catalogio.h"
#include "formatdescriptor.h"
#include "formatfixture.h"
#include "formatlinereference.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QTest>

namespace {

// Columns in a section count from 1, and the letters and points of a pattern give the width of the
// field: LAT(24,DDD.ddd) covers columns 24 to 30 and LON(32,DDDD.ddd) columns 32 to 39. A full
// line for this section has 68 characters and a newline.
const QByteArray wideSection = "TIME(1,YYYY/MM/DD HH:mm:SS.ss);\nLAT(24,DDD.ddd);\n"
                               "LON(32,DDDD.ddd);\nDEP(41,DDD.d);\nM1(47,D.dd);\nM2(52,D.dd);\n"
                               "M3(57,D.dd);\nM4(62,D.dd);\nINT(67,dDD);\n"
                               "Latitude Extra 2:\nLongitude Extra 2:\n";

// There are no decimal points here; the small d letters mark implied decimals. LAT(15,DDDdd) reads
// " 4512" in columns 15 to 19 as 45 and 12 hundredths, stored as 45120. DEP(26,DDD) has no
// decimals, so " 10" is stored as 100. Neighbouring fields touch, so a field read one column too
// wide takes a digit from the next one.
const QByteArray compactSection = "TIME(1,YYYYMMDDHHmmSS);\nLAT(15,DDDdd);\nLON(20,DDDDdd);\n"
                                  "DEP(26,DDD);\nM1(29,Ddd);\nM2(32,Ddd);\nM3(35,Ddd);\n"
                                  "M4(38,Ddd);\nINT(41,dD);\n"
                                  "Latitude Extra 2:\nLongitude Extra 2:\n";

FormatDescriptor load(const QByteArray &section)
{
    FormatDescriptor format;
    // parse() expects this value back for a line that gives a record and 0 for a line that gives
    // none, so the marker must not be 0.
    format.marker = 43;
    // The list holds this one section, hence the 1. QVERIFY does not fit in a function that
    // returns a value, so a failed load gives a warning and the descriptor is returned all the
    // same. Look for that warning first when a comparison fails.
    if (!loadFormatDescriptionText(Fixture::formatList({section}), 1, format))
        qWarning("section does not load");
    return format;
}

// The stored fields of a record, separated by blanks.
QString fieldsOf(const CatalogRecord &r)
{
    QStringList fields;
    // The order of these fourteen values is the order of the expected strings in parse_data().
    // They are scaled integers: 7.25 seconds is 725, 45.123 degrees is 45123, a depth of 10.0 is
    // 100 and a magnitude of 4.50 is 450.
    for (const qint64 v : {qint64(r.year), qint64(r.month), qint64(r.day), qint64(r.hour),
                           qint64(r.minute), qint64(r.second), qint64(r.latitude),
                           qint64(r.longitude), qint64(r.depth), qint64(r.m1), qint64(r.m2),
                           qint64(r.m3), qint64(r.m4), qint64(r.intensity)})
        fields << QString::number(v);
    return fields.join(QLatin1Char(' '));
}

// The view does not own its characters, so the array must outlive the call that uses it. The
// length is passed explicitly because some test lines contain a NUL, where a view made from the
// bare pointer would end.
std::string_view view(const QByteArray &line)
{
    return std::string_view(line.constData(), std::size_t(line.size()));
}

// Fields wider than eighteen digits, more decimals than are tabulated, and a fraction of the
// second beyond the powers of ten held for it.
const QByteArray wideFieldsSection =
    "TIME(1,YYYYYYYYYYYYYYYYYYYY MM DD HH mm SS.sssssssssssssssss);\n"
    "LAT(60,DDDDDDDDDDDDDDDDDDDD.dddd);\nLON(86,DDD.ddddddddddddddddddddd);\n"
    "DEP(112,DDDD.dddd);\nM1(122,D.ddd);\nM2(128,DD.dddddddddddddddddddd);\nM3(152,DD);\n"
    "M4(156,D.d);\nINT(160,dDDDDDDDDDDDDDDDDDDDDDD);\n";

// Used with the reference comparison alone, so no expected fields are written down for it.
const QByteArray wideFieldsLine =
    "00000000000000002008 03 29 01 05 07.12500000000000009      00000000000000000045.1234 "
    "-12.123456789012345678901   -0.0055  4.505 -1.99999999999999999999 7   1.5  "
    "                  12\n";

// The characters that decide how a field reads: blanks of every kind, signs, digits, and
// characters that end a number.
const char mutations[] = {' ', '\t', '\r', '\v', '\n', '-', '+', '0', '1', '5', '9', '.', 'x', 'S',
                          'W', '\0'};

// Deterministic pseudo-random numbers for the lines with several changed characters.
quint32 nextRandom(quint32 &state)
{
    // The product wraps modulo 2 to the 32nd, which is well defined for unsigned numbers, so the
    // sequence is the same on each platform.
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short periods, and the callers take small
    // remainders, so the lowest eight are dropped.
    return state >> 8;
}

} // namespace

// QtTest runs the slot X once for each row that X_data() adds. QFETCH finds a column by its name
// and type, so a variable there must match the addColumn() call exactly.
class TestFormatLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        // The fields column lists the values in the order of fieldsOf(), with '*' for one that the
        // case leaves open. Sections without a TIME line use it for month to second.
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("fields");   // empty: no record

        QTest::newRow("wide line")
            << wideSection
            << QByteArray("2008/ 3/29  1: 5: 7.25  45.123 -122.456  10.0 4.50 0.00 0.00 0.00  5\n")
            << "2008 3 29 1 5 725 45123 -122456 100 450 0 0 0 5";
        // The sign has to come from the characters, since the whole part of -0.500 is zero and an
        // integer zero holds no sign. Thus -0.500 gives -500, -0.007 gives -7 and the depth -1.2
        // gives -12.
        QTest::newRow("wide line, values below one keep their sign")
            << wideSection
            << QByteArray("1994/ 1/17 12:30:55.39  -0.500   -0.007  -1.2 0.05 0.00 0.00 0.00 12\n")
            << "1994 1 17 12 30 5539 -500 -7 -12 5 0 0 0 12";
        QTest::newRow("compact line")
            << compactSection << QByteArray("2008 329 1 5 7 4512-12246 10450  0  0  05\n")
            << "2008 3 29 1 5 700 45120 -122460 100 450 0 0 0 5";
        // The '-' can stand in the whole part or among the decimals. The latitude "  -52" is a
        // lone sign and 52 hundredths, so -520; the longitude "    -5" has its sign in the first
        // decimal column and gives -0.05, so -50.
        QTest::newRow("compact line, values below one keep their sign")
            << compactSection << QByteArray("2008 329 1 5 7  -52    -5 -1-50 -5  5  05\n")
            << "2008 3 29 1 5 700 -520 -50 -10 -50 -5 5 0 5";
        // Two-digit years turn over between 14 and 15: 14 is read as 2014 and 15, in the next
        // case, as 1915.
        QTest::newRow("two-digit year 14")
            << QByteArray("TIME(1,YYMMDD HHmmSS);\n") << QByteArray("140312 010203\n")
            << "2014 3 12 1 2 300 0 0 0 0 0 0 0 0";
        QTest::newRow("two-digit year 15")
            << QByteArray("TIME(1,YYMMDD HHmmSS);\n") << QByteArray("150312 010203\n")
            << "1915 3 12 1 2 300 0 0 0 0 0 0 0 0";
        QTest::newRow("one decimal of the second")
            << QByteArray("TIME(1,YYYY MM DD HH mm SS.s);\n")
            << QByteArray("2001 01 02 03 04 07.5\n")
            << "2001 1 2 3 4 750 0 0 0 0 0 0 0 0";
        // 59.999 seconds is 5999.9 hundredths and rounds to 6000. The minute stays 4, so code that
        // uses the record must accept a second of 6000.
        QTest::newRow("three decimals carry into the second, not the minute")
            << QByteArray("TIME(1,YYYY MM DD HH mm SS.sss);\n")
            << QByteArray("2001 01 02 03 04 59.999\n") << "2001 1 2 3 4 6000 0 0 0 0 0 0 0 0";
        QTest::newRow("decimal year")
            << QByteArray("TIME(1,YYYY.y);\n") << QByteArray("1995.5\n")
            << "1995 7 2 9 0 0 0 0 0 0 0 0 0 0";
        QTest::newRow("day of year replaces month and day")
            << QByteArray("TIME(1,YYYY MM ddd HHmm);\n") << QByteArray("2001 07 059 1230\n")
            << "2001 3 1 12 30 * 0 0 0 0 0 0 0 0";
        // The '-' counts twice here: the digits read as -12345, and the same character as sign
        // column turns that into 12345. The next case has the same line with Extra 1 and stays at
        // -12345.
        QTest::newRow("sign column '-' turns the sign again (Extra 0)")
            << QByteArray("LAT(1,DDD.ddd);\nLatitude Extra 0:\n") << QByteArray("-12.345\n")
            << "0 * * * * * 12345 0 0 0 0 0 0 0";
        QTest::newRow("Extra 1 reads the digits' sign")
            << QByteArray("LAT(1,DDD.ddd);\nLatitude Extra 1:\n") << QByteArray("-12.345\n")
            << "0 * * * * * -12345 0 0 0 0 0 0 0";
        // 40 degrees and 30 minutes is 40.5 degrees, stored as 40500, and the S at the N position
        // of the pattern makes it negative. The 23 blanks bring the field to column 24.
        QTest::newRow("hemisphere S")
            << QByteArray("LAT(24,DD MM.mm N);\n")
            << QByteArray(23, ' ') + "40 30.00 S\n" << "0 * * * * * -40500 0 0 0 0 0 0 0";
        QTest::newRow("hemisphere N")
            << QByteArray("LAT(24,DD MM.mm N);\n")
            << QByteArray(23, ' ') + "40 30.00 N\n" << "0 * * * * * 40500 0 0 0 0 0 0 0";
        QTest::newRow("longitude W with Extra 0")
            << QByteArray("LON(1,DDD.dd W);\n") << QByteArray("120.50 W\n")
            << "0 * * * * * 0 -120500 0 0 0 0 0 0";
        // With Extra 1 a blank in the sign column makes this longitude negative, although the line
        // shows no sign.
        QTest::newRow("longitude blank sign column with Extra 1")
            << QByteArray("LON(1,-DDD.dd);\nLongitude Extra 1:\n") << QByteArray(" 120.50\n")
            << "0 * * * * * 0 -120500 0 0 0 0 0 0";
        // 10 + 30/60 + 36/3600 is 10.51 degrees, stored as 10510.
        QTest::newRow("seconds of arc")
            << QByteArray("LAT(1,DD MM ss);\nLatitude Extra 2:\n") << QByteArray("10 30 36\n")
            << "0 * * * * * 10510 0 0 0 0 0 0 0";
        // The field starts in column 2, yet the '-' in column 1 still counts: 1.2 becomes -120.
        QTest::newRow("magnitude with '-' before its column")
            << QByteArray("M2(2,D.d);\n") << QByteArray("-1.2\n")
            << "0 * * * * * 0 0 0 0 -120 0 0 0";
        // The scaled values are 999999 for the depth and for M1 and -99999 for M2. They are cut to
        // the 16-bit limits 32767 and -32768 instead of wrapping round.
        QTest::newRow("depth and magnitude too large saturate")
            << QByteArray("DEP(1,DDDDD.d);\nM1(9,DDDD.dd);\nM2(17,DDDD.dd);\n")
            << QByteArray("99999.9 9999.99 -999.99\n")
            << "* * * * * * 0 0 32767 32767 -32768 0 0 0";
        QTest::newRow("huge numbers saturate")
            << QByteArray("TIME(1,YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY);\n"
                          "LAT(41,DDDDDDDDDDDDDDDDDDDDDD);\n")
            << QByteArray(80, '9') + "\n" << "32767 * * * * * 2147483647 0 0 0 0 0 0 0";
        QTest::newRow("letter intensity 11")
            << QByteArray("INT(3,a:XEL);\n") << QByteArray("  E\n")
            << "0 * * * * * 0 0 0 0 0 0 0 11";
        QTest::newRow("letter intensity digit")
            << QByteArray("INT(3,a:XEL);\n") << QByteArray("  7\n")
            << "0 * * * * * 0 0 0 0 0 0 0 7";
        QTest::newRow("letter intensity unknown")
            << QByteArray("INT(3,a:XEL);\n") << QByteArray("  ?\n")
            << "0 * * * * * 0 0 0 0 0 0 0 0";
        // The explicit length 2 keeps the newline after the NUL; without it the array would end at
        // the NUL and be empty.
        QTest::newRow("a missing letter matches nothing")
            << QByteArray("INT(1,a);\n") << QByteArray("\0\n", 2) << "0 * * * * * 0 0 0 0 0 0 0 0";
        QTest::newRow("digit intensity left-aligned")
            << QByteArray("INT(1,dDD);\n") << QByteArray("5 \n") << "0 * * * * * 0 0 0 0 0 0 0 5";
        // A digit intensity with another character beside it counts as 0, whereas fieldToInt()
        // keeps the digits before the first such character.
        QTest::newRow("digit intensity with garbage")
            << QByteArray("INT(1,dDD);\n") << QByteArray("5x\n") << "0 * * * * * 0 0 0 0 0 0 0 0";
        QTest::newRow("plain SKIP drops the lines with its text")
            << QByteArray("SKIP(1,#);\nTIME(1,YYYY);\n") << QByteArray("#2001\n") << "";
        QTest::newRow("plain SKIP keeps the others")
            << QByteArray("SKIP(1,#);\nTIME(1,YYYY);\n") << QByteArray("2001\n")
            << "2001 * * * * * 0 0 0 0 0 0 0 0";
        QTest::newRow("'!' SKIP drops the lines without its text")
            << QByteArray("SKIP(6,!eq);\nTIME(1,YYYY);\n") << QByteArray("2001 qb\n") << "";
        QTest::newRow("a line too short for the SKIP text does not carry it")
            << QByteArray("SKIP(6,!eq);\nTIME(1,YYYY);\n") << QByteArray("2001\n") << "";
        QTest::newRow("line shorter than the format")
            << wideSection << QByteArray("2008/ 3/29  1: 5: 7.25  45.123 -122.456  10.0 4.50\n")
            << "";
        QTest::newRow("blank line") << wideSection << QByteArray("\n") << "";
        QTest::newRow("a tab and a sign before the digits")
            << QByteArray("M1(1,DDDDD.dd);\n") << QByteArray(" \t-12.50\n")
            << "0 * * * * * 0 0 0 -1250 0 0 0 0";
        // The whole part "  - 2" ends at the blank after the sign, so the 2 is lost and the value
        // 0. The sign and the decimals still count, which gives -0.50, stored as -50.
        QTest::newRow("a blank after the sign ends the number")
            << QByteArray("M1(1,DDDDD.dd);\n") << QByteArray("  - 2.50\n")
            << "0 * * * * * 0 0 0 -50 0 0 0 0";
        QTest::newRow("leading zeros beyond eighteen digits")
            << QByteArray("TIME(1,YYYYYYYYYYYYYYYYYYYYYY);\n")
            << QByteArray("0000000000000000002008\n") << "2008 * * * * * 0 0 0 0 0 0 0 0";
        // The lower bound of a coordinate is -2147483647, one above the smallest 32-bit value,
        // unlike the magnitudes, which go down to -32768.
        QTest::newRow("nineteen digits saturate")
            << QByteArray("LAT(1,DDDDDDDDDDDDDDDDDDD);\nLatitude Extra 2:\n")
            << QByteArray("-1000000000000000000\n")
            << "0 * * * * * -2147483647 0 0 0 0 0 0 0";
        // The decimals 9999999999 do not fit and saturate at 2147483647. Divided by ten to the
        // tenth that is 0.2147, or 21 hundredths, and with the 7 seconds it gives 721.
        QTest::newRow("ten decimals of the second saturate")
            << QByteArray("TIME(1,YYYY MM DD HH mm SS.ssssssssss);\n")
            << QByteArray("2001 01 02 03 04 07.9999999999\n")
            << "2001 1 2 3 4 721 0 0 0 0 0 0 0 0";
        // 4.5055 is 450.55 hundredths and rounds up to 451, so the decimals beyond the second one
        // are not simply cut off.
        QTest::newRow("four decimals of a magnitude")
            << QByteArray("M1(1,D.dddd);\n") << QByteArray("4.5055\n")
            << "0 * * * * * 0 0 0 451 0 0 0 0";
        QTest::newRow("depth with more decimals than tabulated")
            << QByteArray("DEP(1,DDD.dddd);\n") << QByteArray(" 12.3456\n")
            << "0 * * * * * 0 0 123 0 0 0 0 0";
    }

    // The reader gives the records of the plain reference for a line and for every line
    // that differs from it in one character, in any column, and in several at random.
    void matchesReference_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("wide") << wideSection
                              << QByteArray("2008/ 3/29  1: 5: 7.25  45.123 -122.456  10.0 4.50 "
                                            "0.00 3.20 0.00  5\n");
        QTest::newRow("compact") << compactSection
                                 << QByteArray("2008 329 1 5 7  -52    -5 -1-50 -5  5  05\n");
        // SKIP(3,!/) drops a line that has no '/' in column 3, so changing that column also
        // compares how both readers drop a line.
        QTest::newRow("degrees, minutes, seconds, hemispheres, letters")
            << QByteArray("TIME(1,YY MM DD HH mm SS.sss);\nLAT(24,DD MM ss N);\n"
                          "LON(36,DDD MM.mm E);\nLatitude Extra 0:\nLongitude Extra 1:\n"
                          "INT(50,a:XEL);\nSKIP(3,!/);\n")
            << QByteArray("94/01/17 12 30 55.390   34 12 36 S  118 32.50 W   E\n");
        QTest::newRow("day of the year")
            << QByteArray("TIME(1,YYYY ddd HH mm SS);\nLAT(20,DDD.dd);\nDEP(28,DDD.ddd);\n")
            << QByteArray("1999 059 23 59 59   -12.25 100.125\n");
        QTest::newRow("decimal year")
            << QByteArray("TIME(1,YYYY.yyyyyyyy);\nLAT(12,-DD.d);\nLON(18,-DDD.d);\n")
            << QByteArray("1995.50000000 -12.5 -123.4\n");
        QTest::newRow("wide fields") << wideFieldsSection << wideFieldsLine;
    }

    void matchesReference()
    {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, line);
        // It has to exist before load() is called, so that a message shown while the section loads
        // is recorded and fails the check below.
        ScriptedPrompt prompt;
        const FormatDescriptor format = load(section);
        QVERIFY(prompt.shown.isEmpty());
        const auto compare = [&format](const QByteArray &text) {
            CatalogRecord record, reference;
            // Both records start with the same year, so two dropped lines compare equal if neither
            // reader touches it, and a year written by just one of them shows up.
            record.year = reference.year = -1;
            const int result = parseFormatLine(record, view(text), format);
            return result == referenceParseFormatLine(reference, view(text), format)
                && record == reference;
        };
        QVERIFY(compare(line));
        // The column counts from 0 here and from 1 in a section. The final newline is changed too,
        // so a line without its usual end is covered. The wide line has 69 characters, which makes
        // 69 times 16 = 1104 comparisons.
        for (int column = 0; column < line.size(); ++column) {
            for (const char c : mutations) {
                QByteArray changed = line;
                changed[column] = c;
                if (!compare(changed))
                    QFAIL(qPrintable(QStringLiteral("column %1 set to %2 in: %3")
                                         .arg(column).arg(int(c)).arg(QString::fromLatin1(changed))));
            }
        }
        // The fixed seed makes a failure repeat on the next run with the same line.
        quint32 state = 20240601;
        for (int i = 0; i < 4000; ++i) {
            QByteArray changed = line;
            // One to eight characters change, and two changes may hit the same column. Both draws
            // below advance one state; since C++17 the right side of the assignment is evaluated
            // first, so their order is fixed.
            for (int n = 1 + int(nextRandom(state) % 8); n > 0; --n)
                changed[int(nextRandom(state) % quint32(line.size()))] =
                    mutations[nextRandom(state) % sizeof mutations];
            // The new length lies between 0 and seven more than the line has. truncate() does
            // nothing beyond the end, so those top eight lengths leave the line whole, and the
            // rest cut it anywhere, down to an empty line.
            changed.truncate(int(nextRandom(state) % quint32(line.size() + 8)));
            if (!compare(changed))
                QFAIL(qPrintable(QString::fromLatin1(changed)));
        }
    }

    void parse()
    {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, line);
        QFETCH(QString, fields);
        ScriptedPrompt prompt;
        const FormatDescriptor format = load(section);
        QVERIFY(prompt.shown.isEmpty());
        CatalogRecord record;
        record.year = -1;
        const int result = parseFormatLine(record, view(line), format);
        if (fields.isEmpty()) {
            QCOMPARE(result, 0);
            // A dropped line must leave the record as the caller set it; the -1 from above shows
            // that the year was not written.
            QCOMPARE(record.year, qint16(-1));
        } else {
            QCOMPARE(result, 43);
            // '*' stands for a field that the case does not look at.
            const QStringList actual = fieldsOf(record).split(QLatin1Char(' '));
            QStringList expected = fields.split(QLatin1Char(' '));
            for (int i = 0; i < expected.size(); ++i) {
                // An open field takes the actual value, so one list comparison is enough and its
                // message still shows the other fields. value() gives an empty string past the
                // end, so a list that is too long fails instead of crashing.
                if (expected[i] == QLatin1String("*"))
                    expected[i] = actual.value(i);
            }
            QCOMPARE(actual, expected);
        }
    }

    void check_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("valid");
        QTest::newRow("wide")
            << wideSection
            << QByteArray("2008/ 3/29  1: 5: 7.25  45.123 -122.456  10.0 4.50 0.00 0.00 0.00  5\n")
            << true;
        // Depth, magnitudes and intensity may be blank in a valid line. Time and coordinates are
        // stricter, as the cases below show.
        QTest::newRow("wide, blank depth, magnitudes and intensity")
            << wideSection
            << QByteArray("2008/ 3/29  1: 5: 7.25  45.123 -122.456                           \n")
            << true;
        QTest::newRow("wide, bad month")
            << wideSection
            << QByteArray("2008/x3/29  1: 5: 7.25  45.123 -122.456  10.0 4.50 0.00 0.00 0.00  5\n")
            << false;
        QTest::newRow("wide, bad second")
            << wideSection
            << QByteArray("2008/ 3/29  1: 5:7x.25  45.123 -122.456  10.0 4.50 0.00 0.00 0.00  5\n")
            << false;
        // Blank degrees are accepted as long as the decimals are there, so "   .123" passes; the
        // next case, with the whole latitude blank, does not.
        QTest::newRow("wide, blank latitude degrees")
            << wideSection
            << QByteArray("2008/ 3/29  1: 5: 7.25    .123 -122.456  10.0 4.50 0.00 0.00 0.00  5\n")
            << true;
        QTest::newRow("wide, blank latitude")
            << wideSection
            << QByteArray("2008/ 3/29  1: 5: 7.25         -122.456  10.0 4.50 0.00 0.00 0.00  5\n")
            << false;
        QTest::newRow("wide, bad intensity")
            << wideSection
            << QByteArray("2008/ 3/29  1: 5: 7.25  45.123 -122.456  10.0 4.50 0.00 0.00 0.00 x5\n")
            << false;
        QTest::newRow("wide, bad magnitude decimals")
            << wideSection
            << QByteArray("2008/ 3/29  1: 5: 7.25  45.123 -122.456  10.0 4.5x 0.00 0.00 0.00  5\n")
            << false;
        QTest::newRow("compact, coordinates below one degree")
            << compactSection << QByteArray("2008 329 1 5 7    5   -52 -1-50 -5  5  05\n") << true;
        QTest::newRow("compact, coordinate of two signs")
            << compactSection << QByteArray("2008 329 1 5 7  --5   -52 -1-50 -5  5  05\n") << false;
        QTest::newRow("no LAT line")
            << QByteArray("TIME(1,YYYY MM DD HH mm SS);\n") << QByteArray("2001 01 02 03 04 05\n")
            << false;
        QTest::newRow("no year letters")
            << QByteArray("TIME(1,MM DD HH mm SS);\nLAT(16,DD);\nLON(19,DD);\n")
            << QByteArray("01 02 03 04 05 10 20\n") << false;
        QTest::newRow("letter intensity")
            << QByteArray("TIME(1,YYYY MM DD HH mm SS);\nLAT(21,DD);\nLON(24,DD);\n"
                          "INT(27,a:XEL);\n")
            << QByteArray("2001 01 02 03 04 05 10 20 L\n") << true;
        // The check refuses a letter that is not in the list, while parseFormatLine() reads such a
        // line and stores an intensity of 0.
        QTest::newRow("unknown intensity letter")
            << QByteArray("TIME(1,YYYY MM DD HH mm SS);\nLAT(21,DD);\nLON(24,DD);\n"
                          "INT(27,a:XEL);\n")
            << QByteArray("2001 01 02 03 04 05 10 20 Q\n") << false;
    }

    void check()
    {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, line);
        QFETCH(bool, valid);
        QCOMPARE(checkFormatLine(view(line), load(section)), valid);
    }

    void fieldToInt_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("value");
        QTest::newRow("blank before") << QByteArray(" 5") << 0 << 2 << 5;
        QTest::newRow("blank after") << QByteArray("5 ") << 0 << 2 << 5;
        QTest::newRow("leading zero") << QByteArray("05") << 0 << 2 << 5;
        QTest::newRow("blank") << QByteArray("   ") << 0 << 3 << 0;
        // Blanks are skipped before the number but not inside it, so "1 2" gives 1 and not 12.
        QTest::newRow("stops at the first other character") << QByteArray("1 2") << 0 << 3 << 1;
        QTest::newRow("sign") << QByteArray("x-7x") << 1 << 2 << -7;
        QTest::newRow("width bounds the field") << QByteArray("12345") << 1 << 2 << 23;
        // A width that reaches past the end is cut to the line: from column 1 of "12" just the 2
        // is left. A start at or beyond the end gives 0, as in the next case.
        QTest::newRow("end of the line") << QByteArray("12") << 1 << 5 << 2;
        QTest::newRow("beyond the line") << QByteArray("12") << 2 << 5 << 0;
        QTest::newRow("width 0") << QByteArray("12") << 0 << 0 << 0;
        QTest::newRow("negative column") << QByteArray("12") << -1 << 2 << 0;
        QTest::newRow("saturates") << QByteArray(40, '9') << 0 << 40 << 2147483647;
        QTest::newRow("saturates negative") << "-" + QByteArray(40, '9') << 0 << 41 << -2147483647;
    }

    void fieldToInt()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, column);
        QFETCH(int, width);
        QFETCH(int, value);
        // The leading :: is needed because the slot of the same name hides the function under
        // test.
        QCOMPARE(::fieldToInt(view(line), column, width), value);
    }
};

TREMLIST_TEST(TestFormatLine)
#include "tst_formatline.moc"
