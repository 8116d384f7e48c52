#include "transfmagnimpl.h"

#include "../select/taskwindow.h"
#include "catalogheader.h"
#include "catalogviewmessages.h"
#include "conversionfixture.h"
#include "csffixture.h"
#include "dictionary.h"
#include "failingreads.h"
#include "filesizelimit.h"
#include "formlayout.h"
#include "helpfixture.h"
#include "helpwindow.h"
#include "projectparameters.h"
#include "propertymodel.h"
#include "propertyenumvalue.h"
#include "propertytransformfunction.h"
#include "scriptedprompt.h"
#include "showntitle.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

#include <limits>
#include <memory>

Q_DECLARE_METATYPE(CatalogRecord)

namespace {

const QString taskName = QStringLiteral("Convert magnitudes");
const QString header = QStringLiteral("*** Task: Convert magnitudes ***\n\n");
const QString end = QStringLiteral("*** End of Task: Convert magnitudes ***\n\n");
const QString executeQuestion = QStringLiteral("Do you want to execute Convert magnitudes?\n\n");
const QString catalogModifiedQuestion =
    QStringLiteral("The catalog has been modified.\nDo you want to save your changes?");
const QString nothingToDo =
    QStringLiteral("Nothing to do! Even one transform function for magnitude must be define. ");

QByteArray workingBytes()
{
    return Fixture::readBytes(WorkFolder::openBinPath());
}

// A standard binary catalog file of these records.
QByteArray catalogBytes(const QVector<CatalogRecord> &records)
{
    CatalogHeader head;
    head.count = records.size();
    head.indicator = CatalogHeader::formatIndicator;
    return QByteArray(reinterpret_cast<const char *>(&head), sizeof head)
        + QByteArray(reinterpret_cast<const char *>(records.constData()),
                     records.size() * int(sizeof(CatalogRecord)));
}

QCheckBox *rowCheck(const TransfMagnImpl &d, int row)
{
    return d.findChild<QCheckBox *>(QStringLiteral("checkBoxM%1").arg(row + 1));
}

QComboBox *rowSource(const TransfMagnImpl &d, int row)
{
    return d.findChild<QComboBox *>(QStringLiteral("comboBoxM%1").arg(row + 1));
}

// Threshold, slope, intercept and below of a row.
QList<QLineEdit *> rowEdits(const TransfMagnImpl &d, int row)
{
    QList<QLineEdit *> edits;
    for (const char *c : {"D", "A", "B", "C"})
        edits << d.findChild<QLineEdit *>(QStringLiteral("lineEditM%1_%2").arg(row + 1).arg(c));
    return edits;
}

// The user picks an output in the output selector.
void showOutput(TransfMagnImpl &d, int output)
{
    d.comboBoxMagnitude->setCurrentIndex(output);
    emit d.comboBoxMagnitude->activated(output);
}

// The shown output as the widgets have it, "combination|row0|row1|row2|row3", each row
// "enabled@source@threshold@slope@intercept@below".
QString shown(const TransfMagnImpl &d)
{
    QStringList parts{QString::number(d.comboBoxMagFunction->currentIndex())};
    for (int row = 0; row < 4; ++row) {
        QStringList texts{rowCheck(d, row)->isChecked() ? "1" : "0",
                          QString::number(rowSource(d, row)->currentIndex())};
        for (QLineEdit *edit : rowEdits(d, row))
            texts << edit->text();
        parts << texts.join(QLatin1Char('@'));
    }
    return parts.join(QLatin1Char('|'));
}

// The user fills the shown output in the same form; rows not given are unchecked.
void fill(TransfMagnImpl &d, const QString &spec)
{
    const QStringList parts = spec.split(QLatin1Char('|'));
    d.comboBoxMagFunction->setCurrentIndex(parts.value(0).toInt());
    for (int row = 0; row < 4; ++row) {
        const QStringList texts = parts.value(row + 1).split(QLatin1Char('@'));
        rowCheck(d, row)->setChecked(texts.value(0) == QLatin1String("1"));
        if (texts.size() < 6)
            continue;
        rowSource(d, row)->setCurrentIndex(texts.value(1).toInt());
        const QList<QLineEdit *> edits = rowEdits(d, row);
        for (int c = 0; c < 4; ++c)
            edits[c]->setText(texts.value(2 + c));
    }
}

// Fills each output given (an empty spec leaves it as shown) and shows M1 again.
void fillOutputs(TransfMagnImpl &d, const QStringList &specs)
{
    for (int output = 0; output < specs.size(); ++output) {
        if (specs.at(output).isEmpty())
            continue;
        showOutput(d, output);
        fill(d, specs.at(output));
    }
    showOutput(d, 0);
}

// The project texts of the conversion: the four combinations, then the sixteen rows.
QStringList projectTexts(const ProjectParameters &project, QString PropertyValue::*copy)
{
    QStringList texts;
    for (const PropertyEnumValue *choice : project.convertModes)
        texts << choice->*copy;
    for (const auto &rows : project.convertFunctions) {
        for (const PropertyTransformFunction *row : rows)
            texts << row->*copy;
    }
    return texts;
}

CatalogRecord withMagnitudes(int minute, int second100, int m1, int m2, int m3, int m4)
{
    return Fixture::record(2001, 6, 15, 12, minute, second100, 34118, -116405, 123, m1, m2, m3,
                           m4, 7);
}

QVector<CatalogRecord> magnitudesReplaced(QVector<CatalogRecord> records,
                                          const QVector<QVector<int>> &magnitudes)
{
    for (int i = 0; i < records.size(); ++i) {
        records[i].m1 = qint16(magnitudes[i][0]);
        records[i].m2 = qint16(magnitudes[i][1]);
        records[i].m3 = qint16(magnitudes[i][2]);
        records[i].m4 = qint16(magnitudes[i][3]);
    }
    return records;
}

const QVector<CatalogRecord> threeRecords{withMagnitudes(30, 4550, 450, 520, 400, 0),
                                          withMagnitudes(31, 0, 300, 0, 0, 610),
                                          withMagnitudes(32, 0, 0, 0, 0, 0)};
const QString threeSummary = QStringLiteral(
    "Initial catalog \"catalog.csf\" has 3 records from 2001/ 6/15 12:30:45.50 to 2001/ 6/15 "
    "12:32: 0.00\n\n");

QString functionLine(int m, const QString &a, const QString &b, const QString &t, const QString &c)
{
    return QStringLiteral("f(m%1) = %2 * m%1 + %3 if m%1 greater or equal to %4 else f(m%1) = %5\n")
        .arg(m)
        .arg(a, b, t, c);
}

// Results on a half hundredth, by every combination: M1 the priority value of
// 0.85 * m1 + 1.03, M2 the maximum with 1.05 * m2 + 0.10, M3 the minimum with
// 0.50 * m3 - 2.00, M4 the mean of m4 and m1.
const QStringList tieOutputs{"0|1@0@0@0.85@1.03@0|1@1@0@1@0@0", "1|1@1@0@1.05@0.10@0|1@0@0@1@0@0",
                             "2|1@2@0@0.50@-2.00@0|1@3@0@1@0@0", "3|1@3@0@1@0@0|1@0@0@1@0@0"};
const QVector<CatalogRecord> tieRecords{withMagnitudes(30, 0, 690, 670, 167, 455),
                                        withMagnitudes(31, 0, 460, 0, 0, 455)};
// 6.895, 7.135, -1.165 and 5.725; then 4.94, 4.60, 4.55 and 4.575: each rounded away from
// zero.
const QVector<QVector<int>> tieMagnitudes{{690, 714, -117, 573}, {494, 460, 455, 458}};

// The identity of a default row, whose threshold is the lowest magnitude a record holds.
QString identityLine(int m)
{
    return functionLine(m, "1.0", "0.0", "-10.0", "0.0");
}

// Every record of n a minute apart, M1 4.00.
QVector<CatalogRecord> minuteRecords(int n)
{
    QVector<CatalogRecord> records;
    for (int i = 0; i < n; ++i)
        records << Fixture::record(2001, 6, 1 + i / 1440, i / 60 % 24, i % 60, 0, 0, 0, 0, 400);
    return records;
}

} // namespace

