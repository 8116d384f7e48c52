#pragma once
// A project shown as a tree: the project panel beside the catalog view (file names only,
// nothing editable) and the tree of the repair dialog (full paths, missing catalogs
// marked and editable). A dialog-type widget without a parent; whoever shows it puts it
// into a splitter or layout.

#include <QDialog>

class ProfileTreeView;
class ProjectParameters;

class ProfileList : public QDialog
{
    Q_OBJECT

public:
    // Takes the font of fontSource, which does not become its parent. editable 0 is the
    // panel, 1 the repair tree.
    ProfileList(ProjectParameters *project, const QString &title, QWidget *fontSource,
                int editable);
    ~ProfileList() override;

    // Remembers the project and rebuilds the tree from it, with title on the project line.
    void showProject(ProjectParameters *project, const QString &title);
    void setProjectTitle(const QString &title);
    // The single row "No Project".
    void clearProject();
    // Makes the first row current, which commits and closes an editor still open.
    void selectRoot();

    // The code of a compare mode value in the tree: "1" to "3" give 2 to 4, any other
    // value 1.
    static int compareModeCode(const QString &compareMode);

    int editable = 0;
    ProfileTreeView *view = nullptr;
    ProjectParameters *project = nullptr;

protected:
    // Escape must not close the list: it is part of a window, not a window of its own.
    void keyPressEvent(QKeyEvent *event) override;
};
