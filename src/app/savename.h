#pragma once
// The name under which a Save As writes: the catalog, project and protocol commands and the
// protocol preview ask for it the same way.

#include <QString>

class QWidget;

// Asks with the save-file dialog (parent, caption, starting in folder, filter), appends
// extension where the chosen name lacks it and, for an appended name that exists, asks
// before it is overwritten (the file dialog has asked about the name as chosen). Returns
// the name to write and makes its folder the remembered folder; empty when the dialog was
// cancelled or overwriting declined, so that nothing is written.
QString chooseSaveName(QWidget *parent, const QString &caption, QString &folder,
                       const QString &filter, const QString &extension);
