#include "cattable.h"
#include "commandfixture.h"
#include "propertymodel.h"
#include "testregistry.h"
#include "viewcatalogimpl.h"

#include <QItemSelectionModel>

using namespace CommandFixture;

// The Edit menu's commands and Sort by time do nothing while no catalog is open: before
// the first one and after Close, when the table still holds the closed catalog's
// clipboard.
class TestEditCommands : public QObject
{
    Q_OBJECT

    static QList<void (MainWindow::*)()> editCommands()
    {
        return {&MainWindow::cut,    &MainWindow::copy, &MainWindow::paste,
                &MainWindow::del,    &MainWindow::insert, &MainWindow::undo,
                &MainWindow::redo,   &MainWindow::selectAll, &MainWindow::sort};
    }

private slots:
    void nothingWithoutACatalog_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("before the first catalog") << false;
        QTest::newRow("after Close") << true;
    }

    void nothingWithoutACatalog()
    {
        QFETCH(bool, closed);
        Window window;
        CatTable *table = window->viewCatalog->table;
        if (closed) {
            const QString path = window.file(QStringLiteral("five.csf"));
            QVERIFY(Fixture::writeCsf(path, sampleRecords(5)));
            window->openFromCommandLine(path);
            window->copy();   // row 0 is selected after the open
            QVERIFY(table->clipboard);
            window->closeFile();
            QVERIFY(!window->viewCatalog->catalogOpen);
        }
        const EditCommand *clipboard = table->clipboard;
        const QStringList status = window.statusTexts();
        const int rows = table->model->rowCount();
        // A selection made anyway must not be acted on.
        table->selection->select(table->model->index(0, 0), QItemSelectionModel::Select);
        ScriptedPrompt prompt;
        for (auto command : editCommands())
            (window.get()->*command)();
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(window.statusTexts(), status);
        QCOMPARE(table->model->rowCount(), rows);
        QCOMPARE(table->clipboard, clipboard);
        QVERIFY(table->editHistory.isEmpty());
        QVERIFY(!window->segmentModified);
        QCOMPARE(table->model->data(table->model->index(0, 0)).toString(), QString());
    }
};

TREMLIST_TEST(TestEditCommands)
#include "tst_editcommands.moc"