// The magnitude conversion dialog in its three modes, through the Tools command and the
// prompt seam.
class TestTransfMagnImpl : public QObject
{
    Q_OBJECT

private slots:
    void constructionByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Tool") << int(TaskMode::Tool);
        QTest::newRow("Wizard") << int(TaskMode::Wizard);
        QTest::newRow("ProjectRun") << int(TaskMode::ProjectRun);
    }

    // The values of output M1 in the widgets, the items of the six combo boxes, the block's
    // head in the Tool mode only, and the widgets each mode hides.
    void constructionByMode()
    {
        QFETCH(int, mode);
        TaskWindow tw(threeRecords);
        ProjectParameters project;
        ConversionFixture::setOutput(project, 0, "2|1@1@0.5@1.1@-0.2@0.3|0@3@0.0@1.0@0.0@0.0");
        TransfMagnImpl d(tw.table(), &project, mode);

        QCOMPARE(d.windowTitle(), taskName);
        QVERIFY(d.isModal());
        QVERIFY(!d.parentWidget());
        QVERIFY(d.buttonOk->isEnabled());
        QCOMPARE(d.shownOutput, 0);
        QCOMPARE(d.selectors.size(), 5);
        for (QComboBox *selector : qAsConst(d.selectors))
            QCOMPARE(FormLayout::comboItems(selector), QStringList({"m1", "m2", "m3", "m4"}));
        QCOMPARE(FormLayout::comboItems(d.comboBoxMagFunction),
                 QStringList({"value", "maximum", "minimum", "average"}));
        QCOMPARE(shown(d), QStringLiteral("2|1@1@0.5@1.1@-0.2@0.3|0@3@0.0@1.0@0.0@0.0"
                                          "|0@2@0.0@1.0@0.0@0.0|0@3@0.0@1.0@0.0@0.0"));
        QCOMPARE(d.coefficients.size(), size_t(16));
        QCOMPARE(d.editBindings.size(), 16);
        QCOMPARE(d.values.size(), 20);
        QCOMPARE(d.progressBar->value(), 0);
        QVERIFY(d.textLabel->text().isEmpty());
        QCOMPARE(d.textLabel->isHidden(), mode == TaskMode::Wizard);
        QCOMPARE(d.toolButtonProject->isHidden(), mode == TaskMode::Tool);
        QCOMPARE(tw.messages(), mode == TaskMode::Tool ? header : QString());
        // The edits take numbers of their coefficient's range, two decimals.
        const QList<QLineEdit *> edits = rowEdits(d, 0);
        int at = 0;
        // The threshold reaches down to the lowest magnitude a record may hold.
        QString text = QStringLiteral("-10.5");
        QVERIFY(edits[0]->validator()->validate(text, at) != QValidator::Acceptable);
        text = QStringLiteral("-0.5");
        QCOMPARE(edits[0]->validator()->validate(text, at), QValidator::Acceptable);
        text = QStringLiteral("-1.25");
        QCOMPARE(edits[2]->validator()->validate(text, at), QValidator::Acceptable);
        text = QStringLiteral("1.255");
        QCOMPARE(edits[1]->validator()->validate(text, at), QValidator::Invalid);
    }

    // Project values that the dialog never stores are shown as the description reads them,
    // and stored back in range.
    void outOfRangeValuesShownInRange()
    {
        TaskWindow tw;
        ProjectParameters project;
        ConversionFixture::setOutput(project, 0,
                                     "9|1@7@0.0@1.0@0.0@0.0|1@-3@0.0@1.0@0.0@0.0|1@2@x@abc@@-|1");
        TransfMagnImpl d(tw.table(), &project, TaskMode::Wizard);
        QCOMPARE(d.comboBoxMagFunction->currentIndex(), 0);
        QCOMPARE(rowSource(d, 0)->currentIndex(), 3);
        QCOMPARE(rowSource(d, 1)->currentIndex(), 0);
        d.storeParameters(0);
        QCOMPARE(project.convertModes[0]->value, QStringLiteral("0"));
        QCOMPARE(project.convertFunctions[0][0]->value, QStringLiteral("1@3@0.0@1.0@0.0@0.0"));
        // Coefficient texts that are no numbers, and a row short of parts, come back as the
        // edits show them: as they stand, or with the row's default parts.
        QCOMPARE(project.convertFunctions[0][2]->value, QStringLiteral("1@2@x@abc@@-"));
        QCOMPARE(project.convertFunctions[0][3]->value, QStringLiteral("1@3@-10.0@1.0@0.0@0.0"));
    }

    // The worked values, end to end: the Tools command, the dialog filled and OK, the
    // question, the converted records, the protocol block and the reloaded view.
    void workedValuesEndToEnd_data()
    {
        QTest::addColumn<QVector<CatalogRecord>>("records");
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QVector<QVector<int>>>("magnitudes");

        // Both outputs read the old magnitudes: M1 the maximum of M1 and M2, M2 from M1.
        QTest::newRow("outputs read the old magnitudes")
            << threeRecords
            << QStringList{"1|1@0@0@1@0@0|1@1@0@1@0@0", "0|1@0@0@1@0.5@0"}
            << threeSummary + "Magnitude M1 equals to Maximum {  f(m1), f(m2)  }\n"
                   + functionLine(1, "1", "0", "0", "0") + functionLine(2, "1", "0", "0", "0")
                   + "\nMagnitude M2 equals to  f(m1)  \n" + functionLine(1, "1", "0.5", "0", "0")
                   + "\nMagnitude M3 equals to  f(m3)  \n" + identityLine(3)
                   + "\nMagnitude M4 equals to  f(m4)  \n" + identityLine(4) + "\n"
            // The third record gives no magnitude: M2 = f(m1) stays 0 (the former rule
            // converted the missing M1 into the intercept, 0.50).
            << QVector<QVector<int>>{{520, 500, 400, 0}, {300, 350, 0, 610}, {0, 0, 0, 0}};

        const QVector<CatalogRecord> records{withMagnitudes(30, 0, 450, 520, 0, 300),
                                             withMagnitudes(31, 0, 449, 451, 0, 299),
                                             withMagnitudes(32, 0, 450, 0, 0, 0)};
        QTest::newRow("thresholds, slopes and the average")
            << records
            << QStringList{"0|1@0@4.5@1.2@-0.5@0", "0|0@0@0@1@0@0|1@1@0@0.85@1.03@0",
                           "3|1@0@0@1@0@0|1@1@0@1@0@0",
                           "0|0@0@0@1@0@0|0@1@0@1@0@0|0@2@0@1@0@0|1@3@3.0@1@0@0"}
            << QStringLiteral("Initial catalog \"catalog.csf\" has 3 records from 2001/ 6/15 "
                              "12:30: 0.00 to 2001/ 6/15 12:32: 0.00\n\n")
                   + "Magnitude M1 equals to  f(m1)  \n" + functionLine(1, "1.2", "-0.5", "4.5", "0")
                   + "\nMagnitude M2 equals to  f(m2)  \n"
                   + functionLine(2, "0.85", "1.03", "0", "0")
                   + "\nMagnitude M3 equals to Average {  f(m1), f(m2)  }\n"
                   + functionLine(1, "1", "0", "0", "0") + functionLine(2, "1", "0", "0", "0")
                   + "\nMagnitude M4 equals to  f(m4)  \n" + functionLine(4, "1", "0", "3.0", "0")
                   + "\n"
            // The third record lacks M2: its M2 stays 0 and its M3 is the mean of the given M1
            // alone (the former rule wrote the intercept 1.03 and the mean with f(0), 2.25).
            << QVector<QVector<int>>{{490, 545, 485, 300}, {0, 486, 450, 0}, {490, 0, 450, 0}};

        const QString one = QStringLiteral("1");
        const QString zero = QStringLiteral("0");
        QTest::newRow("results on a half hundredth")
            << tieRecords << tieOutputs
            << QStringLiteral("Initial catalog \"catalog.csf\" has 2 records from 2001/ 6/15 "
                              "12:30: 0.00 to 2001/ 6/15 12:31: 0.00\n\n")
                   + "Magnitude M1 equals to Priority Value {  f(m1), f(m2)  }\n"
                   + functionLine(1, "0.85", "1.03", zero, zero) + functionLine(2, one, zero, zero, zero)
                   + "\nMagnitude M2 equals to Maximum {  f(m2), f(m1)  }\n"
                   + functionLine(2, "1.05", "0.10", zero, zero) + functionLine(1, one, zero, zero, zero)
                   + "\nMagnitude M3 equals to Minimum {  f(m3), f(m4)  }\n"
                   + functionLine(3, "0.50", "-2.00", zero, zero) + functionLine(4, one, zero, zero, zero)
                   + "\nMagnitude M4 equals to Average {  f(m4), f(m1)  }\n"
                   + functionLine(4, one, zero, zero, zero) + functionLine(1, one, zero, zero, zero)
                   + "\n"
            << tieMagnitudes;
    }

    void workedValuesEndToEnd()
    {
        QFETCH(QVector<CatalogRecord>, records);
        QFETCH(QStringList, outputs);
        QFETCH(QString, description);
        QFETCH(QVector<QVector<int>>, magnitudes);
        TaskWindow tw(records);
        MainWindow *window = tw.window.get();
        QVERIFY(window->convertMagnitudesAct->isEnabled());
        window->catalogModified = false;
        window->protocolModified = false;
        const QStringList before = tw.status();
        ScriptedPrompt prompt;
        prompt.answerDialog([&](QDialog &dialog) {
                  auto &d = static_cast<TransfMagnImpl &>(dialog);
                  fillOutputs(d, outputs);
                  d.buttonOk->click();
                  // The pass ran to its end; the view shows the new M1 of the first record.
                  [&] { QCOMPARE(d.progressBar->value(), records.size()); }();
                  return d.result();
              })
            .answer(QMessageBox::Yes);
        window->magnitude();

        QCOMPARE(prompt.titles(), QStringList({taskName, taskName}));
        const ScriptedPrompt::Shown &question = prompt.shown.at(1);
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.text, executeQuestion + description);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.defaultButton, QMessageBox::Yes);
        QCOMPARE(question.escapeButton, QMessageBox::No);
        QCOMPARE(tw.messages(), header + description + end);
        QCOMPARE(workingBytes(),
                 catalogBytes(magnitudesReplaced(records, magnitudes)));
        QCOMPARE(tw.table()->model->data(tw.table()->model->index(0, FieldM1)).toString(),
                 QString::number(magnitudes[0][0] / 100.0));
        QVERIFY(window->catalogModified);
        QVERIFY(window->protocolModified);
        QCOMPARE(tw.status(), before);
        // The parameters of the run are the project's initial copies now.
        QCOMPARE(projectTexts(*window->projectParameters, &PropertyValue::initialValue),
                 projectTexts(*window->projectParameters, &PropertyValue::value));
        QCOMPARE(prompt.unanswered(), 0);
    }

    // Default, then OK, on a catalog with magnitudes from -10.00 to 10.00 (all the record
    // check accepts) leaves the file byte for byte: every output is its own magnitude,
    // negative ones included (the former default rows turned them into 0).
    void defaultsKeepEveryMagnitude()
    {
        const int values[] = {-1000, -999, -150, -50, -1, 0, 1, 50, 450, 999, 1000};
        QVector<CatalogRecord> records;
        for (int minute = 0; minute < 11; ++minute) {
            const int m = values[minute];
            records << withMagnitudes(minute, 0, m, -m, m / 2, values[(minute * 3 + 1) % 11]);
        }
        TaskWindow tw(records);
        const QByteArray before = workingBytes();
        ScriptedPrompt prompt;
        prompt.answerDialog([&](QDialog &dialog) {
                  auto &d = static_cast<TransfMagnImpl &>(dialog);
                  fillOutputs(d, {"3|1@1@0@1@0@0", "1|1@2@0@1@0@0|1@3@0@1@0@0"});
                  d.toolButtonDefault->click();
                  d.buttonOk->click();
                  return d.result();
              })
            .answer(QMessageBox::Yes);
        tw.window->magnitude();
        QCOMPARE(prompt.unanswered(), 0);
        QVERIFY(tw.messages().endsWith(end));
        QCOMPARE(workingBytes(), before);
    }

    // Edits of an output survive a switch to another output and back; choosing the output
    // already shown stores nothing.
    void outputSwitchKeepsEdits()
    {
        TaskWindow tw;
        ProjectParameters project;
        TransfMagnImpl d(tw.table(), &project, TaskMode::Wizard);
        const QString edited = QStringLiteral("3|1@2@1.5@2.5@-1@0.25|1@0@0.0@1.0@0.0@0.0"
                                              "|0@2@0.0@1.0@0.0@0.0|0@3@0.0@1.0@0.0@0.0");
        fill(d, edited);
        showOutput(d, 2);
        QCOMPARE(d.shownOutput, 2);
        QCOMPARE(shown(d), QStringLiteral("0|0@0@-10.0@1.0@0.0@0.0|0@1@-10.0@1.0@0.0@0.0"
                                          "|1@2@-10.0@1.0@0.0@0.0|0@3@-10.0@1.0@0.0@0.0"));
        QCOMPARE(project.convertModes[0]->value, QStringLiteral("3"));
        QCOMPARE(project.convertFunctions[0][0]->value, QStringLiteral("1@2@1.5@2.5@-1@0.25"));
        showOutput(d, 0);
        QCOMPARE(shown(d), edited);

        rowEdits(d, 0)[1]->setText(QStringLiteral("4"));
        showOutput(d, 0);
        QCOMPARE(project.convertFunctions[0][0]->value, QStringLiteral("1@2@1.5@2.5@-1@0.25"));
        QCOMPARE(rowEdits(d, 0)[1]->text(), QStringLiteral("4"));
    }

    // The value buttons act on every output, not only the shown one.
    void valueButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("copy");
        QTest::newRow("Reset") << "toolButtonReset" << "initial";
        QTest::newRow("Project") << "toolButtonProject" << "saved";
        QTest::newRow("Default") << "toolButtonDefault" << "default";
    }

    void valueButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, copy);
        TaskWindow tw;
        ProjectParameters project;
        // Initial: output k by maximum of its own magnitude, slope 1.k; saved: by average,
        // intercept 0.k.
        for (int k = 0; k < 4; ++k) {
            ConversionFixture::setOutput(project, k,
                                   QStringLiteral("1|1@%1@0.0@1.%1@0.0@0.0").arg(k));
            for (PropertyValue *value : ConversionFixture::outputValues(project, k))
                value->saveAsInitial();
            ConversionFixture::setOutput(project, k,
                                   QStringLiteral("3|1@%1@0.0@1.0@0.%1@0.0").arg(k));
            for (PropertyValue *value : ConversionFixture::outputValues(project, k))
                value->savedValue = value->value;
            ConversionFixture::setOutput(project, k, QStringLiteral("1|1@%1@0.0@1.0@0.0@0.0").arg(k));
            for (PropertyValue *value : ConversionFixture::outputValues(project, k))
                value->restoreInitial();
        }
        TransfMagnImpl d(tw.table(), &project, TaskMode::Wizard);
        // The user changes M2 and M4, then M1, which stays shown.
        fillOutputs(d, {"", "2|0@0@0@1@0@0|1@3@0@2@0@0", "", "0|1@0@0@1@0@0"});
        fill(d, QStringLiteral("2|1@1@1@1@1@1"));
        d.findChild<QToolButton *>(button)->click();

        QStringList expected;
        for (int k = 0; k < 4; ++k) {
            ProjectParameters reference;
            if (copy == QLatin1String("initial"))
                ConversionFixture::setOutput(reference, k, QStringLiteral("1|1@%1@0.0@1.%1@0.0@0.0").arg(k));
            else if (copy == QLatin1String("saved"))
                ConversionFixture::setOutput(reference, k, QStringLiteral("3|1@%1@0.0@1.0@0.%1@0.0").arg(k));
            for (PropertyValue *value : ConversionFixture::outputValues(reference, k))
                expected << value->value;
        }
        QStringList actual;
        for (int k = 0; k < 4; ++k) {
            for (PropertyValue *value : ConversionFixture::outputValues(project, k))
                actual << value->value;
        }
        QCOMPARE(actual, expected);
        // The rows read their parts from the restored texts, and M1 shows them.
        QCOMPARE(shown(d), expected.mid(0, 5).join(QLatin1Char('|')));
        QCOMPARE(project.convertFunctions[1][0]->enabled, copy != QLatin1String("default"));
        showOutput(d, 3);
        QCOMPARE(shown(d), expected.mid(15, 5).join(QLatin1Char('|')));
    }

    // No leaves the catalog and the protocol as they were and the dialog open; OK again
    // converts with the parameters changed since.
    void noThenOkAgain()
    {
        TaskWindow tw(threeRecords);
        const QByteArray before = workingBytes();
        ScriptedPrompt prompt;
        prompt.answerDialog([&](QDialog &dialog) {
                  auto &d = static_cast<TransfMagnImpl &>(dialog);
                  fill(d, QStringLiteral("0|1@0@0@2@0@0"));
                  d.buttonOk->click();
                  [&] {
                      QVERIFY(d.isVisible());
                      QCOMPARE(workingBytes(), before);
                      QCOMPARE(tw.messages(), header);
                  }();
                  fill(d, QStringLiteral("0|1@0@0@1@0.25@0"));
                  d.buttonOk->click();
                  return d.result();
              })
            .answer(QMessageBox::No)
            .answer(QMessageBox::Yes);
        tw.window->magnitude();
        QCOMPARE(prompt.shown.size(), 3);
        const QString description = threeSummary + "Magnitude M1 equals to  f(m1)  \n"
            + functionLine(1, "1", "0.25", "0", "0") + "\nMagnitude M2 equals to  f(m2)  \n"
            + identityLine(2) + "\nMagnitude M3 equals to  f(m3)  \n" + identityLine(3)
            + "\nMagnitude M4 equals to  f(m4)  \n" + identityLine(4) + "\n";
        QCOMPARE(prompt.shown.at(2).text, executeQuestion + description);
        QCOMPARE(tw.messages(), header + description + end);
        // The third record gives no M1, so its new M1 is 0, not the intercept.
        QCOMPARE(workingBytes(),
                 catalogBytes(magnitudesReplaced(
                     threeRecords, {{475, 520, 400, 0}, {325, 0, 0, 610}, {0, 0, 0, 0}})));
    }

    // Without an enabled row the question comes with an empty description, then the
    // message; the dialog stays open and nothing is converted or written.
    void nothingToDoKeepsTheDialogOpen()
    {
        TaskWindow tw(threeRecords);
        const QByteArray before = workingBytes();
        ScriptedPrompt prompt;
        prompt.answerDialog([&](QDialog &dialog) {
                  auto &d = static_cast<TransfMagnImpl &>(dialog);
                  fillOutputs(d, {"0", "0", "0", "0"});
                  d.buttonOk->click();
                  [&] {
                      QVERIFY(d.isVisible());
                      QVERIFY(d.transforms.isEmpty());
                  }();
                  d.buttonCancel->click();
                  return d.result();
              })
            .answer(QMessageBox::Yes)
            .answer(QMessageBox::Ok);
        tw.window->magnitude();
        QCOMPARE(prompt.messages(), QStringList({executeQuestion, nothingToDo}));
        QCOMPARE(prompt.shown.at(2).icon, QMessageBox::Critical);
        QCOMPARE(workingBytes(), before);
        QCOMPARE(tw.messages(), header + "*** Canceled ***\n\n");
    }

    // Cancel and the window's close button: the canceled line and an empty line, the values
    // back at their initial copies, the status line given back, and the geometry kept by
    // the launcher.
    void cancelAndClose_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("Cancel") << true;
        QTest::newRow("close button") << false;
    }

    void cancelAndClose()
    {
        QFETCH(bool, button);
        TaskWindow tw(threeRecords);
        MainWindow *window = tw.window.get();
        const QStringList initial = projectTexts(*window->projectParameters, &PropertyValue::initialValue);
        window->transfMagnitudePos = QPoint(120, 80);
        window->transfMagnitudeSize = QSize(610, 450);
        const QStringList before = tw.status();
        ScriptedPrompt prompt;
        prompt.answerDialog([&](QDialog &dialog) {
            auto &d = static_cast<TransfMagnImpl &>(dialog);
            [&] {
                QCOMPARE(d.pos(), QPoint(120, 80));
                QCOMPARE(d.size(), QSize(610, 450));
            }();
            fillOutputs(d, {"2|1@1@0@2@0@0", "3|1@1@0@2@0@0"});
            d.move(140, 90);
            d.resize(620, 460);
            if (button)
                d.buttonCancel->click();
            else
                d.close();
            [&] { QVERIFY(!d.isVisible()); }();
            return d.result();
        });
        window->magnitude();
        QCOMPARE(tw.messages(), header + "*** Canceled ***\n\n");
        QCOMPARE(projectTexts(*window->projectParameters, &PropertyValue::value), initial);
        QCOMPARE(tw.status(), before);
        QCOMPARE(window->transfMagnitudePos, QPoint(140, 90));
        QCOMPARE(window->transfMagnitudeSize, QSize(620, 460));
        QVERIFY(!window->catalogModified);
    }

    // Escape does nothing.
    void escapeKeepsTheDialog()
    {
        TaskWindow tw;
        ProjectParameters project;
        TransfMagnImpl d(tw.table(), &project, TaskMode::Tool);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        QCOMPARE(tw.messages(), header);
    }

    // The wizard's check: the question asked in every mode, false on No or without an
    // enabled row; the wizard's store: the whole block, and the values made initial.
    void wizardCheckAndStore()
    {
        TaskWindow tw(threeRecords);
        const QByteArray before = workingBytes();
        ProjectParameters project;
        TransfMagnImpl d(nullptr, &project, TaskMode::Wizard);
        QVERIFY(!d.owner);
        fillOutputs(d, {"1|1@0@0@1@0@0|1@3@0@1.5@0@0", "0", "0", "0"});
        // The second row lists m4 and shows, as it applies, its own function (the former
        // rule wrote and applied the fourth row's).
        const QString description = "Magnitude M1 equals to Maximum {  f(m1), f(m4)  }\n"
            + functionLine(1, "1", "0", "0", "0") + functionLine(4, "1.5", "0", "0", "0") + "\n";

        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes).answer(QMessageBox::No);
        QVERIFY(d.checkParameters());
        QVERIFY(!d.checkParameters());
        const QString question =
            QStringLiteral("Do you accept your choice for Convert magnitudes action?\n\n");
        QCOMPARE(prompt.messages(), QStringList({question + description, question + description}));
        QCOMPARE(prompt.shown.at(0).icon, QMessageBox::Question);
        QCOMPARE(prompt.shown.at(0).title, taskName);
        QVERIFY(tw.messages().isEmpty());

        d.storeToProject();
        QCOMPARE(tw.messages(), header + description + end);
        QCOMPARE(projectTexts(project, &PropertyValue::initialValue),
                 projectTexts(project, &PropertyValue::value));
        QCOMPARE(workingBytes(), before);

        prompt.clear();
        prompt.answer(QMessageBox::Ok);
        fill(d, QStringLiteral("1"));
        QVERIFY(!d.checkParameters());
        QCOMPARE(prompt.messages(), QStringList({nothingToDo}));
        QCOMPARE(prompt.unanswered(), 0);
    }

    // The project run's step: no question, the current catalog's summary, the body and end
    // of the block after the runner's head, the dialog closed.
    void projectRun()
    {
        TaskWindow tw(threeRecords);
        ProjectParameters project;
        ConversionFixture::setOutput(project, 0, "0|1@0@0.0@1.0@1.0@0.0");
        TransfMagnImpl d(tw.table(), &project, TaskMode::ProjectRun);
        ScriptedPrompt prompt;
        QVERIFY(d.runInProject());
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(d.result(), 1);
        const QString description = QStringLiteral(
            "Current catalog has 3 records from 2001/ 6/15 12:30:45.50 to 2001/ 6/15 12:32: 0.00\n\n"
            "Magnitude M1 equals to  f(m1)  \n")
            + functionLine(1, "1.0", "1.0", "0.0", "0.0") + "\nMagnitude M2 equals to  f(m2)  \n"
            + identityLine(2) + "\nMagnitude M3 equals to  f(m3)  \n" + identityLine(3)
            + "\nMagnitude M4 equals to  f(m4)  \n" + identityLine(4) + "\n";
        QCOMPARE(tw.messages(), description + end);
        // The third record gives no M1, so its new M1 is 0, not the intercept.
        QCOMPARE(workingBytes(),
                 catalogBytes(magnitudesReplaced(
                     threeRecords, {{550, 520, 400, 0}, {400, 0, 0, 610}, {0, 0, 0, 0}})));
        // The table reopened the converted catalog.
        QCOMPARE(tw.table()->recordCount, 3);
        QCOMPARE(int(tw.table()->timeIndex.size()), 3);
    }

    // The project run's step stores results on a half hundredth as the Tools command does.
    void projectRunRoundsTies()
    {
        TaskWindow tw(tieRecords);
        ProjectParameters project;
        ConversionFixture::setOutputs(project, tieOutputs);
        TransfMagnImpl d(tw.table(), &project, TaskMode::ProjectRun);
        ScriptedPrompt prompt;
        QVERIFY(d.runInProject());
        QCOMPARE(workingBytes(), catalogBytes(magnitudesReplaced(tieRecords, tieMagnitudes)));
    }

    // A failed write (a full disk) is reported with the record it struck and the run
    // returns false: neither body nor end in the protocol, the working catalog byte for
    // byte as it was and still shown, no temporary file left.
    void failureUnderFileSizeLimit_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Tool") << int(TaskMode::Tool);
        QTest::newRow("ProjectRun") << int(TaskMode::ProjectRun);
    }

    void failureUnderFileSizeLimit()
    {
        QFETCH(int, mode);
        const QVector<CatalogRecord> records = minuteRecords(300);
        TaskWindow tw(records);
        const QByteArray before = workingBytes();
        const QStringList files = QDir(WorkFolder::path()).entryList(QDir::Files | QDir::Hidden);
        ProjectParameters project;
        TransfMagnImpl d(tw.table(), &project, mode);
        ScriptedPrompt prompt;
        if (mode == TaskMode::Tool)
            prompt.answer(QMessageBox::Yes);
        prompt.answer(QMessageBox::Ok);
        bool converted = true;
        {
            FileSizeLimit full(1000);
            converted = mode == TaskMode::Tool ? d.runTask() : d.runInProject();
        }
        QVERIFY(!converted);
        QCOMPARE(prompt.messages().last(),
                 QStringLiteral("An writing buffer error has occurred (rec 31) ")
                     + WorkFolder::openBinPath() + QStringLiteral("\nFile too large"));
        QCOMPARE(prompt.shown.last().icon, QMessageBox::Critical);
        QCOMPARE(tw.messages(), mode == TaskMode::Tool ? header : QString());
        QCOMPARE(workingBytes(), before);
        QCOMPARE(QDir(WorkFolder::path()).entryList(QDir::Files | QDir::Hidden), files);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QCOMPARE(tw.table()->recordCount, 300);
        QVERIFY(tw.table()->catalogStream);
        QCOMPARE(prompt.unanswered(), 0);
    }

    // The converted catalog cannot be read back: the read error and the offer to read it
    // again; the conversion is done (the table keeps the catalog unread, and a project run
    // stops on that), and the converted file is complete on disk.
    void convertedCatalogThatCannotBeReadBack_data() { failureUnderFileSizeLimit_data(); }

    void convertedCatalogThatCannotBeReadBack()
    {
        QFETCH(int, mode);
        TaskWindow tw(minuteRecords(300));
        ProjectParameters project;
        TransfMagnImpl d(tw.table(), &project, mode);
        ScriptedPrompt prompt;
        if (mode == TaskMode::Tool)
            prompt.answer(QMessageBox::Yes);
        bool converted = true;
        {
            FailingReads reads(32 + 5);
            converted = mode == TaskMode::Tool ? d.runTask() : d.runInProject();
        }
        QVERIFY(converted);
        QCOMPARE(prompt.messages().mid(prompt.messages().size() - 2),
                 QStringList({QStringLiteral("An reading error has occurred (rec 1) ")
                                  + WorkFolder::openBinPath(),
                              CatalogViewMessage::readAgainQuestion()}));
        QCOMPARE(Fixture::readCsfRecords(WorkFolder::openBinPath()).size(), 300);
        QVERIFY(tw.table()->catalogUnread);
        QVERIFY(!tw.table()->catalogStream);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // Two conversions, not saved; the reading back after the second fails once, or for as
    // long as the test lasts. The work is never thrown away: the catalog stays under its
    // name, modified, with the working catalog whole in the work folder and the user offered
    // to read it again. After a passing error Save writes the twice-converted catalog whole;
    // while the error lasts Save writes nothing, says so, and closing the window asks about
    // the catalog before the work folder goes.
    void readErrorAfterAConversionKeepsTheWork_data()
    {
        QTest::addColumn<bool>("persistent");
        QTest::newRow("a passing read error") << false;
        QTest::newRow("a lasting read error") << true;
    }

    void readErrorAfterAConversionKeepsTheWork()
    {
        QFETCH(bool, persistent);
        const QVector<CatalogRecord> records = minuteRecords(300);
        TaskWindow tw(records);
        MainWindow *window = tw.window.get();
        window->show();
        const QString workFolder = window->sessionDirPath;
        const QStringList plusHalf{"0|1@0@0@1@0.5@0"};   // M1 := M1 + 0.5
        const auto convert = [&](ScriptedPrompt &prompt) {
            prompt.answerDialog([&](QDialog &dialog) {
                      auto &d = static_cast<TransfMagnImpl &>(dialog);
                      fillOutputs(d, plusHalf);
                      d.buttonOk->click();
                      return d.result();
                  })
                .answer(QMessageBox::Yes);
        };
        {
            ScriptedPrompt prompt;
            convert(prompt);
            window->magnitude();
            QCOMPARE(prompt.unanswered(), 0);
        }
        QVERIFY(window->catalogModified);
        const QByteArray original = Fixture::readBytes(tw.catalogPath);

        ScriptedPrompt prompt;
        convert(prompt);
        prompt.answer(QMessageBox::Ok).answer(QMessageBox::No);   // the read error; no reading again
        {
            FailingReads reads(32 + 5, 1, persistent ? std::numeric_limits<int>::max() : 1);
            window->magnitude();

            const QString readError = QStringLiteral("An reading error has occurred (rec 1) ")
                + WorkFolder::openBinPath();
            QCOMPARE(prompt.messages().mid(1),
                     QStringList({readError, CatalogViewMessage::readAgainQuestion()}));
            QCOMPARE(prompt.pending(), 0);
            // Converted twice, whole, in the work folder.
            QVector<CatalogRecord> twice = records;
            for (CatalogRecord &record : twice)
                record.m1 = 500;
            QCOMPARE(workingBytes(), catalogBytes(twice));
            QVERIFY(window->viewCatalog->catalogOpen);
            QVERIFY(tw.table()->catalogUnread);
            QVERIFY(!tw.table()->catalogStream);
            QCOMPARE(window->curFile, tw.catalogPath);
            QVERIFY(window->catalogModified);
            QCOMPARE(shownTitle(window), QStringLiteral("catalog.csf* - Zemlar Panel"));
            QVERIFY(window->saveAct->isEnabled());

            prompt.clear();
            if (!persistent) {
                QVERIFY(window->save());
                QVERIFY(prompt.shown.isEmpty());
                QCOMPARE(Fixture::readBytes(tw.catalogPath), catalogBytes(twice));
                QVERIFY(!window->catalogModified);
                return;
            }
            // Save writes nothing from a catalog it cannot read, and says so.
            const QDir folder = QFileInfo(tw.catalogPath).dir();
            const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
            QVERIFY(!window->save());
            QCOMPARE(prompt.messages(),
                     QStringList{QStringLiteral("An reading error has occurred (rec 1) ")
                                 + WorkFolder::openBinPath()});
            QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Saving canceled"));
            QCOMPARE(Fixture::readBytes(tw.catalogPath), original);
            QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), files);

            // Closing asks about the catalog first; Cancel keeps the window and the work.
            prompt.clear();
            prompt.answer(QMessageBox::Cancel);
            QVERIFY(!window->close());
            QCOMPARE(prompt.messages(), QStringList{catalogModifiedQuestion});
            QCOMPARE(workingBytes(), catalogBytes(twice));
            QVERIFY(QFileInfo::exists(workFolder));
        }
        // The error has passed: Save As keeps the work.
        prompt.clear();
        const QString kept = QFileInfo(tw.catalogPath).path() + QStringLiteral("/kept.csf");
        prompt.answerFile(kept);
        QVERIFY(window->saveAs());
        QVERIFY(QFileInfo::exists(kept));
        QVector<CatalogRecord> twice = records;
        for (CatalogRecord &record : twice)
            record.m1 = 500;
        QCOMPARE(Fixture::readBytes(kept), catalogBytes(twice));
    }

    // The progress ends at the catalog's record count; the comment line follows it from 2.
    void progressEndsAtTheRecordCount()
    {
        TaskWindow tw(minuteRecords(250));
        ProjectParameters project;
        TransfMagnImpl d(tw.table(), &project, TaskMode::ProjectRun);
        QVERIFY(d.runInProject());
        QCOMPARE(d.progressBar->minimum(), 1);
        QCOMPARE(d.progressBar->maximum(), 250);
        QCOMPARE(d.progressBar->value(), 250);
        QCOMPARE(d.textLabel->text(), QStringLiteral("Record: 250"));
        d.progressBar->setValue(1);
        QCOMPARE(d.textLabel->text(), QStringLiteral("Record: 250"));
    }

    // An unsorted catalog gets no dialog.
    void launcherRefusesUnsortedCatalog()
    {
        TaskWindow tw({withMagnitudes(31, 0, 400, 0, 0, 0), withMagnitudes(30, 0, 410, 0, 0, 0)});
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok);
        tw.window->magnitude();
        QCOMPARE(prompt.messages(), QStringList({QStringLiteral("Catalog is not sorted ")}));
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(tw.currentTab(), TaskWindow::errorsTab);
    }

    void helpOpensTheTaskPage()
    {
        TaskWindow tw;
        Fixture::HelpPages pages;
        const QString url = pages.add(QStringLiteral("qkled-tool-transform.html"),
                                      QStringLiteral("Convert"));
        ProjectParameters project;
        TransfMagnImpl d(tw.table(), &project, TaskMode::Tool);
        d.buttonHelp->click();
        const QPointer<HelpWindow> first = d.helpWindow;
        d.buttonHelp->click();
        QVERIFY(!first);
        QVERIFY(d.helpWindow);
        QCOMPARE(d.helpWindow->browser->source().toString(), url);
    }
};

TREMLIST_TEST(TestTransfMagnImpl)
#include "tst_transfmagnimpl.moc"
