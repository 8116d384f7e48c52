#pragma once
// The main window on an opened catalog, for the tests of editing the view segment: the
// window's segment flag, its Undo and Redo actions and the protocol tabs take part. Also
// readers of the segment's cells and a few user steps on it.

#include "catalogheader.h"
#include "cattable.h"
#include "csffixture.h"
#include "filesizelimit.h"
#include "formatfixture.h"
#include "freshsettings.h"
#include "iproperty.h"
#include "mainwindow.h"
#include "openfilelimit.h"
#include "propertydelegate.h"
#include "propertyintspinvalue.h"
#include "propertymodel.h"
#include "settingsparameters.h"
#include "tablelineeditor.h"
#include "viewcatalogimpl.h"
#include "workfolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QItemSelection>
#include <QRegularExpression>
#include <QTest>
#include <QTimerEvent>

#include <memory>

class EditWindow
{
public:
    explicit EditWindow(const QVector<CatalogRecord> &records, int segment = 50,
                        const Fixture::CsfOptions &options = Fixture::CsfOptions())
        : app(Fixture::formatList({"TITLE bin - binary\n"}))
    {
        window = std::make_unique<MainWindow>();
        window->appSettings->segmentSize->value = QString::number(segment);
        catalogPath = app.file(QStringLiteral("catalog.csf"));
        Fixture::writeCsf(catalogPath, records, options);
        window->openFromCommandLine(catalogPath);
        table = window->viewCatalog->table;
        model = table->model;
    }
    ~EditWindow()
    {
        window.reset();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    EditWindow(const EditWindow &) = delete;
    EditWindow &operator=(const EditWindow &) = delete;

    // Record i of a catalog whose records all differ: latitude 10 + i / 100 ("10.05" for
    // record 5) and longitude 100 + i / 1000 ("100.005"), depth 10 km, M1 4.5.
    static QVector<CatalogRecord> distinctRecords(int count)
    {
        QVector<CatalogRecord> list;
        for (int i = 0; i < count; ++i)
            list << Fixture::record(2001, 2, 1 + i % 28, i % 24, i % 60, 500, 10000 + 10 * i,
                                    100000 + i, 100, 450);
        return list;
    }

    // A standard binary catalog file's bytes: the header (count -1: the number of records),
    // the records and any bytes behind them.
    static QByteArray catalogBytes(const QVector<CatalogRecord> &list, qint64 count = -1,
                                   const QByteArray &trailing = QByteArray())
    {
        CatalogHeader header;
        header.count = qint32(count < 0 ? list.size() : count);
        header.indicator = CatalogHeader::formatIndicator;
        QByteArray bytes(reinterpret_cast<const char *>(&header), sizeof header);
        bytes.append(reinterpret_cast<const char *>(list.constData()),
                     list.size() * int(sizeof(CatalogRecord)));
        return bytes + trailing;
    }

    // The working catalog's bytes, and the files of the work folder but its lock.
    static QByteArray workingBytes() { return Fixture::readBytes(WorkFolder::openBinPath()); }
    static QStringList workFiles()
    {
        const QStringList names = QDir(WorkFolder::path()).entryList(QDir::Files | QDir::Hidden);
        return names.filter(QRegularExpression(QStringLiteral("^(?!.*lock)")));
    }

    // Runs step on a full disk (writes beyond limit bytes fail, when limit is above 0) or,
    // for the failure "files", where no new file can be made.
    template <typename Step>
    static void whileFailing(const QString &failure, qint64 limit, Step step)
    {
        std::unique_ptr<FileSizeLimit> full;
        std::unique_ptr<OpenFileLimit> noFiles;
        if (limit > 0)
            full = std::make_unique<FileSizeLimit>(rlim_t(limit));
        if (failure == QLatin1String("files"))
            noFiles = std::make_unique<OpenFileLimit>();
        step();
    }

    // Shows the window and makes it the active one, as key events and editors need.
    bool activate()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        return QTest::qWaitForWindowActive(window.get());
    }

    QModelIndex at(int row, int column) const { return model->index(row, column); }
    QString text(int row, int column) const { return model->data(at(row, column)).toString(); }
    IProperty *cell(int row, int column) const { return model->propertyAt(at(row, column)); }
    QString header(int row) const { return model->headerData(row, Qt::Vertical).toString(); }
    bool bold(int row, int column) const
    {
        return table->delegate->cellOption(QStyleOptionViewItem(), at(row, column)).font.bold();
    }
    QColor color(int row, int column) const
    {
        return table->delegate->cellOption(QStyleOptionViewItem(), at(row, column))
            .palette.color(QPalette::Text);
    }

