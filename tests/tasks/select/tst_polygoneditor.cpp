/*
 * Works the vertex editor as a user would, through its buttons, keys and boxes, and compares the
 * rows in its table and the texts in the project. EditorFixture puts vertex lists into the
 * project, opens the subcatalog dialog on a wizard page and clicks Set Vertices, so the project is
 * filled before the editor reads it. A ScriptedPrompt has to be given its answer before a click
 * that asks for a file. Edits and imports show in the rows at once, while the project is expected
 * to change by OK alone.
 */
#include "subcatalogfixture.h"

#include "childprocess.h"
#include "helpfixture.h"
#include "helpwindow.h"
#include "iproperty.h"
#include "polygonimpl.h"
#include "propertydelegate.h"
#include "propertymodel.h"
#include "scriptedprompt.h"
#include "tableminmax.h"
#include "tablelineeditor.h"
#include "testregistry.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The rows of the vertex table as "lat lon" texts.
QStringList rowsOf(const PolygonImpl &editor)
{
    // The model has a third column, counted in deleteRows, which is left out here.
    QStringList rows;
    const PropertyModel *model = editor.table->model;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString() + QLatin1Char(' ')
                + model->index(row, 1).data().toString();
    return rows;
}

// The subcatalog dialog of a wizard page with the project's vertex lists, and its editor
// opened for a vertex count.
struct EditorFixture {
    EditorFixture(const QString &latitudes, const QString &longitudes, int count)
    {
        ProjectParameters &p = window.project();
        p.polygonLatitudes->setValue(latitudes);
        p.polygonLongitudes->setValue(longitudes);
        dialog = window.open(TaskMode::Wizard);
        // The count travels through the spin box, as the button builds the editor for the number
        // shown there, whatever the length of the lists.
        dialog->spinBoxPolygon->setValue(count);
        dialog->toolButtonSetPolygon->click();
        // The click returns with the editor still open, so a test can go on working with it. The
        // pointer goes stale as soon as Set Vertices is clicked again.
        editor = dialog->polygonDialog;
    }

