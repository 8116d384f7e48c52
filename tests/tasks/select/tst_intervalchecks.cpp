/*
 * Runs the three interval checks on a fresh editor widget and compares what each leaves behind:
 * the returned verdict, the message box and the editor's look. The data functions supply the
 * limits; for the real and the integer check an empty message stands for acceptance, so one column
 * drives all the expectations. A ScriptedPrompt is set up before the check is called, since the
 * assertions read from it the boxes that were shown.
 */
#include "intervalchecks.h"

#include "scriptedprompt.h"
#include "testregistry.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <cfloat>

namespace {

// The look a check gave the editor: "bold red", "normal black" or something else.
QString look(const QWidget *editor)
{
    // A weight other than bold or normal comes out as "?", which matches no expected look, so a
    // half-applied marking fails.
    const QString weight = editor->font().weight() == QFont::Bold
        ? QStringLiteral("bold")
        : editor->font().weight() == QFont::Normal ? QStringLiteral("normal") : QStringLiteral("?");
    const QColor colour = editor->palette().color(QPalette::Active, QPalette::Text);
    const QColor inactive = editor->palette().color(QPalette::Inactive, QPalette::Text);
    // Both colour groups are read, so a check that recolours the editor only while its window is
    // active is caught as "mixed".
    if (colour != inactive)
        return QStringLiteral("mixed");
    const QString name = colour == QColor(Qt::red) ? QStringLiteral("red")
        : colour == QColor(Qt::black)              ? QStringLiteral("black")
                                                   : colour.name();
    return weight + QLatin1Char(' ') + name;
}

// Seventeen points is unlike a usual default size, so the size compared in realIntervals shows
// that the check used the font handed to it.
QFont dialogFont()
{
    QFont font(QStringLiteral("Sans"));
    font.setPointSize(17);
    return font;
}

// The critical box shows the message, a blank and the name, which the checks leave empty.
QStringList criticalBox(const QString &message)
{
    return message.isEmpty() ? QStringList() : QStringList{message + QLatin1Char(' ')};
}

} // namespace

