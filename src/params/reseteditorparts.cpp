/*
 * Offers the layout and reset steps of a cell editor as free functions that keep no state, so the
 * caller holds the index, the row object and the button returned by build. build marks the row
 * object as having an open editor, and clearing that mark is left to the caller. resetCell finds
 * the row through the index, writes the default and reports what the cell then shows.
 */
#include "reseteditorparts.h"

#include "itemproperty.h"
#include "treepropertymodel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace ResetEditorParts {

QToolButton *build(QWidget *editor, QWidget *inner, ItemProperty *property,
                   const QModelIndex &index)
{
    property->editorOpen = true;
    auto *layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    inner->setBackgroundRole(QPalette::Base);
    layout->addWidget(inner);

    auto *button = new QToolButton(editor);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(QIcon(QStringLiteral(":/images/resetproperty.png")));
    button->setIconSize(QSize(8, 8));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    layout->addWidget(button);
    // The caller connects the button; until then a click has no effect.
    button->setEnabled(cellText(index) != property->defaultText);
    return button;
}

QString cellText(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).toString();
}

void setCellText(const QModelIndex &index, const QString &text)
{
    if (auto *model = const_cast<QAbstractItemModel *>(index.model()))
        model->setData(index, text, Qt::EditRole);
}

ItemProperty *rowObject(const QModelIndex &index)
{
    // The cast gives null for an invalid index, which has no model, and for a model of another
    // class, so callers must test the result.
    const auto *model = qobject_cast<const TreePropertyModel *>(index.model());
    return model ? model->propertyAt(index) : nullptr;
}

bool resetCell(const QModelIndex &index, const ItemProperty *property)
{
    if (ItemProperty *row = rowObject(index)) {
        // The old text is compared before setCellText replaces it, since the mark records whether
        // the reset changes the row.
        row->changed = row->text != row->defaultText;
        setCellText(index, row->defaultText);
    }
    // Without a row object nothing is written, and the result just tells whether the cell already
    // showed the default of `property`.
    return cellText(index) == property->defaultText;
}

} // namespace ResetEditorParts
