// Pair identification and the result writers: the input is read as settings (4 bytes)
// and then 8 bytes per record, which place each record in one of two small catalogs near
// the record before it (in time, place, depth and magnitude), or copy it. The engine and
// the plain reference must find the same pairs, write the same texts and produce the
// same result file.

#include "csffixture.h"
#include "finddupfunc.h"
#include "fuzzsupport.h"
#include "pairidentification.h"
#include "pairobserver.h"
#include "pairreference.h"
#include "pairresultwriter.h"

#include <QDir>

#include <cstdint>
#include <memory>

using Fuzz::require;

namespace {

class Recorder : public PairObserver
{
public:
    void criticalError(const QString &message, const QString &name) override
    {
        messages << message + QLatin1Char(' ') + name;
    }
    void correctionsAdded(const QString &text) override { corrections << text; }
    QStringList messages, corrections;
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Builds the two catalogs from the record bytes.
void buildCatalogs(const uint8_t *data, size_t size, QVector<CatalogRecord> &first,
                   QVector<CatalogRecord> &second)
{
    CatalogRecord r = Fixture::record(2004, 12, 31, 23, 58, 0, 38000, 179990, 100, 400);
    for (size_t at = 0; at + 8 <= size && first.size() + second.size() < 400; at += 8) {
        const uint8_t *b = data + at;
        if (!(b[7] & 0x80)) {  // otherwise a copy of the record before
            qint32 second100 = r.second + (b[1] | (b[2] << 8)) % 12000 - 2000;
            int minute = r.minute;
            while (second100 >= 6000) {
                second100 -= 6000;
                ++minute;
            }
            while (second100 < 0) {
                second100 += 6000;
                --minute;
            }
            // Longitudes go round past 180 degrees, where pairs are measured the short way.
            int longitude = r.longitude + int(int8_t(b[4])) / 4;
            if (longitude > 180000)
                longitude -= 360000;
            else if (longitude < -180000)
                longitude += 360000;
            r = Fixture::record(r.year, r.month, r.day, r.hour, minute, second100,
                                r.latitude + int(int8_t(b[3])) / 4, longitude,
                                qMax(0, r.depth + int(int8_t(b[5])) / 8),
                                qMax(0, 400 + int(int8_t(b[6]))), b[7] & 1 ? 420 : 0, 0, 0,
                                b[7] & 0x0e);
        }
        (b[0] & 1 ? second : first).append(r);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Session &session = Fuzz::session();
    if (size < 4)
        return 0;
    ProximityLimits limits;
    limits.deltaTime = 10 + data[0] % 60 * 10;
    limits.deltaLatitude = float(data[1] % 4) * 0.005f;
    limits.deltaLongitude = float(data[1] / 4 % 4) * 0.005f;
    limits.deltaDepth = data[1] / 16 % 3;
    const int combination = data[2] % 4;
    const int mode = data[2] / 4 % 5;
    const float deltaMagnitude = float(data[3] % 8) * 0.1f;
    const int stopLimit = data[3] / 8 % 4;

    QVector<CatalogRecord> first, second;
    buildCatalogs(data + 4, size - 4, first, second);
    const QDir scratch(session.scratch.path());
    scratch.mkpath(QStringLiteral("engine"));
    scratch.mkpath(QStringLiteral("reference"));
    const QString enginePath = scratch.filePath(QStringLiteral("engine/secondbin"));
    const QString referencePath = scratch.filePath(QStringLiteral("reference/secondbin"));
    const QString secondPath = scratch.filePath(QStringLiteral("add-in.csf"));
    require(Fixture::writeCsf(enginePath, first) && Fixture::writeCsf(referencePath, first)
            && Fixture::writeCsf(secondPath, second));

    const std::vector<QString> functions(4, QStringLiteral("0.0@1.0@0.0@0.0"));
    const std::unique_ptr<FindDupFunc> engineCriterion =
        FindDupFunc::create(combination, {0, 1}, functions, deltaMagnitude);
    const std::unique_ptr<FindDupFunc> referenceCriterion =
        FindDupFunc::create(combination, {0, 1}, functions, deltaMagnitude);

    Recorder recorder;
    PairIdentification pairs(&recorder);
    PairRun::setUp(pairs, enginePath, secondPath, limits, engineCriterion.get(), mode, stopLimit);
    require(pairs.identifyPairs());
    PairResultWriter writer(pairs);
    PairRun::write(writer, mode);

    PairReference reference;
    PairRun::setUp(reference, referencePath, secondPath, limits, referenceCriterion.get(), mode,
                   stopLimit);
    require(reference.identifyPairs());
    PairRun::write(reference, mode);

    require(pairs.pairsFound == reference.pairsFound);
    require(pairs.stepCount == reference.stepCount);
    require(pairs.duplicatesText == reference.duplicatesText);
    require(recorder.corrections == reference.corrections);
    require(recorder.messages.isEmpty() && reference.messages.isEmpty());
    require(fileBytes(enginePath) == fileBytes(referencePath));
    return 0;
}
