/*
 * Turns a text of six parts joined with '@' into fields, and in assign() builds such a text from
 * the fields. The constructor reads the default text first, because partsOf() fills the missing
 * parts of a value text from the default fields. Setting a value and both restores pass through
 * parseValue(), so the fields follow the text.
 */
#include "propertytransformfunction.h"

#include <QStringList>

#include <algorithm>

namespace {
const QChar partSeparator = QLatin1Char('@');
constexpr int lastMagnitudeIndex = 3;

// The enumerators are positions in the split text, so their order has to match the order in which
// assign() joins the parts.
enum Part { EnabledPart, IndexPart, ThresholdPart, SlopePart, InterceptPart, BelowPart };

// A part of a function text, or fallback when the text has fewer parts.
QString partOf(const QStringList &parts, int index, const QString &fallback)
{
    // Only a missing part takes the fallback; a part that is present but empty is returned empty.
    return index < parts.size() ? parts.at(index) : fallback;
}

int indexOf(const QStringList &parts, int fallback)
{
    if (IndexPart >= parts.size())
        return fallback;
    // Text that is no number reads as 0, so "x" gives index 0 rather than the fallback, while "7"
    // is bounded to 3.
    return PropertyTransformFunction::boundedMagnitudeIndex(parts.at(IndexPart).toInt(nullptr, 10));
}
} // namespace

PropertyTransformFunction::PropertyTransformFunction(int id, const QString &value,
                                                     const QString &name)
    : PropertyTransformFunction(id, value, value, name)
{
}

PropertyTransformFunction::PropertyTransformFunction(int id, const QString &value,
                                                     const QString &defaultValue,
                                                     const QString &name)
    : PropertyValue(id, value, defaultValue, name)
{
    type = TransformFunctionType;
    // A default text short of parts (only a damaged text can be) falls back on the
    // identity function f(m) = m.
    const QStringList parts = defaultValue.split(partSeparator, Qt::KeepEmptyParts);
    defaultMagnitudeIndex = indexOf(parts, 0);
    defaultThreshold = partOf(parts, ThresholdPart, QStringLiteral("0.0"));
    defaultSlope = partOf(parts, SlopePart, QStringLiteral("1.0"));
    defaultIntercept = partOf(parts, InterceptPart, QStringLiteral("0.0"));
    defaultBelow = partOf(parts, BelowPart, QStringLiteral("0.0"));
    parseValue(value);
}

void PropertyTransformFunction::setValue(const QString &text)
{
    // The text is kept as given, even when it is short or its index is out of range; only the
    // fields are completed and bounded.
    value = text;
    parseValue(value);
}

void PropertyTransformFunction::restoreInitial() { setValue(initialValue); }

void PropertyTransformFunction::restoreDefault() { setValue(defaultValue); }

void PropertyTransformFunction::parseValue(const QString &text) { setParts(partsOf(text)); }

PropertyTransformFunction::Parts PropertyTransformFunction::parts() const
{
    return {enabled, magnitudeIndex, threshold, slope, intercept, below};
}

void PropertyTransformFunction::setParts(const Parts &parts)
{
    enabled = parts.enabled;
    magnitudeIndex = parts.magnitudeIndex;
    threshold = parts.threshold;
    slope = parts.slope;
    intercept = parts.intercept;
    below = parts.below;
}

PropertyTransformFunction::Parts PropertyTransformFunction::partsOf(const QString &text) const
{
    const QStringList parts = text.split(partSeparator, Qt::KeepEmptyParts);
    Parts read;
    bool number = false;
    // Only a part that reads as the number 1 enables the function; "0", "2", "yes" and an empty
    // text leave it off.
    read.enabled =
        parts.size() > EnabledPart && parts.at(EnabledPart).toInt(&number, 10) == 1 && number;
    read.magnitudeIndex = indexOf(parts, defaultMagnitudeIndex);
    read.threshold = partOf(parts, ThresholdPart, defaultThreshold);
    read.slope = partOf(parts, SlopePart, defaultSlope);
    read.intercept = partOf(parts, InterceptPart, defaultIntercept);
    read.below = partOf(parts, BelowPart, defaultBelow);
    return read;
}

// Takes over the function of source and its default threshold, slope, intercept and below. The
// default text, the default magnitude index and the saved and initial texts stay this object's
// own, so restoreDefault() still returns to its own default text.
void PropertyTransformFunction::assign(const PropertyTransformFunction &source)
{
    Parts copied = source.parts();
    copied.magnitudeIndex = boundedMagnitudeIndex(copied.magnitudeIndex);
    setParts(copied);
    defaultSlope = source.defaultSlope;
    defaultIntercept = source.defaultIntercept;
    defaultBelow = source.defaultBelow;
    defaultThreshold = source.defaultThreshold;
    // The text is rebuilt from the fields, so value has all six parts even if the text of source
    // was short. One arg() call fills all places in a single pass, so a '%' sequence inside a part
    // is not replaced in turn.
    value = QStringLiteral("%1@%2@%3@%4@%5@%6")
                .arg(enabled ? QStringLiteral("1") : QStringLiteral("0"),
                     QString::number(magnitudeIndex), threshold, slope, intercept, below);
}

int PropertyTransformFunction::boundedMagnitudeIndex(int index)
{
    // Keeps the index within 0 to 3: -1 becomes 0 and 7 becomes 3.
    return std::clamp(index, 0, lastMagnitudeIndex);
}
