/*
 * Checks how LineDocProperty ties a line edit to a float value, or a spin box to an integer one,
 * and how text travels between widget and value. refresh() carries the value's text into the
 * widget, key events change the widget alone, editFinish() settles lastText, and rebind() writes
 * the settled text back before it moves to another value. The cases therefore compare three texts
 * that can differ at one moment: what the widget shows, the last good text in lastText, and the
 * value's own.
 */
#include "linedocproperty.h"
#include "propertyfloatvalue.h"
#include "propertyintspinvalue.h"
#include "propertyintvalue.h"
#include "propertystringvalue.h"
#include "testregistry.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <memory>

// Line-edit and spin-box bindings of task forms. Typing goes through real key events, so
// the cases pin what Qt 5's validators and the typing filter make of each keystroke.
class TestLineDocProperty : public QObject
{
    Q_OBJECT

    static std::unique_ptr<PropertyFloatValue> floatValue(const QString &text, float minimum,
                                                          float maximum, int decimals)
    {
        // The caller owns the value, while LineDocProperty gets a raw pointer. The tests therefore
        // create the value first and the binding last: locals are destroyed in reverse order, so
        // the binding goes before what it points to.
        return std::make_unique<PropertyFloatValue>(20, text, QStringLiteral("Float"), minimum,
                                                    maximum, decimals);
    }

private slots:
    void typing_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // A range above zero: a text that cannot grow into the range loses its last key.
        QTest::newRow("0.5..10: a zero is dropped at once") << 0.5 << 10.0 << 2 << "0" << "";
        // The filter works after each key, not at the end: 1 lies within 0.5 to 10 and stays, then
        // 15 passes 10 and loses the 5.
        QTest::newRow("0.5..10: 15 leaves 1") << 0.5 << 10.0 << 2 << "15" << "1";
        QTest::newRow("0.5..10: a third decimal is refused") << 0.5 << 10.0 << 2 << "1.234" << "1.23";
        QTest::newRow("0.5..10: a lone point is dropped") << 0.5 << 10.0 << 2 << "." << "";
        QTest::newRow("0.5..10: a minus is refused") << 0.5 << 10.0 << 2 << "-5" << "5";
        QTest::newRow("0.5..10: 2.75") << 0.5 << 10.0 << 2 << "2.75" << "2.75";
        QTest::newRow("0.5..10: 10 and a point") << 0.5 << 10.0 << 2 << "10.5" << "10.";
        // A range around zero: every intermediate text but a lone minus loses its last key.
        QTest::newRow("-90..90: a lone minus stays") << -90.0 << 90.0 << 3 << "-" << "-";
        QTest::newRow("-90..90: a lone point is dropped") << -90.0 << 90.0 << 3 << "." << "";
        QTest::newRow("-90..90: 91 becomes 9") << -90.0 << 90.0 << 3 << "91" << "9";
        QTest::newRow("-90..90: -91 becomes -9") << -90.0 << 90.0 << 3 << "-91" << "-9";
        QTest::newRow("-90..90: 45.125") << -90.0 << 90.0 << 3 << "45.125" << "45.125";
        QTest::newRow("-90..90: -0.5") << -90.0 << 90.0 << 3 << "-0.5" << "-0.5";
        // The comma is lost and the keys after it go on from the text that is left, so 1,5 ends as
        // 15 and not as 1. The rows with a blank and an exponent behave alike.
        QTest::newRow("-90..90: a group separator is refused") << -90.0 << 90.0 << 3 << "1,5" << "15";
        QTest::newRow("-90..90: a blank is refused") << -90.0 << 90.0 << 3 << "1 5" << "15";
        QTest::newRow("-90..90: letters are refused") << -90.0 << 90.0 << 3 << "a1b" << "1";
        QTest::newRow("-90..90: an exponent is dropped") << -90.0 << 90.0 << 3 << "1e1" << "11";
        // A range below zero.
        QTest::newRow("-10..-1: 5 is dropped") << -10.0 << -1.0 << 2 << "5" << "";
        QTest::newRow("-10..-1: -0 leaves the minus") << -10.0 << -1.0 << 2 << "-0" << "-";
        QTest::newRow("-10..-1: -5") << -10.0 << -1.0 << 2 << "-5" << "-5";
        QTest::newRow("-10..-1: -11 becomes -1") << -10.0 << -1.0 << 2 << "-11" << "-1";
        QTest::newRow("-10..-1: -2.5") << -10.0 << -1.0 << 2 << "-2.5" << "-2.5";
    }

    void typing()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        auto value = floatValue(QString(), float(minimum), float(maximum), decimals);
        QLineEdit edit;
        LineDocProperty binding(&edit, value.get());
        QTest::keyClicks(&edit, keys);
        QCOMPARE(edit.text(), shown);
        // The value began with a null text, so a null here shows that no keystroke was written to
        // it.
        QVERIFY(value->value.isNull());
    }

    void typingInTheMiddleKeepsTheCursor()
    {
        auto value = floatValue(QStringLiteral("15"), -90.0f, 90.0f, 3);
        QLineEdit edit;
        LineDocProperty binding(&edit, value.get());
        binding.refresh();
        // The cursor stands between 1 and 5, so the point makes 1.5 and moves the cursor from 1 to
        // 2. A filter that set the text again after an accepted key would send the cursor to the
        // end, position 3.
        edit.setCursorPosition(1);
        QTest::keyClicks(&edit, QStringLiteral("."));
        QCOMPARE(edit.text(), QStringLiteral("1.5"));
        QCOMPARE(edit.cursorPosition(), 2);
    }

    void constructorSetsUpTheLineEdit()
    {
        auto value = floatValue(QStringLiteral("4.5"), -1.5f, 7.25f, 3);
        QLineEdit edit;
        LineDocProperty binding(&edit, value.get());
        QCOMPARE(binding.lineEdit, &edit);
        QVERIFY(!binding.spinBox);
        // lastText comes from the value at construction, before any refresh(), so an edit that
        // ends unusable has a text to go back to.
        QCOMPARE(binding.lastText, QStringLiteral("4.5"));
        QVERIFY(edit.text().isEmpty()); // the owner refreshes after binding
        const auto *validator = qobject_cast<const QDoubleValidator *>(edit.validator());
        QVERIFY(validator);
        QCOMPARE(validator->bottom(), -1.5);
        QCOMPARE(validator->top(), 7.25);
        QCOMPARE(validator->decimals(), 3);
        QCOMPARE(validator->locale().language(), QLocale::C);
        QCOMPARE(validator->parent(), &binding);
    }

    void finishing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("acceptable text stays as typed") << "1.50" << "1.50";
        QTest::newRow("empty text brings back the last good text") << "" << "12.5";
        QTest::newRow("intermediate text brings back the last good text") << "-" << "12.5";
        QTest::newRow("acceptable negative") << "-3" << "-3";
    }

    void finishing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        auto value = floatValue(QStringLiteral("12.5"), -90.0f, 90.0f, 3);
        QLineEdit edit;
        LineDocProperty binding(&edit, value.get());
        binding.refresh();
        edit.clear();
        QTest::keyClicks(&edit, keys);
        binding.editFinish();
        QCOMPARE(edit.text(), shown);
        QCOMPARE(binding.lastText, shown);
        // Finishing settles the widget and lastText. The value keeps 12.5 even after 1.50 was
        // accepted, because the commit happens in rebind().
        QCOMPARE(value->value, QStringLiteral("12.5"));
    }

    void returnFinishesOnlyAcceptableText()
    {
        auto value = floatValue(QStringLiteral("12.5"), -90.0f, 90.0f, 3);
        QLineEdit edit;
        LineDocProperty binding(&edit, value.get());
        binding.refresh();
        edit.clear();
        QTest::keyClicks(&edit, QStringLiteral("-"));
        // QLineEdit emits editingFinished on Return only when its validator accepts the text, and
        // a lone minus is merely intermediate. The minus therefore stays, and the next keys
        // complete it to -7.5.
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.text(), QStringLiteral("-")); // no editingFinished for "-"
        QCOMPARE(binding.lastText, QStringLiteral("12.5"));
        QTest::keyClicks(&edit, QStringLiteral("7.5"));
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(binding.lastText, QStringLiteral("-7.5"));
        // A later unusable text comes back as the newer good text.
        edit.clear();
        binding.editFinish();
        QCOMPARE(edit.text(), QStringLiteral("-7.5"));
    }

    void refresh_data()
    {
        QTest::addColumn<QString>("valueText");
        QTest::addColumn<QString>("shown");
        QTest::newRow("acceptable") << "2.50" << "2.50";
        // Text set by refresh() meets the same trimming as typed text: 0 is below 0.5 and
        // vanishes, 15 is above 10 and leaves 1.
        QTest::newRow("intermediate zero is trimmed") << "0" << "";
        QTest::newRow("above the range loses a digit") << "15" << "1";
    }

    void refresh()
    {
        QFETCH(QString, valueText);
        QFETCH(QString, shown);
        auto value = floatValue(valueText, 0.5f, 10.0f, 2);
        QLineEdit edit;
        LineDocProperty binding(&edit, value.get());
        // The marker shows that refresh() leaves lastText alone. A trimmed text such as 1 from 15
        // thus replaces neither the last good text nor the value's own.
        binding.lastText = QStringLiteral("kept");
        binding.refresh();
        QCOMPARE(edit.text(), shown);
        QCOMPARE(binding.lastText, QStringLiteral("kept"));
        QCOMPARE(value->value, valueText);
    }

    void spinBoxBindings_data()
    {
        QTest::addColumn<bool>("spin");
        QTest::addColumn<QString>("valueText");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("step");
        QTest::newRow("spin value") << true << "75" << 75 << 25;
        // The box bounds what it is given: 7 rises to 25 and 20000 falls to 10000. A text that is
        // no number shows 25, the minimum.
        QTest::newRow("spin value below the range") << true << "7" << 25 << 25;
        QTest::newRow("spin value not a number") << true << "abc" << 25 << 25;
        QTest::newRow("spin value above the range") << true << "20000" << 10000 << 25;
        // A plain integer value sets the range but not the step, which stays at QSpinBox's default
        // of 1.
        QTest::newRow("int value keeps the step") << false << "300" << 300 << 1;
        QTest::newRow("int value not a number") << false << "x1" << 25 << 1;
    }

    void spinBoxBindings()
    {
        QFETCH(bool, spin);
        QFETCH(QString, valueText);
        QFETCH(int, shown);
        QFETCH(int, step);
        std::unique_ptr<PropertyValue> value;
        if (spin)
            value = std::make_unique<PropertyIntSpinValue>(501, valueText, QStringLiteral("50"),
                                                           QStringLiteral("Size"), 25, 10000, 25);
        else
            value = std::make_unique<PropertyIntValue>(19, valueText, QStringLiteral("Delta"), 25,
                                                       10000, 0);
        QSpinBox box;
        LineDocProperty binding(&box, value.get());
        QCOMPARE(binding.spinBox, &box);
        QVERIFY(!binding.lineEdit);
        QCOMPARE(box.minimum(), 25);
        QCOMPARE(box.maximum(), 10000);
        QCOMPARE(box.singleStep(), step);
        binding.refresh();
        QCOMPARE(box.value(), shown);
        // The stored text stays as it was, so 7 survives although the box shows 25; clamping on
        // display must not alter the value.
        QCOMPARE(value->value, valueText);
    }

    void otherValuesAreNotBound()
    {
        PropertyStringValue value(3, QStringLiteral("a.csf"), QString(), QStringLiteral("File"));
        QLineEdit edit;
        LineDocProperty binding(&edit, &value);
        QVERIFY(!binding.lineEdit);
        QVERIFY(!binding.spinBox);
        QVERIFY(!edit.validator());
        // With neither widget bound, both calls must return without touching the line edit or
        // following a null pointer.
        binding.refresh();
        binding.editFinish();
        QVERIFY(edit.text().isEmpty());
    }

    void rebindToAnIntValueChangesNothing()
    {
        auto value = floatValue(QStringLiteral("1.5"), 0.0f, 10.0f, 2);
        PropertyIntValue other(19, QStringLiteral("60"), QStringLiteral("Delta"), 10, 600, 0);
        QLineEdit edit;
        LineDocProperty binding(&edit, value.get());
        binding.refresh();
        QTest::keyClicks(&edit, QStringLiteral("5"));
        // An integer value is turned down before anything is committed: the pending 1.55 stays in
        // the line edit and out of both values.
        binding.rebind(&other);
        QCOMPARE(binding.value, value.get());
        QCOMPARE(edit.text(), QStringLiteral("1.55"));
        QCOMPARE(value->value, QStringLiteral("1.5"));
        QCOMPARE(other.value, QStringLiteral("60"));
    }

    void rebind_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("committed");
        QTest::newRow("acceptable text is committed") << "-45.5" << "-45.5";
        QTest::newRow("intermediate text commits the last good text") << "-" << "12.5";
    }

    void rebind()
    {
        QFETCH(QString, keys);
        QFETCH(QString, committed);
        auto first = floatValue(QStringLiteral("12.5"), -90.0f, 90.0f, 3);
        auto second = floatValue(QStringLiteral("3.25"), 0.5f, 10.0f, 2);
        QLineEdit edit;
        LineDocProperty binding(&edit, first.get());
        binding.refresh();
        edit.clear();
        QTest::keyClicks(&edit, keys);
        // The old value is settled before the new one takes over: -45.5 goes to the first value,
        // while a lone minus gives way to 12.5. With the new range of 0.5 to 10 applied first,
        // -45.5 would count as unusable.
        binding.rebind(second.get());
        QCOMPARE(first->value, committed);
        QCOMPARE(binding.value, second.get());
        QCOMPARE(edit.text(), QStringLiteral("3.25"));
        // Unlike refresh(), rebind() renews lastText; otherwise an unusable text would bring back
        // the former value's number.
        QCOMPARE(binding.lastText, QStringLiteral("3.25"));
        QCOMPARE(second->value, QStringLiteral("3.25"));
        const auto *validator = qobject_cast<const QDoubleValidator *>(edit.validator());
        QCOMPARE(validator->bottom(), 0.5);
        QCOMPARE(validator->top(), 10.0);
        QCOMPARE(validator->decimals(), 2);
        // The new range rules the typing from now on.
        edit.clear();
        // The former range of -90 to 90 holds 0 while the new one starts at 0.5, so the lost zero
        // proves that the limits changed.
        QTest::keyClicks(&edit, QStringLiteral("0"));
        QCOMPARE(edit.text(), QString());
    }
};

TREMLIST_TEST(TestLineDocProperty)
#include "tst_linedocproperty.moc"
