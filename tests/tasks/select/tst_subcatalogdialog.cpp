/*
 * Checks how the subcatalog dialog turns stored project values and the open catalog into widget
 * states, and what its timer, copy buttons, Cancel, Help and Escape do. The tests share one path:
 * build a SubcatalogWindow on generated records, change stored values where needed, open the
 * dialog in a task mode, then compare its widgets or the project's values. Changes meant for the
 * first display must come before open(), because the dialog fills its widgets there; later ones
 * need a refill through reset(), project or defaults(). The helpers turn widget states into short
 * strings, so that the data tables can hold plain text. Generated records lie one minute apart:
 * record n falls 30 seconds into minute n-1 of 2001-01-01.
 */
#include "subcatalogfixture.h"

#include "dictionary.h"
#include "helpfixture.h"
#include "helpwindow.h"
#include "linedocproperty.h"
#include "propertyfloatvalue.h"
#include "propertytransformfunction.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QTest>
#include <QTextBrowser>
#include <QTimerEvent>

namespace {

// Whole seconds only: a record at 30.25 seconds compares as 30, so the expected texts carry no
// fraction.
const QString isoFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");

// "none" is a real result, not an error: a stored area type outside the known ones leaves the
// three buttons unchecked in a fresh dialog.
QString checkedArea(const SubCatalogImpl &d)
{
    if (d.radioButtonRectangle->isChecked())
        return QStringLiteral("rectangle");
    if (d.radioButtonCircle->isChecked())
        return QStringLiteral("circle");
    if (d.radioButtonPolygon->isChecked())
        return QStringLiteral("polygon");
    return QStringLiteral("none");
}

// A function row as "checked/magnitude index/D,A,B,C".
QString functionRow(const SubCatalogImpl &d, int row)
{
    const QList<QCheckBox *> boxes = {d.checkBoxM1, d.checkBoxM2, d.checkBoxM3, d.checkBoxM4};
    const QList<QList<QLineEdit *>> edits = {
        {d.lineEditM1_D, d.lineEditM1_A, d.lineEditM1_B, d.lineEditM1_C},
        {d.lineEditM2_D, d.lineEditM2_A, d.lineEditM2_B, d.lineEditM2_C},
        {d.lineEditM3_D, d.lineEditM3_A, d.lineEditM3_B, d.lineEditM3_C},
        {d.lineEditM4_D, d.lineEditM4_A, d.lineEditM4_B, d.lineEditM4_C}};
    QStringList texts;
    for (const QLineEdit *edit : edits.at(row))
        texts << edit->text();
    // The edit texts go in last, so a percent sign typed into an edit cannot be taken for a
    // placeholder by a later arg().
    return QStringLiteral("%1/%2/%3")
        .arg(int(boxes.at(row)->isChecked()))
        .arg(d.functionCombos.at(row)->currentIndex())
        .arg(texts.join(QLatin1Char(',')));
}

// What the dialog shows of one parameter, by a short key.
QString shown(const SubCatalogImpl &d, const QString &key)
{
    // One button of the pair decides: anything but a checked date button reads as "number".
    if (key == QLatin1String("record"))
        return d.radioButtonRecordDate->isChecked() ? QStringLiteral("date")
                                                    : QStringLiteral("number");
    if (key == QLatin1String("area"))
        return checkedArea(d);
    if (key == QLatin1String("magnitude"))
        return d.radioButtonMagInterval->isChecked() ? QStringLiteral("interval")
                                                     : QStringLiteral("function");
    if (key == QLatin1String("combination"))
        return QString::number(d.comboBoxMagFunction->currentIndex());
    // Keys count the rows from 1, functionRow() from 0.
    if (key == QLatin1String("row1"))
        return functionRow(d, 0);
    if (key == QLatin1String("row2"))
        return functionRow(d, 1);
    if (key == QLatin1String("dateMin"))
        return d.dateTimeEditMin->dateTime().toString(isoFormat);
    if (key == QLatin1String("dateMax"))
        return d.dateTimeEditMax->dateTime().toString(isoFormat);
    if (key == QLatin1String("numberMin"))
        return QString::number(d.spinBoxNumberMin->value());
    if (key == QLatin1String("numberMax"))
        return QString::number(d.spinBoxNumberMax->value());
    if (key == QLatin1String("intensityMin"))
        return QString::number(d.spinBoxIntensityMin->value());
    if (key == QLatin1String("vertices"))
        return QString::number(d.spinBoxPolygon->value());
    if (key == QLatin1String("depthMin"))
        return d.lineEditDepthMin->text();
    // An unknown key gives a text that matches no expected value, so a mistyped key in a data row
    // fails its test.
    return QStringLiteral("?");
}

// Returns the project's own object, so a change made through the pointer is what the dialog reads
// when it opens. Null when no value has the id; the caller checks before use.
PropertyValue *valueById(ProjectParameters &project, int id)
{
    for (PropertyValue *value : project.values)
        if (value->id == id)
            return value;
    return nullptr;
}

} // namespace

