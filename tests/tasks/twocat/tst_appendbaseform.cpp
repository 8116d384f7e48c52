/*
 * Sets the substitute form up on a bare dialog and checks its starting state, colours, texts,
 * layout, creation order and shortcuts, with none of the task dialog's own code involved. Each
 * test builds a new Dialog, so what one changes cannot reach the next. Widgets are reached through
 * the form's public members, except in the text table, which finds them by object name. The
 * expected values are written out in full, so an intended change of the form has to be made here
 * too.
 */
#include "formdialog.h"
#include "formlayout.h"
#include "testregistry.h"

#include "ui_appendbase.h"

#include <QApplication>
#include <QDialog>
#include <QProgressBar>
#include <QTest>

using namespace FormLayout;

namespace {

using Dialog = FormDialog<Ui::AppendBase>;

} // namespace

// The form of the substitute dialog as the form compiler builds it.
class TestAppendBaseForm : public QObject
{
    Q_OBJECT

private slots:
    // What the form shows before the dialog fills anything: the captions, the comment
    // placeholder, an empty list, nothing disabled or hidden, OK as the default button.
    void afterSetup()
    {
        Dialog f;
        f.show();
        QCOMPARE(f.objectName(), QStringLiteral("AppendBase"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Substitute catalogs"));
        QCOMPARE(f.textLabel->text(), QStringLiteral("commment"));
        QCOMPARE(f.listWidget->count(), 0);
        QVERIFY(disabledOrHidden(&f).isEmpty());
        QVERIFY(f.findChildren<QProgressBar *>().isEmpty());
        // An autoDefault button takes over the Enter key while it has the focus, as Help, OK and
        // Cancel may. Apply has this off, so Enter on a focused Apply goes to the default button,
        // OK.
        QVERIFY(f.buttonOk->isDefault() && f.buttonOk->autoDefault());
        QVERIFY(f.buttonHelp->autoDefault() && f.buttonCancel->autoDefault());
        QVERIFY(!f.pushButtonStart->isDefault() && !f.pushButtonStart->autoDefault());
        QVERIFY(!f.buttonHelp->isDefault() && !f.buttonCancel->isDefault());
    }

    // The comment line is dark blue, grey when disabled; the other roles are the style's.
    void commentPalette()
    {
        Dialog f;
        const QPalette palette = f.textLabel->palette();
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 127));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), QColor(0, 0, 127));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(128, 128, 128));
        // This is the palette the application gives to a widget of this class, so comparing with
        // it shows which roles the form left alone, whatever style the tests run under.
        const QPalette standard = QApplication::palette(f.textLabel);
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Text, QPalette::Base,
                                         QPalette::ButtonText, QPalette::Highlight})
            QCOMPARE(palette.color(QPalette::Active, role), standard.color(QPalette::Active, role));
        // Child widgets inherit palette changes from their parent. An ordinary label that still
        // has the standard text colour shows that the blue is set on the comment line and not on
        // the whole dialog.
        QCOMPARE(f.labelNameIn->palette().color(QPalette::Active, QPalette::WindowText),
                 standard.color(QPalette::Active, QPalette::WindowText));
    }

    // Texts whose blanks matter, the captions of the groups and the buttons.
    void texts_data()
    {
        // checkShownText() fetches the columns by these names and as QString, so a renamed or
        // retyped column breaks every row.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        // The second blank makes this caption 13 characters long, the same as "First record:" on
        // the line above it in the panel.
        QTest::newRow("add-in last") << "labelDateAddFinish" << "Last  record:";
        QTest::newRow("initial last") << "labelDateInFinish" << "Last  record:";
        QTest::newRow("add-in first") << "labelDateAddStart" << "First record:";
        QTest::newRow("initial first") << "labelDateInStart" << "First record:";
        QTest::newRow("add-in records") << "labelRecordAdd" << "Records:";
        QTest::newRow("initial name") << "labelNameIn" << "Catalog:";
        QTest::newRow("list group") << "groupBoxMerge" << "Catalog add-ins:";
        QTest::newRow("info group") << "groupBoxInfo" << "Info:";
        QTest::newRow("add-in group") << "groupBoxCatalogAdd" << "Add-in catalog:";
        QTest::newRow("initial group") << "groupBoxCatalogIns" << "Initial catalog:";
        QTest::newRow("browse") << "toolButtonBrowse" << "Browse";
        QTest::newRow("up") << "toolButtonUp" << "Up";
        QTest::newRow("down") << "toolButtonDown" << "Down";
        QTest::newRow("delete") << "toolButtonDel" << "Delete";
        QTest::newRow("insert") << "toolButtonIns" << "Insert";
        QTest::newRow("reset") << "toolButtonReset" << "Reset";
        QTest::newRow("project") << "toolButtonProject" << "Project";
        QTest::newRow("default") << "toolButtonDefault" << "Default";
        // The ampersand is part of the stored text and marks the underlined letter, so the rows
        // for Help, OK and Cancel include it.
        QTest::newRow("help") << "buttonHelp" << "&Help";
        QTest::newRow("apply") << "pushButtonStart" << "Apply";
        QTest::newRow("ok") << "buttonOk" << "&OK";
        QTest::newRow("cancel") << "buttonCancel" << "&Cancel";
    }
    void texts() { checkShownText<Ui::AppendBase>(); }

    // Where the form puts things: the six rows of the dialog, the list beside its buttons,
    // the two panels side by side with their lines top to bottom, the button rows.
    void layout()
    {
        Dialog f;
        // The four numbers are row, column, row span and column span.
        QCOMPARE(cellOf(f.gridLayout, f.groupBoxMerge), QVector<int>({0, 0, 1, 1}));
        QCOMPARE(cellOf(f.gridLayout, f.groupBoxInfo), QVector<int>({1, 0, 1, 1}));
        QCOMPARE(cellOf(f.gridLayout, f.hboxLayout), QVector<int>({2, 0, 1, 1}));
        // A spacer has no object name or form member to look up, so it is found by its position;
        // spacerItem() gives null if a widget or a layout sits there instead.
        QVERIFY(f.gridLayout->itemAtPosition(3, 0)->spacerItem());
        QCOMPARE(cellOf(f.gridLayout, f.textLabel), QVector<int>({4, 0, 1, 1}));
        QCOMPARE(cellOf(f.gridLayout, f.hboxLayout1), QVector<int>({5, 0, 1, 1}));
        // With the cells checked above, these counts show that no further row or column was added.
        QCOMPARE(f.gridLayout->rowCount(), 6);
        QCOMPARE(f.gridLayout->columnCount(), 1);

        // The list spans both rows, while the second column holds the buttons in row 0 and a
        // spacer in row 1. The list can therefore be taller than the column of buttons.
        QCOMPARE(cellOf(f.gridLayout1, f.listWidget), QVector<int>({0, 0, 2, 1}));
        QCOMPARE(cellOf(f.gridLayout1, f.vboxLayout), QVector<int>({0, 1, 1, 1}));
        QVERIFY(f.gridLayout1->itemAtPosition(1, 1)->spacerItem());
        QCOMPARE(rowItems(f.vboxLayout),
                 QStringList({"toolButtonBrowse", "toolButtonUp", "toolButtonDown", "toolButtonDel",
                              "toolButtonIns"}));

        // The initial catalog is on the left although its group is created second, as
        // creationOrder() checks; position and creation order are independent.
        QCOMPARE(cellOf(f.gridLayout2, f.groupBoxCatalogIns), QVector<int>({0, 0, 1, 1}));
        QCOMPARE(cellOf(f.gridLayout2, f.groupBoxCatalogAdd), QVector<int>({0, 1, 1, 1}));
        // Each panel's labels are given here from top to bottom, so the index in the list is also
        // the expected row.
        const QList<QPair<QGridLayout *, QList<QLabel *>>> panels{
            {f.gridLayout3, {f.labelNameAdd, f.labelDateAddStart, f.labelDateAddFinish, f.labelRecordAdd}},
            {f.gridLayout4, {f.labelNameIn, f.labelDateInStart, f.labelDateInFinish, f.labelRecordIn}}};
        for (const auto &panel : panels) {
            for (int row = 0; row < 4; ++row)
                QCOMPARE(cellOf(panel.first, panel.second.at(row)), QVector<int>({row, 0, 1, 1}));
        }

        QCOMPARE(rowItems(f.hboxLayout),
                 QStringList({"toolButtonReset", "toolButtonProject", "|", "toolButtonDefault"}));
        QCOMPARE(rowItems(f.hboxLayout1),
                 QStringList({"buttonHelp", "|", "pushButtonStart", "buttonOk", "buttonCancel"}));
    }

    // Creation order: the add-in group with its buttons before the list, the add-in panel
    // before the initial one, each panel's labels last line first.
    void creationOrder()
    {
        Dialog f;
        // Creation order sets the default Tab order and the stacking of the widgets. Rearranging
        // the form can change it while layout() still passes.
        QCOMPARE(FormLayout::createdWidgets(&f),
                 QStringList({"groupBoxMerge", "groupBoxInfo", "toolButtonReset", "toolButtonProject",
                              "toolButtonDefault", "textLabel", "buttonHelp", "pushButtonStart",
                              "buttonOk", "buttonCancel"}));
        QCOMPARE(FormLayout::createdWidgets(f.groupBoxMerge),
                 QStringList({"toolButtonBrowse", "toolButtonUp", "toolButtonDown", "toolButtonDel",
                              "toolButtonIns", "listWidget"}));
        QCOMPARE(FormLayout::createdWidgets(f.groupBoxInfo), QStringList({"groupBoxCatalogAdd", "groupBoxCatalogIns"}));
        // In terms of the rows in layout(), the labels are created in the order 2, 1, 3, 0; the
        // initial panel follows the same pattern.
        QCOMPARE(FormLayout::createdWidgets(f.groupBoxCatalogAdd),
                 QStringList({"labelDateAddFinish", "labelDateAddStart", "labelRecordAdd", "labelNameAdd"}));
        QCOMPARE(FormLayout::createdWidgets(f.groupBoxCatalogIns),
                 QStringList({"labelDateInFinish", "labelDateInStart", "labelRecordIn", "labelNameIn"}));
    }

    // F1 presses Help; Alt with the underlined letter of Help, OK or Cancel presses none.
    void shortcuts()
    {
        Dialog f;
        // A button holds one shortcut, so F1 takes the place of the Alt+H that the text "&Help"
        // would give.
        QCOMPARE(f.buttonHelp->shortcut(), QKeySequence(Qt::Key_F1));
        // Where the platform uses mnemonics, setting a text such as "&OK" also sets Alt+O as the
        // shortcut. It is empty only if the form clears it after setting the text, so that order
        // matters.
        QVERIFY(f.buttonOk->shortcut().isEmpty() && f.buttonCancel->shortcut().isEmpty());
        // The properties alone do not prove what a key press does, so real key events are sent as
        // well, and exactly one click in total is expected.
        checkHelpShortcutOnly(&f, f.buttonHelp, f.buttonOk, f.buttonCancel);
    }

    // A second retranslation puts back texts and shortcuts only: the list keeps its items.
    void retranslateAgain()
    {
        Dialog f;
        // The texts, the list and the shortcut are all changed first; otherwise a retranslation
        // that did nothing would pass too.
        f.textLabel->setText(QStringLiteral("Result"));
        f.labelNameAdd->setText(QStringLiteral("Catalog: \"a.csf\""));
        f.listWidget->addItem(QStringLiteral("a.csf"));
        f.buttonOk->setShortcut(QKeySequence(Qt::Key_F5));
        // setupUi() has already made this call once. After another one, a dialog has to fill in
        // its comment and catalog name again, because both return to the bare captions.
        f.retranslateUi(&f);
        QCOMPARE(f.textLabel->text(), QStringLiteral("commment"));
        QCOMPARE(f.labelNameAdd->text(), QStringLiteral("Catalog:"));
        // F5 is gone, and setting "&OK" again has not left Alt+O behind.
        QVERIFY(f.buttonOk->shortcut().isEmpty());
        QCOMPARE(f.listWidget->count(), 1);
    }
};

TREMLIST_TEST(TestAppendBaseForm)
#include "tst_appendbaseform.moc"
