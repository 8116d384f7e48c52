#include "lineeditor.h"
#include "resetlineedit.h"
#include "resetspinbox.h"
#include "roleeditor.h"
#include "testregistry.h"
#include "treefixture.h"

#include <QDoubleValidator>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace TreeFixture;

// The reset editors: the button's state, what a reset writes, the signal, and the mark
// of an open editor on the row object.
class TestResetEditors : public QObject
{
    Q_OBJECT

    // Row 0: a spin value 50 (default 75); row 1: a decimal 1.5 (default 2); row 2: a
    // triple group of spin values 100, 200, 300 (defaults 125, 200, 250).
    struct Tree {
        Values values;
        TreePropertyModel model{2, nullptr};
        QWidget parent;
        Tree()
        {
            model.addProperty(values.spin("50", "75"));
            model.addProperty(values.real("1.5", "2"));
            model.addTripleGroup("triple", values.spin("100", "125"), values.spin("200", "200"),
                                 values.spin("300", "250"));
        }
        ItemProperty *row(const QModelIndex &index) const { return model.propertyAt(index); }
        QModelIndex child(int i) const { return model.index(i, 1, model.index(2, 0)); }
    };

private slots:
    // The button is off when the cell shows its default text, on otherwise.
    void buttonAtStart_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("atDefault");
        QTest::newRow("spin") << 0 << false;
        QTest::newRow("spin at its default") << 0 << true;
        QTest::newRow("decimal") << 1 << false;
        QTest::newRow("decimal at its default") << 1 << true;
        QTest::newRow("group") << 2 << false;
        QTest::newRow("group at its default") << 2 << true;
    }

    void buttonAtStart()
    {
        QFETCH(int, row);
        QFETCH(bool, atDefault);
        Tree tree;
        const QModelIndex index = tree.model.index(row, 1);
        ItemProperty *property = tree.row(index);
        if (atDefault)
            tree.model.setData(index, property->defaultText);
        std::unique_ptr<QWidget> editor;
        if (row == 0)
            editor = std::make_unique<ResetSpinBox>(property, index, &tree.parent);
        else if (row == 1)
            editor = std::make_unique<ResetLineEdit>(property, index, &tree.parent);
        else
            editor = std::make_unique<RoleEditor>(property, index, &tree.parent);
        auto *button = editor->findChild<QToolButton *>();
        QCOMPARE(button->isEnabled(), !atDefault);
        QCOMPARE(button->iconSize(), QSize(8, 8));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY(!button->icon().isNull());
        QVERIFY(property->editorOpen);
        editor.reset();
        QVERIFY(!property->editorOpen);
    }

    // The spin box's reset: shows and writes the default, turns its button off, marks the
    // row as the default differs from its first text, leaves `invalid`, signals once.
    void spinBoxReset()
    {
        Tree tree;
        const QModelIndex index = tree.model.index(0, 1);
        ItemProperty *property = tree.row(index);
        property->invalid = true;
        ResetSpinBox editor(property, index, &tree.parent);
        editor.setText(QStringLiteral("100"));
        QSignalSpy changed(&editor, &ResetSpinBox::changed);
        editor.resetButton->click();
        QCOMPARE(editor.spinBox->value(), 75);
        QCOMPARE(text(tree.model, index), QStringLiteral("75"));
        QVERIFY(!editor.resetButton->isEnabled());
        QVERIFY(property->changed);
        QVERIFY(property->invalid);
        QVERIFY(!editor.isBold());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].value<QWidget *>(), &editor);

        // Where the first text is the default, the reset leaves the row unmarked.
        property->text = QStringLiteral("75");
        editor.resetButton->setEnabled(true);
        editor.resetButton->click();
        QVERIFY(!property->changed);
        QCOMPARE(changed.count(), 2);
    }

    // A default that is no whole number gives 0, clamped into the range: the minimum here.
    void spinBoxTakesNoNumber()
    {
        Tree tree;
        const QModelIndex index = tree.model.index(0, 1);
        ItemProperty *property = tree.row(index);
        property->defaultText = QStringLiteral("abc");
        ResetSpinBox editor(property, index, &tree.parent);
        editor.resetButton->click();
        QCOMPARE(editor.spinBox->value(), 25);
        QCOMPARE(text(tree.model, index), QStringLiteral("abc"));
    }

    // The line editor's reset updates editor, model and mark alike, and signals nothing.
    void lineEditReset()
    {
        Tree tree;
        const QModelIndex index = tree.model.index(1, 1);
        ItemProperty *property = tree.row(index);
        ResetLineEdit editor(property, index, &tree.parent);
        QCOMPARE(editor.lineEditor->text(), QStringLiteral("1.5"));
        QSignalSpy changed(&editor, &ResetLineEdit::changed);
        editor.resetButton->click();
        QCOMPARE(editor.lineEditor->text(), QStringLiteral("2"));
        QCOMPARE(text(tree.model, index), QStringLiteral("2"));
        QVERIFY(!editor.resetButton->isEnabled());
        QVERIFY(property->changed);
        QCOMPARE(changed.count(), 0);
    }

    // Its validator is the cell's range in the C locale, whatever the user's locale.
    void lineEditValidator()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Tree tree;
        const QModelIndex index = tree.model.index(1, 1);
        ResetLineEdit editor(tree.row(index), index, &tree.parent);
        QLocale::setDefault(saved);
        const auto *validator = qobject_cast<const QDoubleValidator *>(editor.lineEditor->validator());
        QVERIFY(validator);
        QCOMPARE(validator->bottom(), double(0.1f));
        QCOMPARE(validator->top(), 2.5);
        QCOMPARE(validator->decimals(), 2);
        QCOMPARE(validator->locale().decimalPoint(), QLatin1Char('.'));
        QCOMPARE(editor.lineEditor->findChildren<QValidator *>().size(), 1);
        editor.lineEditor->clear();
        QTest::keyClicks(editor.lineEditor, QStringLiteral("1,2"));
        QCOMPARE(editor.lineEditor->text(), QStringLiteral("1"));
        editor.lineEditor->clear();
        QTest::keyClicks(editor.lineEditor, QStringLiteral("1.25"));
        QCOMPARE(editor.lineEditor->text(), QStringLiteral("1.25"));
    }

    // The group's reset puts each value back to its default and clears every invalid mark;
    // the group cell itself takes the label's text only when the editor is read back.
    void groupReset()
    {
        Tree tree;
        const QModelIndex index = tree.model.index(2, 1);
        ItemProperty *group = tree.row(index);
        group->invalid = true;
        for (int i = 0; i < 3; ++i)
            tree.row(tree.child(i))->invalid = true;
        RoleEditor editor(group, index, &tree.parent);
        editor.setText(text(tree.model, index));
        QSignalSpy changed(&editor, &RoleEditor::changed);
        editor.resetButton->click();
        QCOMPARE(editor.label->text(), QStringLiteral("125/200/250"));
        QCOMPARE(text(tree.model, index), QStringLiteral("100/200/300"));
        QVERIFY(group->changed);
        QVERIFY(!group->invalid);
        const QStringList defaults{"125", "200", "250"};
        const QList<bool> marks{true, false, true};
        for (int i = 0; i < 3; ++i) {
            const ItemProperty *value = tree.row(tree.child(i));
            QCOMPARE(text(tree.model, tree.child(i)), defaults[i]);
            QVERIFY(!value->invalid);
            QCOMPARE(value->changed, marks[i]);
        }
        // The group cell still shows its old text, so the button stays on.
        QVERIFY(editor.resetButton->isEnabled());
        QCOMPARE(changed.count(), 1);
    }
};

TREMLIST_TEST(TestResetEditors)
#include "tst_reseteditors.moc"
