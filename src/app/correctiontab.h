#pragma once
// The Corrections page of the protocol panel: an ordinary editable text into which the
// catalog table logs the corrections of the catalog.

#include <QTextEdit>

class CorrectionTab : public QTextEdit
{
    Q_OBJECT

public:
    explicit CorrectionTab(QWidget *panel) : QTextEdit(panel) { setFont(panel->font()); }
};
