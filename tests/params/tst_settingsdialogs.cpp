/*
 * Drives two dialogs through their own widgets and checks what each action leaves behind. For the
 * settings dialog a number can sit in three places: the tree cell, the value in SettingsParameters
 * and the settings store. The helpers read each place as a list in the same order (segment,
 * errors, corrections), so that one list can be compared with another. Tests that need stored
 * numbers write them before they build SettingsParameters, and build the dialog on it last. The
 * workspace size dialog needs none of this: it gets an id and a number, and is checked by its spin
 * box and its result.
 */
#include "bufsizebaseimpl.h"
#include "dictionary.h"
#include "helpfixture.h"
#include "helpwindow.h"
#include "itemproperty.h"
#include "propertyintspinvalue.h"
#include "resetspinbox.h"
#include "scriptedprompt.h"
#include "settingimpl.h"
#include "settingproperty.h"
#include "settingsparameters.h"
#include "testregistry.h"
#include "treepropertymodel.h"

#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <memory>

namespace {

// Opens the store anew at each call. QSettings cannot be copied, so the return relies on the
// object being built directly in the caller. Objects on the same names share their data within a
// process, so a value set through one is seen by the next.
QSettings settingsStore()
{
    return QSettings(appOrganizationName(), settingsApplicationName());
}

// Stores the three page sizes, as an earlier run would have left them.
void storePageSizes(const QString &segment, const QString &errors, const QString &corrections)
{
    // The numbers are stored as texts, the form in which the values and the cells are compared
    // too. Call this before building SettingsParameters, whose start-up texts are to come from
    // here.
    QSettings store = settingsStore();
    store.setValue(QStringLiteral("/LimitsParameters/limits/spacesize"), segment);
    store.setValue(QStringLiteral("/LimitsParameters/limits/errorlines"), errors);
    store.setValue(QStringLiteral("/LimitsParameters/limits/correctlines"), corrections);
}

QStringList storedPageSizes()
{
    // A key that is not there gives an empty text, so the list has three entries even on an empty
    // store.
    QSettings store = settingsStore();
    QStringList texts;
    for (const char *key : {"spacesize", "errorlines", "correctlines"})
        texts << store.value(QStringLiteral("/LimitsParameters/limits/") + QLatin1String(key))
                     .toString();
    return texts;
}

// The values held in the settings object, not the numbers on show: while a dialog has edits that
// were not accepted, this list and cells() may differ.
QStringList pageSizes(const SettingsParameters &settings)
{
    return {settings.segmentSize->value, settings.errorPageSize->value,
            settings.correctionPageSize->value};
}

QStringList cells(const SettingImpl &dialog)
{
    // Row 0 is the title row, so the three page sizes are in rows 1 to 3, with the number in
    // column 1.
    const TreePropertyModel &model = *dialog.settingProperty->model;
    QStringList texts;
    for (int row = 1; row <= 3; ++row)
        texts << model.index(row, 1).data().toString();
    return texts;
}

// The spin box of the editor open in the tree.
QSpinBox *openSpinBox(const SettingImpl &dialog)
{
    SettingProperty *tree = dialog.settingProperty;
    // Without an open editor there is no index widget; the cast then gives null and so does the
    // function.
    auto *editor = qobject_cast<ResetSpinBox *>(tree->indexWidget(tree->editorIndex));
    return editor ? editor->spinBox : nullptr;
}

// What the user does in the tree: clicks row, selects the number and types text.
void typeIntoRow(SettingImpl &dialog, int row, const QString &text)
{
    // Column 0 is enough, as a click on the name also opens the editor in column 1. The slot is
    // called directly, so no mouse position has to be worked out.
    dialog.settingProperty->clickedRowCol(dialog.settingProperty->model->index(row, 0));
    QSpinBox *spin = openSpinBox(dialog);
    // A failure here leaves this helper only; the calling test goes on with its next line.
    QVERIFY(spin);
    spin->setFocus();
    // With the old number selected the first digit replaces it; otherwise the typed digits would
    // be added to the old ones. The text stays in the open editor: nothing here commits it to the
    // cell.
    spin->selectAll();
    QTest::keyClicks(spin, text);
}

} // namespace

