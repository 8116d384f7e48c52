#include "commandfixture.h"
#include "testregistry.h"
#include "viewcatalogimpl.h"

#include <QSplitter>

using namespace CommandFixture;

// The project panel of the main window: the project tree beside the catalog view, which
// follows the current project, takes a saved project's name and is emptied when a catalog
// replaces the project.
class TestProjectPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> fixture;
    MainWindow *window = nullptr;

    QString file(const QString &name) const { return fixture->file(name); }

private slots:
    void init()
    {
        fixture = std::make_unique<Window>();
        window = fixture->get();
    }

    void cleanup() { fixture.reset(); }

    void atStart()
    {
        ProfileList *panel = window->profileList;
        QVERIFY(panel);
        QCOMPARE(window->splitter->indexOf(panel), 0);
        QCOMPARE(window->splitter->widget(1), window->viewCatalog);
        QCOMPARE(panel->editable, 0);
        QCOMPARE(panel->project, window->projectParameters);
        QCOMPARE(panel->font(), window->font());
        QCOMPARE(dump(panel), QStringList{"No Project"});
        QVERIFY(!panel->isWindow());
    }

    // Saving names the project on show after its file.
    void titleAfterSave()
    {
        window->projectParameters->projectCatalog->setValue(file(QStringLiteral("c.csf")));
        showProject(window, QStringLiteral("unnamed"));
        QCOMPARE(projectLine(window), QStringLiteral("unnamed"));
        QVERIFY(window->saveProjectFile(file(QStringLiteral("p.pro"))));
        QCOMPARE(projectLine(window), QStringLiteral("p.pro"));
        QCOMPARE(window->profileList->view->model->itemText(1, 0), QStringLiteral("c.csf"));
    }

    // A catalog opened, imported or closed leaves no project on show; the panel refers to
    // the project that replaced the shown one.
    void clearedByCatalogCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Open") << "open";
        QTest::newRow("Import") << "import";
        QTest::newRow("Close") << "close";
        QTest::newRow("Close with a catalog open") << "open and close";
    }

    void clearedByCatalogCommands()
    {
        QFETCH(QString, command);
        const QString catalog = file(QStringLiteral("a.csf"));
        QVERIFY(Fixture::writeCsf(catalog, sampleRecords(3)));
        const QString text = file(QStringLiteral("a.dat"));
        QVERIFY(Fixture::writeBytes(text, textCatalog(3)));
        window->projectParameters->projectCatalog->setValue(catalog);
        showProject(window, QStringLiteral("p.pro"));
        ScriptedPrompt prompt;
        if (command.startsWith(QLatin1String("open"))) {
            prompt.answerFile(catalog);
            window->open();
            QCOMPARE(dump(window->profileList), QStringList{"No Project"});
            QCOMPARE(window->curFile, catalog);
            if (command != QLatin1String("open"))
                showProject(window, QStringLiteral("p.pro"));
        }
        if (command == QLatin1String("import")) {
            prompt.answerDialog(importScript(text, 1));
            window->newFile();
        }
        if (command.endsWith(QLatin1String("close")))
            QVERIFY(window->closeFile());
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(dump(window->profileList), QStringList{"No Project"});
        QCOMPARE(window->profileList->project, window->projectParameters);
    }
};

TREMLIST_TEST(TestProjectPanel)
#include "tst_projectpanel.moc"
