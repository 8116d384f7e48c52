#pragma once
// The thresholds of a default project as the range check lists them in its protocol block.

#include <QString>

namespace RangeTexts {

const QString defaultThresholds = QStringLiteral(
    "Range thresholds:\n\n"
    "[ -90.000 ,  90.000 ] ...................  Latitude; \n"
    "[ -180.000 ,  180.000 ] ...............  Longitude;\n"
    "[  -10.0 , 9999.9 ] ......................  Depth;    \n"
    "[ 0.00 , 9.00 ] ............................  M1;       \n"
    "[ 0.00 , 9.00 ] ............................  M2;       \n"
    "[ 0.00 , 9.00 ] ............................  M3;       \n"
    "[ 0.00 , 9.00 ] ............................  M4;       \n");

} // namespace RangeTexts
