/*
 * Tests the import dialog by driving it as a user would and checking what it shows, reports and
 * writes. Before each test a fresh application folder gets a five-section format list, the global
 * format titles are loaded from it, and a main window is pointed at that folder. A test writes a
 * catalog, selects it in the embedded file chooser, and reads the result from the format list and
 * the preview beside it. Messages are caught by a ScriptedPrompt, and an import is judged by the
 * working catalog at WorkFolder::openBinPath(). Formats are numbered here by their index in the
 * list, from 0, so section 4 is format 3.
 */
#include "csffixture.h"
#include "formatfixture.h"
#include "formatlist.h"
#include "formattitles.h"
#include "importformat.h"
#include "importformatsetdialogs.h"
#include "mainwindow.h"
#include "openfilelimit.h"
#include "myopenfiledialog.h"
#include "scriptedprompt.h"
#include "freshsettings.h"
#include "testregistry.h"
#include "unreadablefile.h"
#include "workfolder.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Section 1 the binary catalog; sections 2 and 3 read the same lines; section 4 reads the
// lines three columns further right; section 5 cannot be loaded.
QByteArray dialogList()
{
    // The column numbers match plainLines(): in "2001 02 01 12 30 05 12.50 100.25" the time starts
    // in column 1, the latitude in column 21 and the longitude in column 27. The prefix "EQ " of
    // ledLines() moves them to 4, 24 and 30. Changing the line layout or these columns on one side
    // alone breaks the match.
    return Fixture::formatList(
        {"TITLE bin - binary\n",
         "TITLE txt - plain\nTIME(1,YYYY MM DD HH mm SS);\nLAT(21,DD.dd);\nLON(27,DDD.dd);\n",
         "TITLE dat - the same\nTIME(1,YYYY MM DD HH mm SS);\nLAT(21,DD.dd);\nLON(27,DDD.dd);\n",
         "TITLE eqs - led\nTIME(4,YYYY MM DD HH mm SS);\nLAT(24,DD.dd);\nLON(30,DDD.dd);\n",
         "TITLE bad - broken\nLAT(0,DD);\n"});
}

// Gives count lines that differ in the day of February 2001, so count must stay within 28 for the
// dates to exist. The padding to two digits keeps the later columns in place: day 3 is written
// "03".
QByteArray plainLines(int count)
{
    QByteArray text;
    for (int day = 1; day <= count; ++day)
        text += "2001 02 " + QByteArray::number(day).rightJustified(2, '0')
            + " 12 30 05 12.50 100.25\n";
    return text;
}

// "2001" occurs once in each line, as the year, so the replacement adds exactly one prefix per
// line.
QByteArray ledLines(int count)
{
    return QByteArray(plainLines(count)).replace("2001", "EQ 2001");
}

// Two records that differ only in their minutes, 1000000 and 1000005. They are written to a
// scratch file because the fixture writes to a path; the bytes are read back before the temporary
// folder is removed on return.
QByteArray shortBinary()
{
    ShortRecord first;
    first.minutes = 1000000;
    first.latitude = 4512;
    first.longitude = -12245;
    ShortRecord second = first;
    second.minutes += 5;
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("catalog.dat"));
    Fixture::writeShortBinary(path, {first, second});
    return Fixture::readBytes(path);
}

// Compared with the whole preview text, so the leading space and the number of dashes matter.
const QString errorLine = QStringLiteral(" ----------------------  Error format  -----------------------");
// LIST stands for the path of the format list, which is known only at run time; detection() fills
// it in. The line break inside the first message belongs to the quoted format line. Number 4 is
// the index of the broken format, counted from 0.
const QStringList brokenFormatMessages{
    QStringLiteral("bad format string: 'LAT(0,DD);\n'"),
    QStringLiteral("Error in format file format number 4 LIST")};

