#pragma once
// The text of a drawn histogram as a CSV table for spreadsheets: header lines of one quoted
// field each that describe the histogram (kind and creation time, weight relation, catalog,
// its dates, the "by List" item, the axes, the scale), a line of one blank, then the values
// of the 2-D cells (one line per Y interval) or of the 1-D histogram (one line). Every value
// is followed by a comma and every data line ends with a blank; lines end with a line feed.

#include "scalemode.h"

#include <QDateTime>
#include <QString>

class HistogramData;

struct HistogramCsv {
    enum View { TwoD, AlongX, AlongY };

    const HistogramData *data = nullptr;
    View view = TwoD;
    int item = 0;                // the list item shown
    int intensity = 0;           // HistogramIntensity the data was built with
    QString weightType;          // "Energy", ...
    QString weightMagnitude;     // "m1", ...
    QString coefficientA;        // the texts the data was built with
    QString coefficientB;
    QString catalogFile;         // empty: the catalog has no name yet
    QString firstDate;           // the catalog's first and last date texts
    QString lastDate;
    bool commonScale = false;
    int scaleMode = ScaleMode::Linear;
    QDateTime created;

    QString text() const;
};
