#include "itempropertyint.h"
#include "itempropertystring.h"
#include "lineeditor.h"
#include "propertytittle.h"
#include "resetlineedit.h"
#include "resetspinbox.h"
#include "roleeditor.h"
#include "testregistry.h"
#include "treefixture.h"
#include "treepropertydelegate.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <memory>

using namespace TreeFixture;

namespace {

// One model with every kind of cell the delegate tells apart:
// 0 title, 1 integer, 2 spin, 3 decimal, 4 date-time, 5 range group (spin, decimal),
// 6 triple group (integer, spin, decimal), 7 free text.
struct AllKinds {
    Values values;
    TreePropertyModel model{2, nullptr};
    TreePropertyDelegate delegate{nullptr};

    AllKinds()
    {
        model.addTitle("title");
        model.addProperty(values.integer("7", "9"));
        model.addProperty(values.spin("50", "75"));
        model.addProperty(values.real("1.5", "2"));
        model.addProperty(values.dateTime("2008/03/29 14:05:00", "2008/01/01 00:00:00"));
        model.addRangeGroup("range", values.spin("100", "100"), values.real("1", "1", -1000, 1000));
        model.addTripleGroup("triple", values.integer("1", "1"), values.spin("50", "50"),
                             values.real("2", "2"));
        // The model makes no free-text or child-integer rows; the delegate still serves them.
        model.addProperty(values.string("abc", "abc"));
        model.rows.append(new ItemPropertyString(model.index(7, 1), "abc", "abc", nullptr));
        const QModelIndex triple = model.index(6, 0);
        model.rows.append(new ItemPropertyInt(model.index(0, 1, triple), "1", "1", nullptr, 0, 9, 0));
    }

    QModelIndex cell(int row, int column, int child = -1) const
    {
        if (child < 0)
            return model.index(row, column);
        return model.index(child, column, model.index(row, 0));
    }

    std::unique_ptr<QWidget> editorFor(const QModelIndex &index, QWidget *parent)
    {
        return std::unique_ptr<QWidget>(delegate.createEditor(parent, QStyleOptionViewItem(), index));
    }

    // Fills a new editor from the cell, then reads it back into the cell.
    QString roundTrip(const QModelIndex &index, QWidget *parent)
    {
        std::unique_ptr<QWidget> editor = editorFor(index, parent);
        if (!editor)
            return QStringLiteral("<no editor>");
        delegate.setEditorData(editor.get(), index);
        delegate.setModelData(editor.get(), &model, index);
        return text(model, index);
    }
};

QImage paintedCell(const TreePropertyDelegate &delegate, const QModelIndex &index)
{
    QImage image(120, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.palette.setColor(QPalette::Text, Qt::black);
    option.state = QStyle::State_Enabled;
    delegate.paint(&painter, option, index);
    return image;
}

// Pixels of the image, but the last row and the last column, that are of the colour.
int pixelsOf(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height() - 1; ++y) {
        for (int x = 0; x < image.width() - 1; ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

} // namespace

// The delegate of the tree property editor: the editor of each kind of cell, what it reads
// and writes, the group checks, the text validator and the painting.
class TestTreePropertyDelegate : public QObject
{
    Q_OBJECT

private slots:
    void editorPerKind_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("child");
        QTest::addColumn<QString>("editor"); // the class; empty: none
        QTest::newRow("title") << 0 << 0 << -1 << "";
        QTest::newRow("beside the title") << 0 << 1 << -1 << "";
        QTest::newRow("name") << 1 << 0 << -1 << "";
        QTest::newRow("integer") << 1 << 1 << -1 << "LineEditor";
        QTest::newRow("spin") << 2 << 1 << -1 << "ResetSpinBox";
        QTest::newRow("decimal") << 3 << 1 << -1 << "ResetLineEdit";
        QTest::newRow("date-time") << 4 << 1 << -1 << "QDateTimeEdit";
        QTest::newRow("group name") << 5 << 0 << -1 << "";
        QTest::newRow("group") << 5 << 1 << -1 << "RoleEditor";
        QTest::newRow("spin in a group") << 5 << 1 << 0 << "QSpinBox";
        QTest::newRow("decimal in a group") << 5 << 1 << 1 << "LineEditor";
        QTest::newRow("name in a group") << 5 << 0 << 1 << "";
        QTest::newRow("integer in a group") << 6 << 1 << 0 << "";
        QTest::newRow("free text") << 7 << 1 << -1 << "QLineEdit";
    }

    void editorPerKind()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, child);
        QFETCH(QString, editor);
        AllKinds kinds;
        QWidget parent;
        const std::unique_ptr<QWidget> made = kinds.editorFor(kinds.cell(row, column, child), &parent);
        QCOMPARE(made ? QString::fromLatin1(made->metaObject()->className()) : QString(), editor);
        if (made)
            QCOMPARE(made->parentWidget(), &parent);
        if (auto *box = qobject_cast<QSpinBox *>(made.get())) {
            QVERIFY(!box->hasFrame());
            QCOMPARE(box->minimum(), 25);
            QCOMPARE(box->maximum(), 1000);
            QCOMPARE(box->singleStep(), 25);
        }
        if (auto *line = qobject_cast<LineEditor *>(made.get()))
            QVERIFY(line->noEcho);
    }

