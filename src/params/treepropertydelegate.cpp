/*
 * Draws and edits the cells of the property tree by looking up a cell's row object in
 * TreePropertyModel and choosing by its dynamic type. An edit passes through createEditor,
 * setEditorData and setModelData in that order, so an editor class made by the first needs a
 * branch that fits it in the other two. setModelData writes the text into the model, refreshes the
 * row object's changed flag and, for a child cell, has updateGroup rebuild the text of the parent
 * row. The flags kept in the row objects are what paint later turns into colour and weight.
 */
#include "treepropertydelegate.h"

#include "itempropertydouble.h"
#include "itempropertyint.h"
#include "itempropertynotedit.h"
#include "itempropertystring.h"
#include "lineeditor.h"
#include "numberedit.h"
#include "propertydatetime.h"
#include "propertyintspin.h"
#include "propertytittle.h"
#include "resetlineedit.h"
#include "resetspinbox.h"
#include "roleeditor.h"
#include "treepropertymodel.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Null for a cell without a row object and for an index of another model class, so the result is
// checked before use.
ItemProperty *rowOf(const QModelIndex &index)
{
    return TreePropertyModel::propertyOf(index);
}

QString cellTextOf(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).toString();
}

// A whole number of the text, or 0 when it is none.
int wholeNumber(const QString &text)
{
    bool read = false;
    const int number = text.toInt(&read, 10);
    return read ? number : 0;
}

// The number of a text in the order check of a range group; a text that is none counts 0.
float orderNumber(const QString &text)
{
    bool read = false;
    const float number = NumberEdit::numberLocale().toFloat(text, &read);
    return read ? number : 0.0f;
}

// The cell form of a date and time and the ISO form the editor reads and writes.
QDateTime cellDateTime(QString text)
{
    // "2024/05/06 07:08:09" becomes "2024-05-06T07:08:09", which the format below reads; a text
    // with other parts gives an invalid QDateTime.
    text.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char(' '), QLatin1Char('T'));
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddThh:mm:ss"));
}

QString cellText(const QDateTime &time)
{
    // The C locale keeps the digits independent of the user's locale, so that cellDateTime can
    // read the text back.
    return QLocale::c().toString(time, TreePropertyDelegate::dateTimeCellFormat());
}

} // namespace

TreePropertyDelegate::TreePropertyDelegate(QObject *parent) : QItemDelegate(parent) { }

TreePropertyDelegate::~TreePropertyDelegate() = default;

QString TreePropertyDelegate::dateTimeCellFormat()
{
    return QStringLiteral("yyyy/MM/dd hh:mm:ss");
}

QString TreePropertyDelegate::stringCellPattern()
{
    // Inside the brackets +-= is a range from '+' to '=', which also takes in the comma, '-', '.',
    // '/', the digits, ':', ';' and '<'. The expression itself receives \|, an escaped '|', which
    // is why a backslash does not match.
    return QStringLiteral("[!@#$%^&*()_+-=<>?,./:\"\\|;'a-zA-Z0-9]*");
}

TreePropertyDelegate::CellLook TreePropertyDelegate::cellLook(const ItemProperty *property,
                                                              int column)
{
    CellLook look;
    if (!property)
        return look;
    // Later checks overrule earlier ones: a property both changed and invalid ends up red, and a
    // title ends up blue whatever its flags, though still bold if one of them is set.
    if (property->changed) {
        look.bold = true;
        look.color = QColor(Qt::blue);
    }
    if (property->invalid) {
        look.bold = true;
        look.color = QColor(Qt::red);
    }
    // While editorOpen is set the value cell draws no text of its own, which would otherwise lie
    // under the editor.
    if (dynamic_cast<const ItemPropertyNotEdit *>(property) && column == 1
        && property->editorOpen)
        look.content = false;
    if (dynamic_cast<const PropertyTittle *>(property)) {
        look.italic = true;
        look.color = QColor(Qt::blue);
    }
    return look;
}

void TreePropertyDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    cell.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const CellLook look = cellLook(rowOf(index), index.column());
    if (look.bold)
        cell.font.setWeight(QFont::Bold);
    if (look.italic)
        cell.font.setItalic(true);
    // QItemDelegate uses this role for unselected cells; a selected cell keeps the highlighted
    // text colour.
    if (look.color.isValid())
        cell.palette.setColor(QPalette::Text, look.color);
    if (look.content)
        QItemDelegate::paint(painter, cell, index);

    // The lines come after the content, whose background could cover them. The right edge of a
    // QRect is its last pixel inside, so a cell at x 0 with width 100 gets its vertical line at x
    // 99.
    const QRect r = option.rect;
    if (index.column() == 0 || index.column() == 1)
        painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
}

