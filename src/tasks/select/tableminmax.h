#pragma once
// The vertex table of the polygon editor: one row per vertex with its latitude and
// longitude, edited by double click in validating cell editors. Ctrl+I inserts a row before
// the selected one, Delete removes the selected whole rows; the context menus of the table
// and of its row header offer the same. No other key acts on the table.

#include <QPair>
#include <QStringList>
#include <QTableView>

class PolygonImpl;
class ProjectParameters;
class PropertyDelegate;
class PropertyModel;
class QAction;
class QItemSelectionModel;

class TableMinMax : public QTableView
{
    Q_OBJECT

public:
    // The rows show the project's vertices, cut or padded with "0" rows to vertexCount;
    // the editor's "Across longitude 180" box shows the project's flag.
    TableMinMax(PolygonImpl *editor, int vertexCount, ProjectParameters *projectParameters);
    ~TableMinMax() override;

    // Replaces every row: one per vertex, latitudes and longitudes pairwise.
    void showVertices(const QStringList &latitudes, const QStringList &longitudes);
    // A cell editor still open puts its text into its cell.
    void commitOpenEditor();

    // The latitude and longitude columns as wide as their widest texts, "#" to the end;
    // the table is never narrower than its columns.
    void setupHeader();
    void resizeRows();
    void createActions();
    // The menu of Delete and Insert row at a global position, when something is selected.
    void showContextMenu(const QPoint &globalPos);

    // How the editor shows a vertex coordinate: the shortest form of at most six
    // significant digits ("45.123", "-179.5", "0").
    static QString vertexText(float coordinate);

    PropertyDelegate *delegate;
    PropertyModel *model;
    ProjectParameters *projectParameters;
    QItemSelectionModel *selection;
    QAction *deleteAction = nullptr;
    QAction *insertAction = nullptr;

public slots:
    void verticalContextMenu(const QPoint &pos);
    // Removes the selected whole rows.
    void del();
    // Inserts a row before the first selected whole row.
    void insert();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The selected ranges that span every column: (top row, rows).
    QVector<QPair<int, int>> selectedWholeRows() const;
};
