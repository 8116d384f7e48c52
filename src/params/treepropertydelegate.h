#pragma once
// The delegate of the tree property editor: paints the cells by their row objects (changed
// bold blue, invalid bold red, titles italic blue, grid lines) and makes, fills and reads
// back the editor of each kind of value cell. It keeps no state.

#include <QColor>
#include <QItemDelegate>

class ItemProperty;

class TreePropertyDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit TreePropertyDelegate(QObject *parent);
    ~TreePropertyDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // How a cell is painted: what its row object (null for none) asks of the text.
    struct CellLook {
        bool bold = false;
        bool italic = false;
        QColor color;          // invalid: the view's own text colour
        bool content = true;   // false: only the grid lines
    };
    static CellLook cellLook(const ItemProperty *property, int column);

    // The date-time cells' text form and the editor's display form.
    static QString dateTimeCellFormat();
    // What a string cell accepts: printable ASCII but blank, '\', '[', ']', '`', '{', '}', '~'.
    static QString stringCellPattern();

private:
    // The group text of a value cell's group, written into the group's cell.
    static void updateGroup(QAbstractItemModel *model, const QModelIndex &child);
};
