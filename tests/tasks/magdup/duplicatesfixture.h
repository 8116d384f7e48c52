#pragma once
// What the tests of the duplicates dialog share: the dialog's widgets read and worked by
// name ("name=state" texts), the project's values set and compared by id ("id=text"),
// the task's protocol lines and small catalogs with known duplicate pairs.

#include "doublebaseimpl.h"

#include "../select/taskwindow.h"
#include "csffixture.h"
#include "projectparameters.h"
#include "propertyvalue.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace DuplicatesFixture {

inline PropertyValue *valueById(const ProjectParameters &project, int id)
{
    for (PropertyValue *value : project.values) {
        if (value->id == id)
            return value;
    }
    return nullptr;
}

// "id=text" pairs into the project's values.
inline void setValues(const ProjectParameters &project, const QStringList &assignments)
{
    for (const QString &assignment : assignments) {
        const int split = assignment.indexOf(QLatin1Char('='));
        PropertyValue *value = valueById(project, assignment.left(split).toInt());
        QVERIFY2(value, qPrintable(assignment));
        value->setValue(assignment.mid(split + 1));
    }
}

// What a widget shows as one text: a check or radio button "1" or "0", a combo its index,
// an edit or spin box its text; "name.visible" tells whether it is shown. The dialog's
// three flags go by their member names.
inline QString stateOf(const DoubleBaseImpl &dialog, const QString &name)
{
    if (name == QLatin1String("interactive"))
        return QString::number(dialog.interactive);
    if (name == QLatin1String("removeFirstOnTie"))
        return QString::number(dialog.removeFirstOnTie);
    if (name == QLatin1String("removeSecondOnTie"))
        return QString::number(dialog.removeSecondOnTie);
    if (name.endsWith(QLatin1String(".visible"))) {
        const auto *widget = dialog.findChild<QWidget *>(name.section(QLatin1Char('.'), 0, 0));
        return widget ? QString::number(!widget->isHidden()) : QStringLiteral("?");
    }
    const QWidget *widget = dialog.findChild<QWidget *>(name);
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return QString::number(button->isChecked());
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return QString::number(combo->currentIndex());
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (const auto *spin = qobject_cast<const QSpinBox *>(widget))
        return spin->text();
    return QStringLiteral("?");
}

// The "name=state" pairs that differ from what the dialog shows, as "name=shown".
inline QString mismatches(const DoubleBaseImpl &dialog, const QStringList &expected)
{
    QStringList wrong;
    for (const QString &pair : expected) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        const QString shown = stateOf(dialog, name);
        if (shown != pair.section(QLatin1Char('='), 1))
            wrong << name + QLatin1Char('=') + shown;
    }
    return wrong.join(QLatin1Char(' '));
}

// Works the widgets as a user would: "name=state" as stateOf writes it.
inline void edit(DoubleBaseImpl &dialog, const QStringList &states)
{
    for (const QString &pair : states) {
        const QString state = pair.section(QLatin1Char('='), 1);
        QWidget *widget = dialog.findChild<QWidget *>(pair.section(QLatin1Char('='), 0, 0));
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setChecked(state == QLatin1String("1"));
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            combo->setCurrentIndex(state.toInt());
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            line->setText(state);
        else if (auto *spin = qobject_cast<QSpinBox *>(widget))
            spin->setValue(state.toInt());
        else
            QFAIL(qPrintable(pair));
    }
}

// The "id=text" pairs whose value text differs, as "id=text held".
inline QString valueMismatches(const ProjectParameters &project, const QStringList &expected)
{
    QStringList wrong;
    for (const QString &pair : expected) {
        const int id = pair.section(QLatin1Char('='), 0, 0).toInt();
        const PropertyValue *value = valueById(project, id);
        const QString held = value ? value->value : QStringLiteral("?");
        if (held != pair.section(QLatin1Char('='), 1))
            wrong << QStringLiteral("%1=%2").arg(id).arg(held);
    }
    return wrong.join(QLatin1Char(' '));
}

inline QStringList rowEdits(int row, const QStringList &texts)
{
    const QString m = QStringLiteral("lineEditDeltaM%1_").arg(row);
    return {m + "D=" + texts[0], m + "A=" + texts[1], m + "B=" + texts[2], m + "C=" + texts[3]};
}

const QString taskHeader = QStringLiteral("*** Task: Remove duplicates ***\n\n");
const QString taskEnd = QStringLiteral("*** End of Task: Remove duplicates ***\n\n");
const QString canceledLine = QStringLiteral("*** Canceled ***\n");

// Two pairs among five records: records 1 and 2 (14 s apart, M1 4.5 and 4.6), record 3
// alone, records 4 and 5 (30 s and 0.005 degree apart, M1 5.0 and 5.1).
inline QVector<CatalogRecord> twoPairs()
{
    using Fixture::record;
    return {record(2001, 2, 3, 4, 5, 600, 45000, 10000, 100, 450, 460),
            record(2001, 2, 3, 4, 5, 2000, 45000, 10000, 100, 460),
            record(2001, 2, 3, 6, 0, 0, 40000, 12000, 50, 300),
            record(2001, 2, 3, 7, 0, 0, 30000, 20000, 200, 500),
            record(2001, 2, 3, 7, 0, 3000, 30005, 20000, 200, 510)};
}

// The first three of them: one pair.
inline QVector<CatalogRecord> onePair() { return twoPairs().mid(0, 3); }

} // namespace DuplicatesFixture
