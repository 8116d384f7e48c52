// Main window: the protocol preview, the protocol file and its save question.

#include "mainwindow.h"

#include "dictionary.h"
#include "previewimpl.h"
#include "prompt.h"
#include "storedgeometry.h"

#include <QLabel>
#include <QStatusBar>

bool MainWindow::saveComment()
{
    if (curProtocolFile.isEmpty())
        return saveAsComment();
    return saveProtocolFile(curProtocolFile);
}

bool MainWindow::saveAsComment()
{
    return saveUnderNewName(tr("Save the protocol file under a new name"),
                            saveUserProtocolDirectory, protocolFilter, protocolFileExtension(),
                            &MainWindow::saveProtocolFile);
}

void MainWindow::previewProtocol()
{
    PreviewImpl preview(this);
    StoredGeometry{protocolViewPos, protocolViewSize}.applyTo(preview);
    Prompt::runDialog(&preview);
    // Saving from the preview names the protocol once the preview has closed.
    if (!preview.fileName.isEmpty())
        setCurrentProtocol(preview.fileName);
    protocolViewPos = preview.pos();
    protocolViewSize = preview.size();
}

bool MainWindow::saveProtocolFile(const QString &name)
{
    // An unshown preview composes the protocol as it stands at this moment.
    PreviewImpl preview(this);
    if (!preview.writeFile(name))
        return false;
    setCurrentProtocol(name);
    noteSaved(name);
    statusBar()->showMessage(savedFilesMessage().arg(strippedName(name)), statusMessageTimeout);
    return true;
}

void MainWindow::setCurrentProtocol(const QString &name)
{
    curProtocolFile = name;
    protocolModified = false;
    protocolLabel->setText(
        tr("Protocol: %1").arg(name.isEmpty() ? tr("unnamed") : strippedName(name)));
}

bool MainWindow::maybeSaveProtocol()
{
    if (!protocolModified)
        return true;
    return askToSave(tr("The protocol has been modified.\nDo you want to save your changes?"),
                     &MainWindow::saveComment);
}
