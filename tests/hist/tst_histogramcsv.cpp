#include "filesizelimit.h"
#include "histogramparameter.h"
#include "lockedsave.h"
#include "panelfixture.h"
#include "plot.h"
#include "scalemode.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "windowfixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using HistFixture::at;
using WindowFixture::Drawing;
namespace P = HistogramParameter;
namespace I = HistogramIntensity;

namespace {

// Four records on Longitude [0, 3) x Latitude [0, 2): two in row 0, column 1 (m1 2.0 and
// none; depths 5.0 and 12.3), one in row 0, column 2 (m1 3.0, depth 7.0), one in row 1,
// column 0 (m1 1.0, depth 0).
const QVector<CatalogRecord> records{at(500, 1500, 50, 200), at(500, 1500, 123, 0),
                                     at(500, 2500, 70, 300), at(1500, 500, 0, 100)};
const HistogramGrid threeByTwo(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 1, 0.0f, 0.0f);
const QDateTime created(QDate(2024, 3, 5), QTime(14, 7, 9));

const QByteArray datesLine
    = "\"Catalog date from: 1994/ 1/14  9: 2 (1994.036) to: 1994/ 1/17 12:32 (1994.045)\"\n";
const QByteArray axisLines = "\"Axis X: \"\"Longitude\"\" [ 0; 3 ]. Number of intervals: 3. Step: 1.\" \n"
                             "\"Axis Y: \"\"Latitude\"\" [ 0; 2 ]. Number of intervals: 2. Step: 1.\" \n";

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestHistogramCsv : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;

    // Exports the histogram shown into `name` in the scratch folder and gives the file.
    QByteArray exported(WindowFixture::Window &window, const QString &name = QStringLiteral("table.csv"))
    {
        ScriptedPrompt prompt;
        prompt.answerFile(folder.filePath(name));
        window.plots.clock = [] { return created; };
        window.plots.exportCSV(window.panel.histogramData);
        if (prompt.shown.size() != 1 || prompt.shown.first().title != QStringLiteral("Export File Name")
            || prompt.shown.first().filter != QStringLiteral("Microsoft Exel CSV Documents (*.csv)"))
            return "unexpected prompts";
        return fileBytes(folder.filePath(name));
    }

    static void export_(WindowFixture::Window &window, bool pdf)
    {
        if (pdf)
            window.plots.exportPDF();
        else
            window.plots.exportCSV(window.panel.histogramData);
    }

private slots:
    // The 2-D tables byte for byte: the header lines of each kind, then one line per Y
    // interval from the lowest, the columns along X.
    void twoDimensional_data()
    {
        QTest::addColumn<int>("intensity");
        QTest::addColumn<int>("scaleMode");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("frequencies, one item")
            << int(I::Frequencies) << int(ScaleMode::Linear)
            << "\"Frequencies of earthquakes 2-D histogram was created by tremlist program  on 05/03/2024 14:07:09\"\n"
               "\"Catalog: /data/socal.csf\"\n" + datesLine + axisLines
               + "\"Linear scale of values was used.\" \n"
                 " \n"
                 "0,2,1, \n"
                 "1,0,0, \n";
        // The weights 10^(a + b m1) with the float coefficients 11.8 and 1.5: a record
        // without m1 adds 10^a.
        QTest::newRow("weighted sum, Energy on m1")
            << int(I::WeightedSum) << int(ScaleMode::Logarithmic)
            << "\"Weighted sum of Energy counts 2-D histogram was created by tremlist program  on 05/03/2024 14:07:09\"\n"
               "\"Type weight:  log10( Energy ) = 11.8 + 1.5 * m1  \"\n"
               "\"Catalog: /data/socal.csf\"\n" + datesLine + axisLines
               + "\"Logarithmic (base 10) scale of values was used.\" \n"
                 " \n"
                 "0,6.31589e+14,1.99526e+16, \n"
                 "1.99526e+13,0,0, \n";
        QTest::newRow("minimum of depth")
            << int(I::Minimum) << int(ScaleMode::Linear)
            << "\"2-D histogram was created by tremlist program  on 05/03/2024 14:07:09\"\n"
               "\"Catalog: /data/socal.csf\"\n" + datesLine + axisLines
               + "\"Linear scale of values was used.\" \n"
                 " \n"
                 "0,5,7, \n"
                 "0,0,0, \n";
    }
    void twoDimensional()
    {
        QFETCH(int, intensity);
        QFETCH(int, scaleMode);
        QFETCH(QByteArray, text);
        WindowFixture::Window window(records);
        Drawing drawing;
        drawing.intensity = intensity;
        window.build(threeByTwo, P::Longitude, P::Latitude, P::Depth, P::Depth, drawing);
        window.showSpectrogram(scaleMode);
        QCOMPARE(exported(window), text);
    }

