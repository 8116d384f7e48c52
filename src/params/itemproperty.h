#pragma once
// What one filled cell of the tree property editor is: the base of the row objects that the
// tree's model keeps beside its cells. The kind of a cell is the class of its row object,
// told apart with dynamic_cast; the delegate paints the flags and the dialog tests them.

#include <QModelIndex>
#include <QString>

class PropertyValue;

class ItemProperty
{
public:
    ItemProperty(const QModelIndex &index, const QString &text, const QString &defaultText,
                 PropertyValue *value)
        : index(index), text(text), defaultText(defaultText), value(value)
    {
    }
    virtual ~ItemProperty() = default;

    // The cell described; copied once, valid for the model's life since rows are only appended.
    QModelIndex index;
    // An editor widget exists for the cell (the reset editors keep it while they live).
    bool editorOpen = false;
    // The numbers of a range group are not in ascending order.
    bool invalid = false;
    // The cell shows a text other than `text`.
    bool changed = false;
    // The cell's text when the row object was made; never changed afterwards.
    QString text;
    // What the cell's reset button puts back.
    QString defaultText;
    // The value the cell shows; null for titles, names and groups. Not owned.
    PropertyValue *value;

private:
    ItemProperty(const ItemProperty &) = delete;
    ItemProperty &operator=(const ItemProperty &) = delete;
};
