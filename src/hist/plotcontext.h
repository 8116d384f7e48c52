#pragma once
// What a histogram plot reads of the window it sits in and of the histogram panel when it
// draws an item: whether the list items share one scale, what the data holds, the names
// its titles quote, and the main window's palette. Read only.

#include <QPalette>
#include <QString>

class PlotContext
{
public:
    virtual ~PlotContext() = default;

    // The colour or count range is taken over all "by List" items.
    virtual bool sharedScale() const = 0;
    // The HistogramIntensity the data was built with.
    virtual int drawnIntensity() const = 0;
    // The weight relation's name, such as "Energy".
    virtual QString drawnWeightType() const = 0;
    // The parameter of a minimum or maximum histogram, such as "Depth".
    virtual QString drawnMinMaxParameter() const = 0;
    // The palette of the program's main window; the application's when there is none.
    virtual QPalette mainPalette() const = 0;
};
