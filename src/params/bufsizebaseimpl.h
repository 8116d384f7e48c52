#pragma once
// The "Workspace Size" dialog: one page size in a spin box, with the range, step, label and
// title of its setting and a Default button. The caller reads spinBoxNumber after OK and
// applies the number itself; the dialog reads and writes no setting.

#include "ui_bufsizebase.h"

#include <QDialog>

class BufSizeBaseImpl : public QDialog, public Ui::BufSizeBase
{
    Q_OBJECT

public:
    // owner lends the dialog its font; the dialog has no parent. id is 500 to 503.
    BufSizeBaseImpl(QWidget *owner, int id, int value);

    int id;

protected slots:
    void accept() override;
    void reject() override;
    void buttonDefault();
};
