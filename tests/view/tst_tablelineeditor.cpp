/*
 * Drives a TableLineEditor without a table or model: a cell is built from a column's descriptor,
 * an editor is opened on it, text goes in, and the editor's text and the cell's error flag are
 * compared with expected values. Text arrives by two routes, key clicks that pass the per-key
 * filter and showTextAsIs, which can place text that typing would have cut. Finishing with
 * editFinish settles text, revertText and flag together, and escAction later returns to that
 * revertText. The editor works on a raw cell pointer, so the tests create the cell first and it is
 * destroyed last.
 */
#include "catalogrecord.h"
#include "propertydouble.h"
#include "propertyint.h"
#include "recordcolumns.h"
#include "tablelineeditor.h"
#include "testregistry.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QTest>

#include <memory>

namespace {

// A cell object of a catalog column, as the model builds it.
std::unique_ptr<IProperty> columnCell(int column, const QString &text)
{
    // The descriptor supplies both the class and the bounds, so expected values in the tables
    // below follow the column's own limits. The index is invalid because no model stands behind
    // the cell.
    const RecordColumn &descriptor = recordColumn(column);
    if (descriptor.kind == RecordColumn::Integer)
        return std::make_unique<PropertyInt>(QModelIndex(), text, int(descriptor.lower),
                                             int(descriptor.upper), char(descriptor.decimals));
    return std::make_unique<PropertyDouble>(QModelIndex(), text, descriptor.lower,
                                            descriptor.upper, descriptor.decimals);
}

// Gives the editor's kind argument: 0 goes with an integer validator and 1 with a double
// validator. It reads the same descriptor as columnCell, so cell and editor agree on the kind.
int kindOf(int column)
{
    return recordColumn(column).kind == RecordColumn::Integer ? 0 : 1;
}

} // namespace

// The numeric cell editor alone: what survives each keystroke in every kind of column, the
// normal form an edit finishes with, and the text it goes back to.
class TestTableLineEditor : public QObject
{
    Q_OBJECT

    void addTypingColumns()
    {
        // QFETCH looks these columns up by name and type, and the rows must stream their values in
        // this order.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
    }

    void checkTyping()
    {
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        // Starting from empty text means that what is shown at the end came from the keys alone.
        const auto cell = columnCell(column, QString());
        TableLineEditor editor(cell.get(), QString(), kindOf(column), nullptr);
        // Keys are sent one by one, so each intermediate text is judged. For "-91" in latitude,
        // "-" and "-9" stay, then the 1 would give -91, below -90, and is refused.
        QTest::keyClicks(&editor, keys);
        QCOMPARE(editor.text(), shown);
        QVERIFY(!cell->error);   // typing never touches the flags
    }

private slots:
    void integerColumnTyping_data()
    {
        addTypingColumns();
        // The 1 is within 1 to 12, while 13 is above the top, so only the second key is lost.
        QTest::newRow("month: 13 loses the 3") << int(FieldMonth) << "13" << "1";
        QTest::newRow("month: a zero is dropped") << int(FieldMonth) << "0" << "";
        QTest::newRow("month: 12") << int(FieldMonth) << "12" << "12";
        QTest::newRow("month: no minus") << int(FieldMonth) << "-4" << "4";
        QTest::newRow("day: 32 loses the 2") << int(FieldDay) << "32" << "3";
        QTest::newRow("day: 07 stays a prefix") << int(FieldDay) << "07" << "7";
        QTest::newRow("year: 8001 keeps 800") << int(FieldYear) << "8001" << "800";
        QTest::newRow("year: a lone plus is refused") << int(FieldYear) << "+" << "";
        QTest::newRow("year: plus then digits") << int(FieldYear) << "+19" << "19";
        // A refused key does not end the typing: the point is lost and the 5 still joins the 19,
        // giving 195.
        QTest::newRow("year: a point is refused") << int(FieldYear) << "19.5" << "195";
        QTest::newRow("hour: 24 loses the 4") << int(FieldHour) << "24" << "2";
        QTest::newRow("minute: 60 loses the 0") << int(FieldMinute) << "60" << "6";
        QTest::newRow("intensity: 13 loses the 3") << int(FieldIntensity) << "13" << "1";
        QTest::newRow("intensity: letters are refused") << int(FieldIntensity) << "1a2" << "12";
    }
    void integerColumnTyping() { checkTyping(); }

