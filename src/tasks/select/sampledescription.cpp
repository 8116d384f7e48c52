/*
 * Builds the description of the selection's conditions from texts that are quoted as they come in,
 * without checking them as numbers. The block functions keep no state; MagnitudeIntervals alone
 * gathers pieces over several calls before its text is taken. compose joins the finished blocks in
 * the order given.
 */
#include "sampledescription.h"

#include "magnitudefunction.h"

#include <algorithm>

namespace {

const QString magnitudeNames[] = {QStringLiteral("m1"), QStringLiteral("m2"),
                                  QStringLiteral("m3"), QStringLiteral("m4")};

QString magnitudeName(int index)
{
    // The range check keeps the array read in bounds; any other index gives an empty name.
    return index >= 0 && index < MagnitudeFunction::magnitudeCount ? magnitudeNames[index]
                                                                   : QString();
}

// Replaces the last occurrence of a character; the text stays as it is without one.
QString replaceLast(QString text, QChar character, const QString &by)
{
    const int at = text.lastIndexOf(character);
    if (at >= 0)
        text.replace(at, 1, by);
    return text;
}

} // namespace

namespace SampleDescription {

QString interval(const QString &label, const QString &min, const QString &max)
{
    return label + QStringLiteral("[ ") + min + QStringLiteral(" , ") + max
        + QStringLiteral(" ]");
}

void MagnitudeIntervals::add(int magnitudeIndex, const QString &min, const QString &max)
{
    // Index 0 with bounds 4 and 6 adds " M1  [ 4 , 6 ],". The number is filled in before the
    // bounds are joined on, so a %1 typed into a bound stays as typed.
    pieces += QStringLiteral(" M%1  ").arg(magnitudeIndex + 1) + interval(QString(), min, max)
        + QLatin1Char(',');
}

QString MagnitudeIntervals::text() const
{
    // Each piece ends with a comma, so the last comma is never one typed inside a bound. Without
    // pieces there is no comma, and the text gets no line end.
    return replaceLast(QStringLiteral("Magnitudes Intervals: ") + pieces, QLatin1Char(','),
                       QStringLiteral("\n"));
}

QString magnitudeFunction(const QString &min, const QString &max,
                          const std::vector<int> &priority, int combination,
                          const std::vector<QString> &functions)
{
    return QStringLiteral("Magnitude Function \"F\"  ") + interval(QString(), min, max)
        + QStringLiteral(" \n   F = ")
        + MagnitudeFunction::combinedList(priority, combination, magnitudeName)
        + MagnitudeFunction::functionLines(QStringLiteral("   "), priority, functions,
                                           magnitudeName);
}

QString polygon(const QStringList &latitudes, const QStringList &longitudes)
{
    const int count = std::min(latitudes.size(), longitudes.size());
    QString text = QStringLiteral("Hypocenter Polygon: number vertices: %1\n").arg(count)
        + QStringLiteral("   List vertices: \"< number [Latitude,Longitude] >\" \n   ");
    for (int i = 0; i < count; ++i) {
        const int number = i + 1;
        // The padding lines up the columns; a text longer than its column is kept whole.
        text += QString::number(number).rightJustified(2) + QStringLiteral(":  [")
            + latitudes.at(i).rightJustified(7) + QStringLiteral(" , ")
            + longitudes.at(i).rightJustified(8) + QStringLiteral(" ]; ");
        // An even count leaves a line break and the indent at the end: four vertices end that way,
        // three do not.
        if (number % 2 == 0)
            text += QStringLiteral("\n   ");
    }
    return text;
}

QString rectangle(const QString &latitudeMin, const QString &latitudeMax,
                  const QString &longitudeMin, const QString &longitudeMax)
{
    return QStringLiteral("Hypocenter: Rectangle:\n")
        + interval(QStringLiteral("   Latitude "), latitudeMin, latitudeMax)
        + QLatin1Char('\n') + interval(QStringLiteral("   Longitude"), longitudeMin, longitudeMax);
}

QString circle(const QString &latitude, const QString &longitude, const QString &radius)
{
    // One arg call with all three texts fills the places in a single pass, so a %2 typed into an
    // edit is not taken for a place.
    return QStringLiteral("Hypocenter: Circle:  Center Latitude %1 , Center Longitude %2 ; "
                          "Radius: %3")
        .arg(latitude, longitude, radius);
}

QString compose(const QString &summary, const QStringList &blocks)
{
    QString text = summary + QStringLiteral("Sample conditions:\n");
    for (const QString &block : blocks) {
        // A block that brings its own line end, as the magnitude intervals do, is followed by an
        // empty line.
        if (!block.isEmpty())
            text += block + QLatin1Char('\n');
    }
    return text + QLatin1Char('\n');
}

} // namespace SampleDescription
