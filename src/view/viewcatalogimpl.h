#pragma once
// The catalog view: the catalog table with its four navigation buttons, a pane of the main
// window's central area for the life of the program.

#include "ui_viewcatalogbase.h"

#include <QDialog>

class CatTable;
class QAction;

class ViewCatalogImpl : public QDialog, public Ui::ViewCatalogBase
{
    Q_OBJECT

public:
    // owner: the main window, whose font the panel takes; rows: the segment-size setting.
    ViewCatalogImpl(QWidget *owner, int rows);
    ~ViewCatalogImpl() override;

    // The main window's current font on the panel and its table.
    void applyFont();

    CatTable *table = nullptr;
    QAction *escapeAction = nullptr;
    // A catalog is attached to the table.
    bool catalogOpen = false;

public slots:
    void escAction();
};
