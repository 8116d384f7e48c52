/*
 * Builds the duplicates form on a plain QDialog and compares what setupUi leaves behind with fixed
 * expectations. Each test makes its own dialog and form, so nothing carries over from one test to
 * the next and their order is free. The start-state, text and title tests read widget properties
 * without showing the dialog; the key and size tests show it, because shortcuts and real widths
 * need a window. The layout test walks from the dialog's grid into the nested rows, using layoutOf
 * to find the row a widget sits in.
 */
#include "formlayout.h"
#include "testregistry.h"

#include "ui_doublebase.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGridLayout>
#include <QTest>

using namespace FormLayout;

namespace {

// The layout that holds a widget directly.
QLayout *layoutOf(QWidget *widget)
{
    // findChildren also goes down into nested layouts, while indexOf looks only at a layout's
    // direct items. A button in a row inside the grid therefore yields the row, not the grid, and
    // the callers can ask for the row's own cell. The result is null for a widget that no layout
    // holds.
    for (QLayout *layout : widget->window()->findChildren<QLayout *>()) {
        if (layout->indexOf(widget) >= 0)
            return layout;
    }
    return nullptr;
}

// The order counts as well as the names: the lists are compared item by item, and index 0, the
// start choice of every magnitude combo, has to be "mb".
const QStringList magnitudeItems{"mb", "ms", "ml", "mp"};

} // namespace

