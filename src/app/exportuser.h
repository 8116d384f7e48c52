#pragma once
// The dialog "Select TEXT output" of the user-defined text export: the output file and the
// catalog fields to write, numbered in the order in which they are ticked. It writes no
// file itself; after an accepted run the caller reads fileName and fieldOrder.

#include "ui_exportuserbase.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVector>

class MainWindow;
class QCheckBox;
class QLabel;

class ExportUser : public QDialog, public Ui::ExportUserBase
{
    Q_OBJECT

public:
    explicit ExportUser(MainWindow *mainWindow);

    // The full path of the chosen output file; empty until browse sets it.
    QString fileName;
    // The CatalogField numbers of the ticked fields in ticking order, none twice.
    QVector<int> fieldOrder;
    // The number of ticked fields, and so the index of the next number picture.
    int tickedCount = 0;
    QList<QLabel *> numberLabels;
    QList<QPixmap> numberPixmaps;
    QList<QCheckBox *> fieldCheckBoxes;

protected:
    // Accepts the close, which Cancel and the window's close button end as Rejected.
    void closeEvent(QCloseEvent *event) override;

protected slots:
    void browse();
    void accept() override;
    void clear();
    void btnHelp();
    // Escape leaves the dialog open.
    void reject() override;
    void checkBox();

private:
    // Shows number picture i on each ticked field's label, in ticking order.
    void showNumbers();
    void showBlank(QLabel *label);

    MainWindow *mainWindow;
    QPixmap blankPixmap;
};
