#pragma once
// What the project trees, their editors and the project dialogs read of the main window,
// the program's shared context, and where they write the protocol. Each gives an empty
// value, or does nothing, while there is no main window.

#include <QString>
#include <QStringList>

class KeptProtocol;

namespace ProjectContext {

// The loaded project's input catalogs that did not exist when it was loaded.
QStringList missingInputs();
// The folder where catalog file dialogs start.
QString openUserFileDirectory();
// The file dialog filter of catalog files.
QString catalogFilter();
// Inserts text into the protocol's Messages pane at its cursor, as one edit.
void insertMessages(const QString &text);
// Empties the protocol (messages, corrections and the error table) and brings the
// Messages pane to the front for the protocol that follows.
void clearProtocol();
// The protocol panes as they stand, and putting them back as they were kept.
void keepProtocol(KeptProtocol &kept);
void restoreProtocol(const KeptProtocol &kept);

} // namespace ProjectContext
