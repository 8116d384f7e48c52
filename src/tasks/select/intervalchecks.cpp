/*
 * Compares the two ends of an interval and shows the verdict on the editor of the minimum. Each
 * check ends in refuse or accept, which mark the editor through the markField overload for its
 * type and hand false or true to the caller. Nothing is remembered between calls except the
 * editor's look, so a red mark stays until a later check accepts that editor or it is marked anew.
 */
#include "intervalchecks.h"

#include "prompt.h"

#include <QBrush>
#include <QColor>
#include <QDateTimeEdit>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QSpinBox>
#include <QtDebug>

namespace {

const QString bad = QStringLiteral("red");
const QString good = QStringLiteral("black");

// The font starts from the dialog's, so nothing of an earlier marking remains in it. The palette
// starts from the widget's own, and only its text brush changes, for all colour groups, so the
// mark also shows without focus.
void markLook(QWidget *widget, bool isBad, const QString &colourName, const QFont &dialogFont)
{
    QFont font(dialogFont);
    font.setWeight(isBad ? QFont::Bold : QFont::Normal);
    widget->setFont(font);
    QPalette palette(widget->palette());
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(QColor(colourName), Qt::SolidPattern));
    widget->setPalette(palette);
}

QString minMaxMessage(const QString &prefix, const QString &min, const QString &max)
{
    // arg() applies to the literal alone, so a percent sign in the prefix is left as it is.
    return prefix + QStringLiteral("minimum value (%1) >= maximum value (%2)").arg(min, max);
}

// Reports a refused interval and marks its minimum's editor; the result for the caller.
template <class Editor>
bool refuse(Editor *editor, const QString &message, const QFont &dialogFont)
{
    showCriticalError(message, QString());
    IntervalCheck::markField(editor, true, bad, dialogFont);
    return false;
}

// Marks on each success, because nothing records whether the editor was red before.
template <class Editor>
bool accept(Editor *editor, const QFont &dialogFont)
{
    IntervalCheck::markField(editor, false, good, dialogFont);
    return true;
}

} // namespace

namespace IntervalCheck {

void markField(QLineEdit *edit, bool isBad, const QString &colourName, const QFont &dialogFont)
{
    markLook(edit, isBad, colourName, dialogFont);
    // Setting even the same text moves the cursor to the end and clears the selection and undo
    // history.
    edit->setText(edit->text());
}

void markField(QSpinBox *spin, bool isBad, const QString &colourName, const QFont &dialogFont)
{
    markLook(spin, isBad, colourName, dialogFont);
    spin->setValue(spin->value());
}

void markField(QDateTimeEdit *edit, bool isBad, const QString &colourName,
               const QFont &dialogFont)
{
    markLook(edit, isBad, colourName, dialogFont);
    edit->setDateTime(edit->dateTime());
}

bool checkMinMax(QLineEdit *minEdit, double min, double max, const QString &prefix,
                 const QFont &dialogFont, double tolerance)
{
    // With tolerance 0.5, the pair 1.0 and 1.4 is refused (1.0 > 0.9), while 1.0 and 1.5 passes.
    // The first test still refuses equal ends when the tolerance is 0.
    if (min >= max || min > max - tolerance) {
        return refuse(minEdit,
                      minMaxMessage(prefix, QString::number(min, 'g', 6),
                                    QString::number(max, 'g', 6)),
                      dialogFont);
    }
    return accept(minEdit, dialogFont);
}

bool checkLongitudeMinMax(QLineEdit *minEdit, double min, double max, const QString &prefix,
                          const QFont &dialogFont)
{
    qWarning("min %8.3f max  %8.3f", min, max);
    // 170 and -170 pass; -170 and 170 are refused, and so is any pair with an end at exactly 0.
    if (min > 0 && max < 0)
        return accept(minEdit, dialogFont);
    return refuse(minEdit,
                  prefix
                      + QStringLiteral(" [ %1 , %2 ]\n If rectangle crosses longitude \"180\" "
                                       "then it should not cross longitude \"0\"")
                            .arg(QString::number(min, 'g', 6), QString::number(max, 'g', 6)),
                  dialogFont);
}

bool checkIntMinMax(QSpinBox *minSpin, int min, int max, const QString &prefix,
                    const QFont &dialogFont)
{
    // Whole numbers need no tolerance: 5 and 6 pass, 5 and 5 are refused.
    if (min < max)
        return accept(minSpin, dialogFont);
    return refuse(minSpin, minMaxMessage(prefix, QString::number(min), QString::number(max)),
                  dialogFont);
}

// The format shapes only the message. The full values are compared, so two times that print alike
// can still make an interval.
bool checkDateTimeMinMax(QDateTimeEdit *minEdit, const QDateTime &min, const QDateTime &max,
                         const QString &prefix, const QString &format, const QFont &dialogFont)
{
    if (min < max)
        return accept(minEdit, dialogFont);
    return refuse(minEdit, minMaxMessage(prefix, min.toString(format), max.toString(format)),
                  dialogFont);
}

} // namespace IntervalCheck
