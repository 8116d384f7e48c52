#pragma once
// The file object through which the working catalog is opened for a pass over it: the
// catalog table's stream, which the tasks, the histograms and the find and Info commands
// read, and the exports. Tests put a maker of their own in place (a file whose reads fail,
// say) to show what a pass does when the working catalog cannot be read; the program
// itself never does.

#include <QString>

#include <functional>

class QFile;

namespace WorkingCatalogFile {

using Maker = std::function<QFile *(const QString &path)>;

// A new, unopened file object on path: a plain QFile unless a maker is in place.
QFile *make(const QString &path);
// Puts maker in place; an empty one brings the plain QFile back.
void setMaker(Maker maker);

} // namespace WorkingCatalogFile