    // "by List": the item line after the dates, with the sentence of the scale in force at
    // the export (the image is not drawn again), and the cells of the item shown.
    void byListItem_data()
    {
        QTest::addColumn<bool>("common");
        QTest::addColumn<QByteArray>("sentence");
        QTest::newRow("own maximum") << false << QByteArray("the own maximum of this list item.");
        QTest::newRow("common maximum") << true << QByteArray("the common maximum of all list items.");
    }
    void byListItem()
    {
        QFETCH(bool, common);
        QFETCH(QByteArray, sentence);
        WindowFixture::Window window({at(500, 1500, 350), at(500, 1500, 399), at(500, 2500, 50)});
        window.build(HistogramGrid(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 10, 0.0f, 100.0f), P::Longitude,
                     P::Latitude, P::Depth, P::Depth);
        window.showSpectrogram(ScaleMode::Linear);
        window.plots.spectrogramPlot->showImage(3);
        window.plots.spectrogramPlot->currentItem = 3;
        window.plots.commonScale = common;
        QCOMPARE(exported(window),
                 "\"Frequencies of earthquakes 2-D histogram by List was created by tremlist program  on 05/03/2024 14:07:09\"\n"
                 "\"Catalog: /data/socal.csf\"\n" + datesLine
                     + "\"This is a (# 4 of 10) item [ 30; 40 ] of the list of \"\"Depth\"\" [ 0; 100 ].Values were normalized by "
                     + sentence + "\" \n" + axisLines
                     + "\"Linear scale of values was used.\" \n"
                       " \n"
                       "0,2,0, \n"
                       "0,0,0, \n");
    }

    // The 1-D tables: the axis of the histogram after "Axis X: ", the frequencies after
    // "Axis Y: ", whatever the intensity, and one data line; an unnamed catalog.
    void oneDimensional_data()
    {
        QTest::addColumn<bool>("alongX");
        QTest::addColumn<QByteArray>("axisLine");
        QTest::addColumn<QByteArray>("values");
        QTest::newRow("along X")
            << true << QByteArray("\"Axis X: \"\"Longitude\"\" [ 0; 3 ]. Number of intervals: 3. Step: 1.\" \n")
            << QByteArray("1,2,1, \n");
        QTest::newRow("along Y")
            << false << QByteArray("\"Axis X: \"\"Latitude\"\" [ 0; 2 ]. Number of intervals: 2. Step: 1.\" \n")
            << QByteArray("3,1, \n");
    }
    void oneDimensional()
    {
        QFETCH(bool, alongX);
        QFETCH(QByteArray, axisLine);
        QFETCH(QByteArray, values);
        WindowFixture::Window window(records, QString());
        Drawing drawing;
        drawing.intensity = I::Maximum;
        window.build(threeByTwo, P::Longitude, P::Latitude, P::Depth, P::M4, drawing);
        window.build(threeByTwo, P::Longitude, P::Latitude, P::Depth, P::Depth);
        if (alongX)
            window.showHistogramX(ScaleMode::Logarithmic);
        else
            window.showHistogramY(ScaleMode::Logarithmic);
        QCOMPARE(exported(window),
                 "\"Frequencies of earthquakes Histogram was created by tremlist program  on 05/03/2024 14:07:09\"\n"
                 "\"Catalog: unnamed\"\n" + datesLine + axisLine
                     + "\"Axis Y: Frequencies of earthquakes\" \n"
                       "\"Logarithmic (base 10) scale of values was used.\" \n"
                       " \n" + values);
    }