// Builds the expected preview by calling CatalogIO directly, with format 0 going to the binary
// reader and the others to the text reader. The first character of the result is dropped because
// the dialog's text does not have it. A failed read gives a null string, which cannot match a
// filled preview.
QString previewOf(const QByteArray &catalog, int format)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("catalog"));
    Fixture::writeBytes(path, catalog);
    QString text;
    const bool ok = format == 0 ? CatalogIO().previewShortBinaryCatalog(path, text)
                                : CatalogIO().previewTextCatalog(path, format, text);
    return ok ? text.mid(1) : QString();
}

// QTextCursor::charFormat() describes the character before the cursor, so the cursor first steps
// over one character. Only the colour of that first character is looked at.
QColor previewColor(QTextEdit *edit)
{
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat().foreground().color();
}

} // namespace

// The private slots are what QTest runs, and a slot named with _data feeds the rows of its
// namesake. The helpers before them are no slots, so the static open(dialog) is not taken for a
// test although the test open() shares its name.
class TestImportDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<FreshSettings> settings;
    // Must outlive window, which works in this folder: init() creates it first and cleanup()
    // destroys it last. The declaration order gives the same order at destruction.
    std::unique_ptr<Fixture::AppFolder> app;
    std::unique_ptr<MainWindow> window;
    QString folder; // where the catalogs to import lie

    QString writeCatalog(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(folder).filePath(name);
        Fixture::writeBytes(path, bytes);
        return path;
    }

    // Selects path in the dialog's file chooser as a click in its list would, and waits
    // until the chooser has listed the folder and reported the selection.
    static bool select(ImportFormatSetDialogs &dialog, const QString &path)
    {
        // The folder comes first, since the file is then selected by its bare name.
        dialog.fileDialog->setDirectory(QFileInfo(path).absolutePath());
        dialog.fileDialog->selectFile(QFileInfo(path).fileName());
        // A file that fits no format also fills the preview, with the error line, so the wait ends
        // for it too. A preview left by an earlier selection would satisfy the second condition at
        // once; call this once per dialog. Returns false after ten seconds.
        return QTest::qWaitFor([&] { return dialog.fileDialog->selectedFile() == path
                                         && !dialog.importFormat->textEdit->toPlainText().isEmpty(); },
                               10000);
    }

    // setCurrentIndex() does not emit textActivated, which Qt sends for a user's choice only, so
    // the signal is emitted by hand. It is also sent when index is already the current one, as a
    // user's second choice of the same entry would do.
    static void chooseFormat(ImportFormatSetDialogs &dialog, int index)
    {
        QComboBox *list = dialog.importFormat->comboBox;
        list->setCurrentIndex(index);
        emit list->textActivated(list->itemText(index));
    }

    // accept() is protected in QFileDialog but is a slot, so it can be called by name. In the same
    // thread the call is direct: its effects can be checked as soon as this returns.
    static void open(ImportFormatSetDialogs &dialog)
    {
        QMetaObject::invokeMethod(dialog.fileDialog, "accept");
    }

