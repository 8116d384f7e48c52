#pragma once
// Paints the items of a project tree (blue texts, grid lines) and, in an editable tree,
// edits the items that show a missing catalog with a FindFileEditor.

#include <QItemDelegate>

class TreeProfileDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit TreeProfileDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // Whether the item's text is drawn blue: in the panel a task name after a completed
    // project run; in an editable tree an item that showed a missing catalog and now
    // holds a path that is not missing.
    bool isBlue(const QModelIndex &index) const;

    // Set by a project run that ended without cancel; cleared by each new project shown.
    bool executed = false;
};
