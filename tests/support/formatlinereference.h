#pragma once
// Text catalog lines read the plain way, as the reference for parseFormatLine: every field
// character by character with its value saturating at each digit, the fraction of the second
// scaled through pow and the decimals through a division on every line. The reader in
// src/catalog must give the very same records; the line tests and the line fuzz target
// compare the two.

#include "formatdescriptor.h"

#include <string_view>

int referenceParseFormatLine(CatalogRecord &record, std::string_view line,
                             const FormatDescriptor &format);
