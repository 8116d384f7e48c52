/*
 * Sets up three generated forms, each on a bare QDialog, and compares the result with expected
 * texts, sizes, button states and grid positions. A test creates its own dialog and form, so no
 * state passes between tests. Cells are read through cellOf and row contents through rowItems,
 * while the per-field checks look widgets up by object name from data tables. Renaming or moving a
 * widget in a form therefore means changing the expectations here too. The last test goes beyond
 * the start state and clicks the polygon form's buttons.
 */
#include "formlayout.h"
#include "testregistry.h"

#include "ui_dialoglimitsbase.h"
#include "ui_polygonbase.h"
#include "ui_subcatalogbase.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGridLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

using namespace FormLayout;

// The forms of the range check, the subcatalog selection and the polygon vertices editor
// as their set-up leaves them, before a dialog binds or changes anything.
class TestTaskForms : public QObject
{
    Q_OBJECT

private slots:
    // A failed QVERIFY or QCOMPARE returns from the slot at once, so the checks after the first
    // mismatch in this long list do not run.
    void rangeFormStartState()
    {
        // The dialog owns the widgets: the form object holds pointers only, and setupUi makes the
        // widgets descendants of the dialog. Both live on the stack, so each test cleans up when
        // it returns, early or not.
        QDialog dialog;
        Ui::DialogLimitsBase form;
        form.setupUi(&dialog);
        // The generated setupUi names the dialog only when it has no object name yet, so the
        // dialog has to come in unnamed for this to hold.
        QCOMPARE(dialog.objectName(), QStringLiteral("DialogLimitsBase"));
        QCOMPARE(dialog.size(), QSize(450, 410));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Check specified parameters range"));
        QCOMPARE(form.groupBox->title(), QStringLiteral("Range Limits:"));
        const QList<QLineEdit *> edits = dialog.findChildren<QLineEdit *>();
        // Seven rows with a lower and an upper bound each: 7 * 2 = 14.
        QCOMPARE(edits.size(), 14);
        for (QLineEdit *edit : edits) {
            QVERIFY(edit->text().isEmpty());
            // The form itself puts no limit on what can be typed; a number check has to come from
            // the code that uses the fields.
            QVERIFY(!edit->validator());
            QCOMPARE(edit->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        }
        QCOMPARE(form.textLabel->text(), QStringLiteral("commment"));
        // The bar starts at 24, not at 0, so a dialog that wants an empty bar has to set it.
        QCOMPARE(form.progressBar->value(), 24);
        QCOMPARE(form.progressBar->orientation(), Qt::Horizontal);
        // Joined into one string so that a failure prints the names of the widgets concerned.
        QCOMPARE(disabledOrHidden(&dialog).join(QLatin1Char(' ')), QString());
        // No default button, no mnemonic, no shortcut.
        for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
            // Qt turns an ampersand in a button text into an Alt shortcut, so the text and the
            // resulting shortcut are both checked.
            QVERIFY(!button->text().contains(QLatin1Char('&')));
            QVERIFY(button->shortcut().isEmpty());
            // Only QPushButton has a default state; the tool buttons in this list give a null cast
            // and skip the check.
            if (auto *push = qobject_cast<QPushButton *>(button))
                QVERIFY(!push->isDefault());
        }
        const QStringList buttons{form.toolButtonReset->text(), form.toolButtonProject->text(),
                                  form.toolButtonDefault->text(), form.helpButton->text(),
                                  form.pushButtonStart->text(), form.okButton->text(),
                                  form.cancelButton->text()};
        // The order ties each caption to its member: "Apply" is the text of pushButtonStart, which
        // the name alone would not tell.
        QCOMPARE(buttons, QStringList({"Reset", "Project", "Default", "Help", "Apply", "OK",
                                       "Cancel"}));

        // The window grid: the group left of a spacer, the parameter buttons, a vertical
        // spacer, then comment, progress and the dialog buttons across both columns.
        QGridLayout *grid = form.gridLayout;
        // The four numbers are row, column, row span and column span. Row 2 is not compared; the
        // vertical spacer shows only as the step from row 1 to row 3.
        QCOMPARE(cellOf(grid, form.groupBox), QVector<int>({0, 0, 1, 1}));
        QCOMPARE(cellOf(grid, form.hboxLayout), QVector<int>({1, 0, 1, 1}));
        QCOMPARE(cellOf(grid, form.textLabel), QVector<int>({3, 0, 1, 2}));
        QCOMPARE(cellOf(grid, form.progressBar), QVector<int>({4, 0, 1, 2}));
        QCOMPARE(cellOf(grid, form.hboxLayout1), QVector<int>({5, 0, 1, 2}));
        // rowItems lists object names from left to right, with "|" in the place of a spacer.
        QCOMPARE(rowItems(form.hboxLayout),
                 QStringList({"toolButtonReset", "toolButtonProject", "|", "toolButtonDefault"}));
        QCOMPARE(rowItems(form.hboxLayout1), QStringList({"helpButton", "|", "pushButtonStart",
                                                          "okButton", "cancelButton"}));
        for (QBoxLayout *row : {form.hboxLayout, form.hboxLayout1}) {
            QCOMPARE(row->spacing(), 6);
            // A default QMargins is 0 on all four sides.
            QCOMPARE(row->contentsMargins(), QMargins());
        }
    }

