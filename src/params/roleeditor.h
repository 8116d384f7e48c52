#pragma once
// The editor of a group's value cell in the tree property editor: the group text in a label,
// and a reset button that puts every value of the group back to its default.

#include <QModelIndex>
#include <QWidget>

class ItemProperty;
class QLabel;
class QToolButton;

class RoleEditor : public QWidget
{
    Q_OBJECT

public:
    RoleEditor(ItemProperty *property, const QModelIndex &index, QWidget *parent);
    // The row object learns that its editor is gone.
    ~RoleEditor() override;

    void setText(const QString &text);
    void setBold(bool bold);
    bool isBold() const { return bold; }

    QToolButton *resetButton = nullptr;
    QLabel *label = nullptr;
    bool bold = false;
    ItemProperty *property;
    QModelIndex index;

signals:
    void changed(QWidget *widget);

private slots:
    void emitResetProperty();
};
