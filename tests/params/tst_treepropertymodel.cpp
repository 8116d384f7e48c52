/*
 * Builds property models, one through the real settings dialog and others from values made on the
 * spot, and checks the tree, the row objects behind its cells and the way texts move between cells
 * and values. A cell's text is separate from the value it shows: applyValues() fills cells from
 * one of the copies a value keeps, storeValues() carries cells back into values, and
 * saveValuesAsInitial() then renews the initial copies. Row objects carry the changed, invalid and
 * editorOpen marks; propertyAt() finds them by index and gives null for a cell that has none.
 */
#include "itempropertydouble.h"
#include "itempropertyint.h"
#include "itempropertynotedit.h"
#include "propertydatetime.h"
#include "propertyenumvalue.h"
#include "propertyintspin.h"
#include "propertytittle.h"
#include "settingimpl.h"
#include "settingproperty.h"
#include "settingsparameters.h"
#include "freshsettings.h"
#include "testregistry.h"
#include "treefixture.h"

#include <QTest>

#include <memory>

using namespace TreeFixture;

// The model of the tree property editor and its row objects, on the settings tree and on
// models of the test's own with every kind of row.
class TestTreePropertyModel : public QObject
{
    Q_OBJECT

    template <class Row>
    static bool is(const ItemProperty *property)
    {
        // A null pointer gives false, so a cell without a row object fails the check instead of
        // crashing it. A class derived from Row passes as well.
        return dynamic_cast<const Row *>(property) != nullptr;
    }

private slots:
    // The settings tree: a title and the three page sizes, seven row objects in order.
    void settingsTree()
    {
        FreshSettings fresh;
        // The order of these locals matters: the parameters read the store while they are built,
        // and the dialog gets a pointer to them, so it has to be destroyed first.
        SettingsParameters settings;
        SettingImpl dialog(&settings, nullptr);
        const TreePropertyModel &model = *dialog.settingProperty->model;
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.topLevelCount, 4);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Parameters"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Values"));
        // One object for the title and two for each of the three settings, a name and a value. The
        // cell beside the title has none.
        QCOMPARE(model.rows.size(), 7);
        QVERIFY(is<PropertyTittle>(model.rows[0]));
        QCOMPARE(model.rows[0]->text, QStringLiteral("Limits of protocol number lines:   "));
        QCOMPARE(model.rows[0]->defaultText, model.rows[0]->text);
        QVERIFY(text(model, model.index(0, 1)).isEmpty());
        QVERIFY(!model.propertyAt(model.index(0, 1)));
        const PropertyIntSpinValue *shown[]
            = {settings.segmentSize, settings.errorPageSize, settings.correctionPageSize};
        // Row objects lie in the order they were made, name before value. Behind the title at 0,
        // setting i has its name at 1 + 2i and its value at 2 + 2i, so the last one is at 5 and 6.
        // In the tree the title takes row 0, hence row i + 1.
        for (int i = 0; i < 3; ++i) {
            const ItemProperty *name = model.rows[1 + 2 * i];
            const ItemProperty *value = model.rows[2 + 2 * i];
            QVERIFY(is<ItemPropertyNotEdit>(name));
            QCOMPARE(name->index, model.index(i + 1, 0));
            QCOMPARE(name->text, shown[i]->name);
            QVERIFY(name->defaultText.isEmpty());
            // A name's row object refers to no value, so code that walks the rows has to test this
            // pointer before following it.
            QVERIFY(!name->value);
            QVERIFY(is<PropertyIntSpin>(value));
            QCOMPARE(value->index, model.index(i + 1, 1));
            // QCOMPARE wants both sides to have the same type, so the derived pointer is first
            // converted to its base.
            QCOMPARE(value->value, static_cast<const PropertyValue *>(shown[i]));
            QCOMPARE(value->text, shown[i]->value);
            QCOMPARE(value->defaultText, shown[i]->defaultValue);
            const auto *spin = static_cast<const PropertyIntSpin *>(value);
            QCOMPARE(spin->minimum, shown[i]->minimum);
            QCOMPARE(spin->maximum, shown[i]->maximum);
            QCOMPARE(spin->step, shown[i]->step);
            QCOMPARE(text(model, value->index), shown[i]->value);
        }
        for (const ItemProperty *row : model.rows)
            QVERIFY(!row->editorOpen && !row->invalid && !row->changed);
    }

    // The row object of a value follows its class; a top-level integer gets a line-editor
    // row, one under a group none, and a text, a choice or a string value none at all.
    void rowObjectByClass()
    {
        Values values;
        // Declared before the model, which receives a bare pointer, so that it is destroyed after
        // the model.
        auto choice = std::make_unique<PropertyEnumValue>(900, "1", "0", "choice", "a@b");
        TreePropertyModel model(2, nullptr);
        PropertyValue *shown[] = {values.integer("7", "9"), values.spin("50", "75"),
                                  values.real("1.5", "2"), values.dateTime("2008/03/29 14:05:00", "auto"),
                                  values.string("abc", "")};
        for (PropertyValue *value : shown)
            model.addProperty(value);
        model.addProperty(choice.get());
        QCOMPARE(model.topLevelCount, 6);
        QVERIFY(is<ItemPropertyInt>(model.propertyAt(model.index(0, 1))));
        QVERIFY(is<PropertyIntSpin>(model.propertyAt(model.index(1, 1))));
        QVERIFY(is<ItemPropertyDouble>(model.propertyAt(model.index(2, 1))));
        QVERIFY(is<PropertyDateTime>(model.propertyAt(model.index(3, 1))));
        QVERIFY(!model.propertyAt(model.index(4, 1)));
        QVERIFY(!model.propertyAt(model.index(5, 1)));
        // The text is there although the cell has no row object: the model keeps the texts of its
        // cells itself.
        QCOMPARE(text(model, model.index(4, 1)), QStringLiteral("abc"));
        QCOMPARE(text(model, model.index(5, 0)), QStringLiteral("choice"));
        // Four values have a name and a value object; the string and the choice have a name object
        // alone, which gives 10.
        QCOMPARE(model.rows.size(), 4 * 2 + 2);

        const auto *integer = static_cast<ItemPropertyInt *>(model.propertyAt(model.index(0, 1)));
        QCOMPARE(integer->minimum, -5);
        QCOMPARE(integer->maximum, 500);
        QCOMPARE(integer->flag, char(3));
        QCOMPARE(integer->defaultText, QStringLiteral("9"));
        // The float limits widened, not read anew from text.
        const auto *real = static_cast<ItemPropertyDouble *>(model.propertyAt(model.index(2, 1)));
        QCOMPARE(real->minimum, double(0.1f));
        // 0.1 has no exact binary form, and the nearest float is off by about 1.5e-9. QCOMPARE
        // allows doubles a relative difference of about 1e-12, so a limit read from the text "0.1"
        // would fail here. 2.5 is exact in both types and could not show the difference.
        QCOMPARE(real->minimum, 0.10000000149011612);
        QCOMPARE(real->maximum, 2.5);
        QCOMPARE(real->decimals, 2);

        // Under a group, an integer of a line editor gets no row object.
        TreePropertyModel grouped(2, nullptr);
        grouped.addTripleGroup("triple", values.integer("1", "1"), values.spin("50", "50"),
                               values.real("1", "1"));
        const QModelIndex group = grouped.index(0, 0);
        // Cells within a group are addressed with the group's column 0 index as their parent.
        QVERIFY(!grouped.propertyAt(grouped.index(0, 1, group)));
        QVERIFY(is<PropertyIntSpin>(grouped.propertyAt(grouped.index(1, 1, group))));
        QVERIFY(is<ItemPropertyDouble>(grouped.propertyAt(grouped.index(2, 1, group))));
    }

    // Default, Reset and Initial put one copy into every cell, mark what differs from the
    // cell's first text, clear every invalid mark and change no value.
    void applyValues_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<bool>>("changed");
        // The cells: the top-level value, the group's first value, the group.
        QTest::newRow("default") << 0 << QStringList{"75", "75", "  [ 75 , 100 ]"}
                                 << QList<bool>{true, true, true};
        // The group is marked although neither of the two cells before it is: its second value
        // goes from 150 to 200, so its text differs from the first one, "  [ 100 , 150 ]".
        QTest::newRow("initial") << 1 << QStringList{"50", "100", "  [ 100 , 200 ]"}
                                 << QList<bool>{false, false, true};
        // Here the group returns to its first text and stays unmarked, while the top-level cell
        // goes from 50 to 25.
        QTest::newRow("saved") << 2 << QStringList{"25", "100", "  [ 100 , 150 ]"}
                               << QList<bool>{true, false, false};
    }

    void applyValues()
    {
        QFETCH(int, which);
        QFETCH(QStringList, cells);
        QFETCH(QList<bool>, changed);
        Values values;
        // The arguments are the current, default, saved and initial texts. The cells start from
        // the current one, which is what the changed marks are measured against.
        PropertyIntSpinValue *top = values.spin("50", "75", "25", "50");
        PropertyIntSpinValue *first = values.spin("100", "75", "100", "100");
        PropertyIntSpinValue *second = values.spin("150", "100", "150", "200");
        TreePropertyModel model(2, nullptr);
        model.addTitle("title");
        model.addProperty(top);
        model.addRangeGroup("range", first, second);
        for (ItemProperty *row : model.rows)
            row->invalid = true;
        model.applyValues(which);

        const QModelIndex group = model.index(2, 0);
        const QModelIndex cellIndex[] = {model.index(1, 1), model.index(0, 1, group),
                                         model.index(2, 1)};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(text(model, cellIndex[i]), cells[i]);
            QCOMPARE(model.propertyAt(cellIndex[i])->changed, changed[i]);
        }
        // Starts as a valid index so that the check below notices if validate() leaves it
        // untouched when it finds nothing invalid. The loop above had marked all the rows, names
        // included.
        QModelIndex firstInvalid = model.index(0, 0);
        QVERIFY(model.validate(&firstInvalid));
        QVERIFY(!firstInvalid.isValid());
        // The cells now show another copy, but the values keep their texts until storeValues() is
        // called.
        QCOMPARE(top->value, QStringLiteral("50"));
        QCOMPARE(first->value, QStringLiteral("100"));
        QCOMPARE(second->value, QStringLiteral("150"));
    }

    // OK's two steps: the cells into the values, then the values as their initial copies.
    void storeAndSaveAsInitial()
    {
        Values values;
        PropertyIntSpinValue *top = values.spin("50", "75");
        PropertyStringValue *text = values.string("kept", "other");
        TreePropertyModel model(2, nullptr);
        model.addProperty(top);
        model.addProperty(text);
        // The cells now read "75" and "other", while the values still hold "50" and "kept".
        model.applyValues(TreePropertyModel::DefaultCopy);
        model.setData(model.index(1, 1), QStringLiteral("typed"));
        // Cells reach their values through the row objects. The string value has none, so neither
        // "other" nor "typed" arrives there.
        model.storeValues();
        QCOMPARE(top->value, QStringLiteral("75"));
        // Storing leaves the initial copy alone. It takes the second step to move it, so
        // saveValuesAsInitial() has to follow storeValues(); called earlier, it would copy the old
        // text.
        QCOMPARE(top->initialValue, QStringLiteral("50"));
        // A value without a row object is not touched.
        QCOMPARE(text->value, QStringLiteral("kept"));
        model.saveValuesAsInitial();
        QCOMPARE(top->initialValue, QStringLiteral("75"));
        QCOMPARE(text->initialValue, QStringLiteral("kept"));
    }

    void validateGivesTheFirstMade()
    {
        Values values;
        TreePropertyModel model(2, nullptr);
        model.addRangeGroup("first", values.spin("10", "10"), values.spin("20", "20"));
        model.addRangeGroup("second", values.spin("10", "10"), values.spin("20", "20"));
        QModelIndex first;
        QVERIFY(model.validate(&first));
        // The later group is marked first, so the result shows that validate() goes by the order
        // of the rows and not by the order in which they were marked.
        model.propertyAt(model.index(1, 1))->invalid = true;
        model.propertyAt(model.index(0, 1))->invalid = true;
        QVERIFY(!model.validate(&first));
        QCOMPARE(first, model.index(0, 1));
    }

    // Group texts, and a group kept in step with its values.
    void groups()
    {
        Values values;
        TreePropertyModel model(2, nullptr);
        model.addRangeGroup("range", values.spin("10", "25"), values.spin("150", "50"));
        model.addTripleGroup("triple", values.spin("2", "1"), values.spin("5", "1"),
                             values.spin("7", "1"));
        QCOMPARE(model.topLevelCount, 2);
        // Each group has a name and a value object of its own plus two for each value under it: 2
        // + 4 for the range and 2 + 6 for the triple, 14 in all.
        QCOMPARE(model.rows.size(), 2 + 4 + 2 + 6);
        QCOMPARE(text(model, model.index(0, 1)), QStringLiteral("  [ 10 , 150 ]"));
        QCOMPARE(text(model, model.index(1, 1)), QStringLiteral("2/5/7"));
        const ItemProperty *range = model.propertyAt(model.index(0, 1));
        QVERIFY(is<ItemPropertyNotEdit>(range));
        // The group's default text is put together from the defaults of its values, 25 and 50,
        // just as its shown text comes from 10 and 150.
        QCOMPARE(range->defaultText, QStringLiteral("  [ 25 , 50 ]"));
        // The first argument is the group's row, the second the position of the value within it,
        // counted from 0.
        QCOMPARE(model.valueText(0, 1), QStringLiteral("150"));
        QCOMPARE(model.valueText(1, 2), QStringLiteral("7"));

        model.setData(model.index(1, 1, model.index(0, 0)), QStringLiteral("200"));
        // Composes the group texts anew from the cells below them, so it has to run after a child
        // cell was set.
        model.updateGroupTexts();
        QCOMPARE(text(model, model.index(0, 1)), QStringLiteral("  [ 10 , 200 ]"));
        QVERIFY(range->changed);
        // The triple is composed again too, but comes out as the same "2/5/7" and so gets no
        // changed mark.
        QVERIFY(!model.propertyAt(model.index(1, 1))->changed);
    }
};

TREMLIST_TEST(TestTreePropertyModel)
#include "tst_treepropertymodel.moc"