    ProjectParameters &project() { return window.project(); }
    void selectRows(std::initializer_list<int> rows)
    {
        for (int row : rows)
            editor->table->selection->select(editor->table->model->index(row, 0),
                                             QItemSelectionModel::Select
                                                 | QItemSelectionModel::Rows);
    }
    // Writes a vertices file into the folder and has the import's file dialog choose it.
    QString importFile(const QByteArray &bytes, ScriptedPrompt &prompt)
    {
        const QString path = folder.filePath(QStringLiteral("vertices.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        file.close();
        prompt.answerFile(path);
        editor->fileButton->click();
        return path;
    }

    SubcatalogWindow window;
    // Neither pointer owns: window holds the dialog in its unique_ptr, and the editor is the
    // dialog's child.
    SubCatalogImpl *dialog = nullptr;
    PolygonImpl *editor = nullptr;
    QTemporaryDir folder;
};

// Fixed order for the expected lists: latitudes, longitudes, vertex count, across-180 flag.
QStringList lists(ProjectParameters &p)
{
    return {p.polygonLatitudes->value, p.polygonLongitudes->value, p.subcatalogVertices->value,
            p.subcatalogPolygonAcross180->value};
}

} // namespace

// The polygon vertices editor: the rows from the project, the import, the keys and the
// menu actions, and what OK, Cancel and Escape store.
class TestPolygonEditor : public QObject
{
    Q_OBJECT

private slots:
    // Rows padded with "0" and cut to the vertex count; texts in their short form; OK
    // stores exactly the rows.
    void rowsFromTheProject_data()
    {
        QTest::addColumn<QString>("latitudes");
        QTest::addColumn<QString>("longitudes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("three vertices, five rows")
            << "1.5*2*-3" << "4*5.25*6" << 5
            << QStringList({"1.5 4", "2 5.25", "-3 6", "0 0", "0 0"});
        QTest::newRow("four vertices, three rows")
            << "1*2*3*4" << "5*6*7*8" << 3 << QStringList({"1 5", "2 6", "3 7"});
        // A row lacking one coordinate loses both: the second comes out as "0 0", not "2 0".
        QTest::newRow("lists of unequal length") << "1*2*3*4" << "5" << 3
                                                 << QStringList({"1 5", "0 0", "0 0"});
        // Each text is read as a number and written back: 1e2 gives 100, -0 gives 0, and abc,
        // which is no number, gives 0.
        QTest::newRow("texts in their short form")
            << "45.1230*abc*1e2" << "-179.50*0.0*-0" << 3
            << QStringList({"45.123 -179.5", "0 0", "100 0"});
    }

    void rowsFromTheProject()
    {
        QFETCH(QString, latitudes);
        QFETCH(QString, longitudes);
        QFETCH(int, count);
        QFETCH(QStringList, rows);
        EditorFixture f(latitudes, longitudes, count);
        QVERIFY(f.editor->isVisible());
        QVERIFY(f.editor->isModal());
        QCOMPARE(f.editor->windowTitle(), QStringLiteral("Set Polygon Vertices"));
        QCOMPARE(rowsOf(*f.editor), rows);
        QCOMPARE(f.editor->table->model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Lat"));
        // Vertical headers count from 1: with five rows, section 4 reads "5".
        QCOMPARE(f.editor->table->model->headerData(rows.size() - 1, Qt::Vertical).toString(),
                 QString::number(rows.size()));
        QVERIFY(f.editor->tableWidget->isHidden());

        f.editor->okButton->click();
        // 1 is QDialog::Accepted; Cancel, Escape and closing give 0, QDialog::Rejected.
        QCOMPARE(f.editor->result(), 1);
        QStringList lat, lon;
        // Expected project texts are put together from the rows, so the case of four vertices cut
        // to three has to store "1*2*3" and "5*6*7": the fourth is gone from the project.
        for (const QString &row : rows) {
            lat << row.section(' ', 0, 0);
            lon << row.section(' ', 1, 1);
        }
        QCOMPARE(lists(f.project()),
                 QStringList({lat.join('*'), lon.join('*'), QString::number(count), "0"}));
        QCOMPARE(f.dialog->spinBoxPolygon->value(), count);
    }

    // Set Vertices: one editor at a time, built for the count the spin box shows.
    void oneEditorAtATime()
    {
        EditorFixture f("1*2*3", "4*5*6", 4);
        // A QPointer clears itself when its object dies, so the old editor can be tested without
        // touching freed memory. No event loop runs in between, hence the editor has to be
        // destroyed during the click itself.
        const QPointer<PolygonImpl> first = f.editor;
        f.dialog->spinBoxPolygon->setValue(6);
        f.dialog->toolButtonSetPolygon->click();
        QVERIFY(!first);
        QCOMPARE(f.dialog->findChildren<PolygonImpl *>().size(), 1);
        // f.editor points to the destroyed editor by now, so the new one is reached through the
        // dialog.
        QCOMPARE(f.dialog->polygonDialog->table->model->rowCount(), 6);
        QCOMPARE(f.dialog->polygonDialog->parentWidget(), f.dialog);
    }

    // An import replaces the rows; the folder is remembered; blank lines show their box and
    // the import goes on.
    void importReplacesTheRows()
    {
        EditorFixture f("1*2*3", "4*5*6", 3);
        f.window.window->poligonOpenFileDirectory = QStringLiteral("/nowhere");
        ScriptedPrompt prompt;
        // Three of the six lines are vertices; extra blanks around and between numbers are
        // accepted. Each blank line reports its number counted from 1, comment included: 3 and 5.
        f.importFile("# corners\n32.5 -117.1\n\n  35  -120.5 \n  \n36 -114.6\n", prompt);
        QCOMPARE(rowsOf(*f.editor), QStringList({"32.5 -117.1", "35 -120.5", "36 -114.6"}));
        // The file dialog is recorded first, then one box for each blank line.
        QCOMPARE(prompt.shown.size(), 3);
        const ScriptedPrompt::Shown &dialog = prompt.shown.at(0);
        QCOMPARE(dialog.kind, ScriptedPrompt::Shown::File);
        QCOMPARE(dialog.title, QStringLiteral("Open an existing catalog file"));
        QCOMPARE(dialog.dir, QStringLiteral("/nowhere"));
        QCOMPARE(dialog.filter, QStringLiteral("txt files (*.txt);;All Files (*)"));
        QCOMPARE(prompt.shown.at(1).title, QString());
        QCOMPARE(prompt.shown.at(1).text, QStringLiteral("i 3 count 0"));
        QCOMPARE(prompt.shown.at(2).text, QStringLiteral("i 5 count 2"));
        QCOMPARE(f.window.window->poligonOpenFileDirectory, f.folder.path());
        // Nothing reaches the project before OK.
        QCOMPARE(lists(f.project()), QStringList({"1*2*3", "4*5*6", "3", "0"}));
        f.editor->okButton->click();
        QCOMPARE(lists(f.project()),
                 QStringList({"32.5*35*36", "-117.1*-120.5*-114.6", "3", "0"}));
        QCOMPARE(f.dialog->spinBoxPolygon->value(), 3);
    }

    // A bad file shows its warning and leaves the table as it was.
    void failedImportLeavesTheTable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("a tab") << QByteArray("# x\n1 2\n3\t4\n")
                               << "Bad format file. Line (3) does not contain two numbers.\nfile %1";
        QTest::newRow("second not a number")
            << QByteArray("1 2\n3 four\n") << "Bad format file: Line (2). Second number is not float.\nfile %1";
        // The length is given because a QByteArray built from a bare literal would stop at the
        // first NUL.
        QTest::newRow("a NUL byte") << QByteArray("1 2\n3\0 4\n5 6\n", 14)
                                    << "Bad format file: Line (2). First number is not float.\nfile %1";
    }

    void failedImportLeavesTheTable()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        EditorFixture f("1*2*3", "4*5*6", 3);
        ScriptedPrompt prompt;
        const QString path = f.importFile(bytes, prompt);
        // messages() leaves the file dialog out, while shown includes it; hence last() for the
        // warning's box.
        QCOMPARE(prompt.messages(), QStringList{message.arg(path)});
        QCOMPARE(prompt.shown.last().title, QStringLiteral("Zemlar Panel"));
        QCOMPARE(prompt.shown.last().icon, QMessageBox::Warning);
        // The good line before the bad one has not reached the table either: a file is taken whole
        // or not at all.
        QCOMPARE(rowsOf(*f.editor), QStringList({"1 4", "2 5", "3 6"}));
    }