    void realColumnTyping_data()
    {
        addTypingColumns();
        // A lone minus is no number yet but must survive, or no negative value could be typed.
        QTest::newRow("latitude: a lone minus stays") << int(FieldLatitude) << "-" << "-";
        QTest::newRow("latitude: -9") << int(FieldLatitude) << "-9" << "-9";
        QTest::newRow("latitude: -91 becomes -9") << int(FieldLatitude) << "-91" << "-9";
        QTest::newRow("latitude: a leading point is removed") << int(FieldLatitude) << "." << "";
        // Latitude holds three decimals, so the 4 is refused even though 45.1234 lies within the
        // range.
        QTest::newRow("latitude: a fourth decimal is refused")
            << int(FieldLatitude) << "45.1234" << "45.123";
        QTest::newRow("latitude: a comma is refused") << int(FieldLatitude) << "4,5" << "45";
        QTest::newRow("longitude: -179.999") << int(FieldLongitude) << "-179.999" << "-179.999";
        QTest::newRow("longitude: 181 becomes 18") << int(FieldLongitude) << "181" << "18";
        QTest::newRow("second: 60 becomes 6") << int(FieldSecond) << "60" << "6";
        QTest::newRow("second: no minus") << int(FieldSecond) << "-5" << "5";
        QTest::newRow("second: 59.99") << int(FieldSecond) << "59.99" << "59.99";
        QTest::newRow("depth: 1000 becomes 100") << int(FieldDepth) << "1000" << "100";
        QTest::newRow("depth: -11 becomes -1") << int(FieldDepth) << "-11" << "-1";
        // QDoubleValidator accepts exponents by default, so this row pins that the editor refuses
        // the e and keeps the digits around it.
        QTest::newRow("depth: an exponent is dropped") << int(FieldDepth) << "1e2" << "12";
        QTest::newRow("M1: 11 becomes 1") << int(FieldM1) << "11" << "1";
        QTest::newRow("M4: -2.35") << int(FieldM4) << "-2.35" << "-2.35";
    }
    void realColumnTyping() { checkTyping(); }

    void validatorsHoldTheCellBounds()
    {
        const auto month = columnCell(FieldMonth, QString());
        TableLineEditor integer(month.get(), QString(), 0, nullptr);
        // The cast yields null for another validator class, and QVERIFY then leaves the test
        // before the pointer is used.
        const auto *intValidator = qobject_cast<const QIntValidator *>(integer.validator());
        QVERIFY(intValidator);
        QCOMPARE(intValidator->bottom(), 1);
        QCOMPARE(intValidator->top(), 12);
        // The C locale fixes the point as decimal separator whatever the system settings, which
        // the rows with "45.123" and "4,5" rely on.
        QCOMPARE(intValidator->locale().language(), QLocale::C);

        const auto latitude = columnCell(FieldLatitude, QString());
        TableLineEditor real(latitude.get(), QString(), 1, nullptr);
        const auto *realValidator = qobject_cast<const QDoubleValidator *>(real.validator());
        QVERIFY(realValidator);
        QCOMPARE(realValidator->bottom(), -90.0);
        QCOMPARE(realValidator->top(), 90.0);
        QCOMPARE(realValidator->decimals(), 3);
        QCOMPARE(realValidator->locale().language(), QLocale::C);
    }

