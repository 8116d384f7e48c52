#pragma once
// The texts with which the subcatalog selection describes its conditions in the question
// before a run and in the protocol: one block per condition group, quoting the bounds as
// the user typed them, and the whole description that joins the blocks under the catalog
// summary. No widget is read here; the dialog hands in the texts and choices it shows.

#include <QString>
#include <QStringList>

#include <vector>

namespace SampleDescription {

// "<label> [ min , max ]" as the date-time, record-number, depth and intensity lines
// write it; label ends where the bracket begins.
QString interval(const QString &label, const QString &min, const QString &max);

// The magnitude intervals: "Magnitudes Intervals: " and one piece per chosen magnitude
// (" M1  [ min , max ],"), the last comma turned into the line end.
class MagnitudeIntervals
{
public:
    void add(int magnitudeIndex, const QString &min, const QString &max);
    QString text() const;

private:
    QString pieces;
};

// The magnitude-function block: the interval of the combined value, the combination (for
// two or more priority entries), the entries and one line per entry with the coefficients
// of the function of that entry. functions holds one task form
// (threshold@slope@intercept@below) per entry, form i for entry i; combination is the
// index of "value", "maximum", "minimum", "average" (any other index names none).
QString magnitudeFunction(const QString &min, const QString &max,
                          const std::vector<int> &priority, int combination,
                          const std::vector<QString> &functions);

// The polygon block: the vertex count and the vertices, two to a line, numbered from 1.
// The lists pair up to the shorter one.
QString polygon(const QStringList &latitudes, const QStringList &longitudes);

// The rectangle and circle blocks, each quoting its edits' texts.
QString rectangle(const QString &latitudeMin, const QString &latitudeMax,
                  const QString &longitudeMin, const QString &longitudeMax);
QString circle(const QString &latitude, const QString &longitude, const QString &radius);

// The whole description: the catalog summary (empty in a wizard), "Sample conditions:"
// and every non-empty block in the given order, each on its own line, then an empty line.
QString compose(const QString &summary, const QStringList &blocks);

} // namespace SampleDescription
