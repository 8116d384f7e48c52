#pragma once
// The item delegate of the tables that show a PropertyModel.
//
// STUB: stands in for the cell delegate with its validated cell editors until that is
// built. It opens no editor, so no cell of the catalog table can change behind the edit
// history's back.

#include <QItemDelegate>

class PropertyDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit PropertyDelegate(QObject *parent) : QItemDelegate(parent) {}

    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &,
                          const QModelIndex &) const override
    {
        return nullptr;
    }
};
