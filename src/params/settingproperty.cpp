/*
 * Shows the page sizes as rows of a TreePropertyModel and keeps at most one persistent editor
 * open, whose cell is held in editorIndex. A click commits and closes the old editor before
 * opening the next, while the three buttons load one of the stored copies into the cells. The
 * settings themselves are not written here; the dialog does that through the model.
 */
#include "settingproperty.h"

#include "settingimpl.h"
#include "settingsparameters.h"
#include "propertyintspinvalue.h"
#include "treepropertydelegate.h"
#include "treepropertymodel.h"

#include <QPainter>
#include <QToolButton>

SettingProperty::SettingProperty(SettingsParameters *settings, int columns, SettingImpl *dialog)
    : QTreeView(nullptr)
{
    setFont(dialog->font());
    setAlternatingRowColors(true);
    setEditTriggers(QAbstractItemView::SelectedClicked);

    model = new TreePropertyModel(columns, this);
    setModel(model);
    // A view does not take ownership of its delegate and this one has no parent, so the destructor
    // deletes it. The model has the view as parent and goes with it.
    delegate = new TreePropertyDelegate(nullptr);
    setItemDelegate(delegate);

    model->addTitle(tr("Limits of protocol number lines:   "));
    model->addProperty(settings->segmentSize);
    model->addProperty(settings->errorPageSize);
    model->addProperty(settings->correctionPageSize);
    // The widths are measured from the contents, so the rows must be in the model first.
    resizeColumnToContents(0);
    resizeColumnToContents(1);

    connect(this, &QAbstractItemView::clicked, this, &SettingProperty::clickedRowCol);
    connect(dialog->toolButtonDefault, &QToolButton::clicked, this, &SettingProperty::Default);
    connect(dialog->toolButtonReset, &QToolButton::clicked, this, &SettingProperty::Reset);
    connect(dialog->toolButtonInitial, &QToolButton::clicked, this, &SettingProperty::Initial);
}

SettingProperty::~SettingProperty()
{
    closeOpenEditor();
    // The view would still reach the delegate while it goes; it is the tree's own.
    setItemDelegate(nullptr);
    delete delegate;
}

void SettingProperty::clickedRowCol(const QModelIndex &index)
{
    // A click in either column leads to the value cell in column 1. If that cell already has the
    // editor, it stays open with what has been typed.
    const QModelIndex target = index.sibling(index.row(), 1);
    if (target == editorIndex)
        return;
    // What the user typed into the editor being left is kept, as Enter would keep it.
    commitEditor();
    closeOpenEditor();
    openEditor(target);
}

bool SettingProperty::validate(QModelIndex *firstInvalid) const
{
    return model->validate(firstInvalid);
}

void SettingProperty::moveEditorTo(const QModelIndex &index)
{
    // The editor is only moved, never opened afresh: without an open one the call does nothing.
    // The text in the old editor is not committed here, so a caller that wants to keep it calls
    // commitEditor first.
    if (!editorIndex.isValid() || index == editorIndex)
        return;
    clearSelection();
    // The lookup names no parent, so the row is taken as a top-level one. It also turns an index
    // in column 0 into the value cell, which is why the comparison with editorIndex is repeated.
    const QModelIndex target = model->index(index.row(), 1);
    if (target == editorIndex)
        return;
    closeOpenEditor();
    setCurrentIndex(model->index(index.row(), 0));
    openEditor(target);
}

void SettingProperty::commitEditor()
{
    if (!editorIndex.isValid())
        return;
    // The delegate is called directly, so the cell holds the text when this returns, and the
    // editor stays open.
    if (QWidget *editor = indexWidget(editorIndex))
        delegate->setModelData(editor, model, editorIndex);
}

void SettingProperty::closeOpenEditor()
{
    if (!editorIndex.isValid())
        return;
    // The view would delete the editor later, from the event loop; it goes now, so that its
    // row object knows at once (and before the model goes) that no editor is open.
    QWidget *editor = indexWidget(editorIndex);
    // The pointer is fetched before this call because the view forgets the widget here. Deleting
    // the widget afterwards also drops the deferred deletion the view has posted for it.
    closePersistentEditor(editorIndex);
    delete editor;
    editorIndex = QModelIndex();
}

void SettingProperty::openEditor(const QModelIndex &target)
{
    // The index is recorded here because the other methods find the open editor through it alone.
    editorIndex = target;
    openPersistentEditor(target);
}

void SettingProperty::Default()
{
    model->applyValues(TreePropertyModel::DefaultCopy);
}

void SettingProperty::Reset()
{
    // The initial copy moves on with each successful OK, so this goes back to the texts last
    // applied.
    model->applyValues(TreePropertyModel::InitialCopy);
}

void SettingProperty::Initial()
{
    // Despite the button's name this takes the saved copy, since the initial one is overwritten on
    // OK. If "40" was read at start-up and "50" applied later, Reset gives "50" and this gives
    // "40".
    model->applyValues(TreePropertyModel::SavedCopy);
}

void SettingProperty::drawBranches(QPainter *painter, const QRect &rect,
                                   const QModelIndex &index) const
{
    constexpr int indicator = 9;
    QStyleOptionViewItem options = viewOptions();
    if (model->hasChildren(index)) {
        options.state |= QStyle::State_Children;
        // Centres the box in the innermost indentation step. With an indentation of 20 and a
        // branch area 20 wide and 19 high, x is 20 - 29 / 2 = 6 and y is 5 below the top, in
        // integer division.
        options.rect = QRect(rect.width() - (indentation() + indicator) / 2,
                             rect.top() + (rect.height() - indicator) / 2, indicator, indicator);
        if (isExpanded(index))
            options.state |= QStyle::State_Open;
        painter->fillRect(options.rect, Qt::white);
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &options, painter, this);
    }
    // Drawn for rows with and without children, so the line under the cells continues through the
    // branch area.
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
}
