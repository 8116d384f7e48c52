#pragma once
// The typing and finishing rules that the value-bound line editors share: a validator
// made from a value's limits, a filter that keeps the typed text able to become a number
// in range, and the end of an edit that puts back the last good text when the final one
// is of no use. Numbers are read and validated in the C locale, without group separators.

#include <QLocale>
#include <QStringList>
#include <QValidator>

class PropertyValue;
class QLineEdit;
class QObject;

namespace NumberEdit {

// The C locale with group separators rejected: every number text of the editors.
QLocale numberLocale();

// A QDoubleValidator for a PropertyFloatValue, a QIntValidator for a PropertyIntValue,
// or null for any other value.
QValidator *createValidator(const PropertyValue *value, QObject *parent);
// The same validators over plain bounds (the table cells' editors).
QValidator *createIntValidator(int minimum, int maximum, QObject *parent);
QValidator *createDoubleValidator(double minimum, double maximum, int decimals, QObject *parent);

// How the validator of a line edit judges a text; Invalid without a validator.
QValidator::State rate(const QValidator *validator, QString text);

// The typing filter: run on every text change of edit, with the new text.
void filterTypedText(QLineEdit *edit, const QString &text);

// Ends an edit: keeps an acceptable text that reads as a number (an integer when
// integer is set), else puts lastText back. Returns the good text.
QString finishEdit(QLineEdit *edit, bool integer, const QString &lastText);

// The texts of the two bounds of a number validator, written with all the decimals it
// allows ("-10.00" and "10.00" for -10 to 10 with two decimals): the widest numbers it
// accepts. Empty without a number validator.
QStringList boundTexts(const QValidator *validator);
// Keeps edit at least as wide as the widest number its validator accepts.
void holdWidestValue(QLineEdit *edit);

} // namespace NumberEdit
