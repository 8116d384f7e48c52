/*
 * Compares the whole string that composeProtocol returns with literal text, so a changed marker,
 * blank line or date separator fails a row. Qt Test runs each slot once per row of its _data
 * partner. The time is passed in rather than read from the clock, which keeps the expected text
 * constant.
 */
#include "protocoltext.h"
#include "testregistry.h"

#include <QTest>

// The protocol text: the header with the time of composition, then each page that holds
// text between its markers.
class TestProtocolText : public QObject
{
    Q_OBJECT

    static QDateTime fixedTime() { return QDateTime(QDate(2008, 3, 5), QTime(14, 22, 10)); }

private slots:
    void golden_data()
    {
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("corrections");
        QTest::addColumn<QString>("protocol");
        const QString header = QStringLiteral("Tremlist program Protocol created on 2008/03/05 14:22:10\n\n");
        // The input below has no final newline, so the one before the end marker must come from
        // composeProtocol. The ruled line belongs to this page and is expected even when no
        // correction page follows.
        const QString messagePage = QStringLiteral(
            "*** Message page ***\n\n"
            "*** Task: Check specified ranges ***\nall records in range\n"
            "*** End of Task: Check specified ranges ***\n"
            "*** End of Message page ***\n\n"
            "================================================================\n\n");
        const QString correctionPage = QStringLiteral(
            "*** Correction page ***\n\n"
            "Record 12: Depth 10.0 -> 12.5\n"
            "*** End of Correction page ***\n\n");
        const QString messages = QStringLiteral(
            "*** Task: Check specified ranges ***\nall records in range\n"
            "*** End of Task: Check specified ranges ***");
        const QString corrections = QStringLiteral("Record 12: Depth 10.0 -> 12.5");
        // An empty text drops its page, markers included, and leaves the header alone.
        QTest::newRow("both pages empty") << "" << "" << header;
        QTest::newRow("only corrections") << "" << corrections << header + correctionPage;
        QTest::newRow("only messages") << messages << "" << header + messagePage;
        QTest::newRow("both pages") << messages << corrections
                                    << header + messagePage + correctionPage;
    }

    void golden()
    {
        QFETCH(QString, messages);
        QFETCH(QString, corrections);
        QFETCH(QString, protocol);
        QCOMPARE(composeProtocol(messages, corrections, fixedTime()), protocol);
    }

    // Every field of the time has its full width, whatever the locale of the user.
    void timeStamp_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("stamp");
        // Year 987 must become 0987, and each one-digit field gains a zero.
        QTest::newRow("padded") << QDateTime(QDate(987, 1, 2), QTime(3, 4, 5))
                                << "0987/01/02 03:04:05";
        QTest::newRow("last second of a year")
            << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)) << "1999/12/31 23:59:59";
    }

    void timeStamp()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, stamp);
        // A default-constructed QLocale takes the current default, so this must precede
        // setDefault.
        const QLocale saved;
        // This locale has its own digits, so numbers formatted through the default locale would
        // not match the ASCII stamp.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const QString text = composeProtocol(QString(), QString(), time);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the Arabic default to later tests.
        QLocale::setDefault(saved);
        QCOMPARE(text, QStringLiteral("Tremlist program Protocol created on %1\n\n").arg(stamp));
    }
};

TREMLIST_TEST(TestProtocolText)
#include "tst_protocoltext.moc"
