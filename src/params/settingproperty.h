#pragma once
// The tree of the settings dialog: a title row and the three page sizes over the tree
// property model and delegate. A click on a row moves the tree's one persistent editor to
// that row's value cell.

#include <QModelIndex>
#include <QTreeView>

class SettingImpl;
class SettingsParameters;
class TreePropertyDelegate;
class TreePropertyModel;

class SettingProperty : public QTreeView
{
    Q_OBJECT

public:
    SettingProperty(SettingsParameters *settings, int columns, SettingImpl *dialog);
    // Closes the open editor first: it writes into its row object, which goes with the model.
    ~SettingProperty() override;

    bool validate(QModelIndex *firstInvalid) const;
    void moveEditorTo(const QModelIndex &index);
    // Reads the open editor back into its cell, as Enter would.
    void commitEditor();

    TreePropertyModel *model = nullptr;
    TreePropertyDelegate *delegate = nullptr;
    QModelIndex editorIndex;

public slots:
    void clickedRowCol(const QModelIndex &index);

protected slots:
    void Default();
    void Reset();
    void Initial();

protected:
    void drawBranches(QPainter *painter, const QRect &rect,
                      const QModelIndex &index) const override;

private:
    void closeOpenEditor();
    void openEditor(const QModelIndex &target);
};
