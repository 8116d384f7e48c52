#include "tableminmax.h"

#include "dictionary.h"
#include "iproperty.h"
#include "parameternumber.h"
#include "polygonimpl.h"
#include "projectparameters.h"
#include "propertydelegate.h"
#include "propertyenumvalue.h"
#include "propertymodel.h"
#include "propertystringlistvalue.h"
#include "tablelineeditor.h"
#include "widgetfit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace {

constexpr int vertexColumns = 3;

} // namespace

TableMinMax::TableMinMax(PolygonImpl *editor, int vertexCount,
                         ProjectParameters *projectParameters)
    : projectParameters(projectParameters)
{
    setFont(editor->font());
    vertexCount = qMax(0, vertexCount);
    model = new PropertyModel(this, vertexCount, vertexColumns);
    setAlternatingRowColors(true);
    setModel(model);
    delegate = new PropertyDelegate(this);
    setItemDelegate(delegate);
    selection = selectionModel();
    // Cells are edited by double click only; keys never open an editor (keyPressEvent).
    setEditTriggers(QAbstractItemView::DoubleClicked);

    // A vertex is a pair of items; the lists of a damaged project may differ in length.
    const QStringList &latitudes = projectParameters->polygonLatitudes->items;
    const QStringList &longitudes = projectParameters->polygonLongitudes->items;
    const int vertices = std::min({latitudes.size(), longitudes.size(), vertexCount});
    for (int row = 0; row < vertices; ++row)
        model->setVertices(row, vertexText(ParameterNumber::read(latitudes.at(row))),
                           vertexText(ParameterNumber::read(longitudes.at(row))));
    for (int row = vertices; row < vertexCount; ++row)
        model->setVertices(row, QStringLiteral("0"), QStringLiteral("0"));
    editor->checkBox180->setChecked(projectParameters->subcatalogPolygonAcross180->value
                                    != QLatin1String("0"));

    setupHeader();
    resizeRows();
    createActions();
    verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(verticalHeader(), &QWidget::customContextMenuRequested, this,
            &TableMinMax::verticalContextMenu);
}

TableMinMax::~TableMinMax() = default;

QString TableMinMax::vertexText(float coordinate)
{
    return QString::number(double(coordinate), 'g', 6);
}

void TableMinMax::showVertices(const QStringList &latitudes, const QStringList &longitudes)
{
    // An edit still open belongs to a row that goes.
    if (TableLineEditor *editor = delegate->numericEditor) {
        editor->cell = nullptr;
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    const int rows = std::min(latitudes.size(), longitudes.size());
    model->removeRows(0, model->rowCount());
    model->insertRows(0, rows);
    model->clearCells();
    for (int row = 0; row < rows; ++row)
        model->setVertices(row, latitudes.at(row), longitudes.at(row));
    setupHeader();
    resizeRows();
}

void TableMinMax::commitOpenEditor()
{
    TableLineEditor *editor = delegate->numericEditor;
    if (!editor || !editor->cell)
        return;
    // The delegate finishes the text (its normal form, or back to the text it had) and
    // writes it into the cell the editor was opened on.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TableMinMax::setupHeader()
{
    const QFontMetrics metrics(font());
    QHeaderView *header = horizontalHeader();
    // Each coordinate column as wide as its mask, and as its cells need with their margins.
    header->resizeSection(0, std::max(metrics.horizontalAdvance(fieldLatitudeMask()),
                                      sizeHintForColumn(0)));
    header->resizeSection(1, std::max(metrics.horizontalAdvance(fieldLongitudeMask()),
                                      sizeHintForColumn(1)));
    // A stretching section never gets narrower than it was before: "#" starts at its title.
    header->setStretchLastSection(false);
    header->resizeSection(2, header->sectionSizeHint(2));
    header->setStretchLastSection(true);
    // However small the editor, every column shows whole.
    setMinimumWidth(WidgetFit::widthForSections(this));
}

void TableMinMax::resizeRows() { resizeRowsToContents(); }

void TableMinMax::createActions()
{
    deleteAction = new QAction(QIcon(QStringLiteral(":/images/delete.png")), tr("&Delete"), this);
    deleteAction->setShortcut(QKeySequence::Delete);
    deleteAction->setStatusTip(tr("Delete the current selection's contents"));
    connect(deleteAction, &QAction::triggered, this, &TableMinMax::del);

    insertAction = new QAction(QIcon(QStringLiteral(":/images/insert_table_row.png")),
                               tr("&Insert row"), this);
    insertAction->setShortcut(QKeySequence(tr("Ctrl+I")));
    insertAction->setStatusTip(tr("Insert row before the selected row"));
    connect(insertAction, &QAction::triggered, this, &TableMinMax::insert);
}

void TableMinMax::showContextMenu(const QPoint &globalPos)
{
    if (selection->selection().isEmpty())
        return;
    QMenu menu(this);
    menu.addAction(deleteAction);
    menu.addAction(insertAction);
    menu.exec(globalPos);
}

void TableMinMax::contextMenuEvent(QContextMenuEvent *event) { showContextMenu(event->globalPos()); }

void TableMinMax::verticalContextMenu(const QPoint &) { showContextMenu(QCursor::pos()); }

QVector<QPair<int, int>> TableMinMax::selectedWholeRows() const
{
    QVector<QPair<int, int>> rows;
    for (const QItemSelectionRange &range : selection->selection()) {
        if (range.left() == 0 && range.right() == vertexColumns - 1)
            rows.append({range.top(), range.height()});
    }
    return rows;
}

void TableMinMax::del()
{
    QVector<QPair<int, int>> ranges = selectedWholeRows();
    // From the bottom up: rows removed below a range do not move it.
    std::sort(ranges.begin(), ranges.end(),
              [](const QPair<int, int> &a, const QPair<int, int> &b) { return a.first > b.first; });
    for (const auto &range : qAsConst(ranges)) {
        model->removeRows(range.first, range.second);
        model->removeVertexRows(range.first, range.second);
        model->reindexFrom(range.first);
    }
    if (!ranges.isEmpty())
        resizeRows();
}

void TableMinMax::insert()
{
    const QItemSelection selected = selection->selection();
    if (selected.isEmpty())
        return;
    const QItemSelectionRange &range = selected.first();
    if (range.left() != 0 || range.right() != vertexColumns - 1)
        return;
    const int top = range.top();
    model->insertRows(top, 1);
    model->insertVertexRow(top, 1);
    model->reindexFrom(top);
    resizeRows();
}

void TableMinMax::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_I) {
        if (event->modifiers() == Qt::ControlModifier)
            insert();
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        del();
        return;
    }
    // Not the view's own handling: no navigation, no editing keys; the key goes on to the
    // dialog.
    QWidget::keyPressEvent(event);
}
