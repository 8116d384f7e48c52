#pragma once
// The application settings that belong to no project: the page sizes of the catalog
// view, of the error list and of the corrections page, and the histogram interval counts
// on the axes X, Y and Z. Each is a spin value whose text persists in the settings store;
// readers convert a value's text to an int in base 10. The main window owns the one
// instance.

#include <vector>

class PropertyIntSpinValue;

class SettingsParameters
{
public:
    // Reads the store and creates the six values; what the store holds becomes their
    // value, saved and initial copies.
    SettingsParameters();
    ~SettingsParameters();

    // Reads the six keys again into the current texts.
    void readSettings();
    // Writes the six current texts to the store.
    void writeSettings();
    // Sets each value's modified flag against its initial copy and tells whether a
    // setting other than the corrections page size changed since it was last applied.
    bool updateModified();

    PropertyIntSpinValue *segmentSize = nullptr;
    PropertyIntSpinValue *errorPageSize = nullptr;
    PropertyIntSpinValue *correctionPageSize = nullptr;
    PropertyIntSpinValue *intervalsX = nullptr;
    PropertyIntSpinValue *intervalsY = nullptr;
    PropertyIntSpinValue *intervalsZ = nullptr;
    // The six in the order segment, error and corrections page sizes, then X, Y, Z.
    std::vector<PropertyIntSpinValue *> values;

private:
    SettingsParameters(const SettingsParameters &) = delete;
    SettingsParameters &operator=(const SettingsParameters &) = delete;
};
