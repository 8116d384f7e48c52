#pragma once
// The protocol panel under the catalog view: the Errors page (the error table of the
// catalog checks), the Messages page (the task protocol) and the Corrections page (the
// corrections of the catalog). A dialog used as a pane: the main window's splitter
// becomes its parent.

#include <QDialog>

class ComTable;
class CorrectionTab;
class MessageTab;
class QTabWidget;

class BottomWindow : public QDialog
{
    Q_OBJECT

public:
    explicit BottomWindow(QWidget *owner);
    ~BottomWindow() override;

    // Makes the Errors page current.
    void showErrors();
    // Makes the Messages page current; tasks call it before they write their protocol.
    void showMessages();
    // Empties the Messages and Corrections texts, makes the Errors page current and resets
    // the error table to "No input catalog".
    void clearAll();

    QTabWidget *tabWidget = nullptr;
    ComTable *comTable = nullptr;
    MessageTab *messageTab = nullptr;
    CorrectionTab *correctionTab = nullptr;
};