    // Cell texts that are not what the editor takes: a spin box takes 0 clamped into its
    // range, a date-time edit stays as it was.
    void badCellTexts_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("child");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("committed");
        const char *bad[] = {"", "abc", "12x", "-", "99999999999", "2008/13/40 25:61:00"};
        for (const char *text : bad) {
            QTest::addRow("spin: '%s'", text) << 2 << -1 << text << "25";
            QTest::addRow("spin in a group: '%s'", text) << 5 << 0 << text << "25";
            QTest::addRow("date-time: '%s'", text) << 4 << -1 << text << "2000/01/01 00:00:00";
        }
        QTest::newRow("spin: in range") << 2 << -1 << "300" << "300";
        QTest::newRow("spin: above range") << 2 << -1 << "5000" << "1000";
        QTest::newRow("date-time") << 4 << -1 << "2008/03/29 14:05:00" << "2008/03/29 14:05:00";
        QTest::newRow("date-time, last second of a leap year")
            << 4 << -1 << "2008/12/31 23:59:59" << "2008/12/31 23:59:59";
    }

    void badCellTexts()
    {
        QFETCH(int, row);
        QFETCH(int, child);
        QFETCH(QString, cell);
        QFETCH(QString, committed);
        AllKinds kinds;
        QWidget parent;
        const QModelIndex index = kinds.cell(row, 1, child);
        kinds.model.setData(index, cell);
        QCOMPARE(kinds.roundTrip(index, &parent), committed);
    }

    void dateTimeShownInItsDisplayForm()
    {
        AllKinds kinds;
        QWidget parent;
        const std::unique_ptr<QWidget> editor = kinds.editorFor(kinds.cell(4, 1), &parent);
        kinds.delegate.setEditorData(editor.get(), kinds.cell(4, 1));
        QCOMPARE(static_cast<QDateTimeEdit *>(editor.get())->text(),
                 QStringLiteral("2008:03:29 14:05:00"));
    }

    // What a commit marks: the cell's changed flag against its first text, and the reset
    // button against the default text.
    void commitMarks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("resetEnabled");
        QTest::newRow("the first text") << "50" << false << true;
        QTest::newRow("another") << "100" << true << true;
        QTest::newRow("the default") << "75" << true << false;
    }

    void commitMarks()
    {
        QFETCH(QString, typed);
        QFETCH(bool, changed);
        QFETCH(bool, resetEnabled);
        AllKinds kinds;
        QWidget parent;
        const QModelIndex index = kinds.cell(2, 1);
        const std::unique_ptr<QWidget> editor = kinds.editorFor(index, &parent);
        auto *spin = static_cast<ResetSpinBox *>(editor.get());
        kinds.delegate.setEditorData(spin, index);
        spin->spinBox->setValue(typed.toInt());
        kinds.delegate.setModelData(spin, &kinds.model, index);
        QCOMPARE(text(kinds.model, index), typed);
        QCOMPARE(kinds.model.propertyAt(index)->changed, changed);
        QCOMPARE(spin->resetButton->isEnabled(), resetEnabled);
    }

    // A value committed in a group updates the group's text; a range group is invalid
    // unless its first number is below its second (a text that is none counts 0).
    void groups_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second"); // committed through the editor
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("invalid");
        QTest::newRow("5, 10") << 5 << "5" << "10" << "  [ 5 , 10 ]" << false;
        QTest::newRow("10, 5") << 5 << "10" << "5" << "  [ 10 , 5 ]" << true;
        QTest::newRow("7, 7") << 5 << "7" << "7" << "  [ 7 , 7 ]" << true;
        QTest::newRow("abc, 1") << 5 << "abc" << "1" << "  [ abc , 1 ]" << false;
        QTest::newRow("abc, -1") << 5 << "abc" << "-1" << "  [ abc , -1 ]" << true;
        QTest::newRow("-2.5, -2.25") << 5 << "-2.5" << "-2.25" << "  [ -2.5 , -2.25 ]" << false;
        // A triple group has no order: its mark stays as it was.
        QTest::newRow("triple") << 6 << "1" << "3" << "1/50/3" << true;
    }

    void groups()
    {
        QFETCH(int, row);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, group);
        QFETCH(bool, invalid);
        AllKinds kinds;
        QWidget parent;
        kinds.model.setData(kinds.cell(row, 1, 0), first);
        const int edited = row == 5 ? 1 : 2;
        kinds.model.setData(kinds.cell(row, 1, edited), second);
        ItemProperty *groupRow = kinds.model.propertyAt(kinds.cell(row, 1));
        groupRow->invalid = true;
        QCOMPARE(kinds.roundTrip(kinds.cell(row, 1, edited), &parent), second);
        QCOMPARE(text(kinds.model, kinds.cell(row, 1)), group);
        QCOMPARE(groupRow->invalid, invalid);
        QVERIFY(groupRow->changed);
    }

    // The free-text editor refuses, keystroke by keystroke, a blank, '\', '[', ']', '`',
    // '{', '}', '~' and anything beyond ASCII; every other printable character goes in.
    void freeTextKeystrokes()
    {
        AllKinds kinds;
        QWidget parent;
        const std::unique_ptr<QWidget> made = kinds.editorFor(kinds.cell(7, 1), &parent);
        auto *edit = static_cast<QLineEdit *>(made.get());
        QString accepted;
        const QString refused = QStringLiteral(" \\[]`{}~\u00e9\u00a0\u20ac");
        for (char c = 33; c < 127; ++c) {
            if (!refused.contains(QLatin1Char(c)))
                accepted += QLatin1Char(c);
        }
        QTest::keyClicks(edit, accepted);
        QCOMPARE(edit->text(), accepted);
        for (const QChar c : refused) {
            edit->setText(QStringLiteral("a"));
            // A key that types c, whatever the keyboard (QTest knows ASCII keys only).
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
            QVERIFY2(edit->text() == QStringLiteral("a"), qPrintable(QString(c)));
        }
        // The same route does type an accepted character.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("b"));
        QApplication::sendEvent(edit, &press);
        QCOMPARE(edit->text(), QStringLiteral("ab"));
    }

    // How each row object asks its cell to be painted.
    void cellLook_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("content");
        const QColor none;
        QTest::newRow("plain value") << 2 << 1 << false << false << false << false << false << none << true;
        QTest::newRow("changed") << 2 << 1 << true << false << false << true << false << QColor(Qt::blue) << true;
        QTest::newRow("changed and invalid") << 2 << 1 << true << true << false << true << false << QColor(Qt::red) << true;
        QTest::newRow("title") << 0 << 0 << false << false << false << false << true << QColor(Qt::blue) << true;
        QTest::newRow("no row object") << 0 << 1 << false << false << false << false << false << none << true;
        QTest::newRow("group with its editor") << 5 << 1 << false << false << true << false << false << none << false;
        QTest::newRow("group name, editor open") << 5 << 0 << false << false << true << false << false << none << true;
    }

    void cellLook()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, changed);
        QFETCH(bool, invalid);
        QFETCH(bool, editorOpen);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        QFETCH(bool, content);
        AllKinds kinds;
        ItemProperty *property = kinds.model.propertyAt(kinds.cell(row, column));
        if (property) {
            property->changed = changed;
            property->invalid = invalid;
            property->editorOpen = editorOpen;
        }
        const TreePropertyDelegate::CellLook look = TreePropertyDelegate::cellLook(property, column);
        QCOMPARE(look.bold, bold);
        QCOMPARE(look.italic, italic);
        QCOMPARE(look.color, colour);
        QCOMPARE(look.content, content);
    }

    // Into an image: the text in its colour, and the grid lines along the bottom and the
    // right edge of every cell; a group cell with its editor open gets the lines alone.
    void painting()
    {
        AllKinds kinds;
        const QModelIndex spin = kinds.cell(2, 1);
        QImage plain = paintedCell(kinds.delegate, spin);
        for (int x = 0; x < plain.width(); ++x)
            QCOMPARE(plain.pixel(x, plain.height() - 1), qRgb(0, 0, 0));
        for (int y = 0; y < plain.height(); ++y)
            QCOMPARE(plain.pixel(plain.width() - 1, y), qRgb(0, 0, 0));
        QVERIFY(pixelsOf(plain, qRgb(0, 0, 0)) > 0);

        kinds.model.propertyAt(spin)->changed = true;
        QVERIFY(pixelsOf(paintedCell(kinds.delegate, spin), qRgb(0, 0, 255)) > 0);
        kinds.model.propertyAt(spin)->invalid = true;
        QVERIFY(pixelsOf(paintedCell(kinds.delegate, spin), qRgb(255, 0, 0)) > 0);

        const QModelIndex group = kinds.cell(5, 1);
        kinds.model.propertyAt(group)->editorOpen = true;
        const QImage lines = paintedCell(kinds.delegate, group);
        QCOMPARE(pixelsOf(lines, qRgb(255, 255, 255)), (lines.width() - 1) * (lines.height() - 1));
        QCOMPARE(lines.pixel(0, lines.height() - 1), qRgb(0, 0, 0));
    }

    // In a view: a click on the row opens the persistent editor as the settings tree does,
    // Enter commits it through the view.
    void commitThroughTheView()
    {
        AllKinds kinds;
        QTreeView view;
        view.setModel(&kinds.model);
        view.setItemDelegate(&kinds.delegate);
        view.show();
        const QModelIndex index = kinds.cell(2, 1);
        view.openPersistentEditor(index);
        auto *editor = qobject_cast<ResetSpinBox *>(view.indexWidget(index));
        QVERIFY(editor);
        QVERIFY(kinds.model.propertyAt(index)->editorOpen);
        QCOMPARE(editor->spinBox->value(), 50);
        editor->spinBox->selectAll();
        QTest::keyClicks(editor->spinBox, QStringLiteral("125"));
        QTest::keyClick(editor->spinBox, Qt::Key_Return);
        QTRY_COMPARE(text(kinds.model, index), QStringLiteral("125"));
        view.closePersistentEditor(index);
        QTRY_VERIFY(!kinds.model.propertyAt(index)->editorOpen);
        view.setItemDelegate(nullptr);
    }
};

TREMLIST_TEST(TestTreePropertyDelegate)
#include "tst_treepropertydelegate.moc"