// The form of the duplicates dialog as its set-up leaves it, before the dialog binds or
// changes anything.
class TestDuplicatesForm : public QObject
{
    Q_OBJECT

private slots:
    // Reads the form directly after setupUi, with the dialog never shown, so no event or resize
    // has touched the values yet.
    void startState()
    {
        QDialog dialog;
        Ui::DoubleBase form;
        form.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("DoubleBase"));
        QCOMPARE(dialog.size(), QSize(588, 705));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));

        QCOMPARE(form.tabWidget->count(), 2);
        // The current page is compared by pointer and the titles by index, so both a swapped page
        // and a swapped title are caught.
        QCOMPARE(form.tabWidget->currentWidget(), form.tab1);
        QCOMPARE(form.tabWidget->tabText(0), QStringLiteral("Proximity limits:"));
        QCOMPARE(form.tabWidget->tabText(1), QStringLiteral("Criterion for autoremoval:"));

        QVERIFY(form.radioAuto->isChecked());
        QVERIFY(!form.radioDialog->isChecked());
        QVERIFY(!form.radioFirst->isChecked());
        QVERIFY(!form.radioSecond->isChecked());
        // Collecting the ticked boxes from the whole dialog, instead of asking two known ones,
        // also catches a box that is ticked unexpectedly.
        QStringList checked;
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
            if (box->isChecked())
                checked << box->objectName();
        }
        // findChildren returns the boxes in the order of the object tree; sorting makes the
        // comparison independent of it. "checkBoxDeltaM1" comes before "checkBoxRemM1" because D
        // sorts before R.
        checked.sort();
        QCOMPARE(checked, QStringList({"checkBoxDeltaM1", "checkBoxRemM1"}));

        // All eight magnitude combos, four for the proximity limits and four for the removal
        // criterion, share one item list and start at its first item.
        for (QComboBox *combo : {form.comboBoxDeltaM1, form.comboBoxDeltaM2, form.comboBoxDeltaM3,
                                 form.comboBoxDeltaM4, form.comboBoxRemM1, form.comboBoxRemM2,
                                 form.comboBoxRemM3, form.comboBoxRemM4}) {
            QCOMPARE(comboItems(combo), magnitudeItems);
            QCOMPARE(combo->currentIndex(), 0);
        }
        QCOMPARE(comboItems(form.comboBoxDeltaFunction),
                 QStringList({"value", "maximum", "minimum", "average"}));
        QCOMPARE(form.comboBoxDeltaFunction->currentIndex(), 0);
        QCOMPARE(comboItems(form.comboBoxRemFunction),
                 QStringList({"value greater", "value less", "maximum greater", "maximum less",
                              "minimum greater", "minimum less", "average greater",
                              "average less"}));
        QCOMPARE(form.comboBoxRemFunction->currentIndex(), 0);

        QCOMPARE(form.progressBar->value(), 24);
        QCOMPARE(form.progressBar->orientation(), Qt::Horizontal);
        QCOMPARE(form.textLabel->text(), QStringLiteral("commment"));
        QVERIFY(!form.table->model());

        // Every widget enabled and shown.
        QCOMPARE(disabledOrHidden(&dialog).join(QLatin1Char(' ')), QString());

        // F1 calls for help; OK and Cancel end without a key of their own.
        QCOMPARE(form.buttonHelp->text(), QStringLiteral("&Help"));
        // QAbstractButton::setText replaces the shortcut with the text's mnemonic, which for
        // "&Help" is normally Alt+H. F1 holds only when the form sets it after the text.
        QCOMPARE(form.buttonHelp->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(form.buttonOk->text(), QStringLiteral("&OK"));
        // The "&" in the text would normally leave Alt+O here, so an empty shortcut means it was
        // cleared after the text was set. The same goes for Cancel and Alt+C.
        QVERIFY(form.buttonOk->shortcut().isEmpty());
        QCOMPARE(form.buttonCancel->text(), QStringLiteral("&Cancel"));
        QVERIFY(form.buttonCancel->shortcut().isEmpty());
        // The default button is the one Enter presses while no other auto-default button has the
        // focus, so Enter ends the dialog with OK and does not start a run.
        QVERIFY(form.buttonOk->isDefault());
        for (QPushButton *button : {form.buttonHelp, form.buttonOk, form.buttonCancel})
            QVERIFY(button->autoDefault());
        QVERIFY(!form.pushButtonStart->isDefault());
        QCOMPARE(form.pushButtonStart->text(), QStringLiteral("Apply"));
        QCOMPARE(form.toolButtonSearch->text(), QStringLiteral("Next"));
    }

    // Pressing F1 in the shown form clicks Help; Alt+O and Alt+C click nothing.
    void keys()
    {
        // The dialog has to be shown for this test, since Qt matches shortcuts against the active
        // window.
        QDialog dialog;
        Ui::DoubleBase form;
        form.setupUi(&dialog);
        QStringList clicked;
        for (QPushButton *button : {form.buttonHelp, form.buttonOk, form.buttonCancel})
            QObject::connect(button, &QPushButton::clicked,
                             [&clicked, button] { clicked << button->objectName(); });
        dialog.show();
        // Without an active window the key presses would trigger no shortcut, and the absence of
        // clicks from Alt+O and Alt+C would prove nothing.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(&dialog, Qt::Key_F1);
        // A shortcut clicks with a short animation; the earlier keys would have clicked first.
        QTRY_COMPARE(clicked, QStringList{"buttonHelp"});
    }

    // Gives one row per widget. The object name serves both as the row's tag and as the key by
    // which texts() finds the widget, so a failure names the widget at fault.
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const auto row = [](const char *name, const char *text) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text);
        };
        row("labelDelteTime", "Time:");
        row("labelDeltaLatitude", "Latitude:");
        row("labelDeltaLongitude", "Longitude:");
        row("labelDeltaDepth", "Depth:");
        row("labelDf", "Magnitude:");
        row("lineEditDeltaLatitude", "0.01");
        row("lineEditDeltaLongitude", "0.01");
        row("lineEditDf", "");
        row("textLabelFunction", "Magnitude function:");
        row("textLabelFunction_2", "Remove by magnitude:");
        row("radioAuto", "Automatic");
        row("radioDialog", "Interactive");
        row("radioFirst", "first");
        row("radioSecond", "second");
        row("toolButtonReset", "Reset");
        row("toolButtonProject", "Project");
        row("toolButtonDefault", "Default");
        row("checkBoxRemM1", "");
        row("checkBoxRemM4", "");
        // Adds nine rows for each magnitude, 36 in all. Read in their order on the form, the
        // pieces of row M1 make a sentence with its start values: f ( mb ) if ( m >= 0 ) then ( m
        // * 1.00 + 0 ) else 0.
        for (const char *k : {"1", "2", "3", "4"}) {
            const QString m = QStringLiteral("M") + QLatin1String(k);
            // The pattern's %1 takes the magnitude key: for k = "1", "textLabelDelta%1A" becomes
            // "textLabelDeltaM1A". arg() reads only digits after the percent sign, so the letter
            // behind it stays as it is.
            const auto add = [&m](const QString &pattern, const char *text) {
                const QString name = pattern.arg(m);
                QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(text);
            };
            add(QStringLiteral("checkBoxDelta%1"), " f (");
            add(QStringLiteral("textLabelDelta%1"), ") if ( m  >=");
            add(QStringLiteral("textLabelDelta%1A"), ") then ( m *");
            add(QStringLiteral("textLabelDelta%1B"), " +  ");
            add(QStringLiteral("textLabelDelta%1C"), ")  else");
            add(QStringLiteral("lineEditDelta%1_D"), "0");
            // Only the first row starts with factor 1.00; rows 2 to 4 start with 0.
            add(QStringLiteral("lineEditDelta%1_A"), k[0] == '1' ? "1.00" : "0");
            add(QStringLiteral("lineEditDelta%1_B"), "0");
            add(QStringLiteral("lineEditDelta%1_C"), "0");
        }
    }

    // The texts keep their exact blanks.
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QDialog dialog;
        Ui::DoubleBase form;
        form.setupUi(&dialog);
        // The search goes through all levels below the dialog. A name that no widget bears gives
        // null, which the check below turns into a failure before any text is read.
        QWidget *widget = dialog.findChild<QWidget *>(name);
        QVERIFY(widget);
        // The text() of labels, edits and buttons comes from three unrelated classes, so the type
        // is tried in turn. QAbstractButton covers check boxes, radio buttons and tool buttons
        // alike.
        QString shown;
        if (auto *label = qobject_cast<QLabel *>(widget))
            shown = label->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            shown = edit->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            shown = button->text();
        QCOMPARE(shown, text);
    }

    void groupTitles()
    {
        QDialog dialog;
        Ui::DoubleBase form;
        form.setupUi(&dialog);
        // The titles are compared as one list, so a failure gives the index of the first group box
        // that differs.
        const QStringList titles{form.groupBoxDelta->title(),
                                 form.groupBoxDeltaMagnitudeFunction->title(),
                                 form.groupBoxRem->title(), form.groupBox->title(),
                                 form.groupBoxOrder->title(), form.groupBox_2->title()};
        QCOMPARE(titles, QStringList({"Proximity limits:", "Common magnitude:",
                                      "Duplicate removal:", "Priority:", "Then by order:", ""}));
    }

    // The window's seven rows, the function rows and the criterion page's grid.
    void layout()
    {
        QDialog dialog;
        Ui::DoubleBase form;
        form.setupUi(&dialog);
        // The cast gives null when the dialog's layout is of another kind, and the check then
        // stops the test before the grid is used.
        auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
        QVERIFY(grid);
        QCOMPARE(grid->columnCount(), 1);
        // The four numbers are row, column, row span and column span, so this is the top cell of
        // the single column.
        QCOMPARE(cellOf(grid, form.tabWidget), QVector<int>({0, 0, 1, 1}));
        QCOMPARE(cellOf(grid, form.textLabel), QVector<int>({3, 0, 1, 1}));
        QCOMPARE(cellOf(grid, form.table), QVector<int>({4, 0, 1, 1}));
        QCOMPARE(rowItems(layoutOf(form.toolButtonReset)),
                 QStringList({"toolButtonReset", "toolButtonProject", "|", "toolButtonDefault"}));
        // The button row is itself an item of the grid. Its cell is therefore looked up by the
        // layout, since the grid does not hold the buttons directly.
        QCOMPARE(cellOf(grid, layoutOf(form.toolButtonReset)), QVector<int>({1, 0, 1, 1}));
        QCOMPARE(rowItems(layoutOf(form.progressBar)),
                 QStringList({"progressBar", "toolButtonSearch"}));
        QCOMPARE(cellOf(grid, layoutOf(form.progressBar)), QVector<int>({5, 0, 1, 1}));
        QCOMPARE(rowItems(layoutOf(form.buttonOk)),
                 QStringList({"buttonHelp", "|", "pushButtonStart", "buttonOk", "buttonCancel"}));
        QCOMPARE(cellOf(grid, layoutOf(form.buttonOk)), QVector<int>({6, 0, 1, 1}));

        QCOMPARE(rowItems(layoutOf(form.spinBoxDeltaTime)),
                 QStringList({"labelDelteTime", "spinBoxDeltaTime", "labelDeltaLatitude",
                              "lineEditDeltaLatitude", "labelDeltaLongitude",
                              "lineEditDeltaLongitude", "labelDeltaDepth", "spinBoxDeltaDepth",
                              "labelDf", "lineEditDf"}));
        QCOMPARE(rowItems(layoutOf(form.comboBoxDeltaFunction)),
                 QStringList({"textLabelFunction", "comboBoxDeltaFunction", "|"}));
        auto *functions = qobject_cast<QGridLayout *>(form.groupBoxDeltaMagnitudeFunction->layout());
        QVERIFY(functions);
        const QList<QWidget *> rows{form.checkBoxDeltaM1, form.checkBoxDeltaM2,
                                    form.checkBoxDeltaM3, form.checkBoxDeltaM4};
        // k counts from 1 like the magnitudes and the grid rows, while the list counts from 0. For
        // k = 3 the box is rows[2], checkBoxDeltaM3, whose layout must sit in cell {3, 0, 1, 1}.
        for (int k = 1; k <= 4; ++k) {
            const QString m = QStringLiteral("M%1").arg(k);
            QLayout *row = layoutOf(rows[k - 1]);
            QCOMPARE(cellOf(functions, row), QVector<int>({k, 0, 1, 1}));
            QCOMPARE(rowItems(row),
                     QStringList({"checkBoxDelta" + m, "comboBoxDelta" + m, "textLabelDelta" + m,
                                  "lineEditDelta" + m + "_D", "textLabelDelta" + m + "A",
                                  "lineEditDelta" + m + "_A", "textLabelDelta" + m + "B",
                                  "lineEditDelta" + m + "_B", "textLabelDelta" + m + "C",
                                  "lineEditDelta" + m + "_C"}));
        }

        // The page's grid has three columns: the function row spans all of them. Below it groupBox
        // takes column 0 over rows 2 and 3, and groupBoxOrder takes columns 1 and 2 of row 2.
        auto *criterion = qobject_cast<QGridLayout *>(form.groupBox_2->layout());
        QVERIFY(criterion);
        QCOMPARE(cellOf(criterion, form.groupBoxRem), QVector<int>({0, 0, 1, 2}));
        QCOMPARE(cellOf(criterion, layoutOf(form.comboBoxRemFunction)), QVector<int>({1, 0, 1, 3}));
        QCOMPARE(cellOf(criterion, form.groupBox), QVector<int>({2, 0, 2, 1}));
        QCOMPARE(cellOf(criterion, form.groupBoxOrder), QVector<int>({2, 1, 1, 2}));
        auto *priority = qobject_cast<QGridLayout *>(form.groupBox->layout());
        QCOMPARE(cellOf(priority, form.checkBoxRemM3), QVector<int>({2, 0, 1, 1}));
        QCOMPARE(cellOf(priority, form.comboBoxRemM3), QVector<int>({2, 1, 1, 1}));
        // QGridLayout::spacing() returns -1 when the horizontal and vertical spacing differ, so
        // the value 6 confirms both at once.
        for (QGridLayout *titled : {qobject_cast<QGridLayout *>(form.groupBoxDelta->layout()),
                                    functions, priority}) {
            QCOMPARE(titled->spacing(), 6);
            QCOMPARE(titled->contentsMargins(), QMargins(9, 9, 9, 9));
        }
    }

    // At the dialog's smallest size the proximity limits still show their largest values.
    void proximityEditsShowTheirValues()
    {
        QDialog dialog;
        Ui::DoubleBase form;
        form.setupUi(&dialog);
        showSmallest(&dialog);
        // The failure message carries the edit's name, as both edits go through the same check.
        for (QLineEdit *edit : {form.lineEditDeltaLatitude, form.lineEditDeltaLongitude})
            QVERIFY2(fitsText(edit, QStringLiteral("10.00")), qPrintable(edit->objectName()));
    }

    // The texts may be set again: every combo keeps exactly its items.
    void retranslateTwice()
    {
        QDialog dialog;
        Ui::DoubleBase form;
        form.setupUi(&dialog);
        // setupUi has already set the texts once, so this call is the second. If the items were
        // added without clearing the combo first, comboBoxRemM2 would now hold eight entries, mb
        // to mp twice.
        form.retranslateUi(&dialog);
        QCOMPARE(comboItems(form.comboBoxRemM2), magnitudeItems);
        QCOMPARE(comboItems(form.comboBoxDeltaM3), magnitudeItems);
        QCOMPARE(form.comboBoxDeltaFunction->count(), 4);
        QCOMPARE(form.comboBoxRemFunction->count(), 8);
        // Setting the texts again also brings back the shortcuts of their mnemonics, so F1 and the
        // empty shortcut have to be restored on every call.
        QCOMPARE(form.buttonHelp->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(form.buttonOk->shortcut().isEmpty());
    }
};

TREMLIST_TEST(TestDuplicatesForm)
#include "tst_duplicatesform.moc"