// The interval checks of the task forms: what each accepts, the message of a refusal and
// the marking of the minimum's editor.
class TestIntervalChecks : public QObject
{
    Q_OBJECT

private slots:
    void realIntervals_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("message");   // empty when accepted
        const auto row = [](const char *tag, double min, double max, const char *message) {
            QTest::newRow(tag) << min << max << QString::fromLatin1(message);
        };
        row("equal", 10.0, 10.0, "Hypocenter Depth: minimum value (10) >= maximum value (10)");
        // This row and the next bracket the tolerance near 10: a gap of about 0.00004 is refused,
        // one of about 0.0001 accepted. The message still says 10 twice, as six significant digits
        // cannot show the gap.
        row("closer than the tolerance", 10.0, double(10.00004f),
            "Hypocenter Depth: minimum value (10) >= maximum value (10)");
        row("just apart", 10.0, double(10.0001f), "");
        row("above", 90.0, 0.5, "Hypocenter Depth: minimum value (90) >= maximum value (0.5)");
        row("negative, apart", -90.0, -89.5, "");
        // In single precision the tolerance vanishes beside large numbers.
        row("large and equal", 5000.0, 5000.0,
            "Hypocenter Depth: minimum value (5000) >= maximum value (5000)");
        row("largest float twice", double(FLT_MAX), double(FLT_MAX),
            "Hypocenter Depth: minimum value (3.40282e+38) >= maximum value (3.40282e+38)");
        // Numbers in the message have six significant digits, so 1234567 turns into 1.23457e+06.
        row("six digits", 1234567.0, 0.000123,
            "Hypocenter Depth: minimum value (1.23457e+06) >= maximum value (0.000123)");
    }

    void realIntervals()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, message);
        QLineEdit edit(QStringLiteral("typed"));
        ScriptedPrompt prompt;
        const bool accepted =
            IntervalCheck::checkMinMax(&edit, min, max, QStringLiteral("Hypocenter Depth: "),
                                       dialogFont());
        QCOMPARE(accepted, message.isEmpty());
        QCOMPARE(prompt.messages(), criticalBox(message));
        // Only a refusal leaves an entry in shown; the comparison above has already returned from
        // the function if the box is absent.
        if (!message.isEmpty()) {
            QCOMPARE(prompt.shown[0].icon, QMessageBox::Critical);
            QCOMPARE(prompt.shown[0].title, QStringLiteral("Zemlar Panel"));
        }
        QCOMPARE(look(&edit), accepted ? QStringLiteral("normal black") : QStringLiteral("bold red"));
        QCOMPARE(edit.font().pointSize(), 17);
        QCOMPARE(edit.text(), QStringLiteral("typed"));
    }

    void longitudesAcross180_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<bool>("accepted");
        // The interval runs eastward from min, over 180, to max. 170 to -170 spans 20 degrees and
        // stays clear of 0; 170 to 10 and -10 to -170 pass over 0, and an end exactly at 0 is
        // refused as well.
        QTest::newRow("170 to -170") << 170.0 << -170.0 << true;
        QTest::newRow("170 to 10") << 170.0 << 10.0 << false;
        QTest::newRow("-10 to -170") << -10.0 << -170.0 << false;
        QTest::newRow("0 to -170") << 0.0 << -170.0 << false;
        QTest::newRow("170 to 0") << 170.0 << 0.0 << false;
    }

    void longitudesAcross180()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(bool, accepted);
        QLineEdit edit;
        ScriptedPrompt prompt;
        // Has to be registered before the call. The check prints its limits for accepted and
        // refused intervals alike, and Qt Test fails the row if the expected warning never comes;
        // 170 is printed in eight places as " 170.000".
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QString::asprintf("min %8.3f max  %8.3f", min, max)));
        QCOMPARE(IntervalCheck::checkLongitudeMinMax(&edit, min, max,
                                                     QStringLiteral("Rectangle Longitude:"),
                                                     dialogFont()),
                 accepted);
        const QString message = QStringLiteral(
            "Rectangle Longitude: [ %1 , %2 ]\n If rectangle crosses longitude \"180\" then it "
            "should not cross longitude \"0\"").arg(min).arg(max);
        QCOMPARE(prompt.messages(), criticalBox(accepted ? QString() : message));
        QCOMPARE(look(&edit), accepted ? QStringLiteral("normal black") : QStringLiteral("bold red"));
    }

    void integerIntervals_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("message");
        QTest::newRow("equal") << 5 << 5 << "Intensity:  minimum value (5) >= maximum value (5)";
        QTest::newRow("apart") << 5 << 6 << "";
        QTest::newRow("above, negative") << -1 << -2
                                         << "Intensity:  minimum value (-1) >= maximum value (-2)";
    }

    void integerIntervals()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, message);
        QSpinBox spin;
        spin.setRange(-10, 10);
        // The limits are passed as arguments, so 3 has no part in the verdict; it is there to show
        // that a refusal leaves the value alone.
        spin.setValue(3);
        ScriptedPrompt prompt;
        QCOMPARE(IntervalCheck::checkIntMinMax(&spin, min, max, QStringLiteral("Intensity:  "),
                                               dialogFont()),
                 message.isEmpty());
        QCOMPARE(prompt.messages(), criticalBox(message));
        QCOMPARE(look(&spin), message.isEmpty() ? QStringLiteral("normal black")
                                                : QStringLiteral("bold red"));
        QCOMPARE(spin.value(), 3);
    }

    // After a refusal and a corrected value the next check turns the editor back.
    void correctedValueTurnsBack()
    {
        // The same editor goes through both calls, as in a form whose user corrects a limit. The
        // count of one box at the end shows that the accepted call stayed silent.
        QLineEdit edit;
        ScriptedPrompt prompt;
        QVERIFY(!IntervalCheck::checkMinMax(&edit, 3, 2, QStringLiteral("M1: "), dialogFont()));
        QCOMPARE(look(&edit), QStringLiteral("bold red"));
        QVERIFY(IntervalCheck::checkMinMax(&edit, 1, 2, QStringLiteral("M1: "), dialogFont()));
        QCOMPARE(look(&edit), QStringLiteral("normal black"));
        QCOMPARE(prompt.messages().size(), 1);
    }
};

TREMLIST_TEST(TestIntervalChecks)
#include "tst_intervalchecks.moc"
