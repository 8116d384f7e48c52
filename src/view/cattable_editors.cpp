// Closing the open cell editor from outside the view: Enter and segment saving commit it,
// the catalog view's Escape action cancels it, and a segment that goes lets go of it.

#include "cattable.h"

#include "iproperty.h"
#include "propertydelegate.h"
#include "propertymodel.h"
#include "tablelineeditor.h"

QModelIndex CatTable::finishOpenEditor()
{
    TableLineEditor *editor = delegate->numericEditor;
    if (!editor)
        return QModelIndex();
    const QModelIndex index = editor->cell ? editor->cell->index : QModelIndex();
    // The finish puts the revert text in place of an empty, lone-sign or unfinished text,
    // so only a finished number reaches the model, as one recorded change.
    editor->editFinish();
    if (index.isValid())
        delegate->setModelData(editor, model, index);
    delegate->numericEditor = nullptr;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return index;
}

void CatTable::commitOpenEditor()
{
    const QModelIndex index = finishOpenEditor();
    if (!index.isValid())
        return;
    int next = index.row() + 1;
    if (next >= model->rowCount())
        next = 0;
    selectRecordRow(next);
    selection->setCurrentIndex(model->index(next, index.column()),
                               QItemSelectionModel::ClearAndSelect);
}

void CatTable::cancelOpenEditor()
{
    TableLineEditor *editor = delegate->numericEditor;
    if (!editor)
        return;
    editor->showTextAsIs(editor->revertText);
    commitOpenEditor();
}

void CatTable::dropOpenEditor()
{
    TableLineEditor *editor = delegate->numericEditor;
    if (!editor)
        return;
    // The cell objects are about to go: the editor must not reach its cell any more.
    editor->cell = nullptr;
    delegate->numericEditor = nullptr;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}
