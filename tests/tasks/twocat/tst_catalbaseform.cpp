/*
 * Checks the bare form, as generated from its description, without the dialog class that normally
 * binds it. Apart from texts(), which leaves the work to checkShownText(), the tests build their
 * own Dialog, find widgets by member or by object name and compare them with literal values; a
 * function ending in _data supplies the rows for the test of the same name. The class has no
 * fields, so no test depends on another. A change to the form's texts, cells, creation order,
 * spacings or size policies needs the same change here.
 */
#include "formdialog.h"
#include "formlayout.h"
#include "testregistry.h"

#include "ui_catalbase.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace {

using Dialog = FormDialog<Ui::CatalBase>;

// Names the ten widgets of one magnitude row in the order the form creates them. For k = 3 the
// list starts with checkBoxDeltaM3, comboBoxDeltaM3, textLabelDeltaM3 and lineEditDeltaM3_D and
// goes on with label and edit pairs for A, B and C. creationOrder() compares whole lists, so the
// order of the entries counts.
QStringList rowNames(int k)
{
    const QString m = QStringLiteral("DeltaM%1").arg(k);
    return {"checkBox" + m,  "comboBox" + m,    "textLabel" + m,      "lineEdit" + m + "_D",
            "textLabel" + m + "A", "lineEdit" + m + "_A", "textLabel" + m + "B", "lineEdit" + m + "_B",
            "textLabel" + m + "C", "lineEdit" + m + "_C"};
}

} // namespace

