/*
 * Builds the rows of the property tree and moves texts between parameter values and cells. The add
 * methods fill the cells and append row objects to rows, which the model owns and which the other
 * methods walk to find their cells. A row object with a null value stands for a title, a name or a
 * group text and is passed over when values are stored. Edits stay in the cells until storeValues
 * hands them to the values, so saveValuesAsInitial must come after it if the edited texts are to
 * become the initial ones.
 */
#include "treepropertymodel.h"

#include "itempropertydouble.h"
#include "itempropertyint.h"
#include "itempropertynotedit.h"
#include "propertydatetime.h"
#include "propertydatetimevalue.h"
#include "propertyfloatvalue.h"
#include "propertyintspin.h"
#include "propertyintspinvalue.h"
#include "propertyintvalue.h"
#include "propertytittle.h"

#include <QStringList>

namespace {
const QString rangeOpen = QStringLiteral("  [ ");
const QString rangeSeparator = QStringLiteral(" , ");
const QString rangeClose = QStringLiteral(" ]");
const QString tripleSeparator = QStringLiteral("/");

// The copy of a value that applyValues shows.
QString copyOf(const PropertyValue *value, int which)
{
    switch (which) {
    case TreePropertyModel::DefaultCopy:
        return value->defaultValue;
    case TreePropertyModel::InitialCopy:
        return value->initialValue;
    // SavedCopy and any number outside the enum end here.
    default:
        return value->savedValue;
    }
}
} // namespace

TreePropertyModel::TreePropertyModel(int columns, QObject *parent)
    : QStandardItemModel(0, columns, parent)
{
    setHeaders();
}

TreePropertyModel::~TreePropertyModel()
{
    // The row objects belong to the model and are freed nowhere else in it.
    qDeleteAll(rows);
    rows.clear();
}

void TreePropertyModel::setHeaders()
{
    // A header can be set only for an existing column, so the model needs at least two.
    setHeaderData(0, Qt::Horizontal, tr("Parameters"), Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, tr("Values"), Qt::EditRole);
}

int TreePropertyModel::appendTopLevelRow()
{
    // The new row goes in at topLevelCount, which the caller raises once the row is filled.
    // Without that step the next row would be inserted at the same number and push this one down.
    const int row = topLevelCount;
    insertRow(row);
    return row;
}

void TreePropertyModel::addTitle(const QString &title)
{
    const int row = appendTopLevelRow();
    const QModelIndex cell = index(row, 0);
    setText(cell, title);
    rows.append(new PropertyTittle(cell, title));
    ++topLevelCount;
}

void TreePropertyModel::addProperty(PropertyValue *value)
{
    const int row = appendTopLevelRow();
    addValueRow(row, QModelIndex(), value, true);
    ++topLevelCount;
}

void TreePropertyModel::addChildProperty(int row, const QModelIndex &parent, PropertyValue *value)
{
    addValueRow(row, parent, value, false);
}

void TreePropertyModel::addValueRow(int row, const QModelIndex &parent, PropertyValue *value,
                                    bool topLevel)
{
    const QModelIndex nameCell = index(row, 0, parent);
    setText(nameCell, value->name);
    // The null value makes applyValues, storeValues and saveValuesAsInitial skip the name cell.
    rows.append(new ItemPropertyNotEdit(nameCell, value->name, QString(), nullptr));

    const QModelIndex cell = index(row, 1, parent);
    const QString &text = value->value;
    setText(cell, text);
    ItemProperty *property = nullptr;
    // An integer of a line editor has a row object at the top level only.
    if (auto *integer = dynamic_cast<PropertyIntValue *>(value); integer && topLevel)
        property = new ItemPropertyInt(cell, text, value->defaultValue, value, integer->minimum,
                                       integer->maximum, integer->decimals);
    else if (auto *spin = dynamic_cast<PropertyIntSpinValue *>(value))
        property = new PropertyIntSpin(cell, text, value->defaultValue, value, spin->minimum,
                                       spin->maximum, spin->step);
    else if (auto *real = dynamic_cast<PropertyFloatValue *>(value))
        property = new ItemPropertyDouble(cell, text, value->defaultValue, value,
                                          double(real->minimum), double(real->maximum),
                                          real->decimals);
    else if (dynamic_cast<PropertyDateTimeValue *>(value))
        property = new PropertyDateTime(cell, text, value->defaultValue, value);
    // A value of a kind not matched above has a cell but no row object: the delegate then makes no
    // editor for it, and applyValues and storeValues pass it by.
    if (property)
        rows.append(property);
}

void TreePropertyModel::addRangeGroup(const QString &title, PropertyValue *first,
                                      PropertyValue *second)
{
    addGroup(title, {first, second});
}

void TreePropertyModel::addTripleGroup(const QString &title, PropertyValue *first,
                                       PropertyValue *second, PropertyValue *third)
{
    addGroup(title, {first, second, third});
}

