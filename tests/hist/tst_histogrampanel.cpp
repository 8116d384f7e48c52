/*
 * Checks the histogram dialog, its control panel and the Designer form beneath the panel with Qt
 * Test. Tests of the live dialog build their own on settings created for that test, so no widget
 * state passes from one test to the next. Two tables drive checks of widget texts and of button
 * help, while the remaining tests look at layout, tab pages, keyboard shortcuts and the button
 * row. Tests that send keys must first show and activate the window, and any scripted answer or
 * help page has to be in place before the click that uses it.
 */
#include "helpfixture.h"
#include "helpwindow.h"
#include "histogramcontrol.h"
#include "histogramsettings.h"
#include "mainwindowplot.h"
#include "plot.h"
#include "scriptedprompt.h"
#include "settingsparameters.h"
#include "testregistry.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTextDocument>
#include <QWhatsThis>

#include <memory>

namespace {

// Owns one dialog and what it depends on. Member order matters: members are built top to bottom
// and destroyed in reverse, so the settings exist before the dialog receives their address and
// outlive it.
struct Dialog {
    FreshSettings fresh;
    SettingsParameters settings;
    std::unique_ptr<HistogramSettings> dialog;
    // Refers to the panel inside the dialog, so it must stay declared after the dialog pointer and
    // is valid only as long as that dialog lives.
    HistogramControl &panel;

    // The default path has a directory and a space in the file name, which lets the title check
    // show that only "socal 1994.csf" is kept.
    explicit Dialog(const QString &catalogFile = QStringLiteral("/data/cat/socal 1994.csf"))
        : dialog(std::make_unique<HistogramSettings>(&settings, nullptr, catalogFile)),
          panel(*dialog->control)
    {
    }

    // Shown as the active window, so that its shortcuts work.
    void activate()
    {
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        // Waits for the window system to report activation. A failure is recorded but returns only
        // from this helper; the calling test goes on.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
};

// Searches the panel's children at every depth and gives null when no tool button has that name.
QToolButton *button(HistogramControl &panel, const QString &name)
{
    return panel.findChild<QToolButton *>(name);
}

} // namespace

// Qt Test runs the private slots one by one. A slot whose name ends in _data fills the table for
// the slot named without that suffix, which then runs once per row.
class TestHistogramPanel : public QObject
{
    Q_OBJECT

private slots:
    // The dialog: the panel and the plot window side by side, the button row, the title with
    // the catalog's file name (or "unnamed").
    void dialogLayout()
    {
        Dialog d;
        HistogramSettings &dialog = *d.dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("socal 1994.csf - Draw Histogram Panel"));
        QCOMPARE(dialog.splitter->orientation(), Qt::Horizontal);
        // QCOMPARE needs both sides to have the same type, hence the casts to QWidget pointers
        // here and below.
        QCOMPARE(dialog.splitter->widget(0), static_cast<QWidget *>(dialog.control));
        QCOMPARE(dialog.splitter->widget(1), static_cast<QWidget *>(dialog.plotWindow));
        QCOMPARE(dialog.plotWindow->owner, static_cast<QWidget *>(&dialog));
        QCOMPARE(dialog.control->owner, &dialog);
        QVERIFY(!dialog.control->isWindow());
        QCOMPARE(dialog.pushButtonHelp->text(), QStringLiteral("Help"));
        QCOMPARE(dialog.pushButtonOk->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.pushButtonCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog.gridLayout->itemAtPosition(0, 0)->widget(), static_cast<QWidget *>(dialog.splitter));
        QCOMPARE(dialog.gridLayout->itemAtPosition(1, 0)->layout(), dialog.hboxLayout);
        // Before it shows, the dialog draws the 2-D histogram.
        QVERIFY(dialog.control->showsSpectrogram);
        QCOMPARE(dialog.plotWindow->centralWidget(),
                 static_cast<QWidget *>(dialog.plotWindow->spectrogramPlot.data()));
        // The temporary dialog lives until the comparison has finished, so a second dialog exists
        // beside the first for that moment.
        QCOMPARE(Dialog(QString()).dialog->windowTitle(), QStringLiteral("unnamed - Draw Histogram Panel"));
    }

