#pragma once
// How a task reads a number from a parameter text (a limit, a coefficient of a magnitude
// function): the text as a real in the C locale, then single precision. What does not read
// as a finite number ("", "abc", "nan", "inf") counts as 0, and a number beyond the float
// range stops at the largest float of its sign, so no task ever computes with a NaN or an
// infinity that a text brought in.

#include <QString>

namespace ParameterNumber {

float read(const QString &text);
// The same in double precision, for values that a task keeps as doubles (the circle of
// the subcatalog selection): no rounding to single precision and no cap.
double readDouble(const QString &text);

} // namespace ParameterNumber
