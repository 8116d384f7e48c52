/*
 * Runs a main window's Tools commands, zoom and About actions and checks what the user would see
 * afterwards: status labels, status bar message, font sizes and message boxes. A new window is
 * built before a test row and destroyed after it, so rows share no window state. Tests that need a
 * catalog write a small file into the fixture's folder and open it through the window. Answers to
 * modal boxes are queued in a ScriptedPrompt before the command runs, because the command does not
 * return until its box is closed; the prompt's record of what was shown is checked afterwards.
 */
#include "commandfixture.h"
#include "resources.h"
#include "testregistry.h"
#include "viewcatalogimpl.h"
#include "cattable.h"

#include <QStatusBar>

#include <qwt_global.h>

using namespace CommandFixture;

namespace {

// Renders at one fixed size so that two icons can be compared pixel by pixel; QIcon itself has no
// equality operator.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage();
}

} // namespace

// The Tools commands' status line, zoom and the About boxes of the main window.
class ToolCommandsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> fixture;
    // Owned by fixture; valid only between init() and cleanup().
    MainWindow *window = nullptr;

    // Writes three sample records and opens them. With inOrder false they are written last to
    // first, which gives the table a catalog it reports as not sorted. A failing QVERIFY here
    // returns only from this helper, so the calling test carries on after it.
    void openCatalog(bool inOrder = true)
    {
        const QString path = fixture->file(QStringLiteral("opened.csf"));
        QVector<CatalogRecord> records = sampleRecords(3);
        if (!inOrder)
            std::reverse(records.begin(), records.end());
        QVERIFY(Fixture::writeCsf(path, records));
        window->openFromCommandLine(path);
        QVERIFY(window->viewCatalog->catalogOpen);
    }

