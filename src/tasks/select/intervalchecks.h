#pragma once
// The checks that a minimum and a maximum typed into a task form make an interval. A bad
// interval is reported at once in the critical message box and the editor of its minimum
// turns bold red; a good one turns (or stays) normal black. The marking takes the font of
// the dialog the form belongs to. The callers stop at the first check that fails.

#include "dictionary.h"

#include <QString>

class QDateTime;
class QDateTimeEdit;
class QFont;
class QLineEdit;
class QSpinBox;

namespace IntervalCheck {

// Bold in the named colour for a bad value, normal weight otherwise; the content is set
// again so the editor shows it in the new look.
void markField(QLineEdit *edit, bool bad, const QString &colourName, const QFont &dialogFont);
void markField(QSpinBox *spin, bool bad, const QString &colourName, const QFont &dialogFont);
void markField(QDateTimeEdit *edit, bool bad, const QString &colourName,
               const QFont &dialogFont);

// Accepted when min lies below max by more than the tolerance. Computed in double: in
// single precision a tolerance below the spacing of large numbers would let min == max
// through.
bool checkMinMax(QLineEdit *minEdit, double min, double max, const QString &prefix,
                 const QFont &dialogFont, double tolerance = double(valueEpsilon()));
// A longitude interval across 180: accepted only when min > 0 and max < 0, so that it
// runs eastwards from min over 180 to max without crossing longitude 0.
bool checkLongitudeMinMax(QLineEdit *minEdit, double min, double max, const QString &prefix,
                          const QFont &dialogFont);
// An integer interval (record numbers, intensity): accepted only when min < max.
bool checkIntMinMax(QSpinBox *minSpin, int min, int max, const QString &prefix,
                    const QFont &dialogFont);
// A date-time interval: accepted only when min < max; the message quotes both in the format.
bool checkDateTimeMinMax(QDateTimeEdit *minEdit, const QDateTime &min, const QDateTime &max,
                         const QString &prefix, const QString &format, const QFont &dialogFont);

} // namespace IntervalCheck