private slots:
    void initTestCase() { settings = std::make_unique<FreshSettings>(); }

    void cleanupTestCase() { settings.reset(); }

    // Runs before every test and every data row. The titles must be set before a dialog is built,
    // as layout() expects its list to equal formatTitles(). importUserDirectory starts at the
    // application folder and not at the catalogs folder, so a test can tell whether an import
    // moved it.
    void init()
    {
        app = std::make_unique<Fixture::AppFolder>(dialogList());
        QStringList titles;
        QVERIFY(readFormatTitles(app->formatListPath(), titles));
        setFormatTitles(titles);
        QDir(app->path()).mkpath(QStringLiteral("catalogs"));
        folder = app->file(QStringLiteral("catalogs"));
        window = std::make_unique<MainWindow>();
        window->importUserDirectory = app->path();
    }

    void cleanup()
    {
        window.reset();
        app.reset();
        // Override cursors form a stack. Emptying it keeps a cursor left by a failed test from
        // failing the cursor checks of the tests that follow.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void layout()
    {
        // Set before the dialog is built; the size 13 is then looked for in the dialog, the
        // chooser and the format pane.
        window->setFont(QFont(QStringLiteral("Sans"), 13));
        ImportFormatSetDialogs dialog(window.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose a catalog and it's format"));
        QCOMPARE(dialog.font().pointSize(), 13);
        QVERIFY(dialog.isSizeGripEnabled());
        QCOMPARE(dialog.splitter->orientation(), Qt::Vertical);
        QCOMPARE(dialog.splitter->count(), 2);
        QCOMPARE(dialog.splitter->widget(0), dialog.fileDialog);
        QCOMPARE(dialog.splitter->widget(1), dialog.importFormat);

        MyOpenFileDialog *chooser = dialog.fileDialog;
        // The chooser is a child widget inside the splitter and not a window. That requires Qt's
        // own file dialog, since a native one cannot be embedded.
        QVERIFY(!chooser->isWindow());
        QVERIFY(chooser->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Choose a catalog and it's format"));
        QCOMPARE(chooser->directory().absolutePath(), QDir(app->path()).absolutePath());
        QCOMPARE(chooser->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(chooser->viewMode(), QFileDialog::Detail);
        QStringList filters; // the file dialog trims each filter
        for (const QString &filter : formatFilters())
            filters << filter.trimmed();
        QCOMPARE(chooser->nameFilters(), filters);
        QVERIFY(!chooser->isSizeGripEnabled());
        QCOMPARE(chooser->font().pointSize(), 13);

        ImportFormat *format = dialog.importFormat;
        QVERIFY(!format->isWindow());
        QCOMPARE(format->objectName(), QStringLiteral("ImportFormatBase"));
        QCOMPARE(format->label->text(), QStringLiteral("Format:"));
        QCOMPARE(format->labelView->text(), QStringLiteral("Preview:"));
        QStringList items;
        for (int i = 0; i < format->comboBox->count(); ++i)
            items << format->comboBox->itemText(i);
        QCOMPARE(items, formatTitles());
        // The list starts at the first text format, while the preview stays empty until a file is
        // selected.
        QCOMPARE(format->comboBox->currentIndex(), 1);
        QVERIFY(format->textEdit->isReadOnly());
        QVERIFY(format->textEdit->toPlainText().isEmpty());
        QCOMPARE(format->font().pointSize(), 13);
    }

    // Selecting a file tries the formats in list order and shows the first that fits.
    void detection_data()
    {
        // format is the index expected in the list, or -1 where nothing fits. The rows that fit
        // expect no messages: the search ends before it reaches the broken format at index 4.
        QTest::addColumn<QByteArray>("catalog");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("20-byte binary catalog") << shortBinary() << 0 << QStringList();
        QTest::newRow("text read by two formats: the first")
            << plainLines(4) << 1 << QStringList();
        // Formats 1 and 2 look for the time in column 1 and find "EQ 2001" there, so the search
        // goes on to format 3.
        QTest::newRow("text read by a later format only") << ledLines(2) << 3 << QStringList();
        // Every format is tried, so the broken one says why it cannot be loaded.
        QTest::newRow("no records") << QByteArray("# a comment\nno record here\n") << -1
                                    << brokenFormatMessages;
        QTest::newRow("empty file") << QByteArray() << -1 << brokenFormatMessages;
    }

    void detection()
    {
        QFETCH(QByteArray, catalog);
        QFETCH(int, format);
        QFETCH(QStringList, messages);
        const QString path = writeCatalog(QStringLiteral("catalog.txt"), catalog);
        ScriptedPrompt prompt;
        ImportFormatSetDialogs dialog(window.get());
        dialog.show();
        // No row expects format 2, so both a change of the list and its staying put can be seen.
        dialog.importFormat->comboBox->setCurrentIndex(2);
        QVERIFY(select(dialog, path));
        messages.replaceInStrings(QStringLiteral("LIST"), formatListPath());
        QCOMPARE(prompt.messages(), messages);
        QTextEdit *preview = dialog.importFormat->textEdit;
        if (format < 0) {
            // Nothing fits: the error line in red, the format list where it was.
            QCOMPARE(preview->toPlainText(), errorLine);
            QCOMPARE(previewColor(preview), QColor(Qt::red));
            QCOMPARE(dialog.importFormat->comboBox->currentIndex(), 2);
        } else {
            QCOMPARE(preview->toPlainText(), previewOf(catalog, format));
            QCOMPARE(previewColor(preview), QColor(Qt::blue));
            QCOMPARE(dialog.importFormat->comboBox->currentIndex(), format);
        }
    }

    void detectionOfAFileThatFails_data()
    {
        // opens tells which of the two failures is staged: false for a file that cannot be opened,
        // true for one that opens but cannot be read.
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("message");  // PATH: the file
        QTest::newRow("does not open")
            << false << "cannot open input file PATH\nToo many open files";
        QTest::newRow("cannot be read")
            << true << "An reading error has occurred PATH\n" + Fixture::unreadableReason();
    }

    // A file that does not open, or whose read fails, is reported once, with the system's
    // reason, not once per format tried nor taken for a file of no format.
    void detectionOfAFileThatFails()
    {
        QFETCH(bool, opens);
        QFETCH(QString, message);
        QString path = writeCatalog(QStringLiteral("catalog.txt"), plainLines(3));
        if (opens) {
            // path now names the unreadable file, which replaces the catalog written above for
            // both the call and the expected message.
            path = QFileInfo(path).absolutePath() + QStringLiteral("/unreadable.txt");
            QVERIFY(Fixture::makeUnreadable(path));
        }
        ScriptedPrompt prompt;
        ImportFormatSetDialogs dialog(window.get());
        dialog.importFormat->comboBox->setCurrentIndex(2);
        // Starts as true, so the check below passes only if detectFormat() itself returned false.
        bool found = true;
        if (opens) {
            found = dialog.importFormat->detectFormat(path);
        } else {
            // The limit lasts for this block alone. detectFormat() is called directly and not
            // through select(), so that the chooser does not have to work under the limit.
            OpenFileLimit noFiles;
            found = dialog.importFormat->detectFormat(path);
        }
        QVERIFY(!found);
        QCOMPARE(prompt.messages(), QStringList(message.replace(QStringLiteral("PATH"), path)));
        QCOMPARE(dialog.importFormat->textEdit->toPlainText(), errorLine);
        QCOMPARE(dialog.importFormat->comboBox->currentIndex(), 2);
    }

    void selectingAFolderClearsThePreview()
    {
        const QString path = writeCatalog(QStringLiteral("catalog.txt"), plainLines(3));
        ImportFormatSetDialogs dialog(window.get());
        dialog.show();
        QVERIFY(select(dialog, path));
        // Made inside the folder the chooser already shows, so the bare name is enough to select
        // it. The preview is known to be filled by then, because select() waits for that.
        QDir(folder).mkdir(QStringLiteral("sub"));
        dialog.fileDialog->selectFile(QStringLiteral("sub"));
        QVERIFY(QTest::qWaitFor(
            [&] { return dialog.importFormat->textEdit->toPlainText().isEmpty(); }, 10000));
    }

    // A format chosen from the list previews the selected file in it, also the one that is
    // already chosen.
    void choosingAFormat()
    {
        const QString path = writeCatalog(QStringLiteral("catalog.txt"), plainLines(3));
        ScriptedPrompt prompt;
        ImportFormatSetDialogs dialog(window.get());
        dialog.show();
        QVERIFY(select(dialog, path));
        QTextEdit *preview = dialog.importFormat->textEdit;

        // Format 3 reads three columns too far right for plain lines. The misfit is shown in the
        // preview alone; the last check of this test makes sure no message appears.
        chooseFormat(dialog, 3);
        QCOMPARE(preview->toPlainText(), errorLine);
        QCOMPARE(previewColor(preview), QColor(Qt::red));
        chooseFormat(dialog, 2);
        QCOMPARE(preview->toPlainText(), previewOf(plainLines(3), 2));
        QCOMPARE(previewColor(preview), QColor(Qt::blue));
        // Cleared by hand, so that the text can only come back through a new preview when the same
        // format is chosen again.
        preview->clear();
        chooseFormat(dialog, 2);
        QCOMPARE(preview->toPlainText(), previewOf(plainLines(3), 2));
        QVERIFY(prompt.shown.isEmpty());
    }

    void choosingAFormatWithoutAFile()
    {
        ScriptedPrompt prompt;
        ImportFormatSetDialogs dialog(window.get());
        dialog.show();
        // Makes sure the chooser has not selected something by itself, which would turn this into
        // the ordinary case.
        QVERIFY(dialog.fileDialog->selectedFiles().isEmpty());
        chooseFormat(dialog, 2);
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown[0].icon, QMessageBox::Warning);
        QCOMPARE(prompt.shown[0].title, QStringLiteral("Choose a catalog and it's format"));
        QCOMPARE(prompt.shown[0].text,
                 QStringLiteral("Select some file in the list of files of the selected directory"));
        QCOMPARE(prompt.shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(dialog.importFormat->textEdit->toPlainText().isEmpty());
    }

    // Open imports only a file that previews in the chosen format, and only then ends the
    // dialog; the next import starts in the folder of the imported file.
    void open_data()
    {
        QTest::addColumn<QByteArray>("catalog");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("records"); // -1: nothing imported, the dialog stays open
        // Selecting this catalog would detect format 1; opening it in format 2 shows that the
        // list's current entry can differ from the detected one. In the third row, too, the file
        // has a valid preview before the wrong format is set.
        QTest::newRow("text") << plainLines(5) << 2 << 5;
        QTest::newRow("20-byte binary") << shortBinary() << 0 << 2;
        QTest::newRow("a format that does not fit") << plainLines(5) << 3 << -1;
        QTest::newRow("no records") << QByteArray("nothing\n") << 1 << -1;
    }

    void open()
    {
        QFETCH(QByteArray, catalog);
        QFETCH(int, format);
        QFETCH(int, records);
        const QString path = writeCatalog(QStringLiteral("catalog"), catalog);
        ScriptedPrompt prompt;
        ImportFormatSetDialogs dialog(window.get());
        dialog.show();
        QVERIFY(select(dialog, path));
        // Set after select(), because detection moves the list to the format it finds.
        // textActivated is not emitted here, unlike in chooseFormat().
        dialog.importFormat->comboBox->setCurrentIndex(format);
        open(dialog);
        if (records < 0) {
            // Visibility is what proves the dialog still open: result() is Rejected for a new
            // dialog as well.
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(dialog.importFormat->textEdit->toPlainText(), errorLine);
            QVERIFY(!QFileInfo::exists(WorkFolder::openBinPath()));
            QCOMPARE(window->importUserDirectory, app->path());
            return;
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        // The number of records is read from the file written, 5 for the text and 2 for the binary
        // catalog, so an empty or partial import would show.
        QCOMPARE(Fixture::readCsfRecords(WorkFolder::openBinPath()).size(), records);
        QCOMPARE(window->importUserDirectory, QDir(folder).absolutePath());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(prompt.shown.isEmpty());

        // A second dialog on the same main window shows that the remembered folder is really used
        // for the start.
        ImportFormatSetDialogs next(window.get());
        QCOMPARE(next.fileDialog->directory().absolutePath(), QDir(folder).absolutePath());
    }

    void openWithoutAFile_data()
    {
        QTest::addColumn<bool>("selectFolder");
        QTest::newRow("nothing selected") << false;
        QTest::newRow("a folder selected") << true;
    }

    void openWithoutAFile()
    {
        QFETCH(bool, selectFolder);
        ScriptedPrompt prompt;
        ImportFormatSetDialogs dialog(window.get());
        dialog.show();
        if (selectFolder) {
            // select() would time out here, since it waits for a filled preview and a folder
            // leaves it empty. The wait is therefore for the chooser's selection alone.
            dialog.fileDialog->setDirectory(app->path());
            dialog.fileDialog->selectFile(QStringLiteral("catalogs"));
            QTRY_COMPARE(dialog.fileDialog->selectedFile(), folder);
        }
        open(dialog);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.importFormat->textEdit->toPlainText().isEmpty());
        QVERIFY(!QFileInfo::exists(WorkFolder::openBinPath()));
        // Opening without a file is passed over in silence, whereas choosing a format without one
        // brings a warning.
        QVERIFY(prompt.shown.isEmpty());
    }

#ifdef Q_OS_UNIX
    // A FIFO (or a device) chosen to import is refused with a message that names it,
    // before anything reads it; the dialog stays open for another choice.
    void openAFileThatIsNoRegularFile()
    {
        const QString path = QDir(folder).filePath(QStringLiteral("pipe"));
        // Opening a FIFO for reading blocks until something opens it for writing, and nothing does
        // here: code that opened it that way would hang the test instead of failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        ScriptedPrompt prompt;
        ImportFormatSetDialogs dialog(window.get());
        dialog.show();
        dialog.fileDialog->setDirectory(folder);
        dialog.fileDialog->selectFile(QStringLiteral("pipe"));
        QTRY_COMPARE(dialog.fileDialog->selectedFile(), path);
        open(dialog);
        QVERIFY(dialog.isVisible());
        // The whole list is compared, so selecting the FIFO must not bring a message of its own,
        // and the refusal comes once.
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("cannot open input file ") + path
                             + QStringLiteral("\nNot a regular file: a FIFO (named pipe)")));
        QVERIFY(!QFileInfo::exists(WorkFolder::openBinPath()));
        QVERIFY(!QGuiApplication::overrideCursor());
    }
#endif

    // An import that fails has said why; the dialog stays open for another try and the
    // working catalog is as it was.
    void failedImportKeepsTheDialogOpen()
    {
        const QString path = writeCatalog(QStringLiteral("catalog.txt"), plainLines(3));
        const QByteArray before = QByteArray("kept");
        // Written while the work folder is still the real one, so that there is a catalog the
        // failed import could damage.
        QVERIFY(Fixture::writeBytes(WorkFolder::openBinPath(), before));
        ScriptedPrompt prompt;
        ImportFormatSetDialogs dialog(window.get());
        dialog.show();
        QVERIFY(select(dialog, path));
        const QString workFolder = WorkFolder::path();
        // The folder does not exist, so the import has nowhere to write. It is set only after the
        // file was selected and previewed, which leaves the import itself as the step that fails.
        WorkFolder::setPath(QDir(folder).filePath(QStringLiteral("missing")));
        open(dialog);
        // Put back before any check: a failing check leaves the function at once, and the path
        // would stay changed for later tests. The comparison with the kept bytes also needs the
        // real folder.
        WorkFolder::setPath(workFolder);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(Fixture::readBytes(WorkFolder::openBinPath()), before);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(window->importUserDirectory, app->path());
    }

    void cancelRejects()
    {
        ImportFormatSetDialogs dialog(window.get());
        dialog.show();
        // Cancel is pressed in the embedded chooser, and it has to end the dialog around it. The
        // visibility check carries the proof, as the result is Rejected from the start.
        QMetaObject::invokeMethod(dialog.fileDialog, "reject");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

TREMLIST_TEST(TestImportDialog)
#include "tst_importdialog.moc"