    void rangeFormRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("caption");
        // The caption doubles as the name of the data row, so it has to be unique. The values are
        // streamed in the order of the addColumn calls, names before caption, although the lambda
        // takes them the other way round.
        const auto row = [](int r, const QString &caption, const QStringList &names) {
            QTest::newRow(qPrintable(caption)) << r << names << caption;
        };
        row(0, "latitude", {"labelLat", "label", "lineEditLatMin", "label_2", "lineEditLatMax"});
        row(1, "longitude", {"labelLon", "label_3", "lineEditLonMin", "label_4", "lineEditLonMax"});
        row(2, "depth", {"labelLat_2", "label_5", "lineEditDepMin", "label_6", "lineEditDepMax"});
        // Captions and object names differ from here on: m1 to m4 belong to the widgets named Mb,
        // Ms, Ml and Mp, in that order.
        row(3, "m1", {"labelMb", "label_7", "lineEditMbMin", "label_8", "lineEditMbMax"});
        row(4, "m2", {"labelMs", "label_9", "lineEditMsMin", "label_10", "lineEditMsMax"});
        row(5, "m3", {"labelMl", "label_11", "lineEditMlMin", "label_12", "lineEditMlMax"});
        row(6, "m4", {"labelMp", "label_13", "lineEditMpMin", "label_14", "lineEditMpMax"});
    }

    // Each field's row: its label, "from", the lower bound, "to", the upper bound.
    void rangeFormRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, names);
        QFETCH(QString, caption);
        QDialog dialog;
        Ui::DialogLimitsBase form;
        form.setupUi(&dialog);
        // Kinds and texts are indexed by grid column, as names is. The empty texts in columns 2
        // and 4 only hold the places of the line edits and are not compared.
        const QStringList kinds{"QLabel", "QLabel", "QLineEdit", "QLabel", "QLineEdit"};
        const QStringList texts{caption, "from", QString(), "to", QString()};
        for (int column = 0; column < names.size(); ++column) {
            auto *widget = dialog.findChild<QWidget *>(names[column]);
            // Stops here with the missing name in the message, before the null pointer would be
            // used below.
            QVERIFY2(widget, qPrintable(names[column]));
            QCOMPARE(widget->metaObject()->className(), qPrintable(kinds[column]));
            QCOMPARE(widget->parentWidget(), form.groupBox);
            // The position in names is the expected column: lineEditDepMax, entry 4 of the row for
            // grid row 2, has to lie in cell 2, 4 with both spans 1.
            QCOMPARE(cellOf(form.gridLayout1, widget), QVector<int>({row, column, 1, 1}));
            if (auto *label = qobject_cast<QLabel *>(widget))
                QCOMPARE(label->text(), texts[column]);
        }
    }

    void subcatalogFormStartState()
    {
        QDialog dialog;
        Ui::SubCatalogBase form;
        form.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("SubCatalogBase"));
        QCOMPARE(dialog.size(), QSize(582, 622));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(disabledOrHidden(&dialog).join(QLatin1Char(' ')), QString());

        QCOMPARE(form.tabWidget->count(), 4);
        // The front page is part of the form's state, so a dialog that wants to open on another
        // page has to select it.
        QCOMPARE(form.tabWidget->currentWidget(), form.tabMag);
        const QStringList tabs{form.tabWidget->tabText(0), form.tabWidget->tabText(1),
                               form.tabWidget->tabText(2), form.tabWidget->tabText(3)};
        QCOMPARE(tabs, QStringList({"Date or number", "Hypocenter", "Magnitudies", "Intensity"}));
        QCOMPARE(form.progressBar->value(), 24);
        QCOMPARE(form.textLabel->text(), QStringLiteral("comment"));

        // No radio button is checked, and of the check boxes only the first function row's.
        for (QRadioButton *radio : dialog.findChildren<QRadioButton *>())
            QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
        // Names are collected instead of counted, so a failure tells which box is checked too much
        // or is missing.
        QStringList checked;
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
            if (box->isChecked())
                checked << box->objectName();
        }
        QCOMPARE(checked, QStringList{"checkBoxM1"});

        // Row M1 is the identity for magnitudes from 0 up; every other coefficient is "0".
        for (QLineEdit *edit : form.groupBoxMagnitudeFunction->findChildren<QLineEdit *>()) {
            // With these start values a magnitude of 5.2 in row M1 gives 5.2 * 1.00 + 0 = 5.2. The
            // same value in another row gives 5.2 * 0 + 0 = 0. The lineEditMFun fields belong to
            // the interval, not to a function row, and start empty.
            const QString name = edit->objectName();
            if (name.startsWith(QLatin1String("lineEditMFun")))
                QVERIFY(edit->text().isEmpty());
            else
                QCOMPARE(edit->text(), name == QLatin1String("lineEditM1_A") ? "1.00" : "0");
        }
        for (QComboBox *combo : {form.comboBoxM1, form.comboBoxM2, form.comboBoxM3,
                                 form.comboBoxM4}) {
            QCOMPARE(combo->count(), 4);
            QCOMPARE(combo->currentIndex(), 0);
            QCOMPARE(combo->itemText(3), QStringLiteral("mp"));
        }
        QCOMPARE(form.comboBoxMagFunction->currentText(), QStringLiteral("value"));
        QCOMPARE(form.comboBoxMagFunction->itemText(3), QStringLiteral("average"));

        // Before a dialog sets their ranges the record numbers stop at 1500000.
        for (QSpinBox *spin : {form.spinBoxNumberMin, form.spinBoxNumberMax}) {
            // setValue clamps to the range. Keeping 1500000 shows that the maximum is not lower,
            // and 1500001 coming back as 1500000 shows that it is not higher.
            spin->setValue(1500000);
            QCOMPARE(spin->value(), 1500000);
            spin->setValue(1500001);
            QCOMPARE(spin->value(), 1500000);
        }
        QCOMPARE(form.dateTimeEditMin->displayFormat(), QStringLiteral("yyyy:MM:dd hh:mm:ss"));
        QVERIFY(!form.dateTimeEditMax->calendarPopup());

        // OK, marked default after Help, is the one default button.
        QVERIFY(form.okButton->isDefault());
        // A QDialog has one default push button at a time, and marking another one takes the state
        // from the first. Exchanging the order in the form would make Enter press Help.
        QVERIFY(!form.helpButton->isDefault());
    }

    void subcatalogFormTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Pairs of object name and expected text. The name is also the name of the data row, so a
        // widget may appear once only.
        const QList<QPair<const char *, const char *>> texts = {
            {"labelLatitude", "Latitude:   from"},   {"labelLongitude", "Longitude: from"},
            {"checkBox180", "Across longitude 180"}, {"labelMsM", "to "},
            {"labelIntencity", "Intensity:  from"},  {"checkBoxM3", " f ("},
            {"textLabelDeltaM2", ") if ( m >="},     {"textLabelDeltaM2A", ") then ( m *"},
            {"textLabelDeltaM2B", " + "},            {"textLabelDeltaM4C", ")  else"},
            {"labelMfLeft", " from"},                {"labelMfRight", ""},
            {"groupBoxMagnitudeFunction", "Common magnitude::"},
            {"radioButtonMagFunction", "Common magnitude"},
            {"groupBoxMagInterval", "Range:"},       {"labelMp", "m4 from"},
            {"toolButtonSetPolygon", "Set Vertices"}, {"labelPolygon", "Number of vertices:"},
            {"groupBoxCircle", "Circle"},             {"labelRad", "Radius"},
            {"labelNumbrM", "to"},                    {"labelNumberBegin", "First record:"},
            {"pushButtonApplay", "Apply"},            {"checkBoxIntencity", ""},
        };
        for (const auto &entry : texts)
            QTest::newRow(entry.first) << entry.first << entry.second;
    }

    // The texts as the form spells them, blanks and misspellings kept.
    void subcatalogFormTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QDialog dialog;
        Ui::SubCatalogBase form;
        form.setupUi(&dialog);
        // Looked up as plain QObject because the table mixes labels, check boxes, buttons and
        // group boxes.
        QObject *object = dialog.findChild<QObject *>(name);
        QVERIFY(object);
        // A group box keeps its caption in "title" and has no "text". Asking for a property that a
        // class lacks yields an invalid QVariant, which reads as an empty string, so a new kind of
        // widget may need its own case here.
        const char *property = qobject_cast<QGroupBox *>(object) ? "title" : "text";
        QCOMPARE(object->property(property).toString(), text);
    }

    // Checking a radio button unchecks the others of its page only.
    void subcatalogRadioGroups()
    {
        QDialog dialog;
        Ui::SubCatalogBase form;
        form.setupUi(&dialog);
        // The order matters: the record number comes last and has to take the check from the
        // record date set just before it, while the two checks made earlier on other pages have to
        // survive.
        form.radioButtonCircle->setChecked(true);
        form.radioButtonMagInterval->setChecked(true);
        form.radioButtonRecordDate->setChecked(true);
        form.radioButtonRecordNumber->setChecked(true);
        QVERIFY(!form.radioButtonRecordDate->isChecked());
        QVERIFY(form.radioButtonCircle->isChecked());
        QVERIFY(form.radioButtonMagInterval->isChecked());
    }

    void subcatalogFormLayout()
    {
        QDialog dialog;
        Ui::SubCatalogBase form;
        form.setupUi(&dialog);
        // The layouts carry their names, in creation order of the form.
        QStringList layouts{"gridLayout", "hboxLayout"};
        // Grid layouts end at 12 and horizontal ones at 21; with the two unnumbered names this
        // makes 13 and 22, the counts compared below.
        for (int i = 1; i <= 21; ++i) {
            if (i <= 12)
                layouts << QStringLiteral("gridLayout%1").arg(i);
            layouts << QStringLiteral("hboxLayout%1").arg(i);
        }
        for (const QString &name : layouts)
            QVERIFY2(dialog.findChild<QLayout *>(name), qPrintable(name));
        // The lookups above show that each name exists; the counts show that there is no further
        // layout of either kind.
        QCOMPARE(dialog.findChildren<QGridLayout *>().size(), 13);
        QCOMPARE(dialog.findChildren<QHBoxLayout *>().size(), 22);

        // The number group is created first but stands below the date group.
        const QObjectList pageChildren = form.tabDtNum->children();
        // QObject keeps children in the order they were added, which is also the default tab
        // order, so this order is independent of the grid rows.
        QVERIFY(pageChildren.indexOf(form.groupBoxNumber)
                < pageChildren.indexOf(form.groupBoxDateTime));
        QCOMPARE(cellOf(form.gridLayout2, form.groupBoxDateTime), QVector<int>({1, 0, 1, 1}));
        QCOMPARE(cellOf(form.gridLayout2, form.groupBoxNumber), QVector<int>({2, 0, 1, 1}));
        QCOMPARE(rowItems(form.hboxLayout1), QStringList({"labelNum", "spinBoxNumberMin",
                                                          "labelNumbrM", "spinBoxNumberMax", "|"}));

        // Magnitude intervals: M1 and M2 on the left, M3 and M4 on the right.
        QCOMPARE(cellOf(form.gridLayout10, form.hboxLayout9), QVector<int>({0, 0, 1, 1}));
        QCOMPARE(rowItems(form.hboxLayout9).first(), QStringLiteral("checkBoxMb"));
        QCOMPARE(cellOf(form.gridLayout10, form.hboxLayout10), QVector<int>({0, 1, 1, 1}));
        QCOMPARE(rowItems(form.hboxLayout10).first(), QStringLiteral("checkBoxMl"));
        QCOMPARE(cellOf(form.gridLayout10, form.hboxLayout11), QVector<int>({1, 0, 1, 1}));
        QCOMPARE(rowItems(form.hboxLayout11).first(), QStringLiteral("checkBoxMs"));

        // Function rows M1 to M4 in grid rows 1 to 4 across both columns, the function
        // interval in row 0.
        QCOMPARE(cellOf(form.gridLayout11, form.hboxLayout17), QVector<int>({1, 0, 1, 2}));
        // Read with its labels, the row says: if m >= D then m * A + B, else C. The field for D
        // therefore comes first and the one for C last.
        QCOMPARE(rowItems(form.hboxLayout17),
                 QStringList({"checkBoxM1", "comboBoxM1", "textLabelDeltaM1", "lineEditM1_D",
                              "textLabelDeltaM1A", "lineEditM1_A", "textLabelDeltaM1B",
                              "lineEditM1_B", "textLabelDeltaM1C", "lineEditM1_C"}));
        // The numbering runs against the grid here: hboxLayout14 lies in row 4 and hboxLayout17 in
        // row 1.
        QCOMPARE(cellOf(form.gridLayout11, form.hboxLayout14), QVector<int>({4, 0, 1, 2}));
        QCOMPARE(cellOf(form.gridLayout11, form.hboxLayout18), QVector<int>({0, 0, 1, 1}));

        // The dialog's rows under the tabs.
        QCOMPARE(rowItems(form.hboxLayout21), QStringList({"helpButton", "|", "pushButtonApplay",
                                                           "okButton", "cancelButton"}));
        QCOMPARE(cellOf(form.gridLayout, form.textLabel), QVector<int>({3, 0, 1, 1}));
        for (QHBoxLayout *row : dialog.findChildren<QHBoxLayout *>()) {
            QCOMPARE(row->spacing(), 6);
            QCOMPARE(row->contentsMargins(), QMargins());
        }
        QCOMPARE(form.gridLayout4->contentsMargins(), QMargins(8, 8, 8, 8));
        QCOMPARE(form.gridLayout6->contentsMargins(), QMargins(9, 9, 9, 9));
    }

    void polygonFormStartState()
    {
        QDialog dialog;
        Ui::PolygonBase form;
        form.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("PolygonBase"));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.size(), QSize(334, 288));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Polygon Vertices"));
        // The form defines neither rows nor columns. Items can be placed only after a dialog has
        // set both counts.
        QCOMPARE(form.tableWidget->rowCount(), 0);
        QCOMPARE(form.tableWidget->columnCount(), 0);
        QVERIFY(!form.checkBox180->isChecked());
        // The trailing blank belongs to this form's text; the box of the same name in the
        // subcatalog form has none.
        QCOMPARE(form.checkBox180->text(), QStringLiteral("Across longitude 180 "));
        QCOMPARE(cellOf(form.gridLayout, form.tableWidget), QVector<int>({0, 0, 1, 1}));
        QCOMPARE(cellOf(form.gridLayout, form.vboxLayout), QVector<int>({0, 1, 1, 1}));
        QCOMPARE(cellOf(form.gridLayout, form.checkBox180), QVector<int>({1, 0, 1, 1}));
        // The buttons top-down, Help pushed to the bottom by the spacer.
        QCOMPARE(rowItems(form.vboxLayout),
                 QStringList({"fileButton", "okButton", "cancelButton", "|", "helpButton"}));
        const QStringList texts{form.fileButton->text(), form.okButton->text(),
                                form.cancelButton->text(), form.helpButton->text()};
        QCOMPARE(texts, QStringList({"Import ...", "OK", "Cancel", "Help"}));
        QCOMPARE(form.spacerItem->sizeHint(), QSize(85, 111));
        QCOMPARE(form.spacerItem->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }

    // The form connects OK to the dialog's accept and Cancel to its reject.
    void polygonFormButtons_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    // Checks the connections made by setupUi itself, since a bare QDialog brings no handlers for
    // these buttons.
    void polygonFormButtons()
    {
        QFETCH(bool, ok);
        QDialog dialog;
        Ui::PolygonBase form;
        form.setupUi(&dialog);
        // The dialog has to be shown first, or the check that it is hidden would hold without any
        // click. show returns at once even though the form makes the dialog modal.
        dialog.show();
        (ok ? form.okButton : form.cancelButton)->click();
        QVERIFY(!dialog.isVisible());
        // A new QDialog already has the result Rejected, which is 0, so in the Cancel row it is
        // the closing that shows the connection; in the OK row the result has to change to 1.
        QCOMPARE(dialog.result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included below,
// after the class definition.
TREMLIST_TEST(TestTaskForms)
#include "tst_taskforms.moc"
