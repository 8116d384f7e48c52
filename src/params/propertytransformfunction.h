#pragma once
// One magnitude function f(m) = slope * m + intercept for m at or above the threshold,
// the value below otherwise, held as the text of six '@'-separated parts: enabled flag,
// magnitude index (0 to 3 for M1 to M4), threshold, slope, intercept, value below. The
// class keeps the parts beside the text; the four coefficients stay texts exactly as
// written, and the tasks convert them when they evaluate the function.

#include "propertyvalue.h"

class PropertyTransformFunction : public PropertyValue
{
public:
    PropertyTransformFunction(int id, const QString &value, const QString &name);
    PropertyTransformFunction(int id, const QString &value, const QString &defaultValue,
                              const QString &name);

    // setSavedValue keeps the base's empty body; restoreSaved copies the text alone, so
    // a caller that shows the parts afterwards calls parseValue itself.
    void setValue(const QString &text) override;
    void restoreInitial() override;
    void restoreDefault() override;

    // The six parts of a function text.
    struct Parts {
        bool enabled = false;
        int magnitudeIndex = 0;
        QString threshold;
        QString slope;
        QString intercept;
        QString below;
    };

    // Sets the current parts from a function text; parts after the sixth are ignored and
    // missing parts take the default parts. Does not change `value`.
    void parseValue(const QString &text);
    // The current parts, and setting them (the magnitude index as given); neither touches
    // `value`.
    Parts parts() const;
    void setParts(const Parts &parts);
    // The parts of a function text as parseValue reads them.
    Parts partsOf(const QString &text) const;
    // The parts of the saved copy: the text the function held when its project was made or
    // loaded. A dialog row that is switched off shows and keeps these, so a project file's
    // own settings of a row survive while the row is off.
    Parts savedParts() const { return partsOf(savedValue); }

    // Takes the current parts and the default coefficients of source (which may be this
    // function itself) and rebuilds `value` from the parts.
    void assign(const PropertyTransformFunction &source);

    // The magnitude index limited to 0..3, for every use of a stored index.
    static int boundedMagnitudeIndex(int index);

    bool enabled = false;
    int magnitudeIndex = 0;
    int defaultMagnitudeIndex = 0;
    QString slope;
    QString intercept;
    QString below;
    QString threshold;
    QString defaultSlope;
    QString defaultIntercept;
    QString defaultBelow;
    QString defaultThreshold;
};