// The subcatalog dialog up to its description: construction in the three modes, the
// values and their "auto" bounds in the widgets, the timer, the copy buttons, Cancel and
// Help.
class TestSubCatalogDialog : public QObject
{
    Q_OBJECT

private slots:
    // The rows are shared with other task dialogs' modes and must supply the int column "mode",
    // which the test fetches.
    void constructionByMode_data() { addTaskModeRows(); }

    void constructionByMode()
    {
        QFETCH(int, mode);
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(3));
        SubCatalogImpl *d = sw.open(mode);

        QVERIFY(!d->parentWidget());
        QVERIFY(d->isModal());
        QCOMPARE(d->windowTitle(), QStringLiteral("Select subcatalog"));
        // In Wizard mode the dialog has no table behind it, which is also why its bounds come from
        // the fallback in autoBounds().
        QCOMPARE(d->owner, mode == TaskMode::Wizard ? nullptr : sw.table());
        QCOMPARE(d->mode, mode);
        QCOMPARE(d->tolerance, 5e-5f);
        QVERIFY(d->firstRun);
        // Qt gives a running timer a non-zero id; 0 is the stopped state that the Cancel test
        // looks for.
        QVERIFY(d->timerId != 0);
        QVERIFY(d->description.isEmpty());
        QVERIFY(d->tests.isEmpty());
        // List equality also checks the order of the boxes, not just which ones are there.
        QCOMPARE(d->conditionBoxes,
                 QList<QCheckBox *>({d->checkBoxRecord, d->checkBoxHipocenter, d->checkBoxDepth,
                                     d->checkBoxMagnitude, d->checkBoxIntencity}));

        // The project's values 51 to 97 in id order, the functions last.
        QCOMPARE(d->values.size(), 47);
        // Position and id are tied: index 0 holds id 51 and index 46 holds id 97, which gives the
        // 47 values.
        for (int i = 0; i < d->values.size(); ++i)
            QCOMPARE(d->values.at(i)->id, 51 + i);
        // These compare pointers: the dialog must work on the project's own function objects, not
        // on copies, or its changes would not reach the project.
        QCOMPARE(d->magnitudeFunctions.first(), sw.project().subcatalogMagnitudeFunction1);
        QCOMPARE(d->magnitudeFunction4, sw.project().subcatalogMagnitudeFunction4);
        // 22 bound fields and the 16 coefficient edits of the function rows.
        QCOMPARE(d->editBindings.size(), 38);
        QCOMPARE(d->coefficientValues.size(), 16);
        // Four coefficients for each of four functions, with ids 101 to 116.
        for (int i = 0; i < 16; ++i)
            QCOMPARE(d->coefficientValues.at(i)->id, 101 + i);
        // The coefficient edits follow the 22 bound fields, so they take indexes 22 to 37: D of
        // the first row comes first, C of the fourth row last.
        QCOMPARE(d->editBindings.at(22)->editor, d->lineEditM1_D);
        QCOMPARE(d->editBindings.at(37)->editor, d->lineEditM4_C);

