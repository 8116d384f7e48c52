/*
 * Takes a copy of the two protocol texts, their cursors and the current tab, and writes it back on
 * request.
 */
#include "keptprotocol.h"

#include "bottomwindow.h"
#include "correctiontab.h"
#include "messagetab.h"

#include <QTabWidget>
#include <QTextCursor>

namespace {

void restoreText(QTextEdit *edit, const QString &text, int cursorPosition)
{
    edit->setPlainText(text);
    // setPlainText moves the cursor to the start, so the position is set after the text it refers
    // to.
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(cursorPosition);
    edit->setTextCursor(cursor);
}

} // namespace

void KeptProtocol::keep(const BottomWindow &panel)
{
    kept = true;
    messages = panel.messageTab->toPlainText();
    corrections = panel.correctionTab->toPlainText();
    messagesCursor = panel.messageTab->textCursor().position();
    correctionsCursor = panel.correctionTab->textCursor().position();
    page = panel.tabWidget->currentIndex();
}

void KeptProtocol::restore(BottomWindow &panel) const
{
    // The flag stays set after a restore, so the same copy can be put back again until keep
    // replaces it.
    if (!kept)
        return;
    restoreText(panel.messageTab, messages, messagesCursor);
    restoreText(panel.correctionTab, corrections, correctionsCursor);
    panel.tabWidget->setCurrentIndex(page);
}
