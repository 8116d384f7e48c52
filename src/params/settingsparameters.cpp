/*
 * Loads, stores and compares the application settings by walking one table, whose rows tie a
 * member of the class to its place in the store and its dictionary entries. The constructor
 * creates a value for each row and enters it both in the named member and in `values`. Reading and
 * writing go through the table, while comparison and destruction go through `values`. A further
 * setting thus needs a member and a table row.
 */
#include "settingsparameters.h"

#include "dictionary.h"
#include "propertyintspinvalue.h"
#include "settingsstore.h"

#include <QSettings>

#include <algorithm>

namespace {

// Where each setting lives in the store and what the dictionary says of it.
struct SettingRow {
    // A pointer to member lets the loops reach the named field of a given object as
    // this->*row.member.
    PropertyIntSpinValue *SettingsParameters::*member;
    const char *group;
    const char *key;
    // The dictionary entries are kept as functions, so labels, defaults and bounds are fetched
    // when a setting is handled and not when the static table is set up.
    int (*id)();
    QString (*label)();
    QString (*defaultText)();
    int (*lower)();
    int (*upper)();
    int (*step)();
};

// S is pasted into the dictionary names: SegmentSize gives settingSegmentSizeId,
// settingSegmentSizeLabel and so on, so all six functions must exist under that pattern.
#define SETTING_ROW(member, group, key, S)                                                   \
    SettingRow                                                                               \
    {                                                                                        \
        &SettingsParameters::member, group, key, setting##S##Id, setting##S##Label,          \
            setting##S##Default, setting##S##Lower, setting##S##Upper, setting##S##Step      \
    }

// The constructor appends in this order, so reordering the rows reorders `values`.
const SettingRow settingRows[] = {
    SETTING_ROW(segmentSize, "/LimitsParameters", "/limits/spacesize", SegmentSize),
    SETTING_ROW(errorPageSize, "/LimitsParameters", "/limits/errorlines", ErrorPageSize),
    SETTING_ROW(correctionPageSize, "/LimitsParameters", "/limits/correctlines", CorrectionPageSize),
    SETTING_ROW(intervalsX, "/HistogramParameters", "/numberintervals/axisX", IntervalsX),
    SETTING_ROW(intervalsY, "/HistogramParameters", "/numberintervals/axisY", IntervalsY),
    SETTING_ROW(intervalsZ, "/HistogramParameters", "/numberintervals/axisZ", IntervalsZ),
};

#undef SETTING_ROW

QSettings openStore() { return SettingsStore::open(settingsApplicationName()); }

// The stored text of a setting. The store is outside input: a missing key, a text that
// is no base-10 integer or a number outside the setting's bounds gives the default.
QString storedText(QSettings &store, const SettingRow &row, const QString &defaultText)
{
    store.beginGroup(QLatin1String(row.group));
    const QString text = store.value(QLatin1String(row.key), defaultText).toString();
    // Each beginGroup needs its endGroup, or the next setting's group would be nested inside this
    // one.
    store.endGroup();
    bool read = false;
    const int number = text.toInt(&read, 10);
    // `read` is tested because a failed conversion yields 0, which could lie within the bounds.
    // With bounds of 1 and 100, "250" and "abc" give the default, while "007" is accepted and
    // returned as written, not as "7".
    return read && number >= row.lower() && number <= row.upper() ? text : defaultText;
}

} // namespace

SettingsParameters::SettingsParameters()
{
    QSettings store = openStore();
    for (const SettingRow &row : settingRows) {
        // The stored text and the default are passed separately, so a stored text does not replace
        // the default.
        const QString text = storedText(store, row, row.defaultText());
        auto *value = new PropertyIntSpinValue(row.id(), text, row.defaultText(), row.label(),
                                               row.lower(), row.upper(), row.step());
        this->*row.member = value;
        values.push_back(value);
    }
}

SettingsParameters::~SettingsParameters()
{
    // The named members point to the same objects, so deleting through the vector frees each value
    // once.
    std::for_each(values.begin(), values.end(), deleteValue);
    values.clear();
}

void SettingsParameters::readSettings()
{
    QSettings store = openStore();
    for (const SettingRow &row : settingRows) {
        PropertyIntSpinValue *value = this->*row.member;
        // A missing or unusable key puts the default in place, not the text held until now.
        value->setValue(storedText(store, row, value->defaultValue));
    }
}

void SettingsParameters::writeSettings()
{
    QSettings store = openStore();
    for (const SettingRow &row : settingRows) {
        store.beginGroup(QLatin1String(row.group));
        store.setValue(QLatin1String(row.key), (this->*row.member)->value);
        store.endGroup();
    }
    // Writes pending changes out at once and does not wait for QSettings to do so later.
    store.sync();
}

bool SettingsParameters::updateModified()
{
    bool changed = false;
    for (PropertyIntSpinValue *value : values) {
        // The corrections page size (and the double-lines limit of the page-size dialog)
        // re-pages nothing, so a change of it alone is no modification.
        if (value->id == settingDoubleLinesId() || value->id == settingCorrectionPageSizeId())
            continue;
        // Texts are compared, not numbers, so "050" against "50" counts as a change. A value
        // skipped above keeps the flag it had.
        const bool differs = value->value != value->initialValue;
        value->setModified(differs);
        // The loop runs on after the first difference, because the remaining values still need
        // their flags set.
        changed = changed || differs;
    }
    return changed;
}
