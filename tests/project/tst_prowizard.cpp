#include "bottomwindow.h"
#include "checkrangepage.h"
#include "csffixture.h"
#include "messagetab.h"
#include "profileimpl.h"
#include "projectactionpage.h"
#include "projectfixture.h"
#include "prowizard.h"
#include "rangelimitimpl.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ProjectFixture;

class TestProWizard : public QObject
{
    Q_OBJECT

    std::unique_ptr<Context> context;
    MainWindow *window = nullptr;
    QTemporaryDir folder;
    QString catalog;

private slots:
    void initTestCase()
    {
        context = std::make_unique<Context>();
        window = context->get();
        catalog = folder.filePath("first.csf");
        QVERIFY(Fixture::writeCsf(catalog, {Fixture::record(1994, 1, 2, 3, 4, 506)}));
    }
    void cleanupTestCase() { context.reset(); }

    void probe()
    {
        auto defaults = makeProject({catalog, {"Check specified ranges"}});
        auto current = makeProject({catalog, {"Check specified ranges"}});
        ScriptedPrompt prompt;
        ProWizard wizard(window, defaults.get(), current.get(), 0);
        wizard.show();
        qDebug() << wizard.currentId() << wizard.button(QWizard::NextButton)->text() << prompt.messages();
        wizard.button(QWizard::NextButton)->click();
        qDebug() << wizard.currentId() << wizard.button(QWizard::NextButton)->text() << prompt.messages() << wizard.wizardStep;
        prompt.answer(QMessageBox::Yes);
        wizard.button(QWizard::NextButton)->click();
        qDebug() << wizard.currentId() << wizard.button(QWizard::NextButton)->text() << prompt.messages() << wizard.wizardStep << wizard.result() << wizard.isVisible();
        qDebug().noquote() << window->bottomWindow->messageTab->toPlainText();
        qDebug() << wizard.rangePageDefault->dialog->isVisible() << wizard.rangePageDefault->dialog->isVisibleTo(wizard.rangePageDefault) << wizard.rangePageDefault->dialog->isWindow();
    }
};

TREMLIST_TEST(TestProWizard)
#include "tst_prowizard.moc"
