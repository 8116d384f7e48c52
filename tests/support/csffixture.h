#pragma once
// Builders of catalog fixtures: records from their field values, and standard binary
// catalog files (".csf") written from a list of records, with optional damage.

#include "catalogrecord.h"

#include <QString>
#include <QVector>

namespace Fixture {

// A record from its stored values: seconds in 1/100 s, coordinates in 1/1000 degree,
// depth in 1/10 km, magnitudes in 1/100.
CatalogRecord record(int year, int month, int day, int hour, int minute, int second100,
                     int latitude1000 = 0, int longitude1000 = 0, int depth10 = 0, int m1 = 0,
                     int m2 = 0, int m3 = 0, int m4 = 0, int intensity = 0);
// Sets the stored value of one field, in the units of record().
void setField(CatalogRecord &r, CatalogField field, qint64 stored);

struct CsfOptions {
    qint64 count = -1;               // header record count; -1 writes the true count
    quint32 indicator = 0x97C73F12u; // format indicator
    int trailingBytes = 0;           // bytes of a partial record appended at the end
};

// Writes a standard binary catalog file; returns false when the file cannot be written.
bool writeCsf(const QString &path, const QVector<CatalogRecord> &records,
              const CsfOptions &options = CsfOptions());

// Reads the records of a standard binary catalog file (header count ignored); empty on error.
QVector<CatalogRecord> readCsfRecords(const QString &path);

// Path of a file under the source tree's tests/ folder.
QString testDataPath(const QString &relative);
// Path under the staged install tree (bin/, ref/, doc/).
QString stagePath(const QString &relative);

} // namespace Fixture
