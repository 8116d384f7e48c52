/*
 * Tests the bookmarks of the help window: the list it holds, the menu built from that list, the
 * dialog that edits it and the store that carries it to the next window. init() gives each test a
 * new sandbox with four pages. A test that opens the dialog through manBookmark() first queues a
 * script made by manage(), which edits the rows and presses OK or Cancel. It then compares the
 * window's list, and in several tests the menu or the store, with the expected order of pages.
 */
#include "dictionary.h"
#include "helpfixture.h"
#include "helpwindow.h"
#include "managebookmarkimpl.h"
#include "resources.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QAction>
#include <QActionGroup>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

// The Bookmarks menu after its two fixed entries and the separator.
QStringList menuEntries(const HelpWindow &window)
{
    QStringList texts;
    const QList<QAction *> actions = window.bookmarkMenu->actions();
    // Starting at 3 skips the fixed part that fixedEntries() returns. Another fixed entry in the
    // menu means changing both functions.
    for (int i = 3; i < actions.size(); ++i)
        texts << actions.at(i)->text();
    return texts;
}

QStringList fixedEntries(const HelpWindow &window)
{
    QStringList texts;
    for (QAction *action : window.bookmarkMenu->actions().mid(0, 3))
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

QStringList rowTexts(const ManageBookmarkImpl &dialog)
{
    QStringList texts;
    for (int row = 0; row < dialog.listWidget->count(); ++row)
        texts << dialog.listWidget->item(row)->text();
    return texts;
}

// Reads the store itself and not a window, so it shows what would survive the window.
QStringList storedBookmarks()
{
    return Fixture::helpStore()
        .value(QStringLiteral("Bookmarks/List of bookmarks"))
        .toStringList();
}

// What the user does in the Manage Bookmarks dialog before pressing OK or Cancel.
using Steps = std::function<void(ManageBookmarkImpl &)>;

// Builds the answer for one showing of the dialog. It must be queued before manBookmark() is
// called, because the script runs while that call is in progress.
ScriptedPrompt::DialogScript manage(const Steps &steps, bool ok)
{
    // The captures are copies, since the script runs after manage() has returned and the steps
    // passed in are often a temporary.
    return [=](QDialog &shown) {
        // The cast is not checked at run time, so such a script may be queued for the Manage
        // Bookmarks dialog alone.
        auto &dialog = static_cast<ManageBookmarkImpl &>(shown);
        steps(dialog);
        QTest::mouseClick(ok ? dialog.okButton : dialog.cancelButton, Qt::LeftButton);
        return dialog.result();
    };
}

} // namespace

class HelpBookmarksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTremlistResources(); }

    void init()
    {
        // A new sandbox for each test keeps the bookmarks stored by one test out of the next.
        // add() returns the URL of the page, which is what the window keeps as a bookmark.
        sandbox = std::make_unique<Fixture::HelpSandbox>();
        pages = &sandbox->pages;
        a = pages->add(QStringLiteral("a.html"), QStringLiteral("Alpha"));
        b = pages->add(QStringLiteral("b.html"), QStringLiteral("Beta"));
        c = pages->add(QStringLiteral("c.html"), QStringLiteral("Gamma"));
        untitled = pages->add(QStringLiteral("untitled.html"), QString());
    }

    void cleanup()
    {
        sandbox.reset();
    }

    void addingTwiceKeepsOneBookmark()
    {
        HelpWindow window(a, nullptr);
        window.addBookmark();
        window.addBookmark();
        QCOMPARE(window.bookmarks, QStringList{a});
        QCOMPARE(menuEntries(window), QStringList{QStringLiteral("Alpha")});
        // The group holds one action for each bookmark and leaves out the fixed entries, so its
        // size must follow the list.
        QCOMPARE(window.bookmarkGroup->actions().size(), 1);
        QCOMPARE(fixedEntries(window), (QStringList{QStringLiteral("Add Bookmark"),
                                                    QStringLiteral("&Manage Bookmark..."),
                                                    QStringLiteral("|")}));
    }

    void untitledPageIsListedUnderItsUrl()
    {
        HelpWindow window(untitled, nullptr);
        window.addBookmark();
        QCOMPARE(menuEntries(window), QStringList{untitled});
        // So it is when the menu is filled from the store, and in the dialog.
        window.show();
        // Closing the shown window writes the bookmarks to the store, and the next window reads
        // them as it is constructed.
        window.close();
        HelpWindow next(a, nullptr);
        QCOMPARE(menuEntries(next), QStringList{untitled});
        ManageBookmarkImpl dialog(&next, next.bookmarks);
        QCOMPARE(rowTexts(dialog), QStringList{untitled});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Manage Bookmarks"));
    }

    void choosingAnEntryShowsItsPage()
    {
        HelpWindow window(a, nullptr);
        window.addBookmark();
        window.browser->setSource(QUrl(b));
        window.addBookmark();
        window.bookmarkGroup->actions().first()->trigger();
        QCOMPARE(window.browser->source().toString(), a);
        // Not from an action: nothing.
        window.bookmChosen();
        QCOMPARE(window.browser->source().toString(), a);
    }

    void equalTitlesChooseTheFirstListedPage()
    {
        const QString twin = pages->add(QStringLiteral("twin.html"), QStringLiteral("Alpha"));
        HelpWindow window(a, nullptr);
        window.addBookmark();
        window.browser->setSource(QUrl(twin));
        window.addBookmark();
        QCOMPARE(menuEntries(window), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Alpha")}));
        // Moving to a third page first makes sure that the result comes from the chosen entry and
        // not from the page already shown.
        window.browser->setSource(QUrl(c));
        window.bookmarkGroup->actions().last()->trigger();
        QCOMPARE(window.browser->source().toString(), a);
    }

    void equalTitlesKeepTheirOwnPagesThroughTheDialog()
    {
        const QString twin = pages->add(QStringLiteral("twin.html"), QStringLiteral("Alpha"));
        HelpWindow window(a, nullptr);
        window.rebuildBookmarkMenu({a, b, twin});
        ScriptedPrompt prompt;
        prompt.answerDialog(manage(
            [](ManageBookmarkImpl &dialog) {
                // The current row follows the moved entry: twin goes from row 2 to 1 to 0, which
                // turns a, b, twin into twin, a, b. Since a and twin are both listed as Alpha, the
                // right result needs the URL to travel with its row.
                dialog.listWidget->setCurrentRow(2);
                dialog.up();
                dialog.up();
            },
            true));
        window.manBookmark();
        QCOMPARE(window.bookmarks, (QStringList{twin, a, b}));
    }

    void rowButtons_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("current");
        const QString alpha = QStringLiteral("Alpha");
        const QString beta = QStringLiteral("Beta");
        const QString gamma = QStringLiteral("Gamma");
        QTest::newRow("up on the first") << 0 << "buttonUp" << QStringList{alpha, beta, gamma} << 0;
        QTest::newRow("up") << 2 << "buttonUp" << QStringList{alpha, gamma, beta} << 1;
        QTest::newRow("down on the last")
            << 2 << "buttonDown" << QStringList{alpha, beta, gamma} << 2;
        QTest::newRow("down") << 0 << "buttonDown" << QStringList{beta, alpha, gamma} << 1;
        // The current row after a removal is left to the list widget, hence the -2, which
        // rowButtons() does not compare.
        QTest::newRow("del") << 1 << "buttonDel" << QStringList{alpha, gamma} << -2;
        QTest::newRow("up without a current row")
            << -1 << "buttonUp" << QStringList{alpha, beta, gamma} << -1;
        QTest::newRow("down without a current row")
            << -1 << "buttonDown" << QStringList{alpha, beta, gamma} << -1;
        QTest::newRow("del without a current row")
            << -1 << "buttonDel" << QStringList{alpha, beta, gamma} << -1;
        QTest::newRow("dell all") << -1 << "buttonDelAll" << QStringList() << -1;
    }

    void rowButtons()
    {
        QFETCH(int, row);
        QFETCH(QString, button);
        QFETCH(QStringList, rows);
        QFETCH(int, current);
        ManageBookmarkImpl dialog(nullptr, {a, b, c});
        QCOMPARE(rowTexts(dialog), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"),
                                                QStringLiteral("Gamma")}));
        // Row -1 leaves the list without a current row. Up, down and del must then change nothing,
        // while the button that deletes the whole list still works.
        dialog.listWidget->setCurrentRow(row);
        QTest::mouseClick(dialog.findChild<QToolButton *>(button), Qt::LeftButton);
        QCOMPARE(rowTexts(dialog), rows);
        // -2: whatever row the list makes current after a removal.
        if (current != -2)
            QCOMPARE(dialog.listWidget->currentRow(), current);
    }

    void formAsDesigned()
    {
        ManageBookmarkImpl dialog(nullptr, {});
        QCOMPARE(dialog.objectName(), QStringLiteral("ManageBookmark"));
        QCOMPARE(dialog.listWidget->count(), 0);
        // The label is compared letter for letter, so a changed text in the form needs the same
        // change here.
        QCOMPARE(dialog.buttonDelAll->text(), QStringLiteral("Dell All"));
        QCOMPARE(dialog.okButton->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.cancelButton->text(), QStringLiteral("Cancel"));
    }

    void deletingEveryRowEmptiesListAndMenu()
    {
        HelpWindow window(a, nullptr);
        window.rebuildBookmarkMenu({a, b});
        ScriptedPrompt prompt;
        prompt.answerDialog(manage([](ManageBookmarkImpl &dialog) { dialog.delAll(); }, true));
        window.manBookmark();
        QVERIFY(window.bookmarks.isEmpty());
        QVERIFY(menuEntries(window).isEmpty());
        QVERIFY(window.bookmarkGroup->actions().isEmpty());
        // The two commands and the separator stay when the last bookmark goes.
        QCOMPARE(fixedEntries(window).size(), 3);
        // Shows that the dialog really opened and used up the script; otherwise an empty list
        // could have another cause.
        QCOMPARE(prompt.unanswered(), 0);
    }

    void cancelAfterChangesKeepsEverything()
    {
        HelpWindow window(a, nullptr);
        window.rebuildBookmarkMenu({a, b, c});
        ScriptedPrompt prompt;
        prompt.answerDialog(manage(
            [](ManageBookmarkImpl &dialog) {
                // The steps turn a, b, c into a, c, b and then into c, b. Cancel must discard both
                // changes, so the dialog may not work on the window's own list.
                dialog.listWidget->setCurrentRow(2);
                dialog.up();
                dialog.listWidget->setCurrentRow(0);
                dialog.del();
            },
            false));
        window.manBookmark();
        QCOMPARE(window.bookmarks, (QStringList{a, b, c}));
        QCOMPARE(menuEntries(window), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"),
                                                   QStringLiteral("Gamma")}));
    }

    void rowMovedToTheTopComesFirstEverywhere()
    {
        {
            HelpWindow window(a, nullptr);
            window.show();
            window.rebuildBookmarkMenu({a, b, c});
            ScriptedPrompt prompt;
            prompt.answerDialog(manage(
                [](ManageBookmarkImpl &dialog) {
                    dialog.listWidget->setCurrentRow(2);
                    QTest::mouseClick(dialog.buttonUp, Qt::LeftButton);
                    QTest::mouseClick(dialog.buttonUp, Qt::LeftButton);
                },
                true));
            window.manBookmark();
            QCOMPARE(window.bookmarks, (QStringList{c, a, b}));
            QCOMPARE(menuEntries(window),
                     (QStringList{QStringLiteral("Gamma"), QStringLiteral("Alpha"),
                                  QStringLiteral("Beta")}));
            QCOMPARE(prompt.titles(), QStringList{QStringLiteral("Manage Bookmarks")});
            // The store is written on closing, so the check below the block reads what a later
            // window would get.
            window.close();
        }
        QCOMPARE(storedBookmarks(), (QStringList{c, a, b}));
    }

private:
    std::unique_ptr<Fixture::HelpSandbox> sandbox;
    // Points into the sandbox, so it is valid from init() to cleanup() and must be set again with
    // each new sandbox.
    Fixture::HelpPages *pages = nullptr;
    QString a, b, c, untitled;
};

TREMLIST_TEST(HelpBookmarksTest)
#include "tst_helpbookmarks.moc"
