/*
 * Builds number validators and applies them to line edits while typing, at the end of an edit and
 * when sizing. The validators made here get numberLocale, so validating, reading and writing agree
 * on one number format. filterTypedText shortens a text that leads nowhere, and finishEdit chooses
 * between the final text and the last good one. No state is kept here: the caller holds lastText
 * between edits.
 */
#include "numberedit.h"

#include "propertyfloatvalue.h"
#include "propertyintvalue.h"
#include "widgetfit.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>

#include <algorithm>

namespace NumberEdit {

namespace {

// The bounds of an integer or floating-point validator.
bool validatorRange(const QValidator *validator, double &bottom, double &top)
{
    if (const auto *real = qobject_cast<const QDoubleValidator *>(validator)) {
        bottom = real->bottom();
        top = real->top();
        return true;
    }
    if (const auto *integer = qobject_cast<const QIntValidator *>(validator)) {
        bottom = integer->bottom();
        top = integer->top();
        return true;
    }
    return false;
}

// An intermediate text that cannot grow into a number of the range loses its last
// character: below a positive bottom (or not above zero), above a negative top (or not
// below zero), or any intermediate text when the range spans zero.
bool cannotGrowIntoRange(float x, double bottom, double top, int test)
{
    // With bounds 10 to 90 an intermediate "3" stays, as it lies between 0 and 10 and may become
    // 35, while "0" is cut by x <= 0.
    switch (test) {
    case 0:
        return bottom > 0 && (x >= bottom || x <= 0);
    case 1:
        return top < 0 && (x <= top || x >= 0);
    default:
        return bottom <= 0 && 0 <= top;
    }
}

} // namespace

QLocale numberLocale()
{
    QLocale locale = QLocale::c();
    // Omit governs writing and Reject governs reading: "1,000" does not read as a number.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QValidator::State rate(const QValidator *validator, QString text)
{
    if (!validator)
        return QValidator::Invalid;
    int position = 0;
    // validate may alter its arguments, so it gets the by-value copy and a throwaway position.
    return validator->validate(text, position);
}

QValidator *createIntValidator(int minimum, int maximum, QObject *parent)
{
    auto *validator = new QIntValidator(minimum, maximum, parent);
    validator->setLocale(numberLocale());
    return validator;
}

QValidator *createDoubleValidator(double minimum, double maximum, int decimals, QObject *parent)
{
    auto *validator = new QDoubleValidator(minimum, maximum, decimals, parent);
    validator->setLocale(numberLocale());
    return validator;
}

QValidator *createValidator(const PropertyValue *value, QObject *parent)
{
    if (const auto *real = dynamic_cast<const PropertyFloatValue *>(value))
        return createDoubleValidator(double(real->minimum), double(real->maximum), real->decimals,
                                     parent);
    if (const auto *integer = dynamic_cast<const PropertyIntValue *>(value))
        return createIntValidator(integer->minimum, integer->maximum, parent);
    return nullptr;
}

void filterTypedText(QLineEdit *edit, const QString &text)
{
    QString t = text;
    // Without the block, setText below would emit textChanged and enter this filter again.
    const bool blocked = edit->blockSignals(true);
    const int position = edit->cursorPosition();
    const QValidator *validator = edit->validator();
    double bottom = 0;
    double top = 0;
    // A lone minus is exempt: over -10 to 10 test 2 would cut it, and no negative number could be
    // typed from its sign on.
    if (t != QLatin1String("-") && validator && validatorRange(validator, bottom, top)
        && rate(validator, t) == QValidator::Intermediate) {
        bool read = false;
        float x = numberLocale().toFloat(t, &read);
        if (!read)
            x = 0;
        // x is read once, before the cut. With ordered bounds only one test can apply, so at most
        // one character goes: over -10 to 10 an intermediate "12" meets test 2 and becomes "1".
        for (int test = 0; test < 3; ++test) {
            if (!t.isEmpty() && rate(validator, t) != QValidator::Acceptable
                && cannotGrowIntoRange(x, bottom, top, test))
                t.chop(1);
        }
    }
    edit->setText(t);
    // setText leaves the cursor at the end; moving it back lets typing go on in the middle of a
    // number.
    if (t.length() > position)
        edit->setCursorPosition(position);
    edit->blockSignals(blocked);
}

QString finishEdit(QLineEdit *edit, bool integer, const QString &lastText)
{
    const QString t = edit->text();
    const QValidator *validator = edit->validator();
    bool read = false;
    // Being acceptable is not enough: the text must also convert to an int or a float, or read
    // stays false and lastText wins.
    if (validator && rate(validator, t) == QValidator::Acceptable) {
        if (integer)
            numberLocale().toInt(t, &read);
        else
            numberLocale().toFloat(t, &read);
    }
    const QString good = read ? t : lastText;
    edit->setText(good);
    return good;
}

QStringList boundTexts(const QValidator *validator)
{
    const QLocale locale = numberLocale();
    if (const auto *real = qobject_cast<const QDoubleValidator *>(validator))
        return {locale.toString(real->bottom(), 'f', real->decimals()),
                locale.toString(real->top(), 'f', real->decimals())};
    if (const auto *integer = qobject_cast<const QIntValidator *>(validator))
        return {locale.toString(integer->bottom()), locale.toString(integer->top())};
    return {};
}

void holdWidestValue(QLineEdit *edit)
{
    // Digits may differ in width from the minus sign: the wider text wins, not the longer.
    int width = 0;
    for (const QString &text : boundTexts(edit->validator()))
        width = std::max(width, WidgetFit::lineEditWidth(edit, text));
    if (width > 0)
        edit->setMinimumWidth(width);
}

} // namespace NumberEdit