// The form of the merge and compare dialog as the form compiler builds it.
class TestCatalBaseForm : public QObject
{
    Q_OBJECT

private slots:
    // What the form shows before the dialog binds anything.
    void afterSetup()
    {
        Dialog f;
        QCOMPARE(f.objectName(), QStringLiteral("CatalBase"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(f.tabWidget->count(), 3);
        // The first two pages share the caption "Catalogs", so comparing the page pointers is what
        // pins their order.
        QCOMPARE(f.tabWidget->widget(0), f.tabMerge);
        QCOMPARE(f.tabWidget->widget(1), f.tabComp);
        QCOMPARE(f.tabWidget->widget(2), f.tabProperty);
        QCOMPARE(f.tabWidget->tabText(0), QStringLiteral("Catalogs"));
        QCOMPARE(f.tabWidget->tabText(1), QStringLiteral("Catalogs"));
        QCOMPARE(f.tabWidget->tabText(2), QStringLiteral("Proximity limits"));
        QCOMPARE(f.tabWidget->currentIndex(), 0);
        QCOMPARE(f.textLabel->text(), QStringLiteral("comment"));
        QCOMPARE(f.labelSecond->text(), QStringLiteral("Name:123456789012345678123456780990"));
        // The search takes in every line edit inside the group, so an edit added to a row later is
        // held to "0" too. With 1.00 as its factor and zeros elsewhere, row 1 leaves a magnitude
        // from 0 up as it is: 1.00 * m + 0.
        for (QLineEdit *edit : f.groupBoxDeltaMagnitudeFunction->findChildren<QLineEdit *>())
            QCOMPARE(edit->text(), edit == f.lineEditDeltaM1_A ? QStringLiteral("1.00") : QStringLiteral("0"));
        QCOMPARE(f.lineEditDeltaLatitude->text(), QStringLiteral("0.01"));
        QCOMPARE(f.lineEditDeltaLongitude->text(), QStringLiteral("0.01"));
        QVERIFY(f.lineEditDf->text().isEmpty());
        QVERIFY(!f.lineEditDf->validator());
        QCOMPARE(f.comboBoxMode->currentText(), QStringLiteral("Intersection"));
        QCOMPARE(f.comboBoxMode->itemText(3), QStringLiteral("Nonequivalence"));
        QCOMPARE(f.comboBoxDeltaFunction->currentText(), QStringLiteral("value"));
        for (QComboBox *combo : {f.comboBoxDeltaM1, f.comboBoxDeltaM2, f.comboBoxDeltaM3, f.comboBoxDeltaM4}) {
            QCOMPARE(combo->currentText(), QStringLiteral("mb"));
            QCOMPARE(combo->itemText(3), QStringLiteral("mp"));
        }
        // These are the form's own check marks. The bound dialog starts with the four rows
        // checked, as the default priority {0, 1, 2, 3} in the parameter tests shows.
        QVERIFY(f.checkBoxDeltaM1->isChecked());
        QVERIFY(!f.checkBoxDeltaM2->isChecked() && !f.checkBoxDeltaM3->isChecked()
                && !f.checkBoxDeltaM4->isChecked());
        // isEnabled() is also false for a widget whose parent is disabled, so one disabled group
        // would fail here through its children as well. The message names the widget, which the
        // loop alone would not reveal.
        for (QWidget *widget : f.findChildren<QWidget *>())
            QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
        QVERIFY(f.buttonOk->isDefault());
        QVERIFY(f.buttonOk->autoDefault() && f.buttonCancel->autoDefault() && f.buttonHelp->autoDefault());
    }

    // Texts whose blanks matter, and the captions of the groups.
    void texts_data()
    {
        // Captions that look alike can differ in a single blank: "Last  record: " has two inside
        // for the initial catalog and one for the add-in catalog.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        QTest::newRow("initial last") << "labelDateInFinish" << "Last  record: ";
        QTest::newRow("add-in last") << "labelDateAddFinish" << "Last record: ";
        QTest::newRow("initial last, compare") << "labelDateInFinishC" << "Last  record: ";
        QTest::newRow("reference last") << "labelDateAddFinishC" << "Last record: ";
        QTest::newRow("first") << "labelDateInStart" << "First record: ";
        QTest::newRow("records") << "labelRecordAddC" << "Records: ";
        QTest::newRow("name") << "labelNameIn" << "Catalog: ";
        QTest::newRow("row 1 else") << "textLabelDeltaM1C" << ")  else";
        QTest::newRow("row 3 else") << "textLabelDeltaM3C" << ")  else ";
        QTest::newRow("row 4 else") << "textLabelDeltaM4C" << ")  else";
        QTest::newRow("if") << "textLabelDeltaM2" << ") if ( m  >=";
        QTest::newRow("then") << "textLabelDeltaM2A" << ") then ( m *";
        QTest::newRow("plus") << "textLabelDeltaM2B" << " + ";
        QTest::newRow("check") << "checkBoxDeltaM4" << " f (";
        QTest::newRow("initial group") << "groupBoxCatalogIns" << "Initial catalog:";
        QTest::newRow("initial group, compare") << "groupBoxCatalogInsC" << "Initial catalog";
        QTest::newRow("add-in group") << "groupBoxCatalogAdd" << "Add-in catalog:";
        QTest::newRow("reference group") << "groupBoxCatalogAddC" << "Reference catalog:";
        QTest::newRow("reference choice") << "groupBoxTwoCatal" << "Reference catalog:";
        QTest::newRow("merge list") << "groupBoxMerge" << "Catalog add-ins:";
        QTest::newRow("limits") << "groupBoxDelta" << "Proximity limits:";
        QTest::newRow("common magnitude") << "groupBoxDeltaMagnitudeFunction" << "Common magnitude:";
        QTest::newRow("time") << "labelDelteTime" << "Time:";
        QTest::newRow("compare by") << "label" << "Compare by";
        QTest::newRow("apply") << "pushButtonStart" << "Apply";
        // The ampersand belongs to the expected text: it marks the underlined letter and is not
        // drawn. shortcuts() checks what Alt with that letter does.
        QTest::newRow("ok") << "buttonOk" << "&OK";
        QTest::newRow("file browse") << "toolButtonFileName" << "Browse";
    }
    void texts() { checkShownText<Ui::CatalBase>(); }

    // Grid cells (row, column, spans) of the form's main objects.
    void cells_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QVector<int>>("cell");
        // Streams the values in the order of the columns and names the row after the object, so
        // listing an object once keeps the names in a report distinct. The cell has to be a
        // QVector<int>, since QTest checks its type against the column's at run time.
        const auto row = [](const char *grid, const char *object, QVector<int> cell) {
            QTest::addRow("%s", object) << grid << object << cell;
        };
        row("gridLayout", "tabWidget", {0, 0, 1, 1});
        row("gridLayout", "hboxLayout", {1, 0, 1, 1});
        row("gridLayout", "textLabel", {3, 0, 1, 1});
        row("gridLayout", "progressBar", {4, 0, 1, 1});
        row("gridLayout", "hboxLayout1", {5, 0, 1, 1});
        row("gridLayout1", "groupBoxInfo", {0, 1, 2, 1});
        row("gridLayout1", "groupBoxMerge", {0, 0, 1, 1});
        row("gridLayout2", "groupBoxCatalogIns", {0, 0, 1, 1});
        row("gridLayout2", "groupBoxCatalogAdd", {1, 0, 1, 1});
        row("gridLayout3", "labelDateAddFinish", {2, 0, 1, 1});
        row("gridLayout4", "labelRecordIn", {3, 0, 1, 1});
        row("gridLayout5", "listWidget", {0, 0, 2, 1});
        row("gridLayout5", "vboxLayout", {0, 1, 1, 1});
        row("gridLayout6", "groupBoxInfoC", {0, 1, 2, 1});
        // Takes columns 0 to 2, which leaves column 3 of the same row to the browse button.
        row("gridLayout7", "labelSecond", {0, 0, 1, 3});
        row("gridLayout7", "toolButtonFileName", {0, 3, 1, 1});
        row("gridLayout7", "comboBoxMode", {1, 1, 1, 1});
        row("gridLayout8", "groupBoxCatalogInsC", {0, 0, 1, 1});
        row("gridLayout9", "labelNameAddC", {0, 0, 1, 1});
        row("gridLayout11", "groupBoxDeltaMagnitudeFunction", {1, 0, 1, 2});
        row("gridLayout12", "lineEditDf", {0, 9, 1, 1});
        row("gridLayout12", "spinBoxDeltaTime", {0, 1, 1, 1});
        row("gridLayout12", "spinBoxDeltaDepth", {0, 7, 1, 1});
        row("gridLayout12", "labelDeltaLongitude", {0, 4, 1, 1});
        // From top to bottom the names run hboxLayout2, 5, 6, 4, 3, so the number in a name does
        // not tell the row.
        row("gridLayout13", "hboxLayout2", {0, 0, 1, 1});
        row("gridLayout13", "hboxLayout5", {1, 0, 1, 1});
        row("gridLayout13", "hboxLayout6", {2, 0, 1, 1});
        row("gridLayout13", "hboxLayout4", {3, 0, 1, 1});
        row("gridLayout13", "hboxLayout3", {4, 0, 1, 1});
    }
    void cells()
    {
        QFETCH(QString, grid);
        QFETCH(QString, object);
        QFETCH(QVector<int>, cell);
        Dialog f;
        auto *layout = f.findChild<QGridLayout *>(grid);
        QVERIFY(layout);
        // A cell can hold a widget or a nested layout, and the table lists both. Looking the
        // object up as a plain QObject lets one search serve them; the cast to QWidget then gives
        // null for a layout and selects the other call.
        QObject *found = f.findChild<QObject *>(object);
        auto *widget = qobject_cast<QWidget *>(found);
        QCOMPARE(widget ? FormLayout::cellOf(layout, widget)
                        : FormLayout::cellOf(layout, qobject_cast<QLayout *>(found)),
                 cell);
    }

    // Creation order: the dialog's buttons before the tab widget, the limits' fields in
    // their table order, the magnitude rows as function 4, 3, 1, 2, and the list buttons.
    void creationOrder()
    {
        Dialog f;
        // Without an explicit tab order Qt moves the focus in the order of construction, so this
        // order can be felt at the keyboard. What lies inside the tab pages is not in the dialog's
        // own list and is compared group by group below.
        QCOMPARE(FormLayout::createdWidgets(&f),
                 QStringList({"textLabel", "progressBar", "toolButtonReset", "toolButtonProject",
                              "toolButtonDefault", "buttonHelp", "pushButtonStart", "buttonOk",
                              "buttonCancel", "tabWidget"}));
        QCOMPARE(FormLayout::createdWidgets(f.groupBoxDelta),
                 QStringList({"lineEditDf", "spinBoxDeltaTime", "spinBoxDeltaDepth", "labelDelteTime",
                              "labelDeltaLatitude", "lineEditDeltaLatitude", "labelDeltaLongitude",
                              "lineEditDeltaLongitude", "labelDeltaDepth", "labelDf"}));
        // Two leading widgets and four rows of ten make 42 names. The rows sit in box layouts, but
        // a layout is never a widget's parent, so their widgets are children of the group box
        // itself.
        QCOMPARE(FormLayout::createdWidgets(f.groupBoxDeltaMagnitudeFunction),
                 QStringList({"textLabelFunction", "comboBoxDeltaFunction"}) + rowNames(4)
                     + rowNames(3) + rowNames(1) + rowNames(2));
        QCOMPARE(FormLayout::createdWidgets(f.groupBoxMerge),
                 QStringList({"toolButtonBrowse", "toolButtonIns", "toolButtonDel", "toolButtonDown",
                              "toolButtonUp", "listWidget"}));
        QCOMPARE(FormLayout::createdWidgets(f.groupBoxCatalogIns),
                 QStringList({"labelDateInFinish", "labelDateInStart", "labelRecordIn", "labelNameIn"}));
    }

    // Grids: spacing 6, margins 9; boxes: spacing 6, margins 0.
    void spacings()
    {
        Dialog f;
        // The counts keep the test from passing on nothing: if the layouts lost their names, the
        // filter would skip them and no comparison would run.
        int grids = 0;
        int boxes = 0;
        for (QLayout *layout : f.findChildren<QLayout *>()) {
            // The form's own layouts, not those inside the toolkit's widgets.
            if (!layout->objectName().contains(QLatin1String("Layout")))
                continue;
            if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
                ++grids;
                QCOMPARE(grid->horizontalSpacing(), 6);
                QCOMPARE(grid->verticalSpacing(), 6);
                QCOMPARE(grid->contentsMargins(), QMargins(9, 9, 9, 9));
            } else {
                ++boxes;
                QCOMPARE(layout->spacing(), 6);
                QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
            }
        }
        // The 14 fits the names gridLayout and gridLayout1 to gridLayout13, the 8 fits hboxLayout,
        // hboxLayout1 to hboxLayout6 and vboxLayout. A layout added to the form changes one of the
        // two.
        QCOMPARE(grids, 14);
        QCOMPARE(boxes, 8);
    }

