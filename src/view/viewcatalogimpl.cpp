/*
 * Swaps the form's placeholder table for a CatTable built with the given segment size, then passes
 * font changes and the Escape key on to that table.
 */
#include "viewcatalogimpl.h"

#include "cattable.h"
#include "dictionary.h"
#include "mainwindow.h"

#include <QAction>

ViewCatalogImpl::ViewCatalogImpl(QWidget *owner, int rows) : QDialog(nullptr)
{
    if (owner)
        setFont(owner->font());
    setupUi(this);
    // The form's placeholder gives way to the catalog table.
    gridLayout->removeWidget(Ui::ViewCatalogBase::table);
    // Leaving the layout doesn't hide a widget, so this is done by hand; the qualified name is
    // needed because the class's own table member hides the form's.
    Ui::ViewCatalogBase::table->hide();
    table = new CatTable(fieldCount(), rows, this);
    gridLayout->addWidget(table, 0, 0, 1, 1);

    escapeAction = new QAction(this);
    escapeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(escapeAction);
    connect(escapeAction, &QAction::triggered, this, &ViewCatalogImpl::escAction);
    catalogOpen = false;
}

ViewCatalogImpl::~ViewCatalogImpl()
{
    delete table;
    table = nullptr;
}

void ViewCatalogImpl::applyFont()
{
    if (MainWindow::instance)
        setFont(MainWindow::instance->font());
    table->applyFont();
}

void ViewCatalogImpl::escAction()
{
    table->cancelOpenEditor();
}
