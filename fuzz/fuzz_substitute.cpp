// The substitution of an add-in catalog: the input describes two small catalogs (the
// catalog in progress and the add-in) by their record times, header counts and partial
// last records. Checks that the substitution succeeds without a message, that the result's
// header counts exactly the records it holds, and that the result is the whole add-in, in
// order, between a first part and a last part of the catalog in progress, each record once.

#include "catalogsubstitution.h"
#include "fuzzsupport.h"
#include "substitutefeedback.h"

#include <QFile>
#include <QVector>

#include <algorithm>

#include <cstdint>
#include <cstring>

namespace {

using Fuzz::require;

constexpr qint32 progressMark = 1;
constexpr qint32 addInMark = 2;

// A time from one input byte: seconds 0 to 63 with a few hundredths, or far outside the
// calendar at either end.
CatalogRecord recordFrom(uint8_t value, qint32 mark, qint32 index)
{
    CatalogRecord record;
    record.year = value == 0xff ? 32767 : value == 0xfe ? -32768 : 2001;
    record.month = 3;
    record.day = 1;
    record.second = qint16((value / 4) * 100 + value % 4);
    record.latitude = index;
    record.longitude = mark;
    return record;
}

qint32 keyOf(const CatalogRecord &record)
{
    return record.year * 100 + record.second;
}

// The bytes of a catalog of `records` (put in time order first when `sorted`); `variant`
// picks the header count (the true one, 0, 7 more, negative) and `partial` appends part of
// a record.
QByteArray catalogBytes(QVector<CatalogRecord> &records, bool sorted, int variant, bool partial)
{
    if (sorted)
        std::stable_sort(records.begin(), records.end(),
                         [](const CatalogRecord &a, const CatalogRecord &b) { return keyOf(a) < keyOf(b); });
    const qint32 counts[] = {qint32(records.size()), 0, qint32(records.size()) + 7, -5};
    QByteArray bytes(32, '\0');
    std::memcpy(bytes.data(), &counts[variant & 3], 4);
    const quint32 indicator = 0x97C73F12u;
    std::memcpy(bytes.data() + 4, &indicator, 4);
    bytes.append(reinterpret_cast<const char *>(records.constData()), records.size() * 32);
    if (partial)
        bytes.append(QByteArray(13, '\x33'));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    Fuzz::Session &session = Fuzz::session();
    const uint8_t flags = data[1];
    const size_t progressRecords = qMin<size_t>(data[0] % 24, size - 2);
    QVector<CatalogRecord> progress;
    QVector<CatalogRecord> addIn;
    for (size_t i = 2; i < size && i < 2 + 64; ++i) {
        if (i - 2 < progressRecords)
            progress << recordFrom(data[i], progressMark, progress.size());
        else
            addIn << recordFrom(data[i], addInMark, addIn.size());
    }
    const QByteArray progressBytes = catalogBytes(progress, flags & 1, flags >> 2, flags & 0x40);
    const QByteArray addInBytes = catalogBytes(addIn, flags & 2, flags >> 4, flags & 0x80);
    const QString progressPath = session.write(QStringLiteral("secondbin"),
        reinterpret_cast<const uint8_t *>(progressBytes.constData()), size_t(progressBytes.size()));
    const QString addInPath = session.write(QStringLiteral("addin.csf"),
        reinterpret_cast<const uint8_t *>(addInBytes.constData()), size_t(addInBytes.size()));

    session.prompt.messages = 0;
    SubstituteFeedback feedback;
    CatalogSubstitution substitution(feedback);
    QString text;
    require(substitution.substitute(progressPath, addInPath, text));
    require(session.prompt.messages == 0 && !text.isEmpty());

    QFile result(progressPath);
    require(result.open(QIODevice::ReadOnly));
    const QByteArray bytes = result.readAll();
    require(bytes.size() >= 32 && (bytes.size() - 32) % 32 == 0);
    qint32 count = -1;
    std::memcpy(&count, bytes.constData(), 4);
    require(count == (bytes.size() - 32) / 32);
    require(std::memcmp(bytes.constData() + 4, progressBytes.constData() + 4, 28) == 0);

    // The result: records 0 .. from - 1 of the catalog in progress, the whole add-in, then
    // records to .. N - 1 with to >= from.
    QVector<CatalogRecord> records(count);
    if (count > 0)
        std::memcpy(records.data(), bytes.constData() + 32, size_t(count) * 32);
    const int n = progress.size();
    const int m = addIn.size();
    int from = 0;
    while (from < count && records.at(from).longitude == progressMark)
        ++from;
    const int to = n - (count - from - m);
    require(from <= n && count - from >= m && to >= from && to <= n && (m > 0 || count == n));
    require(records.mid(0, from) == progress.mid(0, from));
    require(records.mid(from, m) == addIn);
    require(records.mid(from + m) == progress.mid(to));
    return 0;
}
