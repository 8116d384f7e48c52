/*
 * Drives LineEditor with key events and checks which texts it keeps for an integer or a float
 * value. The validator follows the value's type, typing is filtered key by key, and editFinish()
 * either takes the text as lastText or brings the former one back. The value's own text stays
 * unchanged by typing and finishing; the final text goes to the parent line edit instead, unless
 * noEcho is set.
 */
#include "lineeditor.h"
#include "propertyfloatvalue.h"
#include "propertyintvalue.h"
#include "testregistry.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QTest>

// The tree editor's numeric line edit: the typing rules for integer and floating-point
// values, the end of an edit and the echo into its parent line edit.
class TestLineEditor : public QObject
{
    Q_OBJECT

private slots:
    void integerTyping_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // A digit below the range stays when further digits can lift it, as 5 leads to 50; a
        // leading 0 is dropped.
        QTest::newRow("10..600: a digit below the range may grow") << 10 << 600 << "5" << "5";
        QTest::newRow("10..600: 50") << 10 << 600 << "50" << "50";
        QTest::newRow("10..600: 700 becomes 70") << 10 << 600 << "700" << "70";
        QTest::newRow("10..600: a zero is dropped") << 10 << 600 << "0" << "";
        QTest::newRow("10..600: a minus is refused") << 10 << 600 << "-5" << "5";
        QTest::newRow("10..600: a point is refused") << 10 << 600 << "1.5" << "15";
        QTest::newRow("10..600: a group separator is refused") << 10 << 600 << "1,5" << "15";
        QTest::newRow("-5..5: 7 is dropped") << -5 << 5 << "7" << "";
        QTest::newRow("-5..5: a lone minus stays") << -5 << 5 << "-" << "-";
        QTest::newRow("-5..5: -3") << -5 << 5 << "-3" << "-3";
        // In a range below zero, growth needs the minus first: -5 can become -50, but no digit
        // added after a plain 5 makes it negative.
        QTest::newRow("-50..-10: 5 is dropped") << -50 << -10 << "5" << "";
        QTest::newRow("-50..-10: -5 may grow") << -50 << -10 << "-5" << "-5";
        QTest::newRow("-50..-10: -0 leaves the minus") << -50 << -10 << "-0" << "-";
    }

    void integerTyping()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        PropertyIntValue value(19, QStringLiteral("60"), QStringLiteral("Delta"), minimum, maximum, 0);
        // The editor starts from the text passed in, here empty, and not from the value's 60, so
        // the keys form the whole text.
        LineEditor editor(&value, QString(), nullptr, true);
        QVERIFY(qobject_cast<const QIntValidator *>(editor.validator()));
        QCOMPARE(editor.validator()->locale().language(), QLocale::C);
        QTest::keyClicks(&editor, keys);
        QCOMPARE(editor.text(), shown);
        QCOMPARE(value.value, QStringLiteral("60"));
    }

    void floatTypingFollowsTheSameRules()
    {
        PropertyFloatValue value(20, QStringLiteral("1"), QStringLiteral("Float"), 0.5f, 10.0f, 2);
        LineEditor editor(&value, QString(), nullptr, true);
        QVERIFY(qobject_cast<const QDoubleValidator *>(editor.validator()));
        QTest::keyClicks(&editor, QStringLiteral("0"));
        QCOMPARE(editor.text(), QString());
        QTest::keyClicks(&editor, QStringLiteral("1.234"));
        QCOMPARE(editor.text(), QStringLiteral("1.23"));
    }

    void finishing_data()
    {
        QTest::addColumn<bool>("integer");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("integer acceptable") << true << "120" << "120";
        // 5 was allowed while typing because 50 could follow, but at the end of the edit it lies
        // below 10 and the start text 60 returns.
        QTest::newRow("integer intermediate") << true << "5" << "60";
        QTest::newRow("integer empty") << true << "" << "60";
        QTest::newRow("float acceptable keeps its form") << false << "1.50" << "1.50";
        // 10. counts as the number 10, so it is taken as typed and not tidied to 10.
        QTest::newRow("float with a trailing point") << false << "10." << "10.";
        QTest::newRow("float intermediate") << false << "-" << "60";
        QTest::newRow("float empty") << false << "" << "60";
    }

    void finishing()
    {
        QFETCH(bool, integer);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        PropertyIntValue intValue(19, QStringLiteral("60"), QStringLiteral("Delta"), 10, 600, 0);
        PropertyFloatValue floatValue(20, QStringLiteral("60"), QStringLiteral("Float"), -100.0f, 100.0f, 2);
        // One branch is cast to the base type because pointers to two sibling classes have no
        // common type in a conditional expression; the other then converts by itself.
        PropertyValue *value = integer ? static_cast<PropertyValue *>(&intValue) : &floatValue;
        LineEditor editor(value, QStringLiteral("60"), nullptr, true);
        QCOMPARE(editor.text(), QStringLiteral("60"));
        editor.clear();
        QTest::keyClicks(&editor, keys);
        editor.editFinish();
        QCOMPARE(editor.text(), shown);
        QCOMPARE(editor.lastText, shown);
        QCOMPARE(value->value, QStringLiteral("60"));
    }

    void echo_data()
    {
        QTest::addColumn<bool>("noEcho");
        QTest::addColumn<QString>("parentText");
        QTest::newRow("echoes the final text") << false << "45";
        QTest::newRow("noEcho leaves the parent alone") << true << "parent";
    }

    void echo()
    {
        QFETCH(bool, noEcho);
        QFETCH(QString, parentText);
        PropertyIntValue value(19, QStringLiteral("60"), QStringLiteral("Delta"), 10, 600, 0);
        QLineEdit parent(QStringLiteral("parent"));
        QFont font = parent.font();
        font.setPointSize(font.pointSize() + 3);
        parent.setFont(font);
        // The parent line edit owns the editor and deletes it. Being declared after the value, the
        // parent is destroyed first, so the editor does not outlive the value it was given.
        auto *editor = new LineEditor(&value, QStringLiteral("60"), &parent, noEcho);
        QCOMPARE(editor->font(), font);
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("45"));
        // Return ends the edit through editingFinished, which QLineEdit emits because 45 is within
        // 10 to 600. noEcho then decides whether the parent gets 45 or keeps its text.
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(editor->text(), QStringLiteral("45"));
        QCOMPARE(parent.text(), parentText);
    }
};

TREMLIST_TEST(TestLineEditor)
#include "tst_lineeditor.moc"