    void unreadableFile()
    {
        EditorFixture f("1*2*3", "4*5*6", 3);
        ScriptedPrompt prompt;
        const QString path = f.folder.filePath(QStringLiteral("missing.txt"));
        prompt.answerFile(path);
        f.editor->fileButton->click();
        QCOMPARE(prompt.messages(),
                 QStringList{QStringLiteral("Cannot read file %1:\nNo such file or directory.").arg(path)});
        QCOMPARE(rowsOf(*f.editor), QStringList({"1 4", "2 5", "3 6"}));

        // No file chosen: nothing happens.
        prompt.clear();
        // An empty name is what a cancelled file dialog returns. The single entry in shown is that
        // dialog, with no warning after it.
        prompt.answerFile(QString());
        f.editor->fileButton->click();
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(rowsOf(*f.editor), QStringList({"1 4", "2 5", "3 6"}));
    }

#ifdef Q_OS_UNIX
    // A FIFO chosen as the vertices file is refused before it is opened, which would block.
    void fifoIsRefused()
    {
        EditorFixture f("1*2*3", "4*5*6", 3);
        const QString path = f.folder.filePath(QStringLiteral("pipe.txt"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        const QStringList expected{
            QStringLiteral("Cannot read file %1:\nNot a regular file: a FIFO (named pipe).")
                .arg(path)};
        // Opening a FIFO to read waits for a writer, so an import that opened it would hang. The
        // child process with its five seconds turns such a hang into a failure.
        const ChildOutcome child = runInChildWithin(5, [&] {
            ScriptedPrompt prompt;
            prompt.answerFile(path);
            f.editor->fileButton->click();
            // The outcome is passed on as the exit code, because a failed QCOMPARE in the child
            // would not reach the parent process.
            return prompt.messages() == expected
                    && rowsOf(*f.editor) == QStringList({"1 4", "2 5", "3 6"})
                ? 0
                : 1;
        });
        QCOMPARE(child.signal, 0);
        QCOMPARE(child.exitCode, 0);
    }
#endif

    // OK refuses a count outside 3 to 50: one warning per click, nothing stored, the editor
    // open.
    void countRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rows");
        QByteArray many;
        for (int i = 0; i < 51; ++i)
            many += QByteArray::number(i) + " 1\n";
        // A file without vertices is a valid import that empties the table; the count is judged by
        // OK alone.
        QTest::newRow("an empty import") << QByteArray("# nothing\n") << 0;
        QTest::newRow("two rows") << QByteArray("1 2\n3 4\n") << 2;
        QTest::newRow("51 rows") << many << 51;
    }

    void countRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, rows);
        EditorFixture f("1*2*3", "4*5*6", 3);
        ScriptedPrompt prompt;
        f.importFile(file, prompt);
        QCOMPARE(f.editor->table->model->rowCount(), rows);
        // Drops the file dialog, and whatever else the import showed, from the record, so that
        // just the box of the OK click is compared.
        prompt.clear();
        f.editor->okButton->click();
        QCOMPARE(prompt.messages(),
                 QStringList{QStringLiteral("The polygon needs 3 to 50 vertices; the table holds %1.").arg(rows)});
        QCOMPARE(prompt.shown.first().title, QStringLiteral("Zemlar Panel"));
        QVERIFY(f.editor->isVisible());
        QCOMPARE(lists(f.project()), QStringList({"1*2*3", "4*5*6", "3", "0"}));
        QCOMPARE(f.dialog->spinBoxPolygon->value(), 3);
    }

