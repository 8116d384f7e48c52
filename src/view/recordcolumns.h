#pragma once
// The columns of the catalog table, one per record field in CatalogField order and the
// free-text column "#" behind them: each with its title, its width text, the kind of its
// cells, their bounds and decimals, all taken from the dictionary's field descriptors.

#include <QString>

struct RecordColumn {
    enum Kind { Integer, Real, Text };

    Kind kind;
    QString name;    // the column title: "Y", "M", ... "I", "#"
    QString mask;    // the text whose width the column gets; empty for "#"
    double lower;    // bounds of Integer and Real cells (a float bound widened to double)
    double upper;
    int decimals;
};

// The column's descriptor; column is 0 .. fieldCount() - 1.
const RecordColumn &recordColumn(int column);