    // The form as drawn, before the panel fills it: its widgets under their names with their
    // texts, every tool button showing its 22-pixel icon alone.
    void form_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("PDF") << "toolButtonPdf" << "PDF";
        QTest::newRow("CSV") << "toolButtonCsv" << "CSV";
        QTest::newRow("zoom") << "toolButtonZoom" << "Zoom";
        QTest::newRow("frequency") << "radioButtonFrequencies" << "frequency";
        QTest::newRow("weighted") << "radioButtonWeightOn" << "weighted";
        QTest::newRow("minimum") << "radioButtonMin" << "minimum";
        QTest::newRow("maximum") << "radioButtonMax" << "maximum";
        QTest::newRow("min/max group") << "groupBoxMinMaxType" << "Min/Max hist parameter:";
        QTest::newRow("weight group") << "groupBoxWeght" << "Settings:";
        QTest::newRow("list group") << "groupBoxList" << "by List:";
        QTest::newRow("images group") << "groupBoxImage" << "Images:";
        QTest::newRow("interval label") << "labelNumberIntervalZ" << "Number of intervals:";
        // Placeholder rows pin the drawn text exactly as it stands, odd spacing included.
        QTest::newRow("X placeholder") << "labelMinimumX" << "labelMinimumX";
        QTest::newRow("min/max placeholder") << "labelParTypeMax" << "labe lParameter Min Max";
    }
    void form()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget form;
        // Only the generated setup code runs, on a plain widget, so no panel code can change a
        // text first. The temporary Ui object may go at once, because the widgets it made belong
        // to the form.
        Ui::HistogramControlBase().setupUi(&form);
        QObject *widget = form.findChild<QObject *>(name);
        QVERIFY2(widget, qPrintable(name));
        // Group boxes keep their caption in "title", the other widgets in "text". So groupBoxList
        // is read through "title" and gives "by List:", while toolButtonPdf is read through "text"
        // and gives "PDF".
        const char *property = qobject_cast<QGroupBox *>(widget) ? "title" : "text";
        QCOMPARE(widget->property(property).toString(), text);
    }
    void formPages()
    {
        Dialog d;
        HistogramControl &panel = d.panel;
        QCOMPARE(panel.objectName(), QStringLiteral("HistogramControlBase"));
        QCOMPARE(panel.tabWidget->count(), 4);
        const QStringList pages{"Type", "Axis X", "Axis Y", "Weight"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(panel.tabWidget->tabText(i), pages[i]);
        QCOMPARE(panel.tabWidget->currentIndex(), 0);
        QCOMPARE(panel.tabWidgetList->tabText(0), QStringLiteral("Parameter"));
        QWidget form;
        // A second, unfilled copy of the form is needed because the entry checked next is the one
        // drawn in the form, not one supplied by the panel.
        Ui::HistogramControlBase bare;
        bare.setupUi(&form);
        QCOMPARE(bare.comboBoxY->itemText(2), QStringLiteral("Item 3"));
        QCOMPARE(panel.comboBoxWeightType->count(), 4);
        // Indexes start at 0, so entry 3 is the fourth one.
        QCOMPARE(panel.comboBoxWeightMagnitude->itemText(3), QStringLiteral("m4"));
        QVERIFY(panel.toolButtonZoom->isCheckable());
        QCOMPARE(panel.lineEditMinX->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        for (QToolButton *tool : panel.findChildren<QToolButton *>()) {
            if (!tool->objectName().startsWith(QLatin1String("toolButton")))
                continue;  // the tab bars' own scroll buttons
            // The message names the button and its parent, since a bare failure inside the loop
            // would not tell which button has the wrong size.
            QVERIFY2(tool->iconSize() == QSize(22, 22), qPrintable(tool->objectName() + " " + tool->parent()->objectName()));
            QCOMPARE(tool->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QVERIFY2(!tool->icon().isNull(), qPrintable(tool->objectName()));
        }
    }

    // Tooltips, shortcuts and What's This texts: rich text led by the button's icon and
    // naming the shortcut.
    void buttonHelp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("icon");
        // Tooltips are compared character by character, so the trailing space in this one counts.
        QTest::newRow("2-D") << "toolButtonSpectr" << "Draw 2-D histogram (X, Y, Frequencies of earthquakes) "
                             << "Shift+S" << "histXY.png";
        QTest::newRow("1-D X") << "toolButtonHistX" << "Draw 1-D histogram (Axis X, Frequencies of earthquakes)"
                               << "Shift+X" << "histX.png";
        QTest::newRow("1-D Y") << "toolButtonHistY" << "Draw 1-D histogram (Axis Y, Frequencies of earthquakes)"
                               << "Shift+Y" << "histY.png";
        QTest::newRow("print") << "toolButtonPrint" << "Print" << "Shift+P" << "print.png";
        QTest::newRow("PDF") << "toolButtonPdf" << "PDF file" << "Shift+D" << "pdf.png";
        QTest::newRow("CSV") << "toolButtonCsv" << "CSV Exel file" << "Shift+C" << "exel.png";
        QTest::newRow("zoom") << "toolButtonZoom" << "Zoom in a histogram plot." << "Shift+Z" << "zoom-in.png";
        QTest::newRow("log") << "toolButtonLog" << "Linear/Log10 scale" << "Shift+L" << "log.png";
        QTest::newRow("by List") << "toolButtonHistMulty" << "Invoke by List" << "Shift+I" << "hist.png";
        QTest::newRow("scale") << "toolButtonScale" << "Switch image scale" << "Shift+W" << "scale.png";
        QTest::newRow("back") << "toolButtonPrev" << "Back" << "Shift+B" << "top.png";
        QTest::newRow("forward") << "toolButtonNext" << "Forward" << "Shift+N" << "bottom.png";
    }
    void buttonHelp()
    {
        QFETCH(QString, name);
        QFETCH(QString, toolTip);
        QFETCH(QString, shortcut);
        QFETCH(QString, icon);
        Dialog d;
        QToolButton *tool = button(d.panel, name);
        QCOMPARE(tool->toolTip(), toolTip);
        // Comparing key sequences rather than strings makes the check independent of how the
        // shortcut is spelled when displayed.
        QCOMPARE(tool->shortcut(), QKeySequence(shortcut));
        const QString help = tool->whatsThis();
        // For the print row the help must open with the image :/images/print.png and, further on,
        // contain "(Shift+P)".
        QVERIFY2(help.startsWith(QStringLiteral("<p><img src=\":/images/%1\">").arg(icon)), qPrintable(help));
        QVERIFY(help.contains(QStringLiteral("(%1)").arg(shortcut)));
        // This is Qt's own heuristic for telling rich text from plain; text failing it could be
        // shown with its tags visible.
        QVERIFY(Qt::mightBeRichText(help));
    }

    // Shift+F1 anywhere in the window enters What's This mode; a button's shortcut clicks it.
    void shortcuts()
    {
        ScriptedPrompt prompt;
        // Queued before any key is sent, because the CSV shortcut further down asks for a file
        // name and is given this empty one.
        prompt.answerFile(QString());
        Dialog d;
        d.activate();
        QCOMPARE(d.panel.toolButtonWhats->toolTip(), QStringLiteral("What's this?"));
        QCOMPARE(d.panel.whatsThisAction->shortcut(), QKeySequence(QStringLiteral("Shift+F1")));
        QCOMPARE(d.panel.whatsThisAction->whatsThis(), QStringLiteral("Enter What's This? mode."));
        QVERIFY(d.panel.toolButtonWhats->actions().contains(d.panel.whatsThisAction));
        // The key goes to the dialog rather than the panel, which shows that the action's shortcut
        // works from the window itself.
        QTest::keyClick(d.dialog.get(), Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(QWhatsThis::inWhatsThisMode());
        // What's This mode applies to the whole application, so it is left before the next keys
        // are sent.
        QWhatsThis::leaveWhatsThisMode();
        // Both spies must be connected before the keys are sent, or the clicks would go uncounted.
        QSignalSpy spectrogram(d.panel.toolButtonSpectr, &QToolButton::clicked);
        QSignalSpy csv(d.panel.toolButtonCsv, &QToolButton::clicked);
        QTest::keyClick(d.dialog.get(), Qt::Key_S, Qt::ShiftModifier);
        QTest::keyClick(d.dialog.get(), Qt::Key_C, Qt::ShiftModifier);
        // A shortcut clicks its button the way animateClick does, a moment later.
        QTRY_COMPARE(spectrogram.count(), 1);
        QTRY_COMPARE(csv.count(), 1);
        // Checked only once the CSV click has been counted; zero means the queued file answer was
        // used up.
        QCOMPARE(prompt.pending(), 0);
        d.panel.toolButtonWhats->click();
        QVERIFY(QWhatsThis::inWhatsThisMode());
        // Leaves the mode again so that it does not carry over into the next test.
        QWhatsThis::leaveWhatsThisMode();
    }

    // Escape leaves the dialog open; Cancel closes it with result 0; Help keeps one help
    // window.
    void dialogButtons()
    {
        // Declared before the dialog so that it outlives it, and given its page before Help is
        // clicked.
        Fixture::HelpSandbox help;
        help.pages.add(QStringLiteral("qkled-tool-histogram.html"), QStringLiteral("Histograms"));
        Dialog d;
        d.activate();
        // A plain QDialog rejects itself on Escape, so staying visible depends on the dialog
        // handling the key differently.
        QTest::keyClick(d.dialog.get(), Qt::Key_Escape);
        QVERIFY(d.dialog->isVisible());
        d.dialog->pushButtonHelp->click();
        d.dialog->pushButtonHelp->click();
        // Two clicks must leave one help window. Only direct children are counted, so the window
        // also has to be parented to the dialog itself.
        QCOMPARE(d.dialog->findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        QVERIFY(d.dialog->helpWindow && d.dialog->helpWindow->isVisible());
        d.dialog->pushButtonCancel->click();
        QVERIFY(!d.dialog->isVisible());
        // Zero is the value of QDialog::Rejected.
        QCOMPARE(d.dialog->result(), 0);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// not a header; without it the class's meta-object code would be missing at link time.
TREMLIST_TEST(TestHistogramPanel)
#include "tst_histogrampanel.moc"
