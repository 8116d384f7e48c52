/*
 * Paints project-tree items and lets the user edit the path of a missing catalog in place.
 * Painting and editing both take their decisions from the TreeProfileModel behind the index; the
 * delegate's own state is just the executed flag. An edit passes through createEditor,
 * setEditorData and setModelData, and the text it leaves in the model decides the item's colour at
 * the next paint.
 */
#include "treeprofiledelegate.h"

#include "findfileeditor.h"
#include "projectcontext.h"
#include "treeprofilemodel.h"

#include <QLineEdit>
#include <QPainter>

namespace {

const TreeProfileModel *treeModel(const QModelIndex &index)
{
    return qobject_cast<const TreeProfileModel *>(index.model());
}

bool isEditableTree(const QModelIndex &index)
{
    const TreeProfileModel *model = treeModel(index);
    return model && model->editable == 1;
}

} // namespace

TreeProfileDelegate::TreeProfileDelegate(QObject *parent) : QItemDelegate(parent) { }

bool TreeProfileDelegate::isBlue(const QModelIndex &index) const
{
    const TreeProfileModel *model = treeModel(index);
    if (!model || !index.isValid())
        return false;
    // The test looks at the direct parent's text, so the catalogs one level below a task keep the
    // normal colour.
    if (model->editable != 1) {
        const QModelIndex parent = index.parent();
        return parent.isValid() && executed
            && parent.data(Qt::DisplayRole).toString() == TreeProfileModel::tasksTitle();
    }
    // An item stays in missingItems after its path is edited; its current text alone tells whether
    // it still names a missing input.
    return model->isMissingItem(index)
        && !ProjectContext::missingInputs().contains(index.data(Qt::DisplayRole).toString());
}

void TreeProfileDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem itemOption = option;
    itemOption.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (isBlue(index))
        itemOption.palette.setBrush(QPalette::All, QPalette::Text, QBrush(QColor("blue")));
    QItemDelegate::paint(painter, itemOption, index);

    // The lines come after the base class has painted, or the item's background would cover them.
    const QRect &rect = option.rect;
    if (index.column() == 0 || index.column() == 1)
        painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
}

QWidget *TreeProfileDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &index) const
{
    // The editable test comes first because it also rules out a null model, which the second test
    // dereferences.
    if (!isEditableTree(index) || !treeModel(index)->isMissingItem(index))
        return nullptr;
    return new FindFileEditor(index, parent);
}

void TreeProfileDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *fileEditor = qobject_cast<FindFileEditor *>(editor))
        fileEditor->lineEdit->setText(index.data(Qt::DisplayRole).toString());
}

void TreeProfileDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    if (auto *fileEditor = qobject_cast<FindFileEditor *>(editor))
        model->setData(index, fileEditor->lineEdit->text(), Qt::EditRole);
}
