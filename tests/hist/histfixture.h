#pragma once
// Fixtures of the histogram tests: a catalog file in a scratch folder opened as the catalog
// table opens the working catalog, its time index, and a device whose reads fail from a
// given byte on.

#include "calendar.h"
#include "csffixture.h"
#include "timeindexfixture.h"

#include <QIODevice>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace HistFixture {

// A written catalog, open for reading and writing.
struct Catalog {
    QTemporaryDir dir;
    QString path;
    QFile file;
    TimeIndex timeIndex;

    explicit Catalog(const QVector<CatalogRecord> &records,
                     const Fixture::CsfOptions &options = Fixture::CsfOptions())
        : path(dir.filePath(QStringLiteral("openbin"))), timeIndex(timeIndexOf(records))
    {
        if (!Fixture::writeCsf(path, records, options))
            qFatal("cannot write the fixture catalog");
        file.setFileName(path);
        if (!file.open(QIODevice::ReadWrite))
            qFatal("cannot open the fixture catalog");
    }
};

// A catalog in memory whose reads fail once they reach byte `failAt`.
class FailingCatalog : public QIODevice
{
public:
    FailingCatalog(const QVector<CatalogRecord> &records, qint64 failAt) : failAt(failAt)
    {
        bytes = QByteArray(32, '\0');
        bytes.append(reinterpret_cast<const char *>(records.constData()),
                     records.size() * int(sizeof(CatalogRecord)));
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 at = pos();
        if (at >= failAt)
            return -1;
        const qint64 n = qMin(maxSize, qMin<qint64>(failAt, bytes.size()) - at);
        std::memcpy(data, bytes.constData() + at, size_t(qMax<qint64>(0, n)));
        return qMax<qint64>(0, n);
    }
    qint64 writeData(const char *, qint64) override { return -1; }
    qint64 size() const override { return bytes.size(); }

private:
    QByteArray bytes;
    qint64 failAt;
};

// A record with the values the histograms read: time, latitude and longitude in 1/1000
// degree, depth in 1/10 km, magnitudes in 1/100.
inline CatalogRecord at(int latitude1000, int longitude1000, int depth10 = 0, int m1 = 0,
                        int m2 = 0, int m3 = 0, int m4 = 0)
{
    return Fixture::record(2000, 1, 1, 0, 0, 0, latitude1000, longitude1000, depth10, m1, m2,
                           m3, m4);
}

} // namespace HistFixture
