/*
 * Checks CatalogIO::previewTextCatalog(), which shows the first records of a text catalog read
 * with one format of the format list. preview() compares the result and up to three numbered
 * lines; failures() compares the messages and the flag telling that the file itself failed. Both
 * first set up an application folder with the list from previewList() and create the prompt before
 * the call, so that its messages are caught. recordLine() and previewLine() describe the same
 * event, once as input and once as output.
 */
#include "catalogio.h"
#include "csffixture.h"
#include "formatfixture.h"
#include "formatlist.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "unreadablefile.h"

#include <QGuiApplication>
#include <QTest>

namespace {

// Formats are picked by index: 1 fits recordLine(), 2 names a column 0 and is refused, and the 5
// in failures_data() lies past the end.
QByteArray previewList()
{
    return Fixture::formatList(
        {"TITLE dat - binary\n",
         "TITLE txt - short\nTIME(1,YYYY MM DD HH mm SS);\nLAT(21,DD.dd);\nLON(27,DDD.dd);\n",
         "TITLE bad - broken\nLAT(0,DD);\n"});
}

// The fields must sit in the columns of format 1: the time in 1 to 19, the latitude in 21 to 25,
// the longitude in 27 to 32. The day is padded for that reason: 3 becomes 03 and nothing after it
// shifts.
QByteArray recordLine(int day)
{
    return QByteArray("2001 02 ") + QByteArray::number(day).rightJustified(2, '0')
        + " 12 30 05 12.50 100.25\n";
}

QByteArray lines(int count, const QByteArray &line)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

QString previewLine(int number, int day)
{
    return QStringLiteral("\n%1: %2")
        .arg(number)
        .arg(CatalogIO().recordToLine(Fixture::record(2001, 2, day, 12, 30, 500, 12500, 100250)));
}

} // namespace

class TestTextPreview : public QObject
{
    Q_OBJECT

private slots:
    // Override cursors form a stack, so every level is popped. A failed check in failures()
    // returns early and could otherwise hand its wait cursor to the next row.
    void cleanup()
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void preview_data()
    {
        QTest::addColumn<QByteArray>("catalog");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        const QString three = previewLine(1, 1) + previewLine(2, 2) + previewLine(3, 3);
        QTest::newRow("three records of many")
            << recordLine(1) + recordLine(2) + recordLine(3) + recordLine(4) << true << three;
        QTest::newRow("two records and nothing else")
            << recordLine(1) + recordLine(2) << true << previewLine(1, 1) + previewLine(2, 2);
        QTest::newRow("short lines give no record")
            << "x\n" + recordLine(1) + "\n" + recordLine(2) + recordLine(3) << true << three;
        QTest::newRow("a parsed line that fails the check")
            << recordLine(1) + "2001 02 0x 12 30 05 12.50 100.25\n" << false << QString();
        QTest::newRow("no record") << QByteArray("x\ny\n") << false << QString();
        QTest::newRow("empty file") << QByteArray() << false << QString();
        QTest::newRow("51 lines with two records")
            << recordLine(1) + recordLine(2) + lines(49, "x\n") + recordLine(3) << false
            << QString();
        // A line is read whole: a long one is one line, the part beyond the columns of
        // the format no record of its own.
        const QByteArray tail = QByteArray(600, 'x') + '\n';
        // trimmed() takes off the line end, so the 600 'x' follow the record's 32 columns on the
        // same line.
        QTest::newRow("records with long tails")
            << recordLine(1).trimmed() + tail + recordLine(2).trimmed() + tail
                   + recordLine(3).trimmed() + tail + recordLine(4)
            << true << three;
        QTest::newRow("the third record on line 50")
            << recordLine(1) + recordLine(2) + lines(47, "x\n") + recordLine(3) << true << three;
    }

    void preview()
    {
        QFETCH(QByteArray, catalog);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        Fixture::AppFolder app(previewList());
        const QString path = app.file(QStringLiteral("catalog.txt"));
        QVERIFY(Fixture::writeBytes(path, catalog));
        ScriptedPrompt prompt;
        QString shown;
        QCOMPARE(CatalogIO().previewTextCatalog(path, 1, shown), ok);
        if (ok)
            QCOMPARE(shown, text);
        // A catalog that yields no preview returns false silently, so this holds for the false
        // rows too.
        QVERIFY(prompt.shown.isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("file");  // "catalog", "missing" or "unreadable"
        QTest::addColumn<int>("formatIndex");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("fileFailed");  // no format can preview the file
        QTest::newRow("missing catalog")
            << "missing" << 1
            << QStringList("cannot open input file CATALOG\nNo such file or directory") << true;
        // A read error is told as one, not taken for a catalog of another format.
        QTest::newRow("unreadable catalog")
            << "unreadable" << 1
            << QStringList("An reading error has occurred CATALOG\n" + Fixture::unreadableReason())
            << true;
        QTest::newRow("no such format")
            << "catalog" << 5 << QStringList("Error in format file format number 5 LIST") << false;
        // Both messages are expected in this order, the first quoting the format string with its
        // line break. The catalog is not at fault, so fileFailed is false.
        QTest::newRow("broken format")
            << "catalog" << 2
            << QStringList({"bad format string: 'LAT(0,DD);\n'",
                            "Error in format file format number 2 LIST"})
            << false;
    }

    void failures()
    {
        QFETCH(QString, file);
        QFETCH(int, formatIndex);
        QFETCH(QStringList, messages);
        QFETCH(bool, fileFailed);
        Fixture::AppFolder app(previewList());
        const QString path = app.file(QStringLiteral("catalog.txt"));
        if (file == QLatin1String("catalog"))
            QVERIFY(Fixture::writeBytes(path, recordLine(1)));
        else if (file == QLatin1String("unreadable"))
            QVERIFY(Fixture::makeUnreadable(path));
        // The paths are known only at run time, so the rows carry placeholder words that are
        // filled in here.
        messages.replaceInStrings(QStringLiteral("CATALOG"), path);
        messages.replaceInStrings(QStringLiteral("LIST"), formatListPath());
        ScriptedPrompt prompt;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        QString shown;
        // Starts as the opposite of the expected value, so the comparison below passes only if the
        // call sets it, to false as well as to true.
        bool failed = !fileFailed;
        QVERIFY(!CatalogIO().previewTextCatalog(path, formatIndex, shown, &failed));
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(prompt.messages(), messages);
        QCOMPARE(failed, fileFailed);
    }
};

TREMLIST_TEST(TestTextPreview)
#include "tst_textpreview.moc"
