#pragma once
// The Messages page of the protocol panel: an ordinary editable text into which every
// task writes its protocol block at the text cursor.

#include <QTextEdit>

class MessageTab : public QTextEdit
{
    Q_OBJECT

public:
    explicit MessageTab(QWidget *panel) : QTextEdit(panel) { setFont(panel->font()); }
};
