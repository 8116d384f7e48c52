#pragma once
// The object that shadows one cell of a PropertyModel: the cell's kind (its dynamic type,
// which chooses the editor), the text the cell was built with and two flags that the
// delegate draws. Only the subclasses are made.

#include <QModelIndex>
#include <QString>

class IProperty
{
public:
    virtual ~IProperty() = default;

    // The cell this object shadows; invalid for a record-number cell, which lies outside
    // the columns.
    QModelIndex index;
    // A value the editor rejected or a check found out of range: drawn red.
    bool error = false;
    // The display text differs from text: drawn bold blue.
    bool edited = false;
    // The text the row was built with (or a new row's placeholder); edits change the
    // model's display text, never this.
    QString text;

protected:
    IProperty(const QModelIndex &index, const QString &text) : index(index), text(text) {}

private:
    Q_DISABLE_COPY(IProperty)
};
