// Main window: the protocol preview, the protocol file and its save question.

#include "mainwindow.h"

#include <QLabel>

bool MainWindow::saveComment()
{
    return false;
}

bool MainWindow::saveAsComment()
{
    return false;
}

void MainWindow::previewProtocol() { }

void MainWindow::saveProtocolFile(const QString &name)
{
    Q_UNUSED(name);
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
    return true;
}
