/*
 * Exercises PropertyModel, which keeps a flat list of cell objects beside the table's displayed
 * values, through loading, inserting, removing, restoring and looking up rows. An editable catalog
 * row owns sixteen cell objects, a read-only catalog row fifteen and a vertex row three. Inserting
 * a placeholder row or restoring captured ones goes in a fixed order: the model row first, then
 * its cell objects, then reindexing from that row down. The helpers build predictable records,
 * take snapshots of a row for comparison, and capture rows into an EditBlock from which they can
 * be put back.
 */
#include "catalogio.h"
#include "csffixture.h"
#include "editblock.h"
#include "propertydouble.h"
#include "propertyint.h"
#include "propertymodel.h"
#include "propertynotedit.h"
#include "propertystring.h"
#include "testregistry.h"

#include <QTest>

#include <random>

namespace {

// Fourteen record fields in columns 0 to 13, plus the "#" column at 14, which record text does not
// fill.
constexpr int catalogColumns = 15;
// The extra cell object holds the row's record number and has no valid index, so row r starts at
// position r * 16 in the list and 50 rows make 800 cells.
constexpr int perRow = catalogColumns + 1;

// Derives every field from n by remainders and small steps, so a test can rebuild the same record
// later instead of storing it. The day stays within 1 to 28, which is valid in any month. For n =
// 100 the date is 2000-05-17, the time is 04:40 and the stored second is 3700, meaning 37.00.
CatalogRecord recordNumbered(int n)
{
    return Fixture::record(1990 + n % 30, 1 + n % 12, 1 + n % 28, n % 24, n % 60, (n * 37) % 6000,
                           -45000 + n * 11, 120000 - n * 7, 10 * (n % 50), 100 + n % 500,
                           n % 3 == 0 ? 0 : 420, 0, n % 7, n % 13);
}

// A catalog page as the table loads it: records first .. first + rows - 1, numbered from 1.
void loadPage(PropertyModel &model, int first, int rows)
{
    // Cell objects live in a list apart from the rows, so emptying the model takes one call for
    // each. The argument first counts from 0 while record numbers count from 1: first = 100 gives
    // row 0 the number 101.
    model.removeRows(0, model.rowCount());
    model.clearCells();
    model.insertRows(0, rows);
    CatalogIO io;
    for (int row = 0; row < rows; ++row)
        model.setRecordRow(row, first + row + 1, io.recordToText(recordNumbered(first + row)));
}

// What a reader sees of one row: header, display texts, and each column cell's text and
// flags.
struct RowState {
    QString header;
    QStringList display;
    // The text held by the cell object, which can differ from the display: an inserted row shows
    // its neighbour's values while its cells hold placeholders.
    QStringList texts;
    QList<bool> errors;
    QList<bool> edited;
    // QCOMPARE needs this operator; one differing flag or text in one column is enough to make two
    // rows unequal.
    bool operator==(const RowState &o) const
    {
        return header == o.header && display == o.display && texts == o.texts
            && errors == o.errors && edited == o.edited;
    }
};

RowState rowState(const PropertyModel &model, int row)
{
    RowState state;
    state.header = model.headerData(row, Qt::Vertical).toString();
    state.display = model.rowValues(row);
    for (int c = 0; c < catalogColumns; ++c) {
        const IProperty *cell = model.propertyAt(model.index(row, c));
        state.texts.append(cell ? cell->text : QStringLiteral("<none>"));
        state.errors.append(cell && cell->error);
        state.edited.append(cell && cell->edited);
    }
    return state;
}

// The reference lookup: the first cell object in list order that carries the index.
IProperty *scan(const PropertyModel &model, const QModelIndex &index)
{
    for (IProperty *cell : model.cells)
        if (cell->index == index)
            return cell;
    return nullptr;
}

// Records whole rows as the edit commands do: a row-number record, then every column.
EditBlock *captureRows(const PropertyModel &model, int top, int rows)
{
    auto *block = new EditBlock(0, top, top + rows - 1, catalogColumns - 1, rows, catalogColumns);
    for (int r = top; r < top + rows; ++r) {
        const QString header = model.headerData(r, Qt::Vertical).toString();
        // The row-number entry comes before the fifteen columns, matching the order of the model's
        // own cell list.
        block->cells.append(new CellEdit(false, false, QString(), header, header));
        for (int c = 0; c < catalogColumns; ++c) {
            const IProperty *cell = model.propertyAt(model.index(r, c));
            const QString shown = model.data(model.index(r, c)).toString();
            block->cells.append(new CellEdit(cell->error, cell->edited, cell->text, shown, shown));
        }
    }
    return block;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named with the suffix _data supplies the
// rows for the slot of the same name without it. Every test builds its own model, so none depends
// on what another left behind.
class TestPropertyModel : public QObject
{
    Q_OBJECT

private slots:
    void loadedPageCarriesRecordNumbersAndTexts()
    {
        PropertyModel model(0, catalogColumns, nullptr);
        loadPage(model, 100, 50);
        QCOMPARE(model.cells.size(), 50 * perRow);
        QCOMPARE(model.recordNumber(0), 101);
        QCOMPARE(model.recordNumber(49), 150);
        QCOMPARE(model.headerData(49, Qt::Vertical).toString(), QStringLiteral("150"));
        CatalogIO io;
        for (int row = 0; row < 50; ++row) {
            QCOMPARE(model.rowText(row), io.recordToText(recordNumbered(100 + row)));
            QCOMPARE(model.rowValues(row).size(), catalogColumns);
            // The last value belongs to the "#" column, which stays empty after loading.
            QVERIFY(model.rowValues(row).last().isEmpty());
            // The record number lives in the header and in the row's first cell object only.
            const IProperty *numberCell = model.cells.at(row * perRow);
            QVERIFY(dynamic_cast<const PropertyNotEdit *>(numberCell));
            QVERIFY(!numberCell->index.isValid());
            QCOMPARE(numberCell->text, QString::number(101 + row));
        }
        const QStringList titles = {"Y", "M", "D", "h", "m", "sec", "Lat", "Lon", "Dep",
                                    "M1", "M2", "M3", "M4", "I", "#"};
        for (int c = 0; c < catalogColumns; ++c)
            QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), titles.at(c));
    }

