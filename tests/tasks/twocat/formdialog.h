#pragma once
// For the tests of the two-catalog forms: a dialog with a form set up on it, as the task
// dialogs do first, the check of a text the form shows and the check of the buttons that
// keyboard shortcuts press.

#include "formlayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>

template <class Form>
struct FormDialog : public QDialog, public Form {
    FormDialog() { this->setupUi(this); }
};

// A data-driven check: the form object named by the row's "object" shows the row's "text".
template <class Form>
void checkShownText()
{
    QFETCH(QString, object);
    QFETCH(QString, text);
    FormDialog<Form> f;
    QObject *found = f.template findChild<QObject *>(object);
    QVERIFY(found);
    QCOMPARE(FormLayout::shownText(found), text);
}

// F1 presses Help; Alt with the underlined letter of Help, OK or Cancel presses none.
inline void checkHelpShortcutOnly(QDialog *dialog, QAbstractButton *help, QAbstractButton *ok,
                                  QAbstractButton *cancel)
{
    dialog->show();
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QSignalSpy helpClicks(help, &QAbstractButton::clicked);
    QSignalSpy okClicks(ok, &QAbstractButton::clicked);
    QSignalSpy cancelClicks(cancel, &QAbstractButton::clicked);
    QTest::keyClick(dialog, Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(dialog, Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(dialog, Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(dialog, Qt::Key_F1);
    // A shortcut clicks its button after a short animation.
    QTRY_COMPARE(helpClicks.count(), 1);
    QTest::qWait(150);
    QCOMPARE(helpClicks.count() + okClicks.count() + cancelClicks.count(), 1);
}
