#pragma once
// The model of the tree property editor: two columns, "Parameters" and "Values", of title,
// value and group rows built from parameter values, with one row object per filled cell
// that says what the cell is. Only storeValues and saveValuesAsInitial change a value;
// everything else works on the cell texts and the row objects' flags.

#include <QList>
#include <QStandardItemModel>

class ItemProperty;
class PropertyValue;

class TreePropertyModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // Which copy applyValues puts into the value cells.
    enum Copy { DefaultCopy = 0, InitialCopy = 1, SavedCopy = 2 };

    TreePropertyModel(int columns, QObject *parent);
    ~TreePropertyModel() override;

    void setHeaders();

    // Each appends one top-level row.
    void addTitle(const QString &title);
    void addProperty(PropertyValue *value);
    // Two values shown as "  [ a , b ]", which must be in ascending order.
    void addRangeGroup(const QString &title, PropertyValue *first, PropertyValue *second);
    // Three values shown as "a/b/c".
    void addTripleGroup(const QString &title, PropertyValue *first, PropertyValue *second,
                        PropertyValue *third);
    // Fills child row `row` of parent, which already has its rows and two columns.
    void addChildProperty(int row, const QModelIndex &parent, PropertyValue *value);

    // Puts the default, initial or saved copy of every shown value into its cell, clears
    // every invalid mark and recomputes the changed marks; no value changes.
    void applyValues(int which);
    // Recomputes every group row's text from its child cells.
    void updateGroupTexts();
    // Each shown value takes its cell's text.
    void storeValues();
    // Each shown value's initial copy takes its current text.
    void saveValuesAsInitial();
    // True when no row object is marked invalid; otherwise false with *first the cell of the
    // first one made.
    bool validate(QModelIndex *first) const;
    // The row object of a cell, or null.
    ItemProperty *propertyAt(const QModelIndex &index) const;
    // The row object of a cell of any tree property model, or null.
    static ItemProperty *propertyOf(const QModelIndex &index);
    // The text of the value cell of child row `childRow` under top-level row `groupRow`.
    QString valueText(int groupRow, int childRow) const;

    // The text of a group row: "  [ a , b ]" for two values, "a/b/c" for three, empty
    // for any other count.
    static QString groupText(const QStringList &texts);

    QList<ItemProperty *> rows;
    int topLevelCount = 0;

private:
    // Appends a top-level row; returns its number.
    int appendTopLevelRow();
    // The name and value row objects of a value in row `row` under parent; addProperty
    // alone makes an integer line-editor row.
    void addValueRow(int row, const QModelIndex &parent, PropertyValue *value, bool topLevel);
    void addGroup(const QString &title, const QList<PropertyValue *> &values);
    void setText(const QModelIndex &index, const QString &text);
    QString textAt(const QModelIndex &index) const;
};
