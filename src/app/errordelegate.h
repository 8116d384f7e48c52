#pragma once
// The item delegate of the error table; it draws and edits as the plain item delegate does.

#include <QItemDelegate>

class ErrorDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;
};
