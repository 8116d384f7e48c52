/*
 * Checks how the text of a format description list becomes column numbers in a FormatDescriptor,
 * and how its section titles are listed. The keyword tests pass one section through loadSection;
 * those for separators, line lengths and files build the whole list themselves. A ScriptedPrompt
 * created before loading collects the message boxes, so a test can compare their texts or confirm
 * that none appeared. Columns count from 1 in the list and from 0 in the descriptor, which is why
 * expected values are one lower than positions in the text.
 */
#include "formatdescriptor.h"
#include "formatfixture.h"
#include "formatlist.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QDir>
#include <QTest>

namespace {

// Loads section 1 of a list made of the given section text.
bool loadSection(const QByteArray &section, FormatDescriptor &format)
{
    return loadFormatDescriptionText(Fixture::formatList({section}), 1, format);
}

} // namespace

class TestFormatDescription : public QObject
{
    Q_OBJECT

private slots:
    void timeColumns()
    {
        ScriptedPrompt prompt;
        FormatDescriptor f;
        // A value set by the caller that loading must leave as it is, unlike the format fields,
        // which start afresh.
        f.marker = 43;
        QVERIFY(loadSection("TITLE X - y\nTIME(1,YYYY/MM/DD HH:mm:SS.ss);\n", f));
        QCOMPARE(f.marker, 43);
        // The picture starts at index 0 and each run of letters adds its offset within the
        // picture: MM stands five characters in, the fraction ss twenty. Case matters, as MM is
        // the month and mm the minute.
        QCOMPARE(f.yearColumn, 0);
        QCOMPARE(f.yearDigits, 4);
        QCOMPARE(f.twoDigitYear, 0);
        QCOMPARE(f.monthColumn, 5);
        QCOMPARE(f.dayColumn, 8);
        QCOMPARE(f.hourColumn, 11);
        QCOMPARE(f.minuteColumn, 14);
        QCOMPARE(f.secondColumn, 17);
        QCOMPARE(f.secondFractionColumn, 20);
        QCOMPARE(f.secondFractionDigits, 2);
        // Letters that do not occur keep the keyword's column.
        QCOMPARE(f.dayOfYearColumn, 0);
        QCOMPARE(f.dayOfYearDigits, 0);
        QCOMPARE(f.decimalYearDigits, 0);
        // The required length follows the day at index 8; the hour at 11 and the parts after it do
        // not raise it.
        QCOMPARE(f.minLineLength, 8);
        QVERIFY(prompt.shown.isEmpty());

        // The same descriptor is loaded again, so nothing of the first load may survive. From
        // index 4, YY takes two places, ddd starts at 6 and, after the point at 9, yyy starts at
        // 10. The month, absent here, falls back to 4 instead of keeping its former 5.
        QVERIFY(loadSection("TIME(5,YYddd.yyy);\n", f));
        QCOMPARE(f.yearColumn, 4);
        QCOMPARE(f.twoDigitYear, 1);
        QCOMPARE(f.dayOfYearColumn, 6);
        QCOMPARE(f.dayOfYearDigits, 3);
        QCOMPARE(f.decimalYearColumn, 10);
        QCOMPARE(f.decimalYearDigits, 3);
        QCOMPARE(f.monthColumn, 4);
        QCOMPARE(f.hourColumn, 4);
    }

