/*
 * Checks what becomes of a cell's text when its editor ends: which text reaches the model, which
 * flags and colours the cell takes, what enters the undo history and where the selection goes.
 * Apart from the pattern check, each test builds its own EditWindow over generated records, so no
 * state passes between tests. Tests that type first activate the window, then open an editor, send
 * keys and end it by key, focus change or direct call. After that they read the model text, the
 * cell flags, editHistory and the current index. Rows here count from 0, while record numbers
 * count from 1.
 */
#include "bottomwindow.h"
#include "catalogrecord.h"
#include "editwindow.h"
#include "propertydelegate.h"
#include "propertymodel.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QTest>

namespace {

// Day i + 1 of February 2001; depth 10 km, M1 4.5. Row texts:
// "2001 2 <day> 12 30 5 12.5 100.25 10 4.5 0 0 0 0".
QVector<CatalogRecord> records(int count)
{
    QVector<CatalogRecord> list;
    // The day wraps after 28 so that it stays valid in February: row 27 gets day 28 and row 28
    // starts again at day 1. Lists longer than 28 therefore repeat days and do not rise in date
    // order.
    for (int i = 0; i < count; ++i)
        list << Fixture::record(2001, 2, 1 + i % 28, 12, 30, 500, 12500, 100250, 100, 450);
    return list;
}

} // namespace

// Editing cells of the catalog table with real key events: Enter, Escape, focus loss, the
// colours of the flags, and the tables and rows that take no edit into the history.
class TestCellEdit : public QObject
{
    Q_OBJECT

private slots:
    void enterCommitsOnceAndMovesDown()
    {
        EditWindow view(records(10));
        QVERIFY(view.activate());
        view.typeInto(2, FieldDepth, QStringLiteral("12.50"));
        // The commit stores a normalised number, so the trailing zero typed in 12.50 is gone.
        QCOMPARE(view.text(2, FieldDepth), QStringLiteral("12.5"));
        QCOMPARE(view.table->editHistory.size(), 1);
        // The position is the index of the latest command, so one recorded edit gives size 1 and
        // position 0.
        QCOMPARE(view.table->historyPosition, 0);
        QVERIFY(view.window->segmentModified);
        QVERIFY(view.cell(2, FieldDepth)->edited);
        QVERIFY(view.bold(2, FieldDepth));
        QCOMPARE(view.color(2, FieldDepth), QColor(QStringLiteral("blue")));
        // The cell's own text keeps the initial value while the model shows the new one. Typing 10
        // again below can clear the edited flag because that initial value is still there.
        QCOMPARE(view.cell(2, FieldDepth)->text, QStringLiteral("10"));
        QVERIFY(!view.table->delegate->numericEditor);
        QCOMPARE(view.table->selection->currentIndex(), view.at(3, FieldDepth));
        QCOMPARE(view.table->selection->selectedIndexes(),
                 QModelIndexList{view.at(3, FieldDepth)});
        QCOMPARE(view.undoRedo(), QStringLiteral("U-"));

        // Back to the initial text: not edited, nothing recorded, Undo still offered.
        view.typeInto(2, FieldDepth, QStringLiteral("10"));
        QCOMPARE(view.text(2, FieldDepth), QStringLiteral("10"));
        QVERIFY(!view.cell(2, FieldDepth)->edited);
        QVERIFY(!view.bold(2, FieldDepth));
        // The size stays 1 although the shown text went from 12.5 back to 10: a return to the
        // initial text adds no second command and does not remove the first.
        QCOMPARE(view.table->editHistory.size(), 1);
        QCOMPARE(view.undoRedo(), QStringLiteral("U-"));
    }

