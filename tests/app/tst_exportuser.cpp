/*
 * Operates the dialog that chooses fields and a target file for the text export, for the most part
 * by clicking its own buttons and boxes. The fields are numbered 0 to 13; fieldOrder holds the
 * ticked ones in ticking order, and a number picture beside each field shows its place. Browse
 * sets the file name, and OK accepts the dialog once there is a file, at least one field and a Yes
 * to the confirmation. These tests end at the dialog's state and result, and no export is written.
 * A ScriptedPrompt has to exist before a click that brings up a prompt.
 */
#include "commandfixture.h"
#include "exportuser.h"
#include "helpfixture.h"
#include "helpwindow.h"
#include "resources.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolButton>

#include <numeric>

using namespace CommandFixture;

namespace {

// Both warnings are repeated word for word, so a change of the dialog's wording makes
// okChecksTheChoice fail.
const QString browseWarning = QStringLiteral("Browse files and choose one for export");
const QString fieldWarning = QStringLiteral("Select at least one field for exporting file");

QImage labelImage(const QLabel *label)
{
    // A label without a picture gives a null image here, which equals none of the loaded pictures.
    return label->pixmap(Qt::ReturnByValue).toImage();
}

QImage picture(const QString &name)
{
    // A name that is not in the resources gives a null image without an error. Two null images
    // compare equal, which is why newDialog checks that the number pictures are not null.
    return QPixmap(QStringLiteral(":/images/numbers/%1.png").arg(name)).toImage();
}

} // namespace

// The dialog of the user-defined text export.
class ExportUserTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> fixture;
    // Belongs to fixture and is replaced by init. The dialogs under test live on the stack of each
    // test and are gone before cleanup.
    MainWindow *window = nullptr;

    // Every label shows the number of its field's place in order, or the blank picture.
    static void verifyNumbers(const ExportUser &dialog, const QVector<int> &order)
    {
        // A failed check here leaves this helper alone: the test is marked as failed, but the
        // caller goes on with its next line.
        QCOMPARE(dialog.fieldOrder, order);
        QCOMPARE(dialog.tickedCount, order.size());
        for (int field = 0; field < 14; ++field) {
            // The place counts from 0 and is -1 for a field that is not ticked. With the order {6,
            // 9}, field 9 has place 1 and must show the second number picture, while field 0 must
            // show the blank one.
            const int place = order.indexOf(field);
            const QImage expected = place < 0 ? picture(QStringLiteral("empties"))
                                              : dialog.numberPixmaps.at(place).toImage();
            QVERIFY2(labelImage(dialog.numberLabels.at(field)) == expected,
                     qPrintable(QStringLiteral("field %1").arg(field)));
            QCOMPARE(dialog.fieldCheckBoxes.at(field)->isChecked(), place >= 0);
        }
    }

    // Chooses name in the dialog's save-file dialog, and answers the question that may
    // follow with `answer`.
    static void browse(ExportUser &dialog, ScriptedPrompt &prompt, const QString &name,
                       QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        // The answers are queued in the order in which the prompts come up: the file dialog first,
        // then the question about replacing. The click has to come last, because it runs through
        // them at once.
        prompt.answerFile(name);
        if (answer != QMessageBox::NoButton)
            prompt.answer(answer);
        dialog.toolButtonBrowse->click();
    }