void TreePropertyModel::addGroup(const QString &title, const QList<PropertyValue *> &values)
{
    const int row = appendTopLevelRow();
    const QModelIndex nameCell = index(row, 0);
    setText(nameCell, title);
    rows.append(new ItemPropertyNotEdit(nameCell, title, QString(), nullptr));

    QStringList current;
    QStringList defaults;
    for (const PropertyValue *value : values) {
        current << value->value;
        defaults << value->defaultValue;
    }
    const QModelIndex groupCell = index(row, 1);
    setText(groupCell, groupText(current));
    // The group cell carries the joined default text as well, so that its editor can compare with
    // it like that of a single value.
    rows.append(new ItemPropertyNotEdit(groupCell, groupText(current), groupText(defaults),
                                        nullptr));

    // Children hang under the name cell, since a tree view shows only the children of column 0.
    // Their rows and columns must exist before addChildProperty runs, because index() returns an
    // invalid index for a cell out of range.
    QStandardItem *nameItem = itemFromIndex(nameCell);
    nameItem->setRowCount(values.size());
    nameItem->setColumnCount(2);
    for (int i = 0; i < values.size(); ++i)
        addChildProperty(i, nameCell, values[i]);
    ++topLevelCount;
}

QString TreePropertyModel::groupText(const QStringList &texts)
{
    // "1" and "5" give "  [ 1 , 5 ]"; "1", "2" and "3" give "1/2/3".
    if (texts.size() == 2)
        return rangeOpen + texts[0] + rangeSeparator + texts[1] + rangeClose;
    if (texts.size() == 3)
        return texts.join(tripleSeparator);
    return QString();
}

void TreePropertyModel::applyValues(int which)
{
    for (ItemProperty *property : qAsConst(rows)) {
        // Cleared before the null test, so that group cells, which carry the mark of a wrong range
        // order, lose it too.
        property->invalid = false;
        if (!property->value)
            continue;
        const QString text = copyOf(property->value, which);
        setText(property->index, text);
        property->changed = text != property->text;
    }
    // Group texts are joined from the child cells, so this has to wait until all of those are
    // filled.
    updateGroupTexts();
}

void TreePropertyModel::updateGroupTexts()
{
    // Groups are found through their children: a row object whose cell has a parent leads to its
    // group. A group is rebuilt once for each such object, with the same result each time.
    for (const ItemProperty *child : qAsConst(rows)) {
        const QModelIndex parent = child->index.parent();
        if (!parent.isValid())
            continue;
        QStringList texts;
        const int count = rowCount(parent);
        for (int i = 0; i < count; ++i)
            texts << textAt(index(i, 1, parent));
        const QString joined = groupText(texts);
        // An empty text means a count other than two or three, and the group cell then keeps what
        // it shows.
        if (joined.isEmpty())
            continue;
        const QModelIndex groupCell = index(parent.row(), 1);
        if (ItemProperty *group = propertyAt(groupCell))
            group->changed = joined != group->text;
        setText(groupCell, joined);
    }
}

void TreePropertyModel::storeValues()
{
    for (ItemProperty *property : qAsConst(rows)) {
        if (property->value)
            property->value->setValue(textAt(property->index));
    }
}

void TreePropertyModel::saveValuesAsInitial()
{
    for (ItemProperty *property : qAsConst(rows)) {
        // This takes the value's own current text, not that of the cell.
        if (property->value)
            property->value->saveAsInitial();
    }
}

bool TreePropertyModel::validate(QModelIndex *first) const
{
    // The search follows the order in which the row objects were appended, and the first marked
    // one ends it.
    for (const ItemProperty *property : rows) {
        if (property->invalid) {
            *first = property->index;
            return false;
        }
    }
    *first = QModelIndex();
    return true;
}

ItemProperty *TreePropertyModel::propertyAt(const QModelIndex &index) const
{
    // A linear search, run for each cell painted, so its cost grows with the number of row
    // objects.
    for (ItemProperty *property : rows) {
        if (property->index == index)
            return property;
    }
    return nullptr;
}

ItemProperty *TreePropertyModel::propertyOf(const QModelIndex &index)
{
    // An invalid index has no model and an index of a proxy has another one; both give null.
    const auto *model = qobject_cast<const TreePropertyModel *>(index.model());
    return model ? model->propertyAt(index) : nullptr;
}

QString TreePropertyModel::valueText(int groupRow, int childRow) const
{
    // Row numbers out of range lead to an invalid index and so to an empty text.
    return textAt(index(childRow, 1, index(groupRow, 0)));
}

void TreePropertyModel::setText(const QModelIndex &index, const QString &text)
{
    setData(index, text, Qt::EditRole);
}

QString TreePropertyModel::textAt(const QModelIndex &index) const
{
    return data(index, Qt::DisplayRole).toString();
}
