/*
 * Sets up the generated form on a plain QDialog and compares its texts, size, layouts and start
 * values with the expected ones, then shows the dialog and presses keys. No dialog class of the
 * program takes part, so the values are those of setupUi alone. The steps run in one test
 * function, and a failed comparison ends it before the later ones.
 */
#include "formlayout.h"
#include "testregistry.h"

#include "ui_transfmagnbase.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QSignalSpy>
#include <QTest>

// The form of the magnitude conversion dialog as its set-up leaves it.
class TestTransfMagnForm : public QObject
{
    Q_OBJECT

private slots:
    void startState()
    {
        QDialog dialog;
        // The widgets become children of the dialog and the form only holds pointers to them, so
        // the dialog must live as long as the form is used.
        Ui::TransfMagnBase form;
        form.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("TransfMagnBase"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Converting magnitudes"));
        QCOMPARE(dialog.size(), QSize(506, 388));
        QVERIFY(dialog.isSizeGripEnabled());
        QCOMPARE(form.groupBox->title(), QStringLiteral("Common magnitude:"));
        QCOMPARE(form.labelMagnitude->text(), QStringLiteral("Output magnitude:"));
        QCOMPARE(form.textLabelFunction->text(), QStringLiteral("Magnitude function: "));

        const QStringList magnitudes{"m1", "m2", "m3", "m4"};
        for (QComboBox *box : {form.comboBoxMagnitude, form.comboBoxM1, form.comboBoxM2,
                               form.comboBoxM3, form.comboBoxM4}) {
            QCOMPARE(FormLayout::comboItems(box), magnitudes);
            QCOMPARE(box->currentIndex(), 0);
        }
        QCOMPARE(FormLayout::comboItems(form.comboBoxMagFunction),
                 QStringList({"value", "maximum", "minimum", "average"}));
        QCOMPARE(form.comboBoxMagFunction->currentIndex(), 0);

        // The four source rows: the same widgets in the same order, only M1 checked.
        QLayout *rows[] = {form.hboxLayout2, form.hboxLayout1, form.gridLayout2, form.hboxLayout};
        // The layout names do not follow the row order, so the array lists them from M1 to M4.
        // Index r is expected in row r + 1 of gridLayout1.
        for (int r = 0; r < 4; ++r) {
            const QString m = QString::number(r + 1);
            QStringList expected;
            for (const char *name : {"checkBoxM%1", "comboBoxM%1", "textLabelMbM%1", "lineEditM%1_D",
                                     "textLabelMbM%1A", "lineEditM%1_A", "textLabelMbM%1B",
                                     "lineEditM%1_B", "textLabelMbM%1C", "lineEditM%1_C"})
                expected << QString::fromLatin1(name).arg(m);
            QCOMPARE(FormLayout::rowItems(rows[r]), expected);
            QCOMPARE(FormLayout::cellOf(form.gridLayout1, rows[r]).value(0), r + 1);
            // findChild returns null for an unknown name; the comparison of names above ends the
            // test before such a pointer is used.
            const auto *check = dialog.findChild<QCheckBox *>(expected[0]);
            QCOMPARE(check->text(), QStringLiteral(" f("));
            QCOMPARE(check->isChecked(), r == 0);
            const QStringList labels{dialog.findChild<QLabel *>(expected[2])->text(),
                                     dialog.findChild<QLabel *>(expected[4])->text(),
                                     dialog.findChild<QLabel *>(expected[6])->text(),
                                     dialog.findChild<QLabel *>(expected[8])->text()};
            // With the start values a row reads: f( m1 ) if ( m >= 0 ) then ( m* 0 + 0 ) else 0.
            // The source is m1 in the other rows too.
            QCOMPARE(labels, QStringList({") if ( m >=", ") then ( m*", " + ", ") else"}));
        }
        QVERIFY(qobject_cast<QGridLayout *>(form.gridLayout2));
        const QList<QLineEdit *> edits = dialog.findChildren<QLineEdit *>();
        // Four rows of four edits. An editable combo box would add a line edit of its own and
        // break the count.
        QCOMPARE(edits.size(), 16);
        for (QLineEdit *edit : edits) {
            QCOMPARE(edit->text(), QStringLiteral("0"));
            QVERIFY(!edit->validator());
        }

        QCOMPARE(form.progressBar->value(), 24);
        QCOMPARE(form.progressBar->orientation(), Qt::Horizontal);
        QCOMPARE(form.textLabel->text(), QStringLiteral("comment"));
        QCOMPARE(FormLayout::rowItems(form.hboxLayout4),
                 QStringList({"toolButtonReset", "toolButtonProject", "|", "toolButtonDefault"}));
        QCOMPARE(FormLayout::rowItems(form.hboxLayout6),
                 QStringList({"buttonHelp", "|", "buttonOk", "buttonCancel"}));
        QCOMPARE(form.buttonHelp->text(), QStringLiteral("&Help"));
        // Setting a text with an ampersand gives a button that mnemonic as its shortcut, so F1 has
        // to be set after the text. For OK and Cancel the shortcut is expected to be empty despite
        // their ampersands.
        QCOMPARE(form.buttonHelp->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(form.buttonOk->text(), QStringLiteral("&OK"));
        QVERIFY(form.buttonOk->isDefault());
        QVERIFY(form.buttonOk->shortcut().isEmpty());
        QCOMPARE(form.buttonCancel->text(), QStringLiteral("&Cancel"));
        QVERIFY(form.buttonCancel->shortcut().isEmpty());
        for (QPushButton *button : {form.buttonHelp, form.buttonOk, form.buttonCancel})
            QVERIFY(button->autoDefault());

        // Enter presses OK, F1 Help.
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Shortcuts work only in the active window, so F1 would not reach Help without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy ok(form.buttonOk, &QPushButton::clicked);
        QSignalSpy help(form.buttonHelp, &QPushButton::clicked);
        // Return goes to the dialog itself, whose key handling clicks the default button at once;
        // that count needs no waiting.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_F1);
        QCOMPARE(ok.count(), 1);
        // A shortcut clicks its button a moment later, as animateClick does.
        QTRY_COMPARE(help.count(), 1);
    }
};

TREMLIST_TEST(TestTransfMagnForm)
#include "tst_transfmagnform.moc"