    // Samples for each policy pair, horizontal part first. A plain QLineEdit or QProgressBar
    // expands horizontally, so Preferred on them has to come from the form.
    void sizePolicies()
    {
        Dialog f;
        const auto policy = [](QWidget *w) {
            return qMakePair(w->sizePolicy().horizontalPolicy(), w->sizePolicy().verticalPolicy());
        };
        const auto pp = qMakePair(QSizePolicy::Preferred, QSizePolicy::Preferred);
        const auto pf = qMakePair(QSizePolicy::Preferred, QSizePolicy::Fixed);
        const auto fp = qMakePair(QSizePolicy::Fixed, QSizePolicy::Preferred);
        const auto ff = qMakePair(QSizePolicy::Fixed, QSizePolicy::Fixed);
        for (QWidget *w : QList<QWidget *>{f.progressBar, f.tabWidget, f.listWidget, f.groupBoxInfoC,
                                           f.labelRecordAddC, f.labelNameIn})
            QCOMPARE(policy(w), pp);
        for (QWidget *w : QList<QWidget *>{f.lineEditDf, f.lineEditDeltaLatitude, f.lineEditDeltaM3_B})
            QCOMPARE(policy(w), pf);
        for (QWidget *w : QList<QWidget *>{f.labelDf, f.textLabelFunction, f.textLabelDeltaM4C})
            QCOMPARE(policy(w), fp);
        QCOMPARE(policy(f.checkBoxDeltaM2), ff);
    }

    // At the dialog's smallest size the proximity limits still show their largest values.
    void proximityEditsShowTheirValues()
    {
        Dialog f;
        // Widgets on a page that is not current stay hidden and get no final width, so the page is
        // chosen before the dialog is shown and measured.
        f.tabWidget->setCurrentWidget(f.tabProperty);
        FormLayout::showSmallest(&f);
        for (QLineEdit *edit : {f.lineEditDeltaLatitude, f.lineEditDeltaLongitude})
            QVERIFY2(FormLayout::fitsText(edit, QStringLiteral("10.00")),
                     qPrintable(edit->objectName()));
    }

    // F1 presses Help; Alt with the underlined letter of Help, OK or Cancel presses none.
    void shortcuts()
    {
        Dialog f;
        checkHelpShortcutOnly(&f, f.buttonHelp, f.buttonOk, f.buttonCancel);
    }
};

TREMLIST_TEST(TestCatalBaseForm)
#include "tst_catalbaseform.moc"
