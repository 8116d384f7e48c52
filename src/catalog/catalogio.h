#pragma once
// The catalog file operations: record and time-key text forms, catalog files, previews,
// import, summaries, exports and time spans. A caller makes an instance where it needs
// one; only the time-span collection keeps state in it.

#include "catalogrecord.h"

#include <QString>

class CatalogIO
{
public:
    // Text forms of records and time keys (C locale, fixed widths).
    QString recordTimeIso(const CatalogRecord &record) const;
    QString recordToText(const CatalogRecord &record) const;
    QString recordToLine(const CatalogRecord &record) const;
    QString timeKeyToText(TimeKey key) const;
    QString timeKeyToTextSec(TimeKey key) const;
    QString recordTimeText(const CatalogRecord &record) const;

    // Field values in their units (degrees, km, magnitude units), single precision.
    void recordValues(const CatalogRecord &record, float &latitude, float &longitude,
                      float &depth, float &m1, float &m2, float &m3, float &m4) const;

    // recordToText through QString::arg: the reference form, used for values too wide for
    // the fast text.
    static QString recordToTextByArg(const CatalogRecord &record);
};