    // The name: ".csv" or ".CSV" at its end stays; anything else gets ".csv", with a
    // question when that file exists (No keeps it and writes nothing).
    void fileName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("answer");  // to the overwrite question; 0: none asked
        QTest::newRow("plain name") << "out" << "out.csv" << false << 0;
        QTest::newRow("plain name, file there, Yes") << "out" << "out.csv" << true << int(QMessageBox::Yes);
        QTest::newRow("plain name, file there, No") << "out" << "" << true << int(QMessageBox::No);
        QTest::newRow("extension, file there") << "out.csv" << "out.csv" << true << 0;
        QTest::newRow("extension in capitals") << "OUT.CSV" << "OUT.CSV" << false << 0;
        QTest::newRow("extension in mixed case") << "out.Csv" << "out.Csv.csv" << false << 0;
        QTest::newRow("extension not at the end") << "x.csv.bak" << "x.csv.bak.csv" << false << 0;
    }
    void fileName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, exists);
        QFETCH(int, answer);
        QTemporaryDir scratch;
        const QString completed = scratch.filePath(written.isEmpty() ? typed + ".csv" : written);
        if (exists)
            writeBytes(completed, "older");
        WindowFixture::Window window(records);
        window.build(threeByTwo, P::Longitude, P::Latitude, P::Depth, P::Depth);
        window.showSpectrogram(ScaleMode::Linear);
        ScriptedPrompt prompt;
        prompt.answerFile(scratch.filePath(typed));
        if (answer)
            prompt.answer(QMessageBox::StandardButton(answer));
        window.plots.exportCSV(window.panel.histogramData);
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(prompt.pending(), 0);
        if (answer) {
            const ScriptedPrompt::Shown &question = prompt.shown.at(1);
            QCOMPARE(question.title, QStringLiteral("Zemlar Panel"));
            QCOMPARE(question.text, QStringLiteral("File %1 already exists.\n Do you want to overwrite it?")
                                        .arg(QDir::toNativeSeparators(completed)));
            QCOMPARE(question.icon, QMessageBox::Warning);
            QCOMPARE(question.defaultButton, QMessageBox::Yes);
            QCOMPARE(question.escapeButton, QMessageBox::No);
        }
        if (written.isEmpty())
            QCOMPARE(fileBytes(completed), QByteArray("older"));
        else
            QVERIFY(fileBytes(completed).startsWith("\"Frequencies of earthquakes 2-D histogram"));
        QCOMPARE(QDir(scratch.path()).entryList(QDir::Files).size(), 1);
    }

    void writeFailure_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("CSV") << false;
        QTest::newRow("PDF") << true;
    }

    // A write that fails (the disk full) warns with the system's reason, leaves no partial
    // file and keeps the older; the PDF too, which the printer once wrote where its failure
    // had no reason.
    void writeFailure()
    {
        QFETCH(bool, pdf);
        QTemporaryDir scratch;
        const QString target = scratch.filePath(pdf ? QStringLiteral("table.pdf")
                                                     : QStringLiteral("table.csv"));
        writeBytes(target, "older");
        WindowFixture::Window window(records);
        window.build(threeByTwo, P::Longitude, P::Latitude, P::Depth, P::Depth);
        window.showSpectrogram(ScaleMode::Linear);
        ScriptedPrompt prompt;
        prompt.answerFile(target);
        {
            FileSizeLimit limit(64);
            export_(window, pdf);
        }
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("Can't open for writing file\n '%1' \nFile too large")
                                 .arg(target)));
        QCOMPARE(prompt.shown.last().title, QString());
        QCOMPARE(fileBytes(target), QByteArray("older"));
        QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

#ifdef Q_OS_UNIX
    void lockedFolderNamesTheWayOut_data() { writeFailure_data(); }

    // A folder that takes no temporary file refuses the export before the file is touched;
    // the warning names the way out in the export's own file dialog. Root may create
    // files anywhere, so the child that exports takes another user's identity then.
    void lockedFolderNamesTheWayOut()
    {
        QFETCH(bool, pdf);
        QTemporaryDir scratch;
        const LockedSave save(scratch.path(),
                              pdf ? QStringLiteral("table.pdf") : QStringLiteral("table.csv"),
                              "older");
        WindowFixture::Window window(records);
        window.build(threeByTwo, P::Longitude, P::Latitude, P::Depth, P::Depth);
        window.showSpectrogram(ScaleMode::Linear);
        const QString expected
            = QStringLiteral("Can't open for writing file\n '%1' \n").arg(save.path)
            + save.reason(QStringLiteral("Choose another folder in the %1 export's file dialog.")
                              .arg(pdf ? QStringLiteral("PDF") : QStringLiteral("CSV")));
        const auto exportTable = [&](ScriptedPrompt &prompt) {
            prompt.answerFile(save.path);
            export_(window, pdf);
            return false;
        };
        QCOMPARE(save.run(exportTable, {expected}), 0);
        QCOMPARE(save.bytes(), QByteArray("older"));
    }
#endif

    // Without data, or in a plot window that shows no picture, the export asks nothing and
    // writes nothing. (A first drawing is no longer refused on a catalog of one record: a
    // parameter with one value starts at limits around it, so the one-record panel draws.)
    void nothingToExport()
    {
        ScriptedPrompt prompt;
        PanelFixture::Panel window({HistFixture::at(500, 500)});
        QVERIFY(prompt.shown.isEmpty());
        QVERIFY(window.panel.histogramData);
        window.plots.exportCSV(nullptr);
        MainWindowPlot nothingShown(nullptr);
        nothingShown.exportCSV(nullptr);
        nothingShown.exportCSV(window.panel.histogramData);
        QVERIFY(prompt.shown.isEmpty());
    }
};

TREMLIST_TEST(TestHistogramCsv)
#include "tst_histogramcsv.moc"
