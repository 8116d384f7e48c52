/*
 * Lets the user pick a file for one cell and writes the choice straight into the model, without
 * waiting for the editor to close. The constructor lays out the line and the button, and
 * clickButton does the work: it asks for a file, then updates the line, the cell and the start
 * folder.
 */
#include "findfileeditor.h"

#include "projectcontext.h"
#include "prompt.h"
#include "resourceicon.h"
#include "treeprofilemodel.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int buttonWidth = 22;
} // namespace

FindFileEditor::FindFileEditor(const QModelIndex &index, QWidget *parent)
    : QWidget(parent), index(index), directory(ProjectContext::openUserFileDirectory())
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    lineEdit = new QLineEdit(this);
    lineEdit->setBackgroundRole(QPalette::Base);
    lineEdit->setReadOnly(true);
    layout->addWidget(lineEdit);

    button = new QPushButton(this);
    button->setIcon(resourceIcon(QStringLiteral(":/images/open.png")));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    button->setFlat(true);
    button->setBackgroundRole(QPalette::Base);
    button->setFixedWidth(buttonWidth);
    layout->addWidget(button);

    connect(button, &QPushButton::clicked, this, &FindFileEditor::clickButton);
    connect(lineEdit, &QLineEdit::editingFinished, this, &FindFileEditor::editFinish);
}

void FindFileEditor::clickButton()
{
    // The dialog is the editor's child, so the tree keeps the editor open while it shows.
    const QString name = Prompt::openFileName(this, tr("Open an existing catalog file"),
                                              directory, ProjectContext::catalogFilter());
    // A cancelled dialog returns an empty name and leaves the line, the cell and the folder as
    // they were.
    if (name.isEmpty())
        return;
    lineEdit->setText(name);
    // QModelIndex gives out its model as const, hence the cast; for an invalid index it is null
    // and only the line shows the name.
    auto *model = const_cast<QAbstractItemModel *>(index.model());
    if (model) {
        model->setData(index, name, Qt::EditRole);
        model->setData(index, TreeProfileModel::catalogIcon(), Qt::DecorationRole);
    }
    // After choosing "/data/a.cat" the next dialog starts in "/data".
    directory = QFileInfo(name).absolutePath();
}

void FindFileEditor::editFinish()
{
    // The line is read-only: a path changes only through the button.
}
