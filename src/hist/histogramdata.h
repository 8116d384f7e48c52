#pragma once
// A histogram of the working catalog binned on a HistogramGrid: cells per list item,
// Y interval and X interval (cells[item][y][x]), the 1-D histograms along X and along Y
// of each item, the extremes the plots scale their colours and axes by, a flag for each
// item that holds nothing, and the titles of the three axes. Built by one sequential pass
// over the catalog and never changed afterwards; the plots and the CSV export read the
// members directly. A 1-D drawing needs no cells: its data may hold its own axis alone.

#include "histogramgrid.h"

#include <QString>

#include <vector>

class HistogramControl;
class QIODevice;

class HistogramData
{
public:
    // What a build holds: the whole grid (cells, both 1-D histograms, every extreme), or
    // the 1-D histogram along X or along Y alone (marginX or marginY with its maxima and
    // itemEmpty; the other tables are null or 0).
    enum Scope { Grid, AlongX, AlongY };

    // What the binning takes from the histogram panel.
    struct Inputs {
        int intensity = 0;          // HistogramIntensity
        QString coefficientA;       // weight coefficients a and b of 10^(a + b*M), as typed
        QString coefficientB;
        QString weightMagnitude;    // "m1" .. "m4"; any other name weighs with M = 0
        QIODevice *catalogStream = nullptr;  // the open working catalog; not owned
    };

    // Bins every record of inputs.catalogStream on grid. The parameters are
    // HistogramParameter numbers: xParam, yParam and zParam 0..7, minMaxParam 3..7. The grid
    // must have interval counts of at least 1, minX < maxX, minY < maxY, and minZ < maxZ
    // when it has more than one list item; it must outlive the data. A read that fails
    // before the end of the catalog ends the pass and shows a message; catalogRead then
    // tells that the data is no histogram of the catalog. The stream's read position is
    // given back afterwards. A 1-D scope is binned on its own axis where that gives the
    // very values the grid would give, and on the whole grid otherwise (scope tells).
    HistogramData(const Inputs &inputs, HistogramGrid *grid, int xParam, int yParam,
                  int zParam, int minMaxParam, Scope wanted = Grid);
    // The same with the inputs the panel holds for the drawing it builds the data for: the
    // intensity and weight magnitude drawn, the coefficient edits and the catalog stream.
    HistogramData(HistogramControl *panel, HistogramGrid *grid, int xParam, int yParam,
                  int zParam, int minMaxParam, Scope wanted = Grid);
    ~HistogramData();
    HistogramData(const HistogramData &) = delete;
    HistogramData &operator=(const HistogramData &) = delete;

    // Every table below is sized by the grid: n_z list items, n_y rows, n_x columns. A
    // table the scope does not hold is null, its extremes 0.
    float ***cells = nullptr;      // [n_z][n_y][n_x]
    float **marginX = nullptr;     // [n_z][n_x]: per column of an item
    float **marginY = nullptr;     // [n_z][n_y]: per row of an item
    std::vector<float> itemCellMin;
    std::vector<float> itemCellMax;
    std::vector<float> itemMarginXMax;
    std::vector<float> itemMarginYMax;
    float cellMin = 0;
    float cellMax = 0;
    float marginXMax = 0;
    float marginYMax = 0;
    std::vector<bool> itemEmpty;   // the item's smallest and largest cells are both 0
    QIODevice *catalogStream;      // not owned
    HistogramGrid *grid;           // not owned
    QString xTitle;
    QString yTitle;
    QString zTitle;
    // Every record was binned: the pass reached the end of the catalog.
    bool catalogRead = true;
    const Scope scope;             // what the build holds

    // Whether the data holds what a drawing of `view` reads; the grid holds every view.
    bool holds(Scope view) const { return scope == Grid || scope == view; }

private:
    void allocate(float start);
    void binCatalog(const Inputs &inputs, int xParam, int yParam, int zParam, int minMaxParam);
    void deriveItem(int item, int intensity);
    void deriveMarginMaxima(int item);
    void deriveExtremes();

    // One contiguous block per table behind the row tables above.
    std::vector<float> cellValues;
    std::vector<float> marginXValues;
    std::vector<float> marginYValues;
    std::vector<float *> cellRows;
    std::vector<float **> cellItems;
    std::vector<float *> marginXRows;
    std::vector<float *> marginYRows;
};
