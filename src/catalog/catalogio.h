#pragma once
// The catalog file operations: record and time-key text forms, catalog files, previews,
// import, summaries, exports and time spans. A caller makes an instance where it needs
// one; only the time-span collection keeps state in it.

#include "catalogrecord.h"
#include "shortrecord.h"
#include "substitutemode.h"
#include "timepoint.h"

#include <QString>
#include <QVector>

#include <limits>

class PassProgress;
class QFile;
class QIODevice;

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

    // Standard binary catalog files. "unnamed" or an empty name stands for the working
    // catalog. Every failure has shown its message box when the result is false.

    // The two record counts of a standard binary catalog file: the whole records it holds,
    // which are the catalog's records wherever it is shown, counted or read, and what its
    // header counts, which may say otherwise.
    struct RecordCounts {
        qint64 records = 0;
        qint32 headerCount = 0;
        bool agree() const { return records == headerCount; }
        // The records held as a header counts them, at most the greatest int32.
        qint32 recordCount() const
        {
            return qint32(qMin<qint64>(records, std::numeric_limits<qint32>::max()));
        }
    };
    // True when the file opens, carries the format indicator and a record count that is
    // not negative; counts, when given, gets the file's two counts.
    bool isStandardCatalog(const QString &fileName, RecordCounts *counts = nullptr) const;
    // The whole records the file holds and its first and last whole records; a file
    // without records gives a count of 0 and zero records. False when the file does not
    // open, or when an end record cannot be read (the read error names the record and the
    // file): the outputs are not to be used then.
    bool readCatalogInfo(const QString &fileName, qint32 &count, CatalogRecord &first,
                         CatalogRecord &last) const;
    // What readCatalogInfo gives, with the header's count beside the records held, from
    // one opening of the file.
    struct CatalogEnds : RecordCounts {
        CatalogRecord first;
        CatalogRecord last;
        qint64 unreadRecord = 0;  // after a read error: the record (from 1) not read
    };
    bool readCatalogEnds(const QString &fileName, CatalogEnds &ends) const;
    // The same from a file already open for reading; a read error names the file `name`
    // (the file the device reads when empty).
    static bool readCatalogEnds(QIODevice &file, const QString &name, CatalogEnds &ends);
    // Checks the header as isStandardCatalog does and copies the file, byte for byte, onto the working
    // catalog, which is replaced only once the copy is complete. A header that counts
    // other than the whole records the file holds is reported, and the copy's header
    // counts the records. Restores the caller's override cursor before any message.
    bool openCatalogFile(const QString &fileName) const;
    // Copies any file byte for byte onto target, which is replaced only once the copy is
    // complete; on failure the target keeps its old content.
    bool copyCatalogFile(const QString &source, const QString &target) const;
    // The same from a file already open for reading, from its first byte to its end; a
    // recordCount, when given, is written as the copy's header count. Restores the
    // caller's override cursor before any message.
    bool copyOpenCatalog(QFile &source, const QString &target,
                         const qint32 *recordCount = nullptr) const;

    // Previews of a catalog to import, each line led by a line end: up to three records of
    // a text catalog in import format formatIndex (from 1, section formatIndex + 1 of the
    // format description file), or the first two records of a 20-byte binary catalog.
    // False when the file does not fit the format. False too, after a message with the
    // system's reason, when the file does not open or cannot be read: fileFailed, when
    // given, tells that case, in which no format previews the file.
    bool previewTextCatalog(const QString &fileName, int formatIndex, QString &text,
                            bool *fileFailed = nullptr) const;
    bool previewShortBinaryCatalog(const QString &fileName, QString &text,
                                   bool *fileFailed = nullptr) const;
    // Imports a 20-byte binary catalog (formatIndex 0 or less) or a text catalog in import
    // format formatIndex into the working catalog, which is replaced only once the whole
    // import has succeeded. Restores the caller's override cursor before any message.
    bool importCatalog(const QString &fileName, int formatIndex) const;

    // The 20-byte form of a record: minutes rounded up from 30.01 s on, coordinates and
    // depth rounded half away from zero.
    ShortRecord toShortRecord(const CatalogRecord &record) const;

    // One-line summaries of a catalog for the protocol: the whole records it holds and the
    // times of its first and last records, from the file's two end records; a text that
    // says the file could not be opened or read where readCatalogEnds fails.
    QString catalogSummary(const QString &fileName) const;
    QString catalogSummaryShort(const QString &fileName) const;
    QString initialCatalogSummary(const QString &fileName) const;
    // The same line under the name of shownFile with the count and end records of
    // catalogFile: the open catalog as the user knows it, read from the working catalog,
    // which earlier unsaved tasks may have changed.
    QString initialCatalogSummary(const QString &shownFile, const QString &catalogFile) const;

    // Exports. Each reads the catalog `source` ("unnamed" or empty: the working catalog)
    // from its first record to its last whole one and writes the output completely under
    // a temporary name before it takes the chosen name; on failure it has shown its
    // message, returns false and leaves the chosen name as it was. `progress`, when
    // given, sees the records done and can stop the export (false without a message).

    // The standard format whose title (any letter case) is formatTitle, one of
    // exportFormats(); false, writing nothing, for any other title.
    bool exportCatalog(const QString &fileName, const QString &formatTitle,
                       const QString &source = QString(), PassProgress *progress = nullptr) const;
    // The 20-byte binary catalog. A record whose time or coordinates the format cannot
    // hold stops the export with a message that names it.
    bool exportShortBinary(const QString &fileName, const QString &source = QString(),
                           PassProgress *progress = nullptr) const;
    // 41-character lines of blank-padded integers, no header.
    bool exportCompactText(const QString &fileName, const QString &source = QString(),
                           PassProgress *progress = nullptr) const;
    // Three header lines, then a 68-character line per record.
    bool exportWideText(const QString &fileName, const QString &source = QString(),
                        PassProgress *progress = nullptr) const;
    // The chosen fields (CatalogField numbers 0 to 13, in output order) under a comment
    // header that names currentFile, the catalog's file as the user knows it.
    bool exportCatalogText(const QString &fileName, const QVector<int> &fieldOrder,
                           const QString &currentFile, const QString &source = QString(),
                           PassProgress *progress = nullptr) const;

    // Reads the end times of two catalogs and classifies how the second's span lies to the
    // first's into the members below. Expects an instance on which it has not run; false
    // when either file does not open or an end record cannot be read.
    bool collectTimeSpans(const QString &firstFileName, const QString &secondFileName);

    SubstituteMode substituteMode = SubstituteMode::Undefined;
    TimePointSet timePoints;       // the distinct end times of the two catalogs
    QVector<TimeKey> pointTimes;   // their times, ascending
    QVector<qint32> pointTags;     // their tags, in the same order
    qint32 firstCount = 0;         // the whole records the two catalogs hold
    qint32 secondCount = 0;

private:
    void classifyTimeSpans(bool firstHasRecords, bool secondHasRecords);
};
