#pragma once
// Binds one widget of a task form to a parameter value: a spin box to an integer value
// (its range, and the step of a spin value), a line edit to a floating-point value (a
// validator with the value's limits and decimals, a typing filter and the last good
// text). The binding never writes the value except in rebind: a dialog stores its
// widgets' texts into its values itself. The owner keeps the binding and deletes it.

#include <QObject>
#include <QString>

class PropertyValue;
class QLineEdit;
class QSpinBox;
class QWidget;

class LineDocProperty : public QObject
{
    Q_OBJECT

public:
    LineDocProperty(QWidget *editor, PropertyValue *value);
    ~LineDocProperty() override;

    // Shows the value's text in the widget; lastText stays.
    void refresh();
    // Moves a line-edit binding over to another floating-point value, after committing
    // the settled text of the edit into the value it leaves.
    void rebind(PropertyValue *value);

    QSpinBox *spinBox = nullptr;
    QLineEdit *lineEdit = nullptr;
    QWidget *editor;
    PropertyValue *value;
    QString lastText;

public slots:
    // The typing filter, on every text change of the line edit.
    void setValue(const QString &v);
    // Finishes an edit of the line edit; owners also call it directly.
    void editFinish();
};