    void finishing_data()
    {
        // The opened text serves as both the cell's text and the editor's first revert text. The
        // error column is the flag expected after the finish.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<bool>("error");
        QTest::newRow("trailing zeros go") << int(FieldLatitude) << "12.5" << "45.100" << "45.1" << false;
        QTest::newRow("negative half") << int(FieldLatitude) << "12.5" << "-0.50" << "-0.5" << false;
        QTest::newRow("leading zeros go") << int(FieldYear) << "1990" << "007" << "7" << false;
        QTest::newRow("a plus sign goes") << int(FieldYear) << "1990" << "+5" << "5" << false;
        QTest::newRow("seconds 05.50") << int(FieldSecond) << "1" << "05.50" << "5.5" << false;
        QTest::newRow("seconds 59.99") << int(FieldSecond) << "1" << "59.99" << "59.99" << false;
        QTest::newRow("longitude -179.999") << int(FieldLongitude) << "1" << "-179.999" << "-179.999" << false;
        QTest::newRow("a whole number real") << int(FieldDepth) << "1" << "10.0" << "10" << false;
        // Text that reads as no number falls back to the opened text, whereas "45." two rows down
        // still reads as 45.
        QTest::newRow("empty goes back") << int(FieldLatitude) << "12.5" << "" << "12.5" << false;
        QTest::newRow("a lone minus goes back") << int(FieldLatitude) << "12.5" << "-" << "12.5" << false;
        QTest::newRow("a trailing point reads") << int(FieldLatitude) << "12.5" << "45." << "45" << false;
        // Typing could never leave 95 here, since the 5 would be refused, so this row needs the
        // text placed directly.
        QTest::newRow("out of range goes back") << int(FieldLatitude) << "12.5" << "95" << "12.5" << false;
        QTest::newRow("a prefix below the range goes back") << int(FieldMonth) << "4" << "0" << "4" << false;
        // The opened 13 is above the month's top of 12. Leaving it alone or emptying the field
        // ends at 13 with the flag set, and only a valid value such as 11 clears it.
        QTest::newRow("an out-of-range value kept stays an error") << int(FieldMonth) << "13" << "13" << "13" << true;
        QTest::newRow("emptied out-of-range value") << int(FieldMonth) << "13" << "" << "13" << true;
        QTest::newRow("an out-of-range value corrected") << int(FieldMonth) << "13" << "11" << "11" << false;
    }

    void finishing()
    {
        QFETCH(int, column);
        QFETCH(QString, opened);
        QFETCH(QString, typed);
        QFETCH(QString, finished);
        QFETCH(bool, error);
        const auto cell = columnCell(column, opened);
        // Starting from the opposite value means a match can only come from editFinish writing the
        // flag.
        cell->error = !error;   // the finish decides the flag
        TableLineEditor editor(cell.get(), opened, kindOf(column), nullptr);
        // Opening must not filter or normalize: an out-of-range "13" shows whole.
        QCOMPARE(editor.text(), opened);
        editor.showTextAsIs(typed);
        editor.editFinish();
        QCOMPARE(editor.text(), finished);
        // The revert text moves along with the finish, so a later escape returns to the normal
        // form and not to the opened text.
        QCOMPARE(editor.revertText, finished);
        QCOMPARE(cell->error, error);
        QCOMPARE(cell->text, opened);   // the cell's initial text is never the editor's
        editor.editFinish();            // a second finish changes nothing
        QCOMPARE(editor.text(), finished);
    }

    void escapeGoesBackToTheLastFinish()
    {
        const auto cell = columnCell(FieldDepth, QStringLiteral("10"));
        TableLineEditor editor(cell.get(), QStringLiteral("10"), 1, nullptr);
        // Key clicks add to the existing text, so the opened "10" has to go first.
        editor.clear();
        QTest::keyClicks(&editor, QStringLiteral("12.50"));
        editor.editFinish();
        QCOMPARE(editor.revertText, QStringLiteral("12.5"));
        editor.clear();
        QTest::keyClicks(&editor, QStringLiteral("99"));
        // The call goes by name through the meta-object and runs at once, as the editor lives in
        // this thread. If the name were not found, the text would stay "99" and the comparison
        // below would fail.
        QMetaObject::invokeMethod(&editor, "escAction");
        QCOMPARE(editor.text(), QStringLiteral("12.5"));
    }

    void aRevertTextOutOfRangeShowsUnchanged()
    {
        // No finish happens here, so the revert text is still the one given at construction.
        // Putting it back must bypass the key filter, which would cut "13" to "1".
        const auto cell = columnCell(FieldMonth, QStringLiteral("13"));
        TableLineEditor editor(cell.get(), QStringLiteral("13"), 0, nullptr);
        editor.clear();
        QTest::keyClicks(&editor, QStringLiteral("4"));
        QMetaObject::invokeMethod(&editor, "escAction");
        QCOMPARE(editor.text(), QStringLiteral("13"));
    }

    void aLetGoCellIsNotTouched()
    {
        // With a null cell the editor still has its revert text, so the unreadable "x" goes back
        // to "5".
        TableLineEditor editor(nullptr, QStringLiteral("5"), 0, nullptr);
        editor.showTextAsIs(QStringLiteral("x"));
        editor.editFinish();   // no cell to flag, and no crash
        QCOMPARE(editor.text(), QStringLiteral("5"));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
TREMLIST_TEST(TestTableLineEditor)
#include "tst_tablelineeditor.moc"
