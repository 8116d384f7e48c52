#pragma once
// The item delegate of every table that shows a PropertyModel: it draws each cell in the
// colours of its cell object's flags (edited bold blue, erroneous red), opens the editor
// that the cell's kind asks for (a TableLineEditor for numbers, a line edit with a fixed
// set of characters for free text, none for read-only cells) and writes an edited text
// back. In the catalog table every change becomes a command of the table's edit history.

#include <QItemDelegate>
#include <QPointer>

class TableLineEditor;

class PropertyDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit PropertyDelegate(QObject *parent);
    ~PropertyDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // The option a cell is drawn with: right-aligned, and the colours of its flags.
    QStyleOptionViewItem cellOption(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const;

    // The characters a free-text cell admits.
    static QString freeTextPattern();

    // The numeric editor made last, until its text is taken or it goes.
    mutable QPointer<TableLineEditor> numericEditor;

protected:
    // Enter and Escape in a numeric editor end the edit through the editor itself, also
    // when its text is not yet an acceptable number (Qt's own handling would swallow
    // Enter then, and Escape would drop the finished text).
    bool eventFilter(QObject *object, QEvent *event) override;

private slots:
    void setValue(const QString &text);
};