        QStringList combinations;
        for (int i = 0; i < d->comboBoxMagFunction->count(); ++i)
            combinations << d->comboBoxMagFunction->itemText(i);
        QCOMPARE(combinations, QStringList({"value", "maximum", "minimum", "average"}));
        // Four items make 3 the highest usable index, the one a stored function index of 7 is
        // brought down to in storedValues().
        for (QComboBox *combo : d->functionCombos) {
            QCOMPARE(combo->count(), 4);
            QCOMPARE(combo->itemText(3), QStringLiteral("m4"));
        }
        QCOMPARE(d->dateTimeEditMin->displayFormat(), QStringLiteral("yyyy/MM/dd hh:mm:ss"));

        QVERIFY(!d->okButton->isEnabled());
        QVERIFY(!d->polygonDialog);
        // isHidden() reads the widget's own state and so works without show(); isVisible() would
        // be false for a child of a dialog that is not on screen. The project button is missing in
        // Tool mode only and the text label in Wizard mode only, so a project run has both.
        QCOMPARE(d->toolButtonProject->isHidden(), mode == TaskMode::Tool);
        QCOMPARE(d->textLabel->isHidden(), mode == TaskMode::Wizard);
        QVERIFY(d->textLabel->text().isEmpty());
        QCOMPARE(d->progressBar->value(), 0);
        QCOMPARE(d->tabWidget->currentIndex(), 0);
        QVERIFY(sw.messages().isEmpty());
    }

    // What "auto" stands for: the first and last whole record and the number of whole
    // records of the working catalog; without a catalog, the dictionary's fallback, and the
    // date labels give the dates the editors take instead of naming records.
    void autoBounds_data()
    {
        QTest::addColumn<int>("records");
        // A negative count stands for a header that agrees with the file. Only a count of 0 or
        // more that differs from "records" is expected to raise a message.
        QTest::addColumn<qint64>("headerCount");
        QTest::addColumn<int>("trailingBytes");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("numberMax");
        QTest::addColumn<QString>("dateMin");
        QTest::addColumn<QString>("dateMax");

        // Without a record to name, the date labels give the dates the editors take.
        const QString earliest = QStringLiteral("0100/01/01 00:00:00");
        const QString latest = QStringLiteral("9999/12/31 23:59:59");
        const QStringList fallback = {earliest, latest, "1", "1500000"};
        // The label may say 0, but the spin boxes start at 1, so their range shrinks to 1 to 1 and
        // the end number shows 1. The date editors take dates of their own here, not the earliest
        // and latest ones that the labels give.
        QTest::newRow("no record: the fallback dates, end number 0")
            << 0 << qint64(-1) << 0 << int(TaskMode::Tool)
            << QStringList({earliest, latest, "1", "0"}) << 1
            << "1752-09-14T00:00:00" << "2020-01-01T00:00:00";
        // First and last record are the same, so both ends of the date and number ranges coincide.
        QTest::newRow("one record") << 1 << qint64(-1) << 0 << int(TaskMode::Tool)
                                    << QStringList({"2001/01/01 00:00:30", "2001/01/01 00:00:30",
                                                    "1", "1"})
                                    << 1 << "2001-01-01T00:00:30" << "2001-01-01T00:00:30";
        // Record 1234 lies in minute 1233, which is 20 hours and 33 minutes: 20:33:30.
        QTest::newRow("1234 records") << 1234 << qint64(-1) << 0 << int(TaskMode::Tool)
                                      << QStringList({"2001/01/01 00:00:30",
                                                      "2001/01/01 20:33:30", "1", "1234"})
                                      << 1234 << "2001-01-01T00:00:30" << "2001-01-01T20:33:30";
        QTest::newRow("project run") << 1234 << qint64(-1) << 0 << int(TaskMode::ProjectRun)
                                     << QStringList({"2001/01/01 00:00:30",
                                                     "2001/01/01 20:33:30", "1", "1234"})
                                     << 1234 << "2001-01-01T00:00:30" << "2001-01-01T20:33:30";
        // The header claims 10 records, but the file holds 3 whole ones and 20 stray bytes. The
        // bounds must follow the 3 whole records, so the last date is that of record 3, at
        // 00:02:30.
        QTest::newRow("header count beyond the file, a partial record")
            << 3 << qint64(10) << 20 << int(TaskMode::Tool)
            << QStringList({"2001/01/01 00:00:30", "2001/01/01 00:02:30", "1", "3"}) << 3
            << "2001-01-01T00:00:30" << "2001-01-01T00:02:30";
        // The 1234 records are there but must not show: without an owner table the dialog has no
        // catalog to ask.
        QTest::newRow("wizard: the fallback") << 1234 << qint64(-1) << 0 << int(TaskMode::Wizard)
                                              << fallback << 1500000 << "1752-09-14T00:00:00"
                                              << "2020-01-01T00:00:00";
    }

    void autoBounds()
    {
        QFETCH(int, records);
        QFETCH(qint64, headerCount);
        QFETCH(int, trailingBytes);
        QFETCH(int, mode);
        QFETCH(QStringList, labels);
        QFETCH(int, numberMax);
        QFETCH(QString, dateMin);
        QFETCH(QString, dateMax);
        Fixture::CsfOptions options;
        options.count = headerCount;
        options.trailingBytes = trailingBytes;
        // A header that counts records the file does not hold is reported when it opens.
        ScriptedPrompt prompt;
        // The catalog is opened while the window is constructed, so the prompt has to exist before
        // this line to catch the message.
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(records), options);
        QCOMPARE(prompt.messages().size(), headerCount >= 0 && headerCount != records ? 1 : 0);
        SubCatalogImpl *d = sw.open(mode);

        QCOMPARE(QStringList({d->labelDateBegin->text(), d->labelDateEnd->text(),
                              d->labelNumberBegin->text(), d->labelNumberEnd->text()}),
                 labels);
        // Both boxes get the full range, so the start number may also be set as high as the last
        // record.
        for (QSpinBox *spin : {d->spinBoxNumberMin, d->spinBoxNumberMax}) {
            QCOMPARE(spin->minimum(), 1);
            QCOMPARE(spin->maximum(), numberMax);
        }
        QCOMPARE(shown(*d, "numberMin"), QStringLiteral("1"));
        QCOMPARE(shown(*d, "numberMax"), QString::number(numberMax));
        QCOMPARE(shown(*d, "dateMin"), dateMin);
        QCOMPARE(shown(*d, "dateMax"), dateMax);
        // The date editors take every date they can show, in every mode.
        for (QDateTimeEdit *edit : {d->dateTimeEditMin, d->dateTimeEditMax}) {
            // These limits do not depend on the catalog, so a stored date outside the records can
            // still be shown.
            QCOMPARE(edit->minimumDateTime().toString(isoFormat), QStringLiteral("0100-01-01T00:00:00"));
            QCOMPARE(edit->maximumDateTime().toString(isoFormat), QStringLiteral("9999-12-31T23:59:59"));
        }
    }

    // Stored values the widgets cannot take as they are: every one gives a defined display.
    void storedValues_data()
    {
        // A row stores "text" in the value with this id, opens the dialog and compares what
        // shown() gives for "key".
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // Of the texts tried here only "0" selects the date; an unknown number and an empty text
        // both fall to the number side.
        QTest::newRow("record type 7") << 52 << "7" << "record" << "number";
        QTest::newRow("record type empty") << 52 << "" << "record" << "number";
        QTest::newRow("record type 0") << 52 << "0" << "record" << "date";
        QTest::newRow("area 1") << 58 << "1" << "area" << "circle";
        // No button stands for 5, and a fresh dialog has none checked before, so none is checked
        // after.
        QTest::newRow("area 5 checks none") << 58 << "5" << "area" << "none";
        QTest::newRow("magnitude type x") << 90 << "x" << "magnitude" << "function";
        QTest::newRow("magnitude type 0") << 90 << "0" << "magnitude" << "interval";
        // 3 is the last of the four items. The texts below that fit no item leave the combo at its
        // first one.
        QTest::newRow("combination 3") << 93 << "3" << "combination" << "3";
        QTest::newRow("combination 9") << 93 << "9" << "combination" << "0";
        QTest::newRow("combination -1") << 93 << "-1" << "combination" << "0";
        QTest::newRow("combination abc") << 93 << "abc" << "combination" << "0";
        // The index is limited to the last item, while the check mark and the coefficients are
        // kept as stored.
        QTest::newRow("function index 7") << 94 << "1@7@1.0@2.0@3.0@4.0" << "row1"
                                          << "1/3/1.0,2.0,3.0,4.0";
        // The parts that are there, 0 and 2, are used; the missing coefficients become 0.0, 1.0,
        // 0.0, 0.0.
        QTest::newRow("function short of parts") << 95 << "0@2" << "row2" << "0/2/0.0,1.0,0.0,0.0";
        QTest::newRow("function no text") << 94 << "garbage" << "row1" << "0/0/0.0,1.0,0.0,0.0";
        QTest::newRow("date auto") << 53 << "auto" << "dateMin" << "2001-01-01T00:00:30";
        // With 3000 records the catalog ends on 2001-01-03 at 01:59:30, so this date lies inside
        // it. The next two lie outside and must still be shown unchanged.
        QTest::newRow("date in the catalog") << 53 << "2001-01-02T10:00:00" << "dateMin"
                                             << "2001-01-02T10:00:00";
        QTest::newRow("date before the catalog") << 53 << "1999-01-01T00:00:00" << "dateMin"
                                                 << "1999-01-01T00:00:00";
        QTest::newRow("date after the catalog") << 54 << "2030-01-01T00:00:00" << "dateMax"
                                                << "2030-01-01T00:00:00";
        // The editor keeps what it held: the form's start value.
        QTest::newRow("date not ISO") << 54 << "31/12/2001" << "dateMax"
                                      << "2000-01-01T00:00:00";
        QTest::newRow("numbers in the catalog") << 55 << "100" << "numberMin" << "100";
        // A spin box limits what it is given to its range of 1 to 3000: 5000 becomes 3000, and -5
        // below becomes 1.
        QTest::newRow("number beyond the catalog") << 56 << "5000" << "numberMax" << "3000";
        QTest::newRow("number no number") << 55 << "abc" << "numberMin" << "1";
        QTest::newRow("number negative") << 56 << "-5" << "numberMax" << "1";
        QTest::newRow("intensity no number") << 87 << "abc" << "intensityMin" << "0";
        QTest::newRow("vertices beyond 50") << 67 << "99" << "vertices" << "50";
        // A bound is shown as raw text; filling the field neither checks nor converts it.
        QTest::newRow("bound text as it stands") << 72 << "abc" << "depthMin" << "abc";
    }

    void storedValues()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The rows count on 3000 records: the number limits and the "auto" date come from them.
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(3000));
        PropertyValue *value = valueById(sw.project(), id);
        QVERIFY(value);
        // The text must be stored before open(), which does the first fill.
        SubcatalogWindow::setText(value, text);
        SubCatalogImpl *d = sw.open(TaskMode::Tool);
        QCOMPARE(shown(*d, key), expected);
        // Showing them again (Reset) changes nothing.
        d->reset();
        QCOMPARE(shown(*d, key), expected);
    }

    // A stored choice outside the items, or a date that is no ISO text, leaves its widget
    // as it was.
    void unreadableStoredValuesLeaveTheWidget()
    {
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(3000));
        ProjectParameters &p = sw.project();
        // Readable values come first, so the widgets hold something other than their start state
        // and "left as it was" can be told from "set back".
        SubcatalogWindow::setText(p.subcatalogHypocenterType, QStringLiteral("1"));
        SubcatalogWindow::setText(p.subcatalogDateMin, QStringLiteral("2001-01-02T03:04:05"));
        SubCatalogImpl *d = sw.open(TaskMode::Tool);
        // Only the initial text is replaced, since that is what reset() reads. Type 7 has no
        // button, so the circle stays checked; the "none" in storedValues() arises because nothing
        // was checked before.
        p.subcatalogHypocenterType->initialValue = QStringLiteral("7");
        p.subcatalogDateMin->initialValue = QStringLiteral("yesterday");
        d->reset();
        QCOMPARE(shown(*d, "area"), QStringLiteral("circle"));
        QCOMPARE(shown(*d, "dateMin"), QStringLiteral("2001-01-02T03:04:05"));
    }

    // The timer enables the widgets of the chosen alternatives; the polygon group box stays
    // enabled.
    void timerEnablesTheAlternatives_data()
    {
        QTest::addColumn<bool>("byDate");
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("intervals");
        QTest::addColumn<QString>("enabled");
        // Order: date-time, number, rectangle, circle, polygon label, polygon spin box, Set
        // Vertices, polygon group, magnitude intervals, magnitude function.
        QTest::newRow("date, rectangle, intervals") << true << "rectangle" << true
                                                    << "1 0 1 0 0 0 0 1 1 0";
        // Read along the order above: number group on, circle on, the three polygon widgets off,
        // the polygon group still on, magnitude function on.
        QTest::newRow("number, circle, function") << false << "circle" << false
                                                  << "0 1 0 1 0 0 0 1 0 1";
        // The label, the spin box and the Set Vertices button switch one by one, because their
        // group box stays enabled whatever the area.
        QTest::newRow("polygon") << true << "polygon" << true << "1 0 0 0 1 1 1 1 1 0";
    }

    void timerEnablesTheAlternatives()
    {
        QFETCH(bool, byDate);
        QFETCH(QString, area);
        QFETCH(bool, intervals);
        QFETCH(QString, enabled);
        SubcatalogWindow sw;
        SubCatalogImpl *d = sw.open(TaskMode::Wizard);
        (byDate ? d->radioButtonRecordDate : d->radioButtonRecordNumber)->setChecked(true);
        // Any text other than "rectangle" and "circle" selects the polygon.
        QRadioButton *areaButton = area == QLatin1String("rectangle") ? d->radioButtonRectangle
            : area == QLatin1String("circle")                         ? d->radioButtonCircle
                                                                      : d->radioButtonPolygon;
        areaButton->setChecked(true);
        (intervals ? d->radioButtonMagInterval : d->radioButtonMagFunction)->setChecked(true);
        // The event carries the dialog's own timer id and is sent directly, so the tick is handled
        // before sendEvent() returns and the test need not wait for the real timer.
        QTimerEvent tick(d->timerId);
        QCoreApplication::sendEvent(d, &tick);

        QStringList states;
        // The element type is spelled out because the pointers are of different widget classes,
        // from which a plain braced list could not deduce one.
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 d->groupBoxDateTime, d->groupBoxNumber, d->groupBoxRectangle, d->groupBoxCircle,
                 d->labelPolygon, d->spinBoxPolygon, d->toolButtonSetPolygon, d->groupBoxPolygon,
                 d->groupBoxMagInterval, d->groupBoxMagnitudeFunction})
            states << QString::number(int(widget->isEnabled()));
        QCOMPARE(states.join(QLatin1Char(' ')), enabled);
    }

    // With no area chosen the area widgets keep their state.
    void timerWithoutAreaLeavesTheAreaWidgets()
    {
        SubcatalogWindow sw;
        // Type 9 matches no area button, so the dialog opens with none checked.
        SubcatalogWindow::setText(sw.project().subcatalogHypocenterType, QStringLiteral("9"));
        SubCatalogImpl *d = sw.open(TaskMode::Wizard);
        // One group is switched off by hand, so a tick that enables the area widgets is noticed as
        // well as one that disables them.
        d->groupBoxCircle->setEnabled(false);
        QTimerEvent tick(d->timerId);
        QCoreApplication::sendEvent(d, &tick);
        QVERIFY(d->groupBoxRectangle->isEnabled());
        QVERIFY(!d->groupBoxCircle->isEnabled());
        QVERIFY(d->spinBoxPolygon->isEnabled());
    }

    // Reset, Project and Default refill the function rows completely, coefficient edits
    // included, from the functions' initial, saved and default texts.
    void copyButtonsRefillTheFunctionRows_data()
    {
        // Holds the name of the dialog's slot, which the test calls by that name.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("combination");
        QTest::newRow("reset") << "reset" << "1/1/1.5,0.8,0.2,0.1" << "1";
        QTest::newRow("project") << "project" << "0/2/2.0,0.5,-0.1,0.0" << "2";
        QTest::newRow("defaults") << "defaults" << "1/0/0.0,1.0,0.0,0.0" << "0";
    }

    void copyButtonsRefillTheFunctionRows()
    {
        QFETCH(QString, slot);
        QFETCH(QString, row1);
        QFETCH(QString, combination);
        SubcatalogWindow sw;
        ProjectParameters &p = sw.project();
        // The initial and saved texts differ from each other and from the default, so the
        // resulting row shows which of them the button copied.
        p.subcatalogMagnitudeFunction1->setValue(QStringLiteral("1@1@1.5@0.8@0.2@0.1"));
        p.subcatalogMagnitudeFunction1->saveAsInitial();
        p.subcatalogMagnitudeFunction1->savedValue = QStringLiteral("0@2@2.0@0.5@-0.1@0.0");
        SubcatalogWindow::setText(p.subcatalogSampleMagnitudeFunction, QStringLiteral("1"));
        p.subcatalogSampleMagnitudeFunction->savedValue = QStringLiteral("2");
        SubCatalogImpl *d = sw.open(TaskMode::Wizard);
        QCOMPARE(shown(*d, "row1"), QStringLiteral("1/1/1.5,0.8,0.2,0.1"));

        // The index 3 and the text 9.9 occur in no expected row, so a widget that the refill skips
        // makes the comparison fail.
        d->checkBoxM1->setChecked(false);
        d->comboBoxM1->setCurrentIndex(3);
        d->lineEditM1_A->setText(QStringLiteral("9.9"));
        d->comboBoxMagFunction->setCurrentIndex(3);
        // invokeMethod() returns false when there is no such slot, so a wrong name fails here. In
        // the same thread the call is direct, and the refill is done when it returns.
        QVERIFY(QMetaObject::invokeMethod(d, qPrintable(slot)));
        QCOMPARE(shown(*d, "row1"), row1);
        QCOMPARE(shown(*d, "combination"), combination);
        // The coefficient values behind the edits follow, so a later store takes them.
        QCOMPARE(d->coefficientValues.at(1)->value, row1.section(QLatin1Char('/'), 2).section(',', 1, 1));
    }

    // The "auto" bounds are read again on each refill.
    void copyButtonsReadTheCatalogAgain()
    {
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(5));
        SubCatalogImpl *d = sw.open(TaskMode::Tool);
        QCOMPARE(d->labelNumberEnd->text(), QStringLiteral("5"));
        Fixture::writeCsf(sw.window->openBinPath, SubcatalogFixture::minuteRecords(8));
        // The table has to read the rewritten file before the refill, which takes its bounds from
        // the table.
        sw.table()->reload();
        d->defaults();
        QCOMPARE(d->labelNumberEnd->text(), QStringLiteral("8"));
        QCOMPARE(d->labelDateEnd->text(), QStringLiteral("2001/01/01 00:07:30"));
        // The refill must raise the spin box's maximum before it sets the value; with the old
        // limit of 5 the 8 would be cut to 5.
        QCOMPARE(d->spinBoxNumberMax->value(), 8);
    }

    // Cancel and the close button: the output catalog and the canceled line, the initial
    // values back, the geometry and the status line to the main window, the timer off.
    void cancelWritesTheOutputCatalog_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("Cancel") << true;
        QTest::newRow("close button") << false;
    }

    void cancelWritesTheOutputCatalog()
    {
        QFETCH(bool, button);
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(3));
        // The status line is filled before the dialog opens, so the last checks can tell whether
        // the same three texts are back.
        sw.keepStatus({" Tools ", " Action: ", "Select subcatalog"});
        SubCatalogImpl *d = sw.open(TaskMode::Tool);
        d->show();
        d->resize(900, 700);
        d->checkBoxDepth->setChecked(true);
        // Widget and stored value are both changed. Afterwards the value is "0" again while the
        // box is still checked: canceling restores the project's values but does not refill the
        // widgets.
        sw.project().subcatalogDepth->setValue(QStringLiteral("1"));

        if (button)
            d->cancelButton->click();
        else
            QVERIFY(d->close());
        // Closing hides the dialog but must not delete it, since the checks below still read its
        // widgets, position and timer id.
        QVERIFY(!d->isVisible());
        // The message shows the records' times in full, with the quarter second that the dialog's
        // editors and labels leave out; the third record lies in minute 2.
        QCOMPARE(sw.messages(),
                 QStringLiteral("\nOutput catalog: has 3 records from 2001/ 1/ 1  0: 0:30.25 "
                                "to 2001/ 1/ 1  0: 2:30.25\n\n*** Canceled ***\n"));
        QCOMPARE(sw.project().subcatalogDepth->value, QStringLiteral("0"));
        QVERIFY(d->checkBoxDepth->isChecked());
        QCOMPARE(sw.window->subCatalogSize, QSize(900, 700));
        QCOMPARE(sw.window->subCatalogPos, d->pos());
        QCOMPARE(sw.status(), QStringList({" Tools ", " Action: ", "Select subcatalog"}));
        QCOMPARE(d->timerId, 0);
    }

    // A second Help press replaces the help window; the dialog keeps one, on its page.
    void helpTwiceLeavesOneWindow()
    {
        SubcatalogWindow sw;
        Fixture::HelpPages pages;
        const QString url = pages.add(QStringLiteral("qkled-tool-subcatalog.html"),
                                      QStringLiteral("Subcatalog"));
        SubCatalogImpl *d = sw.open(TaskMode::Tool);
        d->helpButton->click();
        // A QPointer turns null once its object is destroyed. As it is checked right after the
        // second click, the old window must be gone by then; a deletion put off to the event loop
        // would come too late.
        const QPointer<HelpWindow> first = d->helpWindow;
        d->helpButton->click();
        QVERIFY(!first);
        QVERIFY(d->helpWindow);
        // The search is limited to direct children, so it also proves that the dialog is the help
        // window's parent and that no earlier window is left under it.
        QCOMPARE(d->findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly),
                 QList<HelpWindow *>{d->helpWindow});
        QCOMPARE(d->helpWindow->browser->source().toString(), url);
    }

    // Escape reaches the empty reject.
    void escapeDoesNothing()
    {
        SubcatalogWindow sw(SubcatalogFixture::minuteRecords(2));
        SubCatalogImpl *d = sw.open(TaskMode::Tool);
        // The dialog has to be on screen first, or the visibility check below would say nothing
        // about Escape.
        d->show();
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        // An empty message list shows that Escape does not take the Cancel path, which would have
        // written the output catalog and the canceled line.
        QVERIFY(sw.messages().isEmpty());
    }
};

// The class uses Q_OBJECT inside a .cpp, so the moc output has to be included below; without it
// the test slots have no meta-object code.
TREMLIST_TEST(TestSubCatalogDialog)
#include "tst_subcatalogdialog.moc"
