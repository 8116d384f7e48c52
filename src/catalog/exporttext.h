#pragma once
// The pieces that the text exports share: the platform's line end, the creation time of
// their headers and the fixed-width text of one record field, written straight from the
// stored integers.

#include "catalogrecord.h"

#include <QByteArray>

namespace ExportText {

// The text line end of the platform.
#ifdef Q_OS_WIN
constexpr char lineEnd[] = "\r\n";
#else
constexpr char lineEnd[] = "\n";
#endif

// The local date and time now, as "yyyy/MM/dd HH:mm:ss".
QByteArray creationTime();

// The most characters that putField writes for any stored value.
constexpr int fieldBytesBound = 16;

// Writes the field right-aligned in its export width (wider when the value needs it):
// year to minute and intensity as integers, the others as their values with all the
// decimals of their resolution (seconds and magnitudes 2, coordinates 3, depth 1).
// Returns the end.
char *putField(char *p, const CatalogRecord &record, CatalogField field);

} // namespace ExportText