QWidget *TreePropertyDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &index) const
{
    ItemProperty *property = rowOf(index);
    if (!property)
        return nullptr;
    const bool topLevel = !index.parent().isValid();
    // Name cells have this type too, hence the column test: only column 1, such as the text of a
    // group, gets an editor.
    if (dynamic_cast<ItemPropertyNotEdit *>(property))
        return index.column() == 1 ? new RoleEditor(property, index, parent) : nullptr;
    if (dynamic_cast<PropertyDateTime *>(property)) {
        auto *edit = new QDateTimeEdit(parent);
        edit->setDisplayFormat(tr("yyyy:MM:dd hh:mm:ss"));
        // QItemDelegate's event filter is what commits on Enter or Tab and closes on Escape; the
        // cast is needed because this method is const.
        edit->installEventFilter(const_cast<TreePropertyDelegate *>(this));
        return edit;
    }
    if (dynamic_cast<ItemPropertyDouble *>(property)) {
        // Top-level values get the editor with a reset button, children of a group the plain one.
        if (topLevel)
            return new ResetLineEdit(property, index, parent);
        return new LineEditor(property->value, cellTextOf(index), parent, true);
    }
    if (auto *spin = dynamic_cast<PropertyIntSpin *>(property)) {
        if (topLevel)
            return new ResetSpinBox(property, index, parent);
        auto *box = new QSpinBox(parent);
        box->setFrame(false);
        box->setRange(spin->minimum, spin->maximum);
        box->setSingleStep(spin->step);
        box->installEventFilter(const_cast<TreePropertyDelegate *>(this));
        return box;
    }
    if (dynamic_cast<ItemPropertyInt *>(property)) {
        if (!topLevel)
            return nullptr;
        return new LineEditor(property->value, cellTextOf(index), parent, true);
    }
    if (dynamic_cast<ItemPropertyString *>(property)) {
        auto *edit = new QLineEdit(parent);
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(stringCellPattern()), edit));
        edit->installEventFilter(const_cast<TreePropertyDelegate *>(this));
        return edit;
    }
    return nullptr;
}

void TreePropertyDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = cellTextOf(index);
    if (auto *role = qobject_cast<RoleEditor *>(editor)) {
        role->setText(text);
    } else if (auto *edit = qobject_cast<QDateTimeEdit *>(editor)) {
        // A text that is no date and time leaves the edit as it is.
        const QDateTime time = cellDateTime(text);
        if (time.isValid())
            edit->setDateTime(time);
    } else if (auto *reset = qobject_cast<ResetLineEdit *>(editor)) {
        reset->setText(text);
    } else if (auto *reset = qobject_cast<ResetSpinBox *>(editor)) {
        reset->setText(text);
    } else if (auto *box = qobject_cast<QSpinBox *>(editor)) {
        // A text such as "12.5" counts as 0, which the box then clamps: with a range of 1 to 9 it
        // shows 1.
        box->setValue(wholeNumber(text));
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(text);
    }
}

// Each branch extracts the text its editor shows; the steps after them are the same for all kinds
// of editor.
void TreePropertyDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    ItemProperty *property = rowOf(index);
    QString text;
    QToolButton *resetButton = nullptr;
    if (auto *role = qobject_cast<RoleEditor *>(editor)) {
        text = role->label->text();
        resetButton = role->resetButton;
    } else if (auto *edit = qobject_cast<QDateTimeEdit *>(editor)) {
        text = cellText(edit->dateTime());
    } else if (auto *reset = qobject_cast<ResetLineEdit *>(editor)) {
        text = reset->lineEditor->text();
        resetButton = reset->resetButton;
    } else if (auto *reset = qobject_cast<ResetSpinBox *>(editor)) {
        // A half-typed number is settled first: it becomes the nearest acceptable one or the
        // last good value, never a text outside the range.
        reset->spinBox->interpretText();
        text = reset->spinBox->text();
        resetButton = reset->resetButton;
    } else if (auto *box = qobject_cast<QSpinBox *>(editor)) {
        box->interpretText();
        text = QStringLiteral("%1").arg(box->value());
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        text = line->text();
    }
    // The button compares with the default text, while the changed flag below compares with the
    // row object's own text, so the two can differ.
    if (resetButton && property)
        resetButton->setEnabled(text != property->defaultText);

    model->setData(index, text, Qt::EditRole);
    if (property)
        property->changed = text != property->text;
    // This must follow setData, because updateGroup reads the children's texts back from the
    // model.
    if (index.parent().isValid())
        updateGroup(model, index);
}

void TreePropertyDelegate::updateGroup(QAbstractItemModel *model, const QModelIndex &child)
{
    const QModelIndex parent = child.parent();
    const int count = model->rowCount(parent);
    // groupText has a form for two or three texts only; other counts would blank the group cell.
    if (count != 2 && count != 3)
        return;
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << model->index(i, 1, parent).data(Qt::DisplayRole).toString();
    const QString joined = TreePropertyModel::groupText(texts);
    // The parent index is the name cell in column 0; the group's text stands beside it in column 1
    // of the same top-level row.
    const QModelIndex groupCell = model->index(parent.row(), 1);
    ItemProperty *group = rowOf(groupCell);
    if (group)
        group->changed = joined != group->text;
    model->setData(groupCell, joined, Qt::EditRole);
    // The first number must be strictly smaller: "1" and "5" pass, "5" and "5" are marked invalid.
    // Groups of three have no order to check.
    if (group && count == 2)
        group->invalid = !(orderNumber(texts[0]) < orderNumber(texts[1]));
}
