#pragma once
// The interval grid of one histogram: the interval counts and limits of the axes X and Y
// and of the "by List" parameter. Interval k of an axis with n intervals covers
// [min + k*(max - min)/n, min + (k + 1)*(max - min)/n).

struct HistogramGrid {
    // Without "by List" the panel passes 1, 0 and 0 for the list axis.
    HistogramGrid(int intervalsX, float minX, float maxX, int intervalsY, float minY,
                  float maxY, int intervalsZ, float minZ, float maxZ)
        : intervalsX(intervalsX), minX(minX), maxX(maxX), intervalsY(intervalsY), minY(minY),
          maxY(maxY), intervalsZ(intervalsZ), minZ(minZ), maxZ(maxZ)
    {
    }

    // The edges of list item `item`, as the plot titles and the exports show them: the
    // step and the edges in double precision from the float limits, each edge then
    // rounded to float.
    void listItemEdges(int item, float &lower, float &upper) const
    {
        const double step = (double(maxZ) - double(minZ)) / intervalsZ;
        const double low = double(minZ) + item * step;
        lower = float(low);
        upper = float(low + step);
    }

    int intervalsX;
    float minX;
    float maxX;
    int intervalsY;
    float minY;
    float maxY;
    int intervalsZ;  // list items: 1 without "by List"
    float minZ;
    float maxZ;
};
