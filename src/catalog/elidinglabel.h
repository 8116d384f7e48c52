#pragma once
// A one-line label whose text never asks for room: a text wider than the label is drawn
// cut at its end with "...", and the label's tool tip gives it whole. A status line that
// changes while the user works in a dialog uses it, so that the dialog keeps its size.

#include <QLabel>

class ElidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidingLabel(QWidget *parent = nullptr);

    // The text as the label draws it: whole, or cut with "..." to the label's width.
    QString shownText() const;

    // One line of text in the label's font, whatever the text.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // A tool tip request: the whole text while it is cut.
    bool event(QEvent *event) override;

private:
    QRect textRect() const;
};
