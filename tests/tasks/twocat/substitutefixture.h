#pragma once
// Fixtures of the substitution tests: catalogs written from a list of times on one day, each
// record marked by its catalog and index, so an output reads back as "P0 P1 A0 P2"; and a
// feedback that records the messages and cursor restores in the order they came.

#include "catalogrecord.h"
#include "substitutefeedback.h"

#include <QString>
#include <QTemporaryDir>
#include <QStringList>
#include <QVector>

namespace SubstituteFixture {

// Marks of the records: the catalog in progress ("P") and the add-in ("A").
constexpr int progressMark = 1000;
constexpr int addInMark = 2000;

// A record `hundredths` of a second after 2001-03-01 00:00, carrying `mark` in its latitude.
CatalogRecord recordAt(qint64 hundredths, int mark);
// A record at "HH:MM" or "HH:MM:SS.hh" on 2001-03-01.
CatalogRecord recordAt(const QString &time, int mark);
// Records at the blank-separated times, marked mark + index.
QVector<CatalogRecord> catalogAt(const QString &times, int mark);
// "P0 A1 ..." for the marked records.
QString tokens(const QVector<CatalogRecord> &records);

// The folders of one test: a scratch folder with the add-in, and in it the work folder
// (set while the object lives) with the catalog in progress "secondbin" and a working
// catalog of two records that no substitution may touch.
class SubstituteFolders
{
    QTemporaryDir scratch;  // first: the paths below lie in it

public:
    SubstituteFolders();
    ~SubstituteFolders();
    SubstituteFolders(const SubstituteFolders &) = delete;
    SubstituteFolders &operator=(const SubstituteFolders &) = delete;

    bool isValid() const { return valid; }
    // A path in the scratch folder.
    QString path(const QString &name) const { return scratch.filePath(name); }
    // The files of the work folder, hidden ones included.
    QStringList workFiles() const;

    QString workDir;
    QString progressPath;
    QString addInPath;
    QString workingPath;
    QByteArray workingBytes;

private:
    bool valid = false;
};

class RecordingFeedback : public SubstituteFeedback
{
public:
    QStringList events;  // "restore cursor" and the messages with their names
    void restoreCursor() override { events << QStringLiteral("restore cursor"); }
    void showError(const QString &message, const QString &name) override
    {
        events << message + QLatin1Char(' ') + name;
    }
};

} // namespace SubstituteFixture