private slots:
    void initTestCase() { initTremlistResources(); }

    // Qt Test calls this before each data row, not just once per test function, so a font or
    // modified flag set by one row cannot reach the next.
    void init()
    {
        fixture = std::make_unique<Window>();
        window = fixture->get();
    }

    void cleanup() { fixture.reset(); }

    // The slot column is the method name invoked through the meta-object; operation is the text
    // expected in the last status label and, for magnitude, also as the dialog's title.
    void toolCommandShowsItsTask_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("operation");
        QTest::newRow("magnitude") << "magnitude" << "Convert magnitudes";
        QTest::newRow("duplicate") << "duplicate" << "Remove duplicates";
        QTest::newRow("sample") << "sample" << "Select subcatalog";
        QTest::newRow("merge") << "merge" << "Merge catalogs";
        QTest::newRow("add") << "add" << "Substitute catalogs";
        QTest::newRow("comp") << "comp" << "Compare catalogs";
        QTest::newRow("checkerror") << "checkerror" << "Check specified ranges";
    }

    void toolCommandShowsItsTask()
    {
        QFETCH(QString, slot);
        QFETCH(QString, operation);
        // invokeMethod returns false when the window has no invokable method of that name, so a
        // renamed slot fails here. The QVERIFY leaves only the lambda, not the test.
        const auto run = [&] { QVERIFY(QMetaObject::invokeMethod(window, slot.toLatin1().constData())); };
        ScriptedPrompt prompt;

        // Without a catalog nothing changes, not even a label.
        const QStringList startTexts = fixture->statusTexts();
        run();
        QCOMPARE(fixture->statusTexts(), startTexts);

        openCatalog();
        const QStringList before = fixture->statusTexts();
        // The conversion dialog runs until it is closed; here it is left as shown.
        QStringList dialogs;
        // Only the magnitude row opens a dialog. Its title is recorded and it is closed as
        // rejected, which must still leave the command's texts in the status line.
        if (slot == QLatin1String("magnitude"))
            prompt.answerDialog([&](QDialog &dialog) {
                dialogs << dialog.windowTitle();
                return int(QDialog::Rejected);
            });
        run();
        // For the other rows the expected list is empty.
        QCOMPARE(dialogs, slot == QLatin1String("magnitude") ? QStringList{operation} : QStringList());
        QCOMPARE(fixture->statusTexts(),
                 (QStringList{QStringLiteral(" Tools "), QStringLiteral(" Action: "), operation}));
        // The texts are kept for the task dialog to give back.
        window->restoreStatus();
        QCOMPARE(fixture->statusTexts(), before);
        QCOMPARE(prompt.unanswered(), 0);
    }

    // A Tools command that the catalog table refuses gives the status line back and says
    // in the status bar what happened.
    void refusedToolCommandSaysWhy_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("operation");
        // Picks the cause of the refusal: false gives an unsorted catalog, true gives a sorted one
        // with unsaved segment edits whose question is answered Cancel.
        QTest::addColumn<bool>("keptEdits");
        QTest::newRow("magnitude") << "magnitude" << "Convert magnitudes" << false;
        QTest::newRow("duplicate") << "duplicate" << "Remove duplicates" << false;
        QTest::newRow("sample") << "sample" << "Select subcatalog" << false;
        QTest::newRow("merge") << "merge" << "Merge catalogs" << false;
        QTest::newRow("add") << "add" << "Substitute catalogs" << false;
        QTest::newRow("comp") << "comp" << "Compare catalogs" << false;
        QTest::newRow("checkerror") << "checkerror" << "Check specified ranges" << false;
        QTest::newRow("sample, segment edits kept") << "sample" << "Select subcatalog" << true;
        QTest::newRow("checkerror, segment edits kept")
            << "checkerror" << "Check specified ranges" << true;
    }

    void refusedToolCommandSaysWhy()
    {
        QFETCH(QString, slot);
        QFETCH(QString, operation);
        QFETCH(bool, keptEdits);
        // Sorted exactly when edits are kept, so those rows can end only through Cancel. The
        // "merge" row expects "Merge catalogs refused: Catalog is not sorted"; the kept "sample"
        // row expects "Select subcatalog canceled".
        openCatalog(keptEdits);
        ScriptedPrompt prompt;
        if (keptEdits) {
            window->segmentModified = true;
            prompt.answer(QMessageBox::Cancel);
        }
        // Taken after the catalog is open, since opening may itself change the labels.
        const QStringList before = fixture->statusTexts();
        QVERIFY(QMetaObject::invokeMethod(window, slot.toLatin1().constData()));
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(fixture->statusTexts(), before);
        QCOMPARE(window->statusBar()->currentMessage(),
                 keptEdits ? operation + QStringLiteral(" canceled")
                           : operation + QStringLiteral(" refused: Catalog is not sorted"));
    }

    // Zoom, About, the exports and the conversion are built: on offer once a catalog is open.
    void builtActionsAreOffered()
    {
        openCatalog();
        const QList<QAction *> unbuilt = window->unbuiltActions();
        QList<QAction *> built{window->zoomInAct, window->zoomOutAct, window->aboutAct,
                               window->aboutQwtAct, window->exportUserAct,
                               window->convertMagnitudesAct};
        built += window->exportFormatActs;
        for (QAction *action : qAsConst(built)) {
            QVERIFY2(!unbuilt.contains(action), qPrintable(action->text()));
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        }
    }

    // A step is one point, and the limits 6 and 200 stop only the step that would go past them. A
    // size already below 6 is not pulled up: from 4, out stays at 4 and in gives 5.
    void zoomStepsWithinBounds_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("zoomIn");
        QTest::addColumn<int>("expected");
        QTest::newRow("in") << 10 << true << 11;
        QTest::newRow("out") << 10 << false << 9;
        QTest::newRow("out to the smallest") << 7 << false << 6;
        QTest::newRow("out at 6 does nothing") << 6 << false << 6;
        QTest::newRow("out below 6 does nothing") << 4 << false << 4;
        QTest::newRow("in to the largest") << 199 << true << 200;
        QTest::newRow("in at 200 does nothing") << 200 << true << 200;
        QTest::newRow("in from small") << 4 << true << 5;
    }

    void zoomStepsWithinBounds()
    {
        QFETCH(int, start);
        QFETCH(bool, zoomIn);
        QFETCH(int, expected);
        openCatalog();
        QFont font = window->font();
        font.setPointSize(start);
        window->setFont(font);
        // Rows where zoom does nothing still expect the view and table at the start size, so they
        // get it before the action is triggered.
        window->viewCatalog->applyFont();
        (zoomIn ? window->zoomInAct : window->zoomOutAct)->trigger();
        QCOMPARE(window->font().pointSize(), expected);
        // The catalog view and its table take the window's font.
        QCOMPARE(window->viewCatalog->font().pointSize(), expected);
        QCOMPARE(window->viewCatalog->table->font().pointSize(), expected);
    }

    // Two steps in and one out take 12 to 13, 14 and back to 13, which writeSettings() must then
    // store.
    void zoomWorksWithoutACatalogAndIsStored()
    {
        QFont font = window->font();
        font.setPointSize(12);
        window->setFont(font);
        window->zoomin();
        window->zoomin();
        window->zoomout();
        QCOMPARE(window->font().pointSize(), 13);
        window->writeSettings();
        QCOMPARE(panelStore().value(QStringLiteral("Quakeledger/font/PointSize")).toInt(), 13);
    }

    void aboutBoxes()
    {
        ScriptedPrompt prompt;
        // One answer per box, queued in the order the actions are triggered; shown.at(0) and
        // shown.at(1) below rely on that order.
        prompt.answer(QMessageBox::Ok).answer(QMessageBox::Ok);
        window->aboutAct->trigger();
        window->aboutQwtAct->trigger();
        QCOMPARE(prompt.shown.size(), 2);
        QCOMPARE(prompt.unanswered(), 0);

        const ScriptedPrompt::Shown &about = prompt.shown.at(0);
        QCOMPARE(about.title, QStringLiteral("About Tremlist program"));
        QCOMPARE(about.icon, QMessageBox::NoIcon);
        QCOMPARE(about.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Only the start and end of the text are fixed; what lies between may vary but must hold
        // no "See " or "http".
        QVERIFY(about.text.startsWith(QStringLiteral("<h2>Tremlist version 1.2.4</h2><p>")));
        QVERIFY(about.text.endsWith(
            QStringLiteral("<p><b>Tremlist</b> is an application that combines editing, search and "
                           "analysiing of earthquake catalogs.<p><b>Tremlist</b> provides "
                           "single-source portability across <b>Linux</b>, <b>Unix</b>, <b>Mac OS "
                           "X</b> and <b>Windows</b> ")));
        QVERIFY(!about.text.contains(QStringLiteral("See ")));
        QVERIFY(!about.text.contains(QStringLiteral("http")));
        // Checked before the size, because a null pixmap is 0 by 0 and would pass the upper
        // bounds.
        QVERIFY(!about.iconPixmap.isNull());
        QVERIFY(about.iconPixmap.width() <= 90 && about.iconPixmap.height() <= 150);

        const ScriptedPrompt::Shown &qwt = prompt.shown.at(1);
        QCOMPARE(qwt.title, QStringLiteral("About Qwt"));
        QCOMPARE(qwt.icon, QMessageBox::NoIcon);
        // Compared in full, uneven spacing included. The version comes from the Qwt header this
        // test is compiled with.
        QCOMPARE(qwt.text,
                 QStringLiteral("<h2>About Qwt</h2><p>Qwt version is %1 <p><b>Qwt</b> is <b>Qt</b> "
                                "windows for technical applications.<p><b>Qwt library</b>contains "
                                "GUI Components and utility classes, which are primarily useful "
                                "for programs with a technical background (2D plots, histograms "
                                "and etc.).<p><b>Qwt</b> provides single-source portability across "
                                "<b>Linux</b> , <b>Unix</b> , <b>Windows</b>  and "
                                "<b>Macintosh</b>.")
                     .arg(QLatin1String(QWT_VERSION_STR)));
        QVERIFY(!qwt.iconPixmap.isNull());
        QVERIFY(qwt.iconPixmap.width() <= 60 && qwt.iconPixmap.height() <= 60);

        const QImage programIcon = iconImage(QIcon(QStringLiteral(":/images/icon.png")));
        QCOMPARE(iconImage(about.windowIcon), programIcon);
        QCOMPARE(iconImage(qwt.windowIcon), programIcon);
    }
};

// The moc include that follows is needed because a Q_OBJECT class is defined in this source file.
TREMLIST_TEST(ToolCommandsTest)
#include "tst_toolcommands.moc"
