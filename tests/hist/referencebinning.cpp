#include "referencebinning.h"

#include "calendar.h"
#include "catalogio.h"

#include <QFile>

#include <cfloat>
#include <cmath>
#include <cstdio>

ReferenceHistogram referenceBinning(const QString &catalogPath, const HistogramGrid &grid,
                                    int xParam, int yParam, int zParam, int minMaxParam,
                                    int intensity, float a, float b,
                                    const QString &weightMagnitude)
{
    const int nx = grid.intervalsX, ny = grid.intervalsY, nz = grid.intervalsZ;
    const float big = 3.4028235e38f;
    // Step 1: the tables, filled with the intensity's starting value.
    const float start = intensity == 1 ? big : intensity == 2 ? -big : 0.0f;
    float ***cells = new float **[nz];
    float **marginX = new float *[nz];
    float **marginY = new float *[nz];
    for (int i = 0; i < nz; ++i) {
        cells[i] = new float *[ny];
        for (int j = 0; j < ny; ++j) {
            cells[i][j] = new float[nx];
            for (int k = 0; k < nx; ++k)
                cells[i][j][k] = start;
        }
        marginX[i] = new float[nx];
        for (int k = 0; k < nx; ++k)
            marginX[i][k] = start;
        marginY[i] = new float[ny];
        for (int j = 0; j < ny; ++j)
            marginY[i][j] = start;
    }

    // Steps 2 and 3: one 32-byte read per record until the end of the file.
    CatalogIO io;
    std::FILE *f = std::fopen(QFile::encodeName(catalogPath).constData(), "rb");
    std::fseek(f, 32, SEEK_SET);
    CatalogRecord r;
    while (std::fread(&r, 32, 1, f) == 1) {
        float v[8];
        io.recordValues(r, v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        decimalYear(recordTimeKey(r), v[0]);
        const double X = v[xParam], Y = v[yParam], Z = v[zParam];
        double mm = v[minMaxParam];
        if (mm < 0)
            mm = 0;
        double M = 0;
        if (weightMagnitude == QLatin1String("m1"))
            M = v[4];
        else if (weightMagnitude == QLatin1String("m2"))
            M = v[5];
        else if (weightMagnitude == QLatin1String("m3"))
            M = v[6];
        else if (weightMagnitude == QLatin1String("m4"))
            M = v[7];
        double xi = std::floor((X - grid.minX) / (double(grid.maxX) - grid.minX) * nx);
        double yi = std::floor((Y - grid.minY) / (double(grid.maxY) - grid.minY) * ny);
        // The last interval of X and Y is closed: a value at the upper limit, within the
        // tolerance, counts in it (the former rule left the largest value out of every
        // histogram drawn on the data's own limits).
        if (xi >= nx && std::fabs(X - grid.maxX) < 5e-5)
            xi = nx - 1;
        if (yi >= ny && std::fabs(Y - grid.maxY) < 5e-5)
            yi = ny - 1;
        if (!(xi >= 0 && xi < nx && yi >= 0 && yi < ny))
            continue;
        double zi = 0;
        if (nz != 1) {
            zi = std::floor((Z - grid.minZ) / (double(grid.maxZ) - grid.minZ) * nz);
            if (!(zi >= 0 && zi < nz))
                continue;
        }
        float &c = cells[int(zi)][int(yi)][int(xi)];
        if (intensity == 0) {
            c += 1;
        } else if (intensity == 3) {
            const double sum = c + std::pow(10.0, a + b * M);
            c = sum > FLT_MAX ? FLT_MAX : float(sum);
        } else if (intensity == 1) {
            if (c > mm)
                c = float(mm);
        } else if (mm > c) {
            c = float(mm);
        }
    }
    std::fclose(f);

    // Steps 5 and 6.
    ReferenceHistogram out;
    const auto saturate = [](float s) { return std::isinf(s) ? FLT_MAX : s; };
    for (int i = 0; i < nz; ++i) {
        float lo = big, hi = -big, mxx = -big, myx = -big;
        if (intensity == 1) {
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nx; ++k)
                    if (cells[i][j][k] > 3.0625411197467597e38)
                        cells[i][j][k] = 0;
        }
        if (intensity == 2) {
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nx; ++k)
                    if (cells[i][j][k] < -3.0625411197467597e38)
                        cells[i][j][k] = 0;
        }
        for (int j = 0; j < ny; ++j) {
            for (int k = 0; k < nx; ++k) {
                const float c = cells[i][j][k];
                if (c < lo)
                    lo = c;
                if (c > hi)
                    hi = c;
                if (intensity == 1) {
                    if (c > 0 && c < marginX[i][k])
                        marginX[i][k] = c;
                    if (c > 0 && c < marginY[i][j])
                        marginY[i][j] = c;
                } else if (intensity == 2) {
                    if (c > marginX[i][k])
                        marginX[i][k] = c;
                    if (c > marginY[i][j])
                        marginY[i][j] = c;
                } else {
                    marginX[i][k] = saturate(marginX[i][k] + c);
                    marginY[i][j] = saturate(marginY[i][j] + c);
                }
            }
        }
        if (intensity == 1) {
            for (int j = 0; j < ny; ++j)
                if (marginY[i][j] > 3.0625411197467597e38)
                    marginY[i][j] = 0;
            for (int k = 0; k < nx; ++k)
                if (marginX[i][k] > 3.0625411197467597e38)
                    marginX[i][k] = 0;
        }
        for (int k = 0; k < nx; ++k)
            if (marginX[i][k] > mxx)
                mxx = marginX[i][k];
        for (int j = 0; j < ny; ++j)
            if (marginY[i][j] > myx)
                myx = marginY[i][j];
        out.itemMarginXMax.push_back(mxx);
        out.itemMarginYMax.push_back(myx);
        out.itemCellMin.push_back(lo);
        out.itemCellMax.push_back(hi);
        out.itemEmpty.push_back(lo == 0 && hi == 0);
        for (int j = 0; j < ny; ++j)
            for (int k = 0; k < nx; ++k)
                out.cells.push_back(cells[i][j][k]);
        for (int k = 0; k < nx; ++k)
            out.marginX.push_back(marginX[i][k]);
        for (int j = 0; j < ny; ++j)
            out.marginY.push_back(marginY[i][j]);
    }
    out.cellMin = big;
    out.cellMax = out.marginXMax = out.marginYMax = -big;
    for (int i = 0; i < nz; ++i) {
        if (out.itemCellMin[i] < out.cellMin)
            out.cellMin = out.itemCellMin[i];
        if (out.itemCellMax[i] > out.cellMax)
            out.cellMax = out.itemCellMax[i];
        if (out.itemMarginXMax[i] > out.marginXMax)
            out.marginXMax = out.itemMarginXMax[i];
        if (out.itemMarginYMax[i] > out.marginYMax)
            out.marginYMax = out.itemMarginYMax[i];
    }

    for (int i = 0; i < nz; ++i) {
        for (int j = 0; j < ny; ++j)
            delete[] cells[i][j];
        delete[] cells[i];
        delete[] marginX[i];
        delete[] marginY[i];
    }
    delete[] cells;
    delete[] marginX;
    delete[] marginY;
    return out;
}