    // Cancel, Escape and the close button store nothing.
    void cancelStoresNothing_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close button") << 2;
    }

    void cancelStoresNothing()
    {
        QFETCH(int, way);
        EditorFixture f("1*2*3", "4*5*6", 3);
        // The flag and a row are changed first, so that storing either one by mistake would show
        // in the project.
        f.editor->checkBox180->setChecked(true);
        f.selectRows({1});
        QTest::keyClick(f.editor->table, Qt::Key_Delete);
        QCOMPARE(f.editor->table->model->rowCount(), 2);
        if (way == 0)
            f.editor->cancelButton->click();
        else if (way == 1)
            QTest::keyClick(f.editor, Qt::Key_Escape);
        else
            f.editor->close();
        QVERIFY(!f.editor->isVisible());
        QCOMPARE(f.editor->result(), 0);
        QCOMPARE(lists(f.project()), QStringList({"1*2*3", "4*5*6", "3", "0"}));
    }

    // Delete removes the selected whole rows, bottom up; a selected cell is left alone.
    void deleteRows_data()
    {
        QTest::addColumn<QVector<int>>("rows");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("one row") << QVector<int>({2}) << QStringList({"1 6", "2 7", "4 9", "5 10"});
        // Top-down deletion would go wrong here: with row 0 gone, index 2 would be "4 9" and the
        // wrong row would be lost.
        QTest::newRow("two apart") << QVector<int>({0, 2}) << QStringList({"2 7", "4 9", "5 10"});
        QTest::newRow("a range and a row")
            << QVector<int>({1, 2, 4}) << QStringList({"1 6", "4 9"});
    }

    void deleteRows()
    {
        QFETCH(QVector<int>, rows);
        QFETCH(QStringList, left);
        EditorFixture f("1*2*3*4*5", "6*7*8*9*10", 5);
        for (int row : rows)
            f.selectRows({row});
        QTest::keyClick(f.editor->table, Qt::Key_Delete);
        QCOMPARE(rowsOf(*f.editor), left);
        // The cell objects follow their rows.
        PropertyModel *model = f.editor->table->model;
        // Cells lie row by row, three to a row: cell 4 belongs to row 1, column 1. Their stored
        // index has to be renumbered after a deletion, or it would still name the row's old place.
        QCOMPARE(model->cells.size(), 3 * left.size());
        for (int i = 0; i < model->cells.size(); ++i)
            QCOMPARE(model->cells.at(i)->index, model->index(i / 3, i % 3));
    }

    void deleteLeavesACell()
    {
        EditorFixture f("1*2*3", "4*5*6", 3);
        // Without the Rows flag only one cell is selected, and neither the key nor the action may
        // touch its row.
        f.editor->table->selection->select(f.editor->table->model->index(1, 0),
                                           QItemSelectionModel::Select);
        QTest::keyClick(f.editor->table, Qt::Key_Delete);
        f.editor->table->deleteAction->trigger();
        QCOMPARE(rowsOf(*f.editor), QStringList({"1 4", "2 5", "3 6"}));
    }

    // Ctrl+I inserts before the selected whole row a row with its texts, marked edited;
    // nothing without a selection or with other modifiers; other keys do nothing.
    void insertRow()
    {
        EditorFixture f("1*2*3", "4*5*6", 3);
        QTableView *table = f.editor->table;
        QTest::keyClick(table, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(f.editor->table->model->rowCount(), 3);

        f.selectRows({1});
        // Row 1 is selected now, so only the modifiers can be what keeps these two keys from
        // inserting.
        QTest::keyClick(table, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(table, Qt::Key_I);
        QCOMPARE(f.editor->table->model->rowCount(), 3);
        QTest::keyClick(table, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(rowsOf(*f.editor), QStringList({"1 4", "2 5", "2 5", "3 6"}));
        PropertyModel *model = f.editor->table->model;
        // Both rows read "2 5"; the edited mark tells the new one, above, from the original, which
        // has moved to row 2.
        QVERIFY(model->propertyAt(model->index(1, 0))->edited);
        QVERIFY(!model->propertyAt(model->index(2, 0))->edited);
        QCOMPARE(model->propertyAt(model->index(3, 1))->index, model->index(3, 1));

        // The menu's action does the same; arrow keys, F2 and typing do nothing.
        f.editor->table->insertAction->trigger();
        // A whole row is still selected after the first insertion, so the action has one to work
        // on.
        QCOMPARE(model->rowCount(), 5);
        table->setCurrentIndex(model->index(0, 0));
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_F2);
        QTest::keyClick(table, Qt::Key_7);
        // Down would normally move the current cell, and F2 or a digit would open an editor;
        // numericEditor stays null as long as none is open.
        QCOMPARE(table->currentIndex(), model->index(0, 0));
        QVERIFY(!f.editor->table->delegate->numericEditor);
        QCOMPARE(model->rowCount(), 5);
    }

    void menuActions()
    {
        EditorFixture f("1*2*3", "4*5*6", 3);
        const TableMinMax *table = f.editor->table;
        QCOMPARE(table->deleteAction->text(), QStringLiteral("&Delete"));
        QCOMPARE(table->deleteAction->shortcut(), QKeySequence(QKeySequence::Delete));
        QCOMPARE(table->deleteAction->statusTip(), QStringLiteral("Delete the current selection's contents"));
        QCOMPARE(table->insertAction->text(), QStringLiteral("&Insert row"));
        QCOMPARE(table->insertAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        QCOMPARE(table->insertAction->statusTip(), QStringLiteral("Insert row before the selected row"));
        QVERIFY(!table->insertAction->icon().isNull());
        // With nothing selected no menu opens.
        f.editor->table->showContextMenu(QPoint(10, 10));
        QCOMPARE(table->verticalHeader()->contextMenuPolicy(), Qt::CustomContextMenu);
    }

    // A value still being typed when OK is pressed is stored.
    void openEditorCommittedByOk()
    {
        EditorFixture f("1*2*3", "4*5*6", 3);
        TableMinMax *table = f.editor->table;
        table->edit(table->model->index(1, 1));
        TableLineEditor *editor = table->delegate->numericEditor;
        QVERIFY(editor);
        // setText changes only the line editor; the model still holds 5 until OK commits the text.
        editor->setText(QStringLiteral("-120.125"));
        f.editor->okButton->click();
        QCOMPARE(f.editor->result(), 1);
        QCOMPARE(f.project().polygonLongitudes->value, QStringLiteral("4*-120.125*6"));
    }

    // The across-180 flag: shown from the project (anything but "0" is on), stored by OK.
    void across180RoundTrip()
    {
        EditorFixture f("1*2*3", "4*5*6", 3);
        QVERIFY(!f.editor->checkBox180->isChecked());
        f.editor->checkBox180->setChecked(true);
        f.editor->okButton->click();
        QCOMPARE(f.project().subcatalogPolygonAcross180->value, QStringLiteral("1"));
        // Opens a new editor, which reads the flag back from the project; from here on f.editor is
        // no longer valid.
        f.dialog->toolButtonSetPolygon->click();
        QVERIFY(f.dialog->polygonDialog->checkBox180->isChecked());
        f.dialog->polygonDialog->checkBox180->setChecked(false);
        f.dialog->polygonDialog->okButton->click();
        QCOMPARE(f.project().subcatalogPolygonAcross180->value, QStringLiteral("0"));

        f.project().subcatalogPolygonAcross180->value = QStringLiteral("7");
        f.dialog->toolButtonSetPolygon->click();
        QVERIFY(f.dialog->polygonDialog->checkBox180->isChecked());
    }

    void help()
    {
        EditorFixture f("1*2*3", "4*5*6", 3);
        // The page has to exist before the click; its address is what the browser must show.
        Fixture::HelpPages pages;
        const QString url = pages.add(QStringLiteral("qkled-tool-subcatalog.html"), QStringLiteral("S"));
        f.editor->helpButton->click();
        // Searching the editor's children also shows that the help window belongs to it and is
        // destroyed with it.
        const QList<HelpWindow *> windows = f.editor->findChildren<HelpWindow *>();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first()->browser->source().toString(), url);
    }
};

TREMLIST_TEST(TestPolygonEditor)
#include "tst_polygoneditor.moc"