    void coordinateColumns()
    {
        ScriptedPrompt prompt;
        FormatDescriptor f;
        QVERIFY(loadSection("LAT(24,DD MM.mm N);\nLON(40,-DDD.ddd);\n"
                            "Latitude Extra 1: S turns\nLongitude Extra = 2: none\n", f));
        QCOMPARE(f.latitude.degreeColumn, 23);
        QCOMPARE(f.latitude.degreeDigits, 2);
        QCOMPARE(f.latitude.fractionColumn, 26);
        QCOMPARE(f.latitude.fractionDigits, 2);
        // Minutes become degrees by a rounded 1/60, so 30 minutes give 0.50001 degrees. The
        // comparison is tight enough that an exact 1/60 in the loader would fail here.
        QCOMPARE(f.latitude.fractionFactor, 1.6667 / 100.0);
        QCOMPARE(f.latitude.subColumn, 29);
        QCOMPARE(f.latitude.subDigits, 2);
        // The digits after the point are hundredths of a minute, and this factor brings them to
        // minutes, not to degrees: 50 becomes 0.5.
        QCOMPARE(f.latitude.subFactor, 1.0 / 100.0);
        QCOMPARE(f.latitude.signColumn, 32);
        QCOMPARE(f.longitude.signColumn, 39);
        QCOMPARE(f.longitude.degreeColumn, 40);
        QCOMPARE(f.longitude.fractionColumn, 44);
        QCOMPARE(f.longitude.fractionFactor, 1.0 / 1000.0);
        // Decimal degrees have no third part, so this stays at the keyword's index 39, which is
        // also where the sign stands.
        QCOMPARE(f.longitude.subColumn, 39);
        // The number is found after a blank as well as after an equals sign, and the words behind
        // the colon do not matter.
        QCOMPARE(f.latitudeExtra, 1);
        QCOMPARE(f.longitudeExtra, 2);
        // This is where the longitude's fraction starts, not where its last digit stands, which is
        // 46.
        QCOMPARE(f.minLineLength, 44);

        QVERIFY(loadSection("LAT(1,DD MM ss);\n", f));
        QCOMPARE(f.latitude.fractionFactor, 1.6667 / 100.0);
        QCOMPARE(f.latitude.subColumn, 6);
        // With ss instead of a decimal part the third number is seconds, so it takes the rounded
        // 1/60 to become minutes.
        QCOMPARE(f.latitude.subFactor, 1.6667 / 100.0);
    }

    void depthMagnitudeIntensityAndSkip()
    {
        ScriptedPrompt prompt;
        FormatDescriptor f;
        // Loose spellings must load too: blanks around the INT column, SKIPPING for SKIP, and a
        // last line without a semicolon.
        QVERIFY(loadSection("DEP(41,DDD.d);\nM3(47,D.dd);\nINT( 5 ,a:XEL);\n"
                            "SKIP(1,#);\nSKIPPING(3,!ab)cd);\nSKIP(2,0123456789xyz)\n", f));
        QCOMPARE(f.depthColumn, 40);
        QCOMPARE(f.depthDigits, 3);
        QCOMPARE(f.depthDecimalColumn, 44);
        QCOMPARE(f.depthDecimals, 1);
        // The digit in the keyword picks the array element, so M3 fills index 2 and index 0 keeps
        // zero digits.
        QCOMPARE(f.magnitudeColumn[2], 46);
        QCOMPARE(f.magnitudeDigits[2], 1);
        QCOMPARE(f.magnitudeDecimalColumn[2], 48);
        QCOMPARE(f.magnitudeDecimals[2], 2);
        QCOMPARE(f.magnitudeDigits[0], 0);
        // The INT column is the number before the ',', read as a whole text.
        QCOMPARE(f.intensityColumn, 4);
        QCOMPARE(f.intensityForm, 'a');
        QCOMPARE(f.intensityWidth, 1);
        QCOMPARE(QByteArray(f.intensityLetters, 3), QByteArray("XEL"));
        QCOMPARE(f.skipCount, 3);
        QCOMPARE(f.skipColumn[0], 0);
        QCOMPARE(QByteArray(f.skipText[0], f.skipLength[0]), QByteArray("#"));
        QCOMPARE(f.skipWhenEqual[0], 1);
        QCOMPARE(f.skipColumn[1], 2);
        // The text ends at the first closing parenthesis, so cd is dropped. The exclamation mark
        // is not part of the text but reverses the rule, which gives skipWhenEqual 0.
        QCOMPARE(QByteArray(f.skipText[1], f.skipLength[1]), QByteArray("ab"));
        QCOMPARE(f.skipWhenEqual[1], 0);
        // A longer text is cut to its first nine characters without failing the load.
        QCOMPARE(QByteArray(f.skipText[2], f.skipLength[2]), QByteArray("012345678"));
        QCOMPARE(f.minLineLength, 48);

        QVERIFY(loadSection("INT(67,dDD);\n", f));
        QCOMPARE(f.intensityColumn, 66);
        QCOMPARE(f.intensityForm, 'd');
        // The form letter is not counted, so dDD is two wide.
        QCOMPARE(f.intensityWidth, 2);
        QVERIFY(loadSection("INT(9,a)\n", f));
        // An INT line without letters leaves three NUL bytes, whereas a section without an INT
        // line leaves three blanks, as resetBeforeLoading checks.
        QCOMPARE(QByteArray(f.intensityLetters, 3), QByteArray(3, '\0'));
        QVERIFY(prompt.shown.isEmpty());
    }