    // Qt Test runs this slot first and then calls the test of the same name without _data once for
    // each row. The key travels as an int and is cast back to Qt::Key there.
    void unfinishedTextsNeverReachTheModel_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("end");
        QTest::newRow("Enter on an emptied editor") << "" << int(Qt::Key_Return);
        QTest::newRow("Enter on a lone minus") << "-" << int(Qt::Key_Enter);
        QTest::newRow("Escape after typing") << "77.7" << int(Qt::Key_Escape);
    }

    void unfinishedTextsNeverReachTheModel()
    {
        QFETCH(QString, keys);
        QFETCH(int, end);
        EditWindow view(records(10));
        QVERIFY(view.activate());
        view.typeInto(4, FieldLatitude, keys, Qt::Key(end));
        QCOMPARE(view.text(4, FieldLatitude), QStringLiteral("12.5"));
        QVERIFY(!view.cell(4, FieldLatitude)->edited);
        QVERIFY(view.table->editHistory.isEmpty());
        QVERIFY(!view.window->segmentModified);
        QVERIFY(!view.table->delegate->numericEditor);
        // The selection moves down even though nothing was committed, and does so for Escape as
        // well as for both Enter keys.
        QCOMPARE(view.table->selection->currentIndex(), view.at(5, FieldLatitude));
    }

    void enterInTheLastRowGoesToTheFirst()
    {
        EditWindow view(records(50));
        QVERIFY(view.activate());
        view.typeInto(49, FieldMinute, QStringLiteral("31"));
        QCOMPARE(view.text(49, FieldMinute), QStringLiteral("31"));
        QCOMPARE(view.table->selection->currentIndex(), view.at(0, FieldMinute));
    }

    void faultyCellStaysRedUntilCorrected()
    {
        QVector<CatalogRecord> list = records(5);
        // Month 13 is out of range and gives the test a faulty cell in row 2, which is record 3 in
        // the one-based call to gotoErrorRecord.
        list[2].month = 13;
        EditWindow view(list);
        QVERIFY(view.activate());
        ScriptedPrompt prompt;
        view.table->gotoErrorRecord(3, FieldMonth, 1);
        QVERIFY(view.cell(2, FieldMonth)->error);
        QCOMPARE(view.color(2, FieldMonth), QColor(QStringLiteral("red")));

        // Neither an emptied editor ended with Enter nor a valid 4 ended with Escape may clear the
        // error flag, since the text stays 13 in both cases.
        view.typeInto(2, FieldMonth, QString());
        view.typeInto(2, FieldMonth, QStringLiteral("4"), Qt::Key_Escape);
        QCOMPARE(view.text(2, FieldMonth), QStringLiteral("13"));
        QVERIFY(view.cell(2, FieldMonth)->error);
        QVERIFY(view.table->editHistory.isEmpty());

        view.typeInto(2, FieldMonth, QStringLiteral("4"));
        QCOMPARE(view.text(2, FieldMonth), QStringLiteral("4"));
        QVERIFY(!view.cell(2, FieldMonth)->error);
        QVERIFY(view.cell(2, FieldMonth)->edited);
        QCOMPARE(view.color(2, FieldMonth), QColor(QStringLiteral("blue")));
        QCOMPARE(view.table->editHistory.size(), 1);
        // The command keeps the flag the finish gave and the edited flag from before.
        QVERIFY(!view.table->editHistory.first()->cell->error);
        QVERIFY(!view.table->editHistory.first()->cell->edited);
        // The whole correction, rejected attempts included, must run without a message to the
        // user.
        QVERIFY(prompt.shown.isEmpty());
    }

    void focusLossCommitsOnce()
    {
        EditWindow view(records(10));
        QVERIFY(view.activate());
        TableLineEditor *editor = view.openEditor(1, FieldM1);
        QVERIFY(editor);
        // Selecting the old text makes the typed keys replace it; otherwise they would be inserted
        // into 4.5.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("5.25"));
        // Moving the focus to another widget is the only thing that ends this edit. Pending events
        // are then processed so that a second commit, queued while the editor closes, would show
        // up as a history size of 2.
        view.window->bottomWindow->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(view.text(1, FieldM1), QStringLiteral("5.25"));
        QCOMPARE(view.table->editHistory.size(), 1);
        QVERIFY(view.cell(1, FieldM1)->edited);
    }

    void commitFromOutsideTakesTheFinishedText()
    {
        EditWindow view(records(10));
        QVERIFY(view.activate());
        TableLineEditor *editor = view.openEditor(3, FieldDepth);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("-"));
        view.table->commitOpenEditor();   // as a segment save does
        // A lone minus is not a finished number, so the commit falls back to the 10 the cell held
        // and records nothing.
        QCOMPARE(view.text(3, FieldDepth), QStringLiteral("10"));
        QVERIFY(view.table->editHistory.isEmpty());

        editor = view.openEditor(3, FieldDepth);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("7.0"));
        view.table->commitOpenEditor();
        QCOMPARE(view.text(3, FieldDepth), QStringLiteral("7"));
        QCOMPARE(view.table->editHistory.size(), 1);
        QCOMPARE(view.table->selection->currentIndex(), view.at(4, FieldDepth));

        // The Escape action of the view: revert text, then commit; with no editor nothing.
        editor = view.openEditor(5, FieldDepth);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("8"));
        view.window->viewCatalog->escAction();
        QCOMPARE(view.text(5, FieldDepth), QStringLiteral("10"));
        // No editor is open for this second call. Were it to act anyway, the current row would go
        // on from 6 to 7.
        view.window->viewCatalog->escAction();
        QCOMPARE(view.table->selection->currentIndex(), view.at(6, FieldDepth));
        QCOMPARE(view.table->editHistory.size(), 1);
    }

    void freeTextColumn()
    {
        EditWindow view(records(5));
        QVERIFY(view.activate());
        view.table->setCurrentIndex(view.at(0, FieldNumber));
        view.table->edit(view.at(0, FieldNumber));
        auto *editor = qobject_cast<QLineEdit *>(view.table->indexWidget(view.at(0, FieldNumber)));
        QVERIFY(editor);
        // This column gets a plain line edit, which the delegate does not keep in numericEditor;
        // that pointer is for the numeric columns.
        QVERIFY(!qobject_cast<TableLineEditor *>(editor));
        QVERIFY(!view.table->delegate->numericEditor);
        QTest::keyClicks(editor, QStringLiteral("ab 1-\"'|<=>?"));
        // The space is refused as it is typed, while the other characters around it are kept in
        // order.
        QCOMPARE(editor->text(), QStringLiteral("ab1-\"'|<=>?"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(view.text(0, FieldNumber), QStringLiteral("ab1-\"'|<=>?"));
        QCOMPARE(view.table->editHistory.size(), 1);
    }

    void freeTextPatternAdmitsItsCharacters()
    {
        // Pins the length of the pattern string itself, not the number of characters it admits.
        QCOMPARE(PropertyDelegate::freeTextPattern().size(), 38);
        QRegularExpressionValidator validator(QRegularExpression(PropertyDelegate::freeTextPattern()));
        int position = 0;
        QString admitted = QStringLiteral("azAZ09!@#$%^&*()_+,-./:;<=>?|'\"");
        QCOMPARE(validator.validate(admitted, position), QValidator::Acceptable);
        // The loop variable is a modifiable copy because validate takes its text by non-const
        // reference. Invalid matters here: a line edit blocks such input, whereas it would let
        // Intermediate through.
        for (QString refused : {QStringLiteral(" "), QStringLiteral("["), QStringLiteral("\\"),
                                QStringLiteral("~"), QStringLiteral("{"), QStringLiteral("\u00e9")})
            QCOMPARE(validator.validate(refused, position), QValidator::Invalid);
    }

    void cellOptionShowsTheFlags_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("color");
        // Bold follows the edited flag alone, while for the colour an error outranks an edit: a
        // cell with both flags is bold and red. An empty colour means that the black set in the
        // option is left as it was.
        QTest::newRow("plain") << false << false << false << "";
        QTest::newRow("edited") << true << false << true << "blue";
        QTest::newRow("faulty") << false << true << false << "red";
        QTest::newRow("edited and faulty") << true << true << true << "red";
    }

    void cellOptionShowsTheFlags()
    {
        QFETCH(bool, edited);
        QFETCH(bool, error);
        QFETCH(bool, bold);
        QFETCH(QString, color);
        EditWindow view(records(3));
        // Setting the flags directly reaches all four combinations without typing, so the window
        // need not be active.
        view.cell(1, FieldDay)->edited = edited;
        view.cell(1, FieldDay)->error = error;
        QStyleOptionViewItem option;
        option.palette.setColor(QPalette::Text, Qt::black);
        const QStyleOptionViewItem shown =
            view.table->delegate->cellOption(option, view.at(1, FieldDay));
        QCOMPARE(shown.displayAlignment, Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(shown.font.bold(), bold);
        QCOMPARE(shown.palette.color(QPalette::Text),
                 color.isEmpty() ? QColor(Qt::black) : QColor(color));
        // The colour has to be set for the disabled group too, or a disabled table would lose the
        // marking.
        QCOMPARE(shown.palette.color(QPalette::Disabled, QPalette::Text),
                 color.isEmpty() ? QColor(Qt::black) : QColor(color));
        QCOMPARE(shown.palette.color(QPalette::Highlight), QColor(100, 160, 180));
    }

    void headerCountingMoreShowsTheRecordsHeld()
    {
        // A header count above the records present: the view shows the records the file
        // holds, each row an editable record, and no row past them.
        Fixture::CsfOptions shortFile;
        shortFile.count = 8;
        // The prompt must exist before the window, because the message appears while the window is
        // being built from the file.
        ScriptedPrompt prompt;
        EditWindow view(records(5), 50, shortFile);
        QCOMPARE(prompt.messages(),
                 QStringList{QStringLiteral("Catalog file '%1' holds 5 records, not the 8 its "
                                            "header counts; saving writes the right count.")
                                 .arg(view.catalogPath)});
        QVERIFY(view.activate());
        QCOMPARE(view.model->rowCount(), 5);
        QCOMPARE(view.table->recordNumberAt(4), 5);
        QVERIFY(view.cell(4, FieldYear));
        QVERIFY(view.openEditor(4, FieldYear));
        view.table->commitOpenEditor();
        // Committing an editor in which nothing was typed leaves the history empty.
        QVERIFY(view.table->editHistory.isEmpty());
    }

    void vertexTableEditsTouchNoHistory()
    {
        EditWindow view(records(10));
        QVERIFY(view.activate());
        // A known current cell in the catalog table lets the checks below notice if an edit in the
        // other table moves it.
        view.table->selection->setCurrentIndex(view.at(2, 2), QItemSelectionModel::ClearAndSelect);

        // Declared after view, so it is destroyed first and leaves the window's children before
        // the window deletes them. The model and the delegate have this table as parent because
        // setModel and setItemDelegate take no ownership.
        QTableView vertices(view.window.get());
        auto *model = new PropertyModel(&vertices, 2, 3);
        model->setVertices(0, QStringLiteral("10.5"), QStringLiteral("20.25"));
        model->setVertices(1, QStringLiteral("11"), QStringLiteral("21"));
        vertices.setModel(model);
        vertices.setItemDelegate(new PropertyDelegate(&vertices));
        vertices.show();
        vertices.setCurrentIndex(model->index(0, 0));
        vertices.edit(model->index(0, 0));
        auto *editor = qobject_cast<TableLineEditor *>(vertices.indexWidget(model->index(0, 0)));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("12.750"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();

        // The same number clean-up applies here, 12.750 becoming 12.75, and the cell is flagged as
        // edited, yet the catalog's history, modified flag and selection stay untouched.
        QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("12.75"));
        QVERIFY(model->propertyAt(model->index(0, 0))->edited);
        QVERIFY(view.table->editHistory.isEmpty());
        QVERIFY(!view.window->segmentModified);
        QCOMPARE(view.table->selection->currentIndex(), view.at(2, 2));
        QVERIFY(!vertices.indexWidget(model->index(0, 0)));

        // Escape there leaves the catalog table alone too.
        vertices.edit(model->index(1, 1));
        editor = qobject_cast<TableLineEditor *>(vertices.indexWidget(model->index(1, 1)));
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("5"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(model->data(model->index(1, 1)).toString(), QStringLiteral("21"));
        QCOMPARE(view.table->selection->currentIndex(), view.at(2, 2));
    }
};

// The class is defined in a .cpp file, so its generated meta-object code has to be included after
// it; Qt Test finds the private slots through that code.
TREMLIST_TEST(TestCellEdit)
#include "tst_celledit.moc"
