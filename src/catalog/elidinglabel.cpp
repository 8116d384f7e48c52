/*
 * Draws a QLabel's text cut to the width at hand and answers tool tip requests with the whole
 * text. Painting and the tool tip test both go through shownText(), so a tip built here appears
 * just when the drawn text differs from text().
 */
#include "elidinglabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

ElidingLabel::ElidingLabel(QWidget *parent) : QLabel(parent) { }

QRect ElidingLabel::textRect() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString ElidingLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
}

QSize ElidingLabel::minimumSizeHint() const
{
    const QMargins frame = contentsMargins();
    const int m = 2 * margin();
    return QSize(frame.left() + frame.right() + m,
                 frame.top() + frame.bottom() + m + fontMetrics().height());
}

QSize ElidingLabel::sizeHint() const { return minimumSizeHint(); }

void ElidingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRect(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

bool ElidingLabel::event(QEvent *event)
{
    // A tool tip set on the label itself wins: QLabel shows it, cut text or not.
    if (event->type() != QEvent::ToolTip || !toolTip().isEmpty())
        return QLabel::event(event);
    if (shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
    } else {
        // Takes down a tip that is still up from a longer text.
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}