    void resetBeforeLoading()
    {
        FormatDescriptor f;
        f.marker = 43;
        f.yearDigits = 9;
        f.intensityWidth = 3;
        f.latitude.fractionFactor = 7.0;
        // This section sets no columns, so what remains is the reset state. The factor goes back
        // to 1, not 0.
        QVERIFY(loadSection("TITLE only\n", f));
        QCOMPARE(f.marker, 43);
        QCOMPARE(f.yearDigits, 0);
        QCOMPARE(f.intensityWidth, 0);
        QCOMPARE(f.intensityForm, ' ');
        QCOMPARE(QByteArray(f.intensityLetters, 3), QByteArray("   "));
        QCOMPARE(f.latitude.fractionFactor, 1.0);
    }

    void badLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty line") << QByteArray("\n");
        QTest::newRow("keyword after a blank") << QByteArray(" TIME(1,YYYY);\n");
        QTest::newRow("unknown keyword") << QByteArray("DATE(1,YYYY);\n");
        QTest::newRow("M5") << QByteArray("M5(1,D.dd);\n");
        QTest::newRow("no '('") << QByteArray("TIME 1,YYYY;\n");
        QTest::newRow("no column") << QByteArray("LAT(x,DD.ddd);\n");
        QTest::newRow("column 0") << QByteArray("LAT(0,DD.ddd);\n");
        QTest::newRow("negative column") << QByteArray("LON(-3,DDD.ddd);\n");
        // The number does not fit even a 64-bit integer and must be refused, not wrapped into a
        // column that looks valid.
        QTest::newRow("huge column") << QByteArray("DEP(99999999999999999999,DDD.d);\n");
        // The six characters of the picture would cover columns 495 to 500.
        QTest::newRow("picture past the longest line") << QByteArray("M1(495,DDD.dd);\n");
        QTest::newRow("no ','") << QByteArray("TIME(1YYYY);\n");
        QTest::newRow("INT without ','") << QByteArray("INT(41 dD);\n");
        QTest::newRow("INT without ')'") << QByteArray("INT(41,dD;\n");
        QTest::newRow("INT column 0") << QByteArray("INT(0,dD);\n");
        QTest::newRow("SKIP without ')'") << QByteArray("SKIP(1,#;\n");
        QTest::newRow("SKIP past the longest line") << QByteArray("SKIP(495,abcdefg);\n");
        // The length is given because the constructor would otherwise stop at the leading NUL and
        // yield an empty line, which adds nothing to the section.
        QTest::newRow("NUL byte") << QByteArray("\0TIME(1,YYYY);\n", 15);
    }

    void badLines()
    {
        QFETCH(QByteArray, line);
        ScriptedPrompt prompt;
        FormatDescriptor f;
        // The bad line stands between two good ones. A failed load can therefore still fill
        // fields, and the return value alone tells the caller that the format is unusable.
        QVERIFY(!loadSection("TITLE T - t\nTIME(1,YYYY);\n" + line + "LAT(6,DD.dd);\n", f));
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown.first().title, QStringLiteral("Checking Format"));
        QCOMPARE(prompt.shown.first().icon, QMessageBox::Critical);
        QCOMPARE(prompt.shown.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Passing the size keeps the NUL byte of the last row in the expected text; the line end
        // belongs to the message as well.
        QCOMPARE(prompt.shown.first().text,
                 QStringLiteral("bad format string: '%1'")
                     .arg(QString::fromLatin1(line.constData(), line.size())));
        // Reading goes on after the bad line.
        QCOMPARE(f.latitude.degreeColumn, 5);
    }

    void eachBadLineHasItsBox()
    {
        ScriptedPrompt prompt;
        FormatDescriptor f;
        QVERIFY(!loadSection("TITLE T\r\n\r\nfoo\r\nTIME(1,YYYY);\r\n", f));
        // The carriage returns are gone from the quoted lines, while the line feed stays.
        QCOMPARE(prompt.messages(),
                 QStringList({"bad format string: '\n'", "bad format string: 'foo\n'"}));
        QCOMPARE(f.yearDigits, 4);
    }

    void tenSkipRulesAtMost()
    {
        ScriptedPrompt prompt;
        QByteArray section;
        for (int i = 1; i <= 12; ++i)
            section += "SKIP(" + QByteArray::number(i) + ",x);\n";
        FormatDescriptor f;
        // Surplus rules do not fail the load: the first ten are kept, and rules 11 and 12 bring
        // one box each.
        QVERIFY(loadSection(section, f));
        QCOMPARE(f.skipCount, 10);
        QCOMPARE(f.skipColumn[9], 9);
        const QString limit =
            QStringLiteral("Only upto 10 SKIP records allowed, other will not be used");
        QCOMPARE(prompt.messages(), QStringList({limit, limit}));
    }

    void sections()
    {
        ScriptedPrompt prompt;
        // The head before the first separator is not a section, so its TITLE does not count. A
        // longer run of dashes with words after it still separates, which makes TITLE B section 2.
        const QByteArray list = "head\nTITLE in the head\n"
                                "--------------------------\nTITLE A\n"
                                "------------------------------ more dashes\n"
                                "TITLE B\nTIME(3,YYYY);\n"
                                "--------------------------\nTIME(9,YY);";
        FormatDescriptor f;
        QVERIFY(loadFormatDescriptionText(list, 2, f));
        QCOMPARE(f.yearColumn, 2);
        // The last section ends with the file, without a separator or a line end.
        QVERIFY(loadFormatDescriptionText(list, 3, f));
        QCOMPARE(f.yearColumn, 8);
        QVERIFY(!loadFormatDescriptionText(list, 4, f));
        QVERIFY(!loadFormatDescriptionText(list, 0, f));
        QVERIFY(!loadFormatDescriptionText("no separator at all\n", 1, f));
        QVERIFY(!loadFormatDescriptionText(QByteArray(), 1, f));
        // A section number out of range, or a list without sections, is reported by the return
        // value alone, with no box.
        QVERIFY(prompt.shown.isEmpty());
    }

    void longLines_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("message");
        const QByteArray time = "TIME(1,YYYY);\n";
        const auto list = [](const QByteArray &head, const QByteArray &section) {
            return head + "--------------------------\n" + section;
        };
        // Lines that a user's section may well hold, longer than the old 199-byte pieces,
        // each read as the one line it is.
        QTest::newRow("a long reference")
            << list("head\n", "TITLE X\nREF " + QByteArray(1500, 'r') + "\n" + time) << true
            << QString();
        QTest::newRow("a keyword line with a long remark after it")
            << list("head\n", "TITLE X\nTIME(1,YYYY);" + QByteArray(300, ' ') + "year\n")
            << true << QString();
        // REM and its blank make four characters, and 4092 more reach the limit exactly. The
        // carriage return and line feed are not counted.
        QTest::newRow("a line of 4096 characters")
            << list("head\n", "TITLE X\nREM " + QByteArray(4092, 'r') + "\r\n" + time) << true
            << QString();
        // A longer one is refused by its number, in the section or before it.
        QTest::newRow("a line of 4097 characters in the section")
            << list("head\n", "TITLE X\nREM " + QByteArray(4093, 'r') + "\n" + time) << false
            << "line 4 of the format description file is longer than 4096 characters";
        // The limit holds for lines before the wanted section too, even for one made of dashes.
        QTest::newRow("a line too long in the head")
            << list("head\n" + QByteArray(9000, '-') + "\n", "TITLE X\n" + time) << false
            << "line 2 of the format description file is longer than 4096 characters";
    }

    // Before, a line was read in pieces of 199 bytes, each taken for a line of its own: a
    // long reference became a bad line, a long line of dashes a separator.
    void longLines()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, loads);
        QFETCH(QString, message);
        ScriptedPrompt prompt;
        FormatDescriptor f;
        QCOMPARE(loadFormatDescriptionText(list, 1, f), loads);
        QCOMPARE(prompt.messages(), message.isEmpty() ? QStringList() : QStringList(message));
        // In the rows with a long REF or REM line, TIME comes after it, so this also shows that
        // reading resumed at the right place.
        if (loads)
            QCOMPARE(f.yearDigits, 4);
        for (const ScriptedPrompt::Shown &shown : prompt.shown)
            QCOMPARE(shown.title, QStringLiteral("Checking Format"));
    }

    void installedListAndMissingFile()
    {
        ScriptedPrompt prompt;
        FormatDescriptor f;
        {
            Fixture::AppFolder app(Fixture::formatList({"TITLE A\n", "TIME(7,YYYY);\n"}));
            QCOMPARE(formatListPath(), QDir::toNativeSeparators(app.formatListPath()));
            QVERIFY(loadFormatDescription(2, f));
            QCOMPARE(f.yearColumn, 6);
        }
        const QString missing = QStringLiteral("/nonexistent/ref/standardformat.list");
        // A leftover value, to show that the descriptor is reset even when the file cannot be
        // opened; a caller cannot count on its former format after a failure.
        f.yearColumn = 5;
        QVERIFY(!loadFormatDescription(missing, 2, f));
        QCOMPARE(f.yearColumn, 0);
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("can't find format catalog file %1").arg(missing)));
        QCOMPARE(prompt.shown.first().title, QStringLiteral("Checking Format"));
    }

    void titles()
    {
        Fixture::AppFolder app(
            "TITLE head\r\n"
            "--------------------------\r\nREM a\r\nTITLE one - First\r\nTITLE again\r\n"
            "--------------------------\r\nREM no title\r\n"
            "--------------------------\r\nTITLE  three -\r"
            "--------------------------\r\nTITLE\r\n"
            "--------------------------\r\nREM untitled at the end\r\n"
            "--------------------------\r\n");
        QStringList titles;
        QVERIFY(readFormatTitles(app.formatListPath(), titles));
        // The first TITLE of a section wins, and the blanks after the keyword are kept. A section
        // without a title holds its place with an empty string, so that three stays the third
        // entry.
        QCOMPARE(titles, QStringList({" one - First", "", "  three -", ""}));

        QVERIFY(Fixture::writeBytes(app.formatListPath(), "no separator\nTITLE x\n"));
        // A list without separators is no error: the call succeeds and clears the titles of the
        // previous read.
        QVERIFY(readFormatTitles(app.formatListPath(), titles));
        QVERIFY(titles.isEmpty());
        QString why;
        QVERIFY(!readFormatTitles(QStringLiteral("/nonexistent/list"), titles, &why));
        QCOMPARE(why, QStringLiteral("No such file or directory"));

        // A title is read whole, however long; a line too long to be read is refused.
        const QByteArray title = "TITLE " + QByteArray(600, 't');
        QVERIFY(Fixture::writeBytes(app.formatListPath(), "head\n--------------------------\n"
                                                              + title + "\n"));
        QVERIFY(readFormatTitles(app.formatListPath(), titles));
        // Five letters are removed, not six, because the blank after TITLE belongs to the title.
        QCOMPARE(titles, QStringList(QString(title.mid(5))));
        // The line now has 4606 characters and no line end, so the limit must also apply to a last
        // line that the end of the file closes. The title from the read before must be cleared on
        // this failure.
        QVERIFY(Fixture::writeBytes(app.formatListPath(), "head\n--------------------------\n"
                                                              + title + QByteArray(4000, 't')));
        QVERIFY(!readFormatTitles(app.formatListPath(), titles, &why));
        QVERIFY(titles.isEmpty());
        QCOMPARE(why, QStringLiteral("line 3 of the format description file is longer than 4096 "
                                     "characters"));
    }
};

TREMLIST_TEST(TestFormatDescription)
#include "tst_formatdescription.moc"
