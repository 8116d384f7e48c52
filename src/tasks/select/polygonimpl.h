#pragma once
// "Set Polygon Vertices": the corners of the subcatalog selection's polygon in a table,
// edited cell by cell or imported from a vertices file, and the polygon's "Across
// longitude 180" flag. Only OK writes them into the project, with the vertex count into
// the subcatalog dialog that opened the editor.

#include "ui_polygonbase.h"

#include <QDialog>

class ProjectParameters;
class SubCatalogImpl;
class TableMinMax;

class PolygonImpl : public QDialog, public Ui::PolygonBase
{
    Q_OBJECT

public:
    // owner: the subcatalog dialog (also the Qt parent); vertexCount: the rows to show.
    PolygonImpl(QWidget *owner, int vertexCount, ProjectParameters *projectParameters);
    ~PolygonImpl() override;

    // The table's rows into the project's vertex lists and vertex count.
    void collectVertices();

    TableMinMax *table;
    SubCatalogImpl *owner;
    ProjectParameters *projectParameters;

public slots:
    // Import ...: the rows of a vertices file replace the table's; a bad file changes
    // nothing.
    void verticesFromFile();
    // A table of 3 to 50 rows into the project; any other count is refused and the
    // editor stays open.
    void accept() override;
    // Cancel, Escape: nothing is stored.
    void reject() override;
    void help();
};
