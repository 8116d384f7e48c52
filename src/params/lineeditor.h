#pragma once
// A line edit that edits the text of an integer or floating-point parameter value with
// the typing and finishing rules of the value-bound line editors. The tree property
// editor uses it alone or inside its reset line edit; then the final text is echoed
// into the parent line edit unless noEcho is set. It never writes the value.

#include <QLineEdit>

class PropertyValue;

class LineEditor : public QLineEdit
{
    Q_OBJECT

public:
    LineEditor(PropertyValue *value, const QString &text, QWidget *parent, bool noEcho);
    ~LineEditor() override;

    PropertyValue *value;
    QString lastText;
    bool noEcho;

public slots:
    void setValue(const QString &v);
    void editFinish();
};