    void cellKindsAndBounds_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::newRow("year") << 0 << "int" << 0.0 << 8000.0 << 0;
        QTest::newRow("month") << 1 << "int" << 1.0 << 12.0 << 0;
        QTest::newRow("day") << 2 << "int" << 1.0 << 31.0 << 0;
        QTest::newRow("hour") << 3 << "int" << 0.0 << 23.0 << 0;
        QTest::newRow("minute") << 4 << "int" << 0.0 << 59.0 << 0;
        // The expected bound is the float 59.99 widened to double. It differs from the double
        // 59.99 by about 0.0000017, which is too much for QCOMPARE's tolerance, so the plain
        // literal would not match.
        QTest::newRow("second") << 5 << "double" << 0.0 << double(59.99f) << 2;
        QTest::newRow("latitude") << 6 << "double" << -90.0 << 90.0 << 3;
        QTest::newRow("longitude") << 7 << "double" << -180.0 << 180.0 << 3;
        QTest::newRow("depth") << 8 << "double" << -10.0 << 999.0 << 1;
        QTest::newRow("M1") << 9 << "double" << -10.0 << 10.0 << 2;
        QTest::newRow("M4") << 12 << "double" << -10.0 << 10.0 << 2;
        QTest::newRow("intensity") << 13 << "int" << 0.0 << 12.0 << 0;
        // The numeric values here only fill the table's columns; the string branch of the test
        // does not read them.
        QTest::newRow("#") << 14 << "string" << 0.0 << 0.0 << 0;
    }

    void cellKindsAndBounds()
    {
        QFETCH(int, column);
        QFETCH(QString, kind);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        PropertyModel model(0, catalogColumns, nullptr);
        // Two rows are loaded and the second is examined, so the lookup has to get past a complete
        // first row.
        loadPage(model, 0, 2);
        IProperty *cell = model.propertyAt(model.index(1, column));
        QVERIFY(cell);
        QCOMPARE(cell->index, model.index(1, column));
        QVERIFY(!cell->error && !cell->edited);
        // Int and double cells are separate classes with their own bounds, so the dynamic_cast
        // checks the kind before any bound is read.
        if (kind == QLatin1String("int")) {
            auto *typed = dynamic_cast<PropertyInt *>(cell);
            QVERIFY(typed);
            QCOMPARE(typed->minimum, int(minimum));
            QCOMPARE(typed->maximum, int(maximum));
            QCOMPARE(int(typed->decimals), decimals);
        } else if (kind == QLatin1String("double")) {
            auto *typed = dynamic_cast<PropertyDouble *>(cell);
            QVERIFY(typed);
            QCOMPARE(typed->minimum, minimum);
            QCOMPARE(typed->maximum, maximum);
            QCOMPARE(typed->decimals, decimals);
        } else {
            QVERIFY(dynamic_cast<PropertyString *>(cell));
            QVERIFY(cell->text.isEmpty());
            QVERIFY(model.data(model.index(1, column)).toString().isEmpty());
        }
    }

    void shortRecordTextLeavesMissingFieldsEmpty()
    {
        PropertyModel model(1, catalogColumns, nullptr);
        // Fields are separated by single blanks, so two blanks in a row enclose an empty field:
        // the day is missing here and 3 lands in the hour column.
        model.setRecordRow(0, 7, QStringLiteral("2001 2  3"));
        const QStringList values = model.rowValues(0);
        QCOMPARE(values.mid(0, 4), (QStringList{"2001", "2", "", "3"}));
        for (int c = 4; c < catalogColumns; ++c)
            QVERIFY(values.at(c).isEmpty());
        QCOMPARE(model.cells.size(), perRow);
        // All fourteen fields are written back even when empty, which takes thirteen separators:
        // three up to the 3 and ten after it. The "#" column is not part of the text.
        QCOMPARE(model.rowText(0), QStringLiteral("2001 2  3          "));
    }

    void insertedRowCopiesTheRowBelowAsEditedPlaceholders()
    {
        PropertyModel model(0, catalogColumns, nullptr);
        loadPage(model, 0, 8);
        // Two error flags are set on the row that will be copied, to show that the new row
        // inherits flags as well as displayed values.
        IProperty *markedBefore = model.propertyAt(model.index(3, 6));
        markedBefore->error = true;
        model.propertyAt(model.index(3, 9))->error = true;
        // Keeps the addresses of the cell objects, not their contents, so the test can tell a
        // moved row from one that was rebuilt with equal values.
        QList<IProperty *> oldRow3;
        for (int c = 0; c < catalogColumns; ++c)
            oldRow3.append(model.propertyAt(model.index(3, c)));
        const QStringList shown = model.rowValues(3);

        // The new row takes position 3 and the old one moves to 4. Reindexing comes last because
        // the moved cells must carry their new row before they can be looked up there.
        model.insertRows(3, 1);
        model.insertEmptyRecords(3, 1);
        model.reindexRecordsFrom(3);

        QCOMPARE(model.cells.size(), 9 * perRow);
        QCOMPARE(model.rowValues(3).mid(0, 14), shown.mid(0, 14));
        QVERIFY(model.rowValues(3).last().isEmpty());
        // A placeholder row has no record number yet and reports -1, while the loaded row below
        // keeps its number 4.
        QCOMPARE(model.recordNumber(3), -1);
        QCOMPARE(model.recordNumber(4), 4);
        // The row displays its neighbour's values, but its cell texts are placeholders. Latitude
        // and longitude use 100 and 190, beyond their maxima of 90 and 180, since -1 would be a
        // valid coordinate.
        QCOMPARE(model.rowText(3),
                 QStringLiteral("-1 -1 -1 -1 -1 -1 100 190 -1 -1 -1 -1 -1 -1"));
        for (int c = 0; c < 14; ++c) {
            const IProperty *cell = model.propertyAt(model.index(3, c));
            QVERIFY(cell->edited);
            QCOMPARE(cell->error, c == 6 || c == 9);
        }
        const IProperty *number = model.propertyAt(model.index(3, 14));
        QVERIFY(dynamic_cast<const PropertyString *>(number));
        QVERIFY(!number->edited && !number->error);
        // The former row 3 is row 4 now, with its own cell objects.
        for (int c = 0; c < catalogColumns; ++c)
            QCOMPARE(model.propertyAt(model.index(4, c)), oldRow3.at(c));
        QCOMPARE(model.rowValues(4), shown);
    }

    void restoredRowsComeBackCellByCell()
    {
        PropertyModel model(0, catalogColumns, nullptr);
        loadPage(model, 40, 10);
        // The rows get an error flag, an edited value and a note, so the restore has to bring back
        // flags and the "#" text and not just what the record text holds.
        model.propertyAt(model.index(5, 2))->error = true;
        model.setCellText(model.index(5, 8), QStringLiteral("12.5"));
        model.propertyAt(model.index(5, 8))->edited = true;
        model.setCellText(model.index(6, 14), QStringLiteral("note"));
        const RowState row5 = rowState(model, 5);
        const RowState row6 = rowState(model, 6);
        const RowState row7 = rowState(model, 7);
        // Capturing has to happen before the removal, while the cell objects still exist.
        EditBlock *block = captureRows(model, 5, 2);
        QCOMPARE(block->cells.size(), 2 * perRow);

        model.removeRows(5, 2);
        model.removeRecordRows(5, 2);
        model.reindexRecordsFrom(5);
        QCOMPARE(model.cells.size(), 8 * perRow);
        // The former row 7 has moved up two places and must be found at row 5, header included.
        QCOMPARE(rowState(model, 5), row7);

        model.insertRows(5, 2);
        model.insertRecords(5, 2, block);
        model.reindexRecordsFrom(5);
        QCOMPARE(model.cells.size(), 10 * perRow);
        QCOMPARE(rowState(model, 5), row5);
        QCOMPARE(rowState(model, 6), row6);
        QCOMPARE(rowState(model, 7), row7);
        // Record numbers come back with the rows: the page starts at number 41, so row 5 is 46
        // again.
        QCOMPARE(model.recordNumber(5), 46);
        delete block;
    }

    void restoringASingleRowFromTheMiddleOfABlock()
    {
        PropertyModel model(0, catalogColumns, nullptr);
        loadPage(model, 0, 4);
        const RowState row2 = rowState(model, 2);
        // The block covers rows 1 and 2, but only row 2 is removed and restored. Its sixteen
        // entries are the second half of the block, so taking them from the start would bring back
        // row 1.
        EditBlock *block = captureRows(model, 1, 2);
        model.removeRows(2, 1);
        model.removeRecordRows(2, 1);
        model.reindexRecordsFrom(2);
        model.insertRows(2, 1);
        model.addRecordRow(2, 1, block);
        model.reindexRecordsFrom(2);
        QCOMPARE(rowState(model, 2), row2);
        delete block;
    }

    void removersDropWholeRows()
    {
        PropertyModel catalog(0, catalogColumns, nullptr);
        loadPage(catalog, 0, 3);
        catalog.removeRows(1, 1);
        catalog.removeRecordRows(1, 1);
        QCOMPARE(catalog.cells.size(), 2 * perRow);

        // A vertex table has no row-number cells, so three rows of three columns give nine cell
        // objects.
        PropertyModel vertices(nullptr, 3, 3);
        for (int row = 0; row < 3; ++row)
            vertices.setVertices(row, QString::number(row), QString::number(-row));
        QCOMPARE(vertices.cells.size(), 9);
        vertices.removeRows(0, 2);
        vertices.removeVertexRows(0, 2);
        // The surviving row was row 2, and its cells can be found at row 0 only once they are
        // reindexed. Its latitude text "2" proves that the right row was kept.
        vertices.reindexFrom(0);
        QCOMPARE(vertices.cells.size(), 3);
        QCOMPARE(vertices.propertyAt(vertices.index(0, 0))->text, QStringLiteral("2"));
    }

    void vertexRowInsertedBeforeTheFirst()
    {
        PropertyModel model(nullptr, 2, 3);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Lat"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Lon"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("#"));
        model.setVertices(0, QStringLiteral("10.5"), QStringLiteral("20.25"));
        model.setVertices(1, QStringLiteral("11"), QStringLiteral("21"));
        auto *latitude = dynamic_cast<PropertyDouble *>(model.propertyAt(model.index(1, 0)));
        QVERIFY(latitude);
        QCOMPARE(latitude->minimum, -90.0);
        QCOMPARE(latitude->maximum, 90.0);
        QCOMPARE(latitude->decimals, 3);

        // The same three steps as for catalog rows, with the vertex variants. The new row displays
        // 10.5 and 20.25 from the row below while its cells hold 100 and 190.
        model.insertRows(0, 1);
        model.insertVertexRow(0, 1);
        model.reindexFrom(0);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("10.5"));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("20.25"));
        QVERIFY(model.data(model.index(0, 2)).toString().isEmpty());
        const IProperty *newLatitude = model.propertyAt(model.index(0, 0));
        const IProperty *newLongitude = model.propertyAt(model.index(0, 1));
        const IProperty *newNumber = model.propertyAt(model.index(0, 2));
        QCOMPARE(newLatitude->text, QStringLiteral("100"));
        QCOMPARE(newLongitude->text, QStringLiteral("190"));
        QVERIFY(newLatitude->edited && newLongitude->edited && !newNumber->edited);
        QVERIFY(!newLatitude->error && !newLongitude->error);
        auto *longitude = dynamic_cast<const PropertyDouble *>(newLongitude);
        QVERIFY(longitude);
        QCOMPARE(longitude->minimum, -180.0);
        // The original first vertex is now row 1 and keeps its own text.
        QCOMPARE(model.propertyAt(model.index(1, 0))->text, QStringLiteral("10.5"));
        QCOMPARE(model.cells.size(), 9);
    }

    void rebuiltPairRowReplacesItsCells()
    {
        PropertyModel model(0, catalogColumns, nullptr);
        model.insertRows(0, 2);
        CatalogIO io;
        model.setReadOnlyRecords(0, 12, io.recordToText(recordNumbered(11)));
        model.setReadOnlyRecords(1, 40, io.recordToText(recordNumbered(39)));
        // Read-only rows carry no row-number cell, so two rows make 30 cell objects, not 32. The
        // record number is still available through the header and recordNumber.
        QCOMPARE(model.cells.size(), 2 * catalogColumns);
        QCOMPARE(model.headerData(1, Qt::Vertical).toString(), QStringLiteral("40"));
        QCOMPARE(model.recordNumber(1), 40);

        model.removeRows(0, 1);
        model.insertRows(0, 1);
        model.setReadOnlyRecords(0, 13, io.recordToText(recordNumbered(12)));
        // The total has to stay at 30: leftover cells of the old row would raise it, and could
        // also be found first by a scan.
        QCOMPARE(model.cells.size(), 2 * catalogColumns);
        QCOMPARE(model.recordNumber(0), 13);
        for (int c = 0; c < catalogColumns; ++c) {
            const IProperty *cell = model.propertyAt(model.index(0, c));
            QVERIFY(dynamic_cast<const PropertyNotEdit *>(cell));
            QCOMPARE(cell, scan(model, model.index(0, c)));
        }
        QCOMPARE(model.rowValues(0).at(0), QString::number(recordNumbered(12).year));
    }

    // The direct lookup must always give what a scan from the start of the list gives.
    void lookupAgreesWithAScanThroughEditSequences()
    {
        PropertyModel model(0, catalogColumns, nullptr);
        loadPage(model, 0, 30);
        // A fixed seed makes std::mt19937 yield the same sequence on each run, so a failing step
        // can be reproduced.
        std::mt19937 random(7);
        QList<EditBlock *> removed;
        for (int step = 0; step < 200; ++step) {
            const int rows = model.rowCount();
            const int action = int(random() % 3);
            // With 30 rows the insertion point lies between 0 and 28, so there is an existing row
            // from which the placeholder row takes its values.
            if (action == 0 && rows > 1) {
                const int row = int(random() % (rows - 1));
                model.insertRows(row, 1);
                model.insertEmptyRecords(row, 1);
                model.reindexRecordsFrom(row);
            } else if (action == 1 && rows > 3) {
                const int top = int(random() % (rows - 2));
                EditBlock *block = captureRows(model, top, 2);
                removed.append(block);
                model.removeRows(top, 2);
                model.removeRecordRows(top, 2);
                model.reindexRecordsFrom(top);
            } else if (!removed.isEmpty()) {
                EditBlock *block = removed.takeLast();
                // Blocks return in reverse order of removal, but other edits may have shortened
                // the table since. The stored position is therefore limited to the row count,
                // which appends the rows at the end.
                const int top = qMin(block->top, model.rowCount());
                model.insertRows(top, block->rows);
                model.insertRecords(top, block->rows, block);
                model.reindexRecordsFrom(top);
                delete block;
            }
            // Checked after every step, so a failure points to the edit that caused it and not to
            // a later one.
            QCOMPARE(model.cells.size(), model.rowCount() * perRow);
            for (int r = 0; r < model.rowCount(); ++r)
                for (int c = 0; c < catalogColumns; ++c)
                    QCOMPARE(model.propertyAt(model.index(r, c)), scan(model, model.index(r, c)));
        }
        // Frees the blocks that were removed but not restored by the last step.
        qDeleteAll(removed);
    }
};

TREMLIST_TEST(TestPropertyModel)
#include "tst_propertymodel.moc"
