#pragma once
// The subcatalog dialog on a main window: a catalog of records one minute apart (or any
// records given), the current project of the window, and the dialog in a chosen mode on
// the catalog table or, in the Wizard mode, on a page of its own.

#include "csffixture.h"
#include "projectparameters.h"
#include "propertydatetimevalue.h"
#include "propertyfloatvalue.h"
#include "propertyenumvalue.h"
#include "propertyintvalue.h"
#include "propertystringlistvalue.h"
#include "propertytransformfunction.h"
#include "propertyvalue.h"
#include "subcatalogimpl.h"
#include "taskwindow.h"

#include <QWidget>

#include <memory>

namespace SubcatalogFixture {

// count records one minute apart from 2001-01-01 00:00:30.25; record i lies at latitude
// (i % 900) / 10 and longitude -(i % 1800) / 10 degrees, depth i km, with M1 i / 100 and
// intensity i % 13.
inline QVector<CatalogRecord> minuteRecords(int count)
{
    QVector<CatalogRecord> records;
    for (int i = 0; i < count; ++i) {
        const int minutes = i;
        records << Fixture::record(2001, 1, 1 + minutes / 1440, (minutes / 60) % 24, minutes % 60,
                                   3025, (i % 900) * 100, -(i % 1800) * 100, i * 10, i, 0, 0, 0,
                                   i % 13);
    }
    return records;
}

} // namespace SubcatalogFixture

class SubcatalogWindow : public TaskWindow
{
public:
    explicit SubcatalogWindow(const QVector<CatalogRecord> &records,
                              const Fixture::CsfOptions &options = Fixture::CsfOptions())
        : TaskWindow(records, options)
    {
    }
    SubcatalogWindow() = default;

    ProjectParameters &project() const { return *window->projectParameters; }

    // Sets value texts of the project (all four copies), by member.
    static void setText(PropertyValue *value, const QString &text)
    {
        value->value = value->initialValue = value->savedValue = text;
    }

    // The dialog in a mode: on the catalog table, or in the Wizard mode on a page.
    SubCatalogImpl *open(int mode)
    {
        dialog.reset();
        QWidget *owner = mode == TaskMode::Wizard ? &page : static_cast<QWidget *>(table());
        dialog = std::make_unique<SubCatalogImpl>(owner, &project(), mode);
        return dialog.get();
    }

    QWidget page;
    std::unique_ptr<SubCatalogImpl> dialog;
};
