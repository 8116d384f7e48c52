/*
 * Composes the protocol from the message and correction pages of the main window's bottom panel,
 * and writes it to a file with or without the dialog being shown. The text is put together once,
 * in the constructor, so an open preview does not follow later changes to those pages. Saving
 * takes the text from the edit field and leaves the dialog open; the main window reads fileName
 * after it closes.
 */
#include "previewimpl.h"

#include "atomicfilewriter.h"
#include "bottomwindow.h"
#include "catalogfilemessages.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "helpopener.h"
#include "helpwindow.h"
#include "mainwindow.h"
#include "messagetab.h"
#include "prompt.h"
#include "protocoltext.h"
#include "savename.h"

PreviewImpl::PreviewImpl(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    if (parent)
        setFont(parent->font());
    connect(buttonOk, &QPushButton::clicked, this, &PreviewImpl::accept);
    connect(toolButtonSave, &QToolButton::clicked, this, &PreviewImpl::save);
    connect(buttonHelp, &QPushButton::clicked, this, &PreviewImpl::btnHelp);

    // The main window and its bottom panel must exist before a preview is built, even one that is
    // never shown.
    const BottomWindow *pages = MainWindow::instance->bottomWindow;
    textEdit->setPlainText(composeProtocol(pages->messageTab->toPlainText(),
                                           pages->correctionTab->toPlainText(),
                                           QDateTime::currentDateTime()));
}

PreviewImpl::~PreviewImpl()
{
    delete helpWindow;
}

bool PreviewImpl::writeFile(const QString &name, WayOut wayOut)
{
    const QByteArray bytes = protocolFileBytes(textEdit->toPlainText());
    AtomicFileWriter writer(name, wayOut);
    // The writer is captured by reference, so the message carries the reason it holds when a step
    // fails.
    const auto failed = [&](const QString &message) {
        showCriticalError(message, CatalogFileMessage::withReason(name, writer.errorString()));
        return false;
    };
    if (!writer.open())
        return failed(CatalogFileMessage::cannotOpenOutput());
    // A failed write skips the commit.
    if (!writer.write(bytes.constData(), bytes.size()) || !writer.commit())
        return failed(CatalogFileMessage::writingError());
    // Set only after the commit: a failed save keeps the name of an earlier successful one, and of
    // several saves the last counts.
    fileName = name;
    return true;
}

void PreviewImpl::accept()
{
    QDialog::accept();
}

void PreviewImpl::save()
{
    MainWindow *window = MainWindow::instance;
    const QString name = chooseSaveName(this, tr("Save the protocol file under a new name"),
                                        window->saveUserProtocolDirectory,
                                        window->protocolFilter, protocolFileExtension());
    // An empty name writes nothing; a failed write has already shown its message, so its result is
    // not needed here.
    if (!name.isEmpty())
        writeFile(name, WayOut::ProtocolPreview);
}

void PreviewImpl::btnHelp()
{
    helpWindow = openHelpWindow(this, helpProtocolPage());
}