    // Adds a range of cells (or, with all columns, of whole rows) to the selection.
    void select(int top, int left, int bottom, int right, bool add = true) const
    {
        table->selection->select(QItemSelection(at(top, left), at(bottom, right)),
                                 add ? QItemSelectionModel::Select
                                     : QItemSelectionModel::ClearAndSelect);
    }
    void selectRows(int top, int bottom, bool add = true) const
    {
        select(top, 0, bottom, table->columnCount - 1, add);
    }

    // Opens the editor of a cell as a double click does; the numeric editor, if any.
    TableLineEditor *openEditor(int row, int column) const
    {
        table->setCurrentIndex(at(row, column));
        table->edit(at(row, column));
        return table->delegate->numericEditor;
    }
    // Types keys into a fresh editor of the cell and ends the edit with a key.
    void typeInto(int row, int column, const QString &keys, Qt::Key end = Qt::Key_Return) const
    {
        TableLineEditor *editor = openEditor(row, column);
        QVERIFY(editor);
        editor->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, keys);
        QTest::keyClick(editor, end);
        QCoreApplication::processEvents();
    }

    // Runs one user step: select or add a cell range (top left bottom right), selectrows or
    // addrows (top bottom), clear, copy, cut, delete, paste, insert, undo, redo (the main
    // window's commands), edit (row column text), down (the next segment).
    void run(const QString &step) const
    {
        const QStringList words = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        const auto number = [&](int i) { return words.value(i).toInt(); };
        const QList<QPair<const char *, void (MainWindow::*)()>> commands = {
            {"copy", &MainWindow::copy},     {"cut", &MainWindow::cut},
            {"delete", &MainWindow::del},    {"paste", &MainWindow::paste},
            {"insert", &MainWindow::insert}, {"undo", &MainWindow::undo},
            {"redo", &MainWindow::redo}};
        for (const auto &command : commands) {
            if (verb == QLatin1String(command.first)) {
                (window.get()->*command.second)();
                return;
            }
        }
        if (verb == QLatin1String("select") || verb == QLatin1String("add"))
            select(number(1), number(2), number(3), number(4), verb == QLatin1String("add"));
        else if (verb == QLatin1String("selectrows") || verb == QLatin1String("addrows"))
            selectRows(number(1), number(2), verb == QLatin1String("addrows"));
        else if (verb == QLatin1String("clear"))
            table->selection->clearSelection();
        else if (verb == QLatin1String("edit"))
            typeInto(number(1), number(2), words.value(3));
        else if (verb == QLatin1String("down"))
            table->ButtonDown();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    void runAll(const QString &steps) const
    {
        for (const QString &step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            run(step);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Shows the segment that starts at record index start, as paging there would.
    void showSegmentAt(int start) const
    {
        table->segmentStart = start;
        QVERIFY(table->loadSegment());
    }

    // One tick of the window's Undo and Redo timer.
    void tick() const
    {
        QTimerEvent event(window->timerId);
        QCoreApplication::sendEvent(window.get(), &event);
    }
    QString undoRedo() const
    {
        tick();
        return QString(window->undoAct->isEnabled() ? 'U' : '-')
            + QString(window->redoAct->isEnabled() ? 'R' : '-');
    }

    // Every row: its header, then each cell's text with '*' when edited, '!' when faulty,
    // and its initial text after '|'; '~' stands for a cell without a cell object.
    QString snapshot() const
    {
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells{header(row)};
            for (int column = 0; column < table->columnCount; ++column) {
                const IProperty *property = cell(row, column);
                QString shown = text(row, column);
                if (!property) {
                    cells << shown + QLatin1Char('~');
                    continue;
                }
                if (property->edited)
                    shown += QLatin1Char('*');
                if (property->error)
                    shown += QLatin1Char('!');
                cells << shown + QLatin1Char('|') + property->text;
            }
            rows << cells.join(QLatin1Char(' '));
        }
        return rows.join(QLatin1Char('\n'));
    }

    std::unique_ptr<MainWindow> window;
    CatTable *table = nullptr;
    PropertyModel *model = nullptr;
    QString catalogPath;

private:
    FreshSettings settings;
    Fixture::AppFolder app;
};
