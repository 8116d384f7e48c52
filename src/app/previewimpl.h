#pragma once
// The protocol preview: the protocol composed from the Messages and Corrections pages at
// the moment the dialog is made, editable, and saved from here as a protocol file. The
// main window also makes one, unshown, to write a protocol file.

#include "ui_previewprotocol.h"
#include "wayout.h"

#include <QDialog>
#include <QString>

class HelpWindow;

class PreviewImpl : public QDialog, public Ui::PreviewProtocol
{
    Q_OBJECT

public:
    explicit PreviewImpl(QWidget *parent);
    ~PreviewImpl() override;

    // Writes the text as it stands now, the user's edits included, to name through the
    // atomic writer. On success fileName := name; on failure the user is told, an existing
    // file keeps its content and false is returned. wayOut: the command in which the user
    // chooses another folder when this one takes no temporary file.
    bool writeFile(const QString &name, WayOut wayOut = WayOut::ProtocolSave);

    // The file this dialog last wrote; empty until it writes one.
    QString fileName;
    // The manual window that Help opened last; a child of the dialog.
    HelpWindow *helpWindow = nullptr;

public slots:
    void accept() override;
    void save();
    void btnHelp();
};