private slots:
    void initTestCase() { initTremlistResources(); }

    void init()
    {
        fixture = std::make_unique<Window>();
        window = fixture->get();
        // The folder in which Browse opens its file dialog. Each test starts from the fixture's
        // folder.
        window->exportUserFileDirectory = fixture->folder();
    }

    void cleanup() { fixture.reset(); }

    void newDialog()
    {
        QFont font = window->font();
        // The dialog has no parent widget from which it could inherit a font, so finding 13 in it
        // shows that it took the size over from the window it was given.
        font.setPointSize(13);
        window->setFont(font);
        ExportUser dialog(window);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select TEXT output"));
        QVERIFY(!dialog.parentWidget());
        QCOMPARE(dialog.font().pointSize(), 13);
        QVERIFY(dialog.fileName.isEmpty());
        QCOMPARE(dialog.numberLabels.size(), 14);
        // Samples that the lists follow the field numbers: label 7 is the longitude's and check
        // box 4 the minute's.
        QCOMPARE(dialog.numberLabels.at(7), dialog.labelLohgitude);
        QCOMPARE(dialog.fieldCheckBoxes.at(4), dialog.checkBoxMin);
        QCOMPARE(dialog.numberPixmaps.size(), 14);
        // Picture 11 is the number twelve, as the list starts with one at index 0. Its resource is
        // spelled "tvelve".
        QCOMPARE(dialog.numberPixmaps.at(11).toImage(), picture(QStringLiteral("tvelve")));
        for (const QPixmap &number : qAsConst(dialog.numberPixmaps))
            QVERIFY(!number.isNull());
        verifyNumbers(dialog, {});
    }

    void numbersFollowTheTickingOrder_data()
    {
        QTest::addColumn<QVector<int>>("clicks");
        QTest::addColumn<QVector<int>>("order");
        // Each number is one click on that field's box, so a repeated number unticks it. In {6, 0,
        // 9, 0, 0} the fourth click removes year and closes the gap to {6, 9}; the fifth puts it
        // at the end, giving {6, 9, 0}.
        QTest::newRow("latitude, year, m1") << QVector<int>{6, 0, 9} << QVector<int>{6, 0, 9};
        QTest::newRow("year unticked") << QVector<int>{6, 0, 9, 0} << QVector<int>{6, 9};
        QTest::newRow("year ticked again") << QVector<int>{6, 0, 9, 0, 0} << QVector<int>{6, 9, 0};
        QTest::newRow("first unticked") << QVector<int>{13, 1, 2, 13} << QVector<int>{1, 2};
        QVector<int> all(14);
        // Fills in 0 to 13, so the last two rows tick all the fields, forwards and backwards, and
        // use each number picture once.
        std::iota(all.begin(), all.end(), 0);
        QVector<int> reversed(all.rbegin(), all.rend());
        QTest::newRow("all fourteen") << all << all;
        QTest::newRow("all fourteen backwards") << reversed << reversed;
    }

    void numbersFollowTheTickingOrder()
    {
        QFETCH(QVector<int>, clicks);
        QFETCH(QVector<int>, order);
        ExportUser dialog(window);
        for (const int field : clicks)
            dialog.fieldCheckBoxes.at(field)->click();
        verifyNumbers(dialog, order);
    }

    void clearStartsAgainAtOne()
    {
        ExportUser dialog(window);
        for (const int field : {3, 8, 11})
            dialog.fieldCheckBoxes.at(field)->click();
        // Three fields were ticked before, so a count that was not reset would give the next field
        // the number four instead of one.
        dialog.toolButtonClear->click();
        verifyNumbers(dialog, {});
        dialog.checkBoxDepth->click();
        verifyNumbers(dialog, {8});
    }

    void browseAppendsTheExtension_data()
    {
        // The lower-case and upper-case spellings are accepted as they are. Mixed case is not
        // recognised, so "data.Txt" becomes "data.Txt.txt", while "data.txtx" stays although it
        // ends in one more character.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("kept");
        QTest::newRow("no extension") << "data" << "data.txt";
        QTest::newRow("lower case") << "data.txt" << "data.txt";
        QTest::newRow("upper case") << "data.TXT" << "data.TXT";
        QTest::newRow("one character behind") << "data.txtx" << "data.txtx";
        QTest::newRow("mixed case") << "data.Txt" << "data.Txt.txt";
    }

    void browseAppendsTheExtension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, kept);
        // A folder other than the start folder, so that the change of the kept directory can be
        // seen.
        const QString folder = fixture->file(QStringLiteral("exports"));
        QVERIFY(QDir().mkpath(folder));
        ExportUser dialog(window);
        ScriptedPrompt prompt;
        browse(dialog, prompt, folder + QLatin1Char('/') + chosen);
        QCOMPARE(dialog.fileName, folder + QLatin1Char('/') + kept);
        // The field shows the bare file name; fileName holds the whole path.
        QCOMPARE(dialog.lineEditFileName->text(), kept);
        QCOMPARE(window->exportUserFileDirectory, QDir::toNativeSeparators(folder));
        QCOMPARE(prompt.shown.size(), 1);
        const ScriptedPrompt::Shown &shown = prompt.shown.first();
        QCOMPARE(shown.title, QStringLiteral("Save the catalog under a new name"));
        QCOMPARE(shown.filter, QStringLiteral("txt files (*.txt);;All Files (*)"));
        // Recorded when the file dialog opened, so it is still the old start folder and not the
        // one just chosen.
        QCOMPARE(shown.dir, fixture->folder());
        QCOMPARE(shown.fileKind, Prompt::FileKind::SaveFile);
    }

    void browseAsksBeforeAnAppendedNameIsReplaced()
    {
        const QString existing = fixture->file(QStringLiteral("data.txt"));
        QVERIFY(Fixture::writeBytes(existing, "keep"));
        ExportUser dialog(window);
        ScriptedPrompt prompt;
        // Gives the dialog an earlier choice that it has to fall back on when the question is
        // answered with No.
        browse(dialog, prompt, fixture->file(QStringLiteral("first.txt")));

        browse(dialog, prompt, fixture->file(QStringLiteral("data")), QMessageBox::No);
        QCOMPARE(dialog.fileName, fixture->file(QStringLiteral("first.txt")));
        QCOMPARE(dialog.lineEditFileName->text(), QStringLiteral("first.txt"));
        // Two file dialogs and one question: the first name ended in .txt and raised none. The
        // question is therefore entry 2.
        QCOMPARE(prompt.shown.size(), 3);
        const ScriptedPrompt::Shown question = prompt.shown.at(2);
        QCOMPARE(question.text, overwriteQuestion(existing));
        QCOMPARE(question.title, appTitle());
        QCOMPARE(question.defaultButton, QMessageBox::Yes);
        QCOMPARE(question.escapeButton, QMessageBox::No);

        browse(dialog, prompt, fixture->file(QStringLiteral("data")), QMessageBox::Yes);
        QCOMPARE(dialog.fileName, existing);
        // A cancelled dialog keeps the choice.
        browse(dialog, prompt, QString());
        QCOMPARE(dialog.fileName, existing);
        QCOMPARE(prompt.unanswered(), 0);
        // Yes merely settles the name. The file is not written by choosing it.
        QCOMPARE(Fixture::readBytes(existing), QByteArray("keep"));
    }

    void okChecksTheChoice()
    {
        ExportUser dialog(window);
        // The dialog has to be visible for isVisible() to tell whether OK closed it.
        dialog.show();
        ScriptedPrompt prompt;
        // No file: the file warning, whatever is ticked.
        dialog.checkBoxLatitude->click();
        // A field is ticked, so the missing file is the sole reason for the warning.
        dialog.buttonOk->click();
        QCOMPARE(prompt.messages(), QStringList{browseWarning});
        QCOMPARE(prompt.shown.last().title, appTitle());
        QCOMPARE(prompt.shown.last().icon, QMessageBox::Warning);
        QVERIFY(dialog.isVisible());

        // A file and no field.
        browse(dialog, prompt, fixture->file(QStringLiteral("out.txt")));
        // Unticks the latitude from the first step, which leaves a file without a field.
        dialog.toolButtonClear->click();
        prompt.clear();
        dialog.buttonOk->click();
        QCOMPARE(prompt.messages(), QStringList{fieldWarning});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.fileName, fixture->file(QStringLiteral("out.txt")));

        // The confirmation lists the fields in ticking order; No keeps the dialog open.
        for (QCheckBox *box : {dialog.checkBoxLatitude, dialog.checkBoxYear, dialog.checkBoxM1})
            box->click();
        // Drops the warnings recorded so far, so the confirmation is the one message left to
        // compare.
        prompt.clear();
        prompt.answer(QMessageBox::No);
        dialog.buttonOk->click();
        const QString confirmation
            = QStringLiteral("Do you want to output - \n\nlatitude\nyear\nm1\n\ninto the file\n%1 ?")
                  .arg(fixture->file(QStringLiteral("out.txt")));
        QCOMPARE(prompt.messages(), QStringList{confirmation});
        QCOMPARE(prompt.shown.last().title, QStringLiteral("Select TEXT output"));
        QCOMPARE(prompt.shown.last().defaultButton, QMessageBox::Yes);
        QCOMPARE(prompt.shown.last().escapeButton, QMessageBox::No);
        QVERIFY(dialog.isVisible());
        // Answering No keeps the ticks and their order, so the user can go on from where he was.
        QCOMPARE(dialog.fieldOrder, (QVector<int>{6, 0, 9}));

        prompt.answer(QMessageBox::Yes);
        dialog.buttonOk->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The file-name field only shows the file Browse chose: typing changes nothing, and the
    // question and the result name the file the field shows.
    void fileNameFieldShowsTheChoice()
    {
        ExportUser dialog(window);
        dialog.show();
        ScriptedPrompt prompt;
        browse(dialog, prompt, fixture->file(QStringLiteral("expuser.txt")));
        dialog.lineEditFileName->setFocus();
        // Tries both adding and deleting at the end of the text. A field that took input would
        // hold "expuser.txt_TYPE" afterwards.
        QTest::keyClick(dialog.lineEditFileName, Qt::Key_End);
        QTest::keyClicks(dialog.lineEditFileName, QStringLiteral("_TYPED"));
        QTest::keyClick(dialog.lineEditFileName, Qt::Key_Backspace);
        QCOMPARE(dialog.lineEditFileName->text(), QStringLiteral("expuser.txt"));

        dialog.checkBoxYear->click();
        // Forgets the prompts of the browsing step before the confirmation is compared.
        prompt.clear();
        prompt.answer(QMessageBox::Yes);
        dialog.buttonOk->click();
        QCOMPARE(prompt.messages(),
                 QStringList{QStringLiteral("Do you want to output - \n\nyear\n\ninto the file\n%1 ?")
                                 .arg(fixture->file(QStringLiteral("expuser.txt")))});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Ties the shown name to the name the caller will read from the dialog.
        QCOMPARE(QFileInfo(dialog.fileName).fileName(), dialog.lineEditFileName->text());
    }

    void escapeStaysCancelAndCloseReject_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("cancel") << 0;
        QTest::newRow("close button") << 1;
    }

    void escapeStaysCancelAndCloseReject()
    {
        // 0 presses the Cancel button; the other value closes the window as its title bar button
        // would.
        QFETCH(int, how);
        ExportUser dialog(window);
        dialog.show();
        // QDialog rejects on Escape by default, so staying open means that the dialog handles this
        // key itself.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        if (how == 0)
            dialog.buttonCancel->click();
        else
            QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
        // Rejected is also the result a dialog starts with, so it is the visibility check above
        // that proves the dialog ended.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void helpOpensTheContents()
    {
        Fixture::HelpPages pages;
        const QString contents = pages.add(helpContentsPage().mid(1), QStringLiteral("Contents"));
        ExportUser dialog(window);
        dialog.buttonHelp->click();
        // The second click has to reuse the window opened by the first. Help windows are children
        // of the dialog, so counting them there shows a second one if it was made.
        dialog.buttonHelp->click();
        const QList<HelpWindow *> help = dialog.findChildren<HelpWindow *>();
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.first()->browser->source().toString(), contents);
    }
};

TREMLIST_TEST(ExportUserTest)
#include "tst_exportuser.moc"