// The settings dialog and the workspace size dialog on a settings store of the test's own.
class TestSettingsDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture::HelpSandbox> sandbox;

private slots:
    // Qt Test runs this and cleanup() around each data row, not just each function, so what one
    // row stores cannot reach the next. The sandbox must exist before a test touches the store.
    void init() { sandbox = std::make_unique<Fixture::HelpSandbox>(); }
    void cleanup() { sandbox.reset(); }

    void settingsForm()
    {
        SettingsParameters settings;
        SettingImpl dialog(&settings, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings parameters"));
        QCOMPARE(dialog.toolButtonReset->text(), QStringLiteral("Reset"));
        QCOMPARE(dialog.toolButtonInitial->text(), QStringLiteral("Initial"));
        QCOMPARE(dialog.toolButtonDefault->text(), QStringLiteral("Default"));
        QCOMPARE(dialog.buttonHelp->text(), QStringLiteral("&Help"));
        // Setting a text with an ampersand also sets the button's Alt shortcut. F1 therefore has
        // to be set after the text, and the empty shortcuts of OK and Cancel below hold only if
        // they are cleared after theirs.
        QCOMPARE(dialog.buttonHelp->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(dialog.buttonOk->text(), QStringLiteral("&OK"));
        QVERIFY(dialog.buttonOk->shortcut().isEmpty());
        QVERIFY(dialog.buttonOk->isDefault());
        QCOMPARE(dialog.buttonCancel->text(), QStringLiteral("&Cancel"));
        QVERIFY(dialog.buttonCancel->shortcut().isEmpty());
        QVERIFY(dialog.listWidget->isHidden());
        // The list widget exists but is hidden and has no place in the grid; the tree takes the
        // first cell.
        QCOMPARE(dialog.gridLayout->indexOf(dialog.listWidget), -1);
        QCOMPARE(dialog.gridLayout->itemAtPosition(0, 0)->widget(), dialog.settingProperty);
        QCOMPARE(dialog.settingProperty->editTriggers(),
                 QAbstractItemView::EditTriggers(QAbstractItemView::SelectedClicked));
        QVERIFY(dialog.settingProperty->alternatingRowColors());
        QVERIFY(!dialog.modified);
    }

    // Where the dialog opens: the stored geometry, or 200, 200 and 400 × 300 when the store
    // keeps none that can be used.
    void geometry_data()
    {
        // Position and size are variants so that a row can also store a wrong type. An invalid
        // variant means that the key is not written at all.
        QTest::addColumn<QVariant>("pos");
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<QRect>("opened");
        const QRect defaults(200, 200, 400, 300);
        QTest::newRow("nothing stored") << QVariant() << QVariant() << defaults;
        QTest::newRow("stored") << QVariant(QPoint(30, 40)) << QVariant(QSize(500, 350))
                                << QRect(30, 40, 500, 350);
        QTest::newRow("texts") << QVariant("30,40") << QVariant("big") << defaults;
        // Position and size are judged apart: the point 30, 40 is usable and kept, while the width
        // of -5 makes the size fall back to 400 × 300.
        QTest::newRow("empty size") << QVariant(QPoint(30, 40)) << QVariant(QSize(-5, 10))
                                    << QRect(30, 40, 400, 300);
        QTest::newRow("numbers") << QVariant(7) << QVariant(8.5) << defaults;
    }

    void geometry()
    {
        QFETCH(QVariant, pos);
        QFETCH(QVariant, size);
        QFETCH(QRect, opened);
        {
            // The inner block ends the life of this store object, which writes its changes out,
            // before the dialog reads the geometry.
            QSettings store = settingsStore();
            if (pos.isValid())
                store.setValue(QStringLiteral("/Geometry/geometry/pos"), pos);
            if (size.isValid())
                store.setValue(QStringLiteral("/Geometry/geometry/size"), size);
        }
        SettingsParameters settings;
        SettingImpl dialog(&settings, nullptr);
        // The dialog is not shown, so no window manager has had a chance to move or resize it.
        QCOMPARE(QRect(dialog.pos(), dialog.size()), opened);
    }

    // OK stores the cells, tells whether the view must be re-paged (not for the corrections
    // page size alone), makes the texts the ones last applied and writes the store.
    void ok_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("button"); // -1 none, else the tool button's copy
        QTest::addColumn<int>("typedRow");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<bool>("modified");
        const QStringList defaults{"50", "25", "1000"};
        // These numbers differ from the defaults, yet nothing is modified: the comparison is with
        // the values before OK, not with the defaults.
        QTest::newRow("no edit") << QStringList{"100", "50", "2000"} << -1 << 0 << ""
                                 << QStringList{"100", "50", "2000"} << false;
        QTest::newRow("Default, segment differed")
            << QStringList{"100", "25", "1000"} << 0 << 0 << "" << defaults << true;
        QTest::newRow("Default, errors differed")
            << QStringList{"50", "50", "1000"} << 0 << 0 << "" << defaults << true;
        QTest::newRow("Default, corrections differed")
            << QStringList{"50", "25", "2000"} << 0 << 0 << "" << defaults << false;
        QTest::newRow("corrections typed") << defaults << -1 << 3 << "1500"
                                           << QStringList{"50", "25", "1500"} << false;
        QTest::newRow("segment typed") << defaults << -1 << 1 << "75"
                                       << QStringList{"75", "25", "1000"} << true;
        // A half-typed number that the spin box cannot take leaves the last good one.
        QTest::newRow("segment half typed") << defaults << -1 << 1 << "7" << defaults << false;
        // Both edits count: Default first puts 50, 25, 1000 into the cells, then 200 replaces the
        // 25 in row 2. Segment and errors both end up different from what was stored, so the view
        // must be re-paged.
        QTest::newRow("Default, then typed") << QStringList{"100", "50", "2000"} << 0 << 2
                                             << "200" << QStringList{"50", "200", "1000"} << true;
    }

    void ok()
    {
        QFETCH(QStringList, stored);
        QFETCH(int, button);
        QFETCH(int, typedRow);
        QFETCH(QString, typed);
        QFETCH(QStringList, result);
        QFETCH(bool, modified);
        storePageSizes(stored[0], stored[1], stored[2]);
        SettingsParameters settings;
        SettingImpl dialog(&settings, nullptr);
        dialog.show();
        // Default fills all three cells, so it has to come before the typing, or it would replace
        // the typed number.
        if (button == 0)
            dialog.toolButtonDefault->click();
        if (typedRow > 0)
            typeIntoRow(dialog, typedRow, typed);
        // When a row was typed into, its editor is still open here, so OK itself has to fetch the
        // number from it before it compares and stores.
        dialog.buttonOk->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.modified, modified);
        QCOMPARE(pageSizes(settings), result);
        // Reset goes back to initialValue, so after OK it must equal the new value; otherwise a
        // later Reset would bring back texts from before this OK.
        for (const PropertyIntSpinValue *value : settings.values)
            QCOMPARE(value->initialValue, value->value);
        QCOMPARE(storedPageSizes(), result);
        // All six are written, the histogram counts included.
        QCOMPARE(settingsStore().value(QStringLiteral("/HistogramParameters/numberintervals/axisZ"))
                     .toString(),
                 QStringLiteral("10"));
    }

    // Enter in the open editor presses OK before the view's own (queued) commit: the typed
    // number is what OK stores.
    void enterInTheEditor()
    {
        SettingsParameters settings;
        SettingImpl dialog(&settings, nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Keyboard focus takes effect only in an active window, so the wait comes before the spin
        // box is given the focus.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        typeIntoRow(dialog, 2, QStringLiteral("150"));
        // The key goes to the spin box and not to the dialog, so OK is reached as it is for a
        // user: by Return passing up from the editor to the default button.
        QTest::keyClick(openSpinBox(dialog), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(settings.errorPageSize->value, QStringLiteral("150"));
    }

    // Reset shows the texts last applied, Initial those read at start-up, even after an
    // earlier OK of this run; no button changes a value.
    void resetAndInitial()
    {
        storePageSizes("100", "50", "2000");
        SettingsParameters settings;
        {
            // The first dialog applies 50, 25, 1000 and is gone before the second is built. Both
            // use the same settings object, which must still know the start-up texts 100, 50,
            // 2000.
            SettingImpl first(&settings, nullptr);
            first.toolButtonDefault->click();
            first.buttonOk->click();
        }
        SettingImpl dialog(&settings, nullptr);
        const QStringList applied{"50", "25", "1000"};
        QCOMPARE(cells(dialog), applied);
        dialog.toolButtonInitial->click();
        QCOMPARE(cells(dialog), QStringList({"100", "50", "2000"}));
        // Row 1 now shows 100 while the text last applied is 50, so the row is marked as changed
        // although the user typed nothing.
        QVERIFY(dialog.settingProperty->model->propertyAt(dialog.settingProperty->model->index(1, 1))
                    ->changed);
        dialog.toolButtonReset->click();
        QCOMPARE(cells(dialog), applied);
        dialog.toolButtonDefault->click();
        QCOMPARE(pageSizes(settings), applied);
    }

    // Cancel, Escape or the window's close change no value and write nothing.
    void cancel_data()
    {
        QTest::addColumn<int>("how"); // 0 Cancel, 1 Escape, 2 closed
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("closed") << 2;
    }

    void cancel()
    {
        QFETCH(int, how);
        SettingsParameters settings;
        SettingImpl dialog(&settings, nullptr);
        dialog.show();
        dialog.toolButtonDefault->click();
        // The 300 is left in an open editor, so closing the dialog must not commit it to the value
        // as a side effect.
        typeIntoRow(dialog, 1, QStringLiteral("300"));
        if (how == 0)
            dialog.buttonCancel->click();
        else if (how == 1)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // With an empty store these are the values that SettingsParameters starts with.
        QCOMPARE(pageSizes(settings), QStringList({"50", "25", "1000"}));
        // No key at all may appear, the window geometry included. The check works because this
        // test stores nothing beforehand.
        QVERIFY(settingsStore().allKeys().isEmpty());
    }

    // A click on any cell of a row moves the one editor to that row's value; the title row
    // gets none.
    void clicks()
    {
        SettingsParameters settings;
        SettingImpl dialog(&settings, nullptr);
        SettingProperty *tree = dialog.settingProperty;
        const TreePropertyModel &model = *tree->model;
        tree->clickedRowCol(model.index(1, 0));
        // The click was on column 0, but the editor belongs to the value cell in column 1 of the
        // same row.
        QCOMPARE(tree->editorIndex, model.index(1, 1));
        QVERIFY(qobject_cast<ResetSpinBox *>(tree->indexWidget(model.index(1, 1))));
        QVERIFY(model.propertyAt(model.index(1, 1))->editorOpen);
        tree->clickedRowCol(model.index(2, 1));
        QVERIFY(!tree->indexWidget(model.index(1, 1)));
        // The mark on the row object has to go together with the editor, or the row would still
        // count as being edited after the editor has moved on.
        QVERIFY(!model.propertyAt(model.index(1, 1))->editorOpen);
        QVERIFY(tree->indexWidget(model.index(2, 1)));
        tree->clickedRowCol(model.index(0, 0));
        QVERIFY(!tree->indexWidget(model.index(0, 1)));
        QVERIFY(!tree->indexWidget(model.index(2, 1)));
        QVERIFY(!model.propertyAt(model.index(2, 1))->editorOpen);
        // The number typed before the click on another row is kept in its cell.
        tree->clickedRowCol(model.index(3, 0));
        // Row 3 starts at 1000, so 1700 makes a difference that the changed mark can show. Opening
        // the editor in row 1 is what commits it.
        openSpinBox(dialog)->setValue(1700);
        tree->clickedRowCol(model.index(1, 0));
        QCOMPARE(model.index(3, 1).data().toString(), QStringLiteral("1700"));
        QVERIFY(model.propertyAt(model.index(3, 1))->changed);
    }

    // A row the tree marks invalid keeps the dialog open: the message, the editor moved to
    // that row, nothing stored.
    void invalidRow()
    {
        SettingsParameters settings;
        SettingImpl dialog(&settings, nullptr);
        dialog.show();
        SettingProperty *tree = dialog.settingProperty;
        tree->clickedRowCol(tree->model->index(1, 0));
        // A good edit in another row: it must be held back as well, which the unchanged 50 in
        // segmentSize shows below.
        openSpinBox(dialog)->setValue(500);
        // The mark is set by hand on the row object, so the test depends only on how OK treats a
        // marked row.
        tree->model->propertyAt(tree->model->index(2, 1))->invalid = true;
        ScriptedPrompt prompt;
        // The answer has to be queued before the click, because the message box is modal and the
        // click returns only once it is closed. Nothing pending afterwards shows that the answer
        // was used.
        prompt.answer(QMessageBox::Yes);
        dialog.buttonOk->click();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown[0].icon, QMessageBox::Critical);
        QCOMPARE(prompt.shown[0].title, QStringLiteral("Setting parameters"));
        QCOMPARE(prompt.shown[0].text, QStringLiteral("Numbers must be sorted in ascending order"));
        QCOMPARE(prompt.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(prompt.shown[0].defaultButton, QMessageBox::Yes);
        QCOMPARE(prompt.shown[0].escapeButton, QMessageBox::No);
        QVERIFY(dialog.isVisible());
        // The editor sits in the value column, while the current index is the name cell of the
        // same row.
        QCOMPARE(tree->editorIndex, tree->model->index(2, 1));
        QCOMPARE(tree->currentIndex(), tree->model->index(2, 0));
        QCOMPARE(settings.segmentSize->value, QStringLiteral("50"));
        QVERIFY(settingsStore().allKeys().isEmpty());
    }

    // The dialog may go with its editor open: the editor leaves its row object first.
    void destroyedWithAnOpenEditor()
    {
        SettingsParameters settings;
        auto dialog = std::make_unique<SettingImpl>(&settings, nullptr);
        dialog->show();
        typeIntoRow(*dialog, 3, QStringLiteral("600"));
        dialog.reset();
        // Widgets given up with deleteLater() are destroyed only when their event is handled.
        // Sending those events now makes a late access to the freed row objects show up inside
        // this test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The 600 was typed but never accepted, so the value stays at 1000.
        QCOMPARE(settings.correctionPageSize->value, QStringLiteral("1000"));
    }

    void help()
    {
        sandbox->pages.add(QStringLiteral("qkled-settings.html"), QStringLiteral("Settings"));
        SettingsParameters settings;
        SettingImpl dialog(&settings, nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // A shortcut such as F1 fires only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_F1);
        // The help window is waited for, as it need not be there when the key click returns.
        QTRY_VERIFY(dialog.helpWindow);
        QCOMPARE(dialog.helpWindow->parentWidget(), &dialog);
        QCOMPARE(dialog.helpWindow->browser->source().toString(),
                 sandbox->pages.url(QStringLiteral("qkled-settings.html")));
        dialog.buttonHelp->click();
        // Asking for help again must use the window already there. It is a child of the dialog, so
        // a second one would be counted here.
        QCOMPARE(dialog.findChildren<HelpWindow *>().size(), 1);
    }

    // The workspace size dialog for each setting id.
    void pageSizeDialog_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("defaultNumber");
        QTest::newRow("501") << 501 << "Number of records in a segment" << 25 << 10000 << 25
                             << "Change view catalog segment size" << 50;
        // Ids 502 and 503 share a label; the range, the step, the title and the default tell them
        // apart.
        QTest::newRow("502") << 502 << "Maximum number of lines" << 25 << 200 << 25
                             << "Change errors page size" << 25;
        QTest::newRow("500") << 500 << "Correction Page: maximum found double lines" << 50
                             << 1000 << 50 << "Workspace Size" << 200;
        QTest::newRow("503") << 503 << "Maximum number of lines" << 500 << 5000 << 100
                             << "Change corrections page size" << 1000;
    }

    void pageSizeDialog()
    {
        QFETCH(int, id);
        QFETCH(QString, label);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        QFETCH(QString, title);
        QFETCH(int, defaultNumber);
        QWidget owner;
        QFont font = owner.font();
        // The dialog gets no Qt parent and so cannot inherit this font; finding size 17 in it
        // shows that the font is taken over from the owner explicitly.
        font.setPointSize(17);
        owner.setFont(font);
        // One step above the minimum is a number within each range: for 503 it is 500 + 100 = 600,
        // and the Default button then takes it to 1000.
        BufSizeBaseImpl dialog(&owner, id, minimum + step);
        QVERIFY(!dialog.parent());
        QCOMPARE(dialog.font().pointSize(), 17);
        QCOMPARE(dialog.id, id);
        QCOMPARE(dialog.SizeBufferLabel->text(), label);
        QCOMPARE(dialog.spinBoxNumber->minimum(), minimum);
        QCOMPARE(dialog.spinBoxNumber->maximum(), maximum);
        QCOMPARE(dialog.spinBoxNumber->singleStep(), step);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.spinBoxNumber->value(), minimum + step);
        dialog.defaultButton->click();
        QCOMPARE(dialog.spinBoxNumber->value(), defaultNumber);
    }

    // The number given is held within the range; a step at the maximum stays there.
    void pageSizeBounds()
    {
        // For 501 the range starts at 25, so 7 becomes 25. No owner is needed.
        BufSizeBaseImpl segment(nullptr, 501, 7);
        QCOMPARE(segment.spinBoxNumber->value(), 25);
        BufSizeBaseImpl errors(nullptr, 502, 200);
        // A step of 25 would give 225; the value stays at 200 and does not wrap round to the
        // minimum.
        errors.spinBoxNumber->stepUp();
        QCOMPARE(errors.spinBoxNumber->value(), 200);
    }

    // OK and Cancel end the run; the focus starts on Cancel, OK is the default button.
    void pageSizeButtons()
    {
        BufSizeBaseImpl dialog(nullptr, 502, 50);
        QVERIFY(dialog.okButton->isDefault());
        QVERIFY(!dialog.defaultButton->isDefault());
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.cancelButton);
        dialog.cancelButton->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The click on Cancel hid the dialog, so it is shown again; the same object then has to
        // change its result from Rejected to Accepted.
        dialog.show();
        dialog.okButton->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The form alone: its title, the label's mnemonic to the spin box, the tab order, and
    // OK as the one default button.
    void pageSizeForm()
    {
        // Uses the generated form on a plain dialog, without BufSizeBaseImpl. The label and the
        // range of 0 to 1500000 seen here are the form's own, which BufSizeBaseImpl replaces
        // according to the id.
        QDialog dialog;
        Ui::BufSizeBase form;
        form.setupUi(&dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Workspace Size"));
        QCOMPARE(form.SizeBufferLabel->text(), QStringLiteral("&BufferSize:"));
        QCOMPARE(form.SizeBufferLabel->buddy(), form.spinBoxNumber);
        QCOMPARE(form.spinBoxNumber->minimum(), 0);
        QCOMPARE(form.spinBoxNumber->maximum(), 1500000);
        QVERIFY(form.okButton->isDefault());
        QVERIFY(!form.defaultButton->isDefault());
        // Checked before the dialog is shown, since a window manager may change the size
        // afterwards.
        QCOMPARE(dialog.size(), QSize(331, 125));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The focus is put elsewhere first, so that finding it on the spin box proves that Alt+B
        // moved it there.
        form.cancelButton->setFocus();
        QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), form.spinBoxNumber);
        form.cancelButton->setFocus();
        const QList<QWidget *> order{form.okButton, form.defaultButton, form.spinBoxNumber};
        for (QWidget *next : order) {
            // Each Tab goes to the widget that has the focus at that moment, so the walk continues
            // from the last stop: Cancel, OK, Default, spin box.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }
};

// The class is declared in a source file with Q_OBJECT, so the moc output has to be included
// below, after the class definition it refers to.
TREMLIST_TEST(TestSettingsDialogs)
#include "tst_settingsdialogs.moc"
