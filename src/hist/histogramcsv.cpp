/*
 * Turns one list item of a built HistogramData into CSV text, reading the tables and never
 * changing them. text() gathers the lines in a list: header() quotes each descriptive field,
 * values() formats each row of numbers, and the list is joined at the end. The view decides which
 * table is read, and data must hold that view, because the pointers of tables outside its scope
 * are null. The item must lie within the grid's list items.
 */
#include "histogramcsv.h"

#include "histogramdata.h"
#include "histogramparameter.h"

#include <QLocale>

namespace {

QString number(double value)
{
    // Six significant digits with a decimal point whatever the user's locale, so a number never
    // contains the comma that separates values: 1234567 becomes 1.23457e+06.
    return QString::number(value, 'g', 6);
}

// A header field in quotes; a quote inside it is doubled, as spreadsheets read it.
QString quoted(QString field)
{
    // The field is taken by value, so replace() edits a copy: a"b becomes "a""b".
    return QLatin1Char('"') + field.replace(QLatin1Char('"'), QLatin1String("\"\""))
        + QLatin1Char('"');
}

QString axisLine(const QString &title, float lower, float upper, int intervals)
{
    // One arg() call with every text fills the markers in a single pass, so a percent marker
    // inside the title is left alone. The step is taken in double precision: limits 0 and 10 with
    // 4 intervals give 2.5.
    return QStringLiteral("\"%1\" [ %2; %3 ]. Number of intervals: %4. Step: %5.")
        .arg(title, number(double(lower)), number(double(upper)), QString::number(intervals),
             number((double(upper) - double(lower)) / intervals));
}

QString values(const float *row, int count)
{
    QString line;
    for (int i = 0; i < count; ++i)
        line += number(double(row[i])) + QLatin1Char(',');
    return line + QLatin1Char(' ');
}

} // namespace

QString HistogramCsv::text() const
{
    const HistogramGrid &grid = *data->grid;
    const bool byList = grid.intervalsZ > 1;
    const QString date = QLocale::c().toString(created, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    QStringList lines;
    // The optional blank goes after the closing quote, outside the field.
    const auto header = [&](const QString &field, bool blank = false) {
        lines << quoted(field) + (blank ? QStringLiteral(" ") : QString());
    };

    if (view == TwoD) {
        QString prefix;
        if (intensity == HistogramIntensity::WeightedSum)
            prefix = QStringLiteral("Weighted sum of ") + weightType + QStringLiteral(" counts ");
        else if (intensity == HistogramIntensity::Frequencies)
            prefix = QStringLiteral("Frequencies of earthquakes ");
        header(prefix
               + (byList ? QStringLiteral("2-D histogram by List was created by tremlist program  on ")
                         : QStringLiteral("2-D histogram was created by tremlist program  on "))
               + date);
        // A coefficient text that is no number reads as 0 here, as it does when the weights are
        // computed.
        if (intensity == HistogramIntensity::WeightedSum)
            header(QStringLiteral("Type weight:  log10( %1 ) = %2 + %3 * %4  ")
                       .arg(weightType, number(double(coefficientA.toFloat())),
                            number(double(coefficientB.toFloat())), weightMagnitude));
    } else {
        header((byList ? QStringLiteral("Frequencies of earthquakes Histogram by List was created "
                                        "by tremlist program  on ")
                       : QStringLiteral("Frequencies of earthquakes Histogram was created by "
                                        "tremlist program  on "))
               + date);
    }
    header(QStringLiteral("Catalog: %1")
               .arg(catalogFile.isEmpty() ? QStringLiteral("unnamed") : catalogFile));
    // arg() fills the lowest-numbered markers first, so %2 takes the first date and %3 the last.
    header(QStringLiteral("Catalog date from: %2 to: %3").arg(firstDate, lastDate));
    if (byList) {
        float lower = 0;
        float upper = 0;
        // Items count from 0 but are shown from 1: with 4 items over 0 to 8, item 1 appears as # 2
        // with the edges 2 and 4.
        grid.listItemEdges(item, lower, upper);
        header(QStringLiteral("This is a (# %1 of %2) item [ %3; %4 ] of the list of \"%5\" [ %6; %7 ].")
                       .arg(QString::number(item + 1), QString::number(grid.intervalsZ),
                            number(double(lower)), number(double(upper)), data->zTitle,
                            number(double(grid.minZ)), number(double(grid.maxZ)))
                   + (commonScale
                          ? QStringLiteral("Values were normalized by the common maximum of all list items.")
                          : QStringLiteral("Values were normalized by the own maximum of this list item.")),
               true);
    }
    const QString xLine = axisLine(data->xTitle, grid.minX, grid.maxX, grid.intervalsX);
    const QString yLine = axisLine(data->yTitle, grid.minY, grid.maxY, grid.intervalsY);
    if (view == TwoD) {
        header(QStringLiteral("Axis X: ") + xLine, true);
        header(QStringLiteral("Axis Y: ") + yLine, true);
    } else {
        // A 1-D histogram is drawn over its own parameter, so along Y the Y parameter's line is
        // labelled as axis X.
        header(QStringLiteral("Axis X: ") + (view == AlongX ? xLine : yLine), true);
        header(QStringLiteral("Axis Y: Frequencies of earthquakes"), true);
    }
    // The scale mode, like commonScale above, only selects a sentence; the numbers below are
    // written as the tables store them.
    header(scaleMode == ScaleMode::Linear
               ? QStringLiteral("Linear scale of values was used.")
               : QStringLiteral("Logarithmic (base 10) scale of values was used."),
           true);
    lines << QStringLiteral(" ");

    if (view == TwoD) {
        // Rows run from the lowest Y interval upwards, the reverse of their order on a plot whose
        // Y axis points up.
        for (int row = 0; row < grid.intervalsY; ++row)
            lines << values(data->cells[item][row], grid.intervalsX);
    } else if (view == AlongX) {
        lines << values(data->marginX[item], grid.intervalsX);
    } else {
        lines << values(data->marginY[item], grid.intervalsY);
    }
    // join() puts line feeds only between lines, so the last line needs its own.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
