/*
 * Moves polygon corners between a text file, the table on screen and the project's string lists.
 * An import is parsed and checked before it touches the table, and from then on the table alone
 * holds the corners until OK. accept() first brings the open cell's text into the table's model,
 * then checks the row count, and only then lets collectVertices() write the project. The
 * subcatalog dialog's spin box is set last, because it takes its number from the project value
 * written there.
 */
#include "polygonimpl.h"

#include "dictionary.h"
#include "helpopener.h"
#include "mainwindow.h"
#include "projectparameters.h"
#include "prompt.h"
#include "propertyenumvalue.h"
#include "propertyintvalue.h"
#include "propertymodel.h"
#include "propertystringlistvalue.h"
#include "regularfile.h"
#include "subcatalogimpl.h"
#include "tableminmax.h"
#include "verticesfile.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>

PolygonImpl::PolygonImpl(QWidget *ownerWidget, int vertexCount,
                         ProjectParameters *projectParameters)
    : QDialog(ownerWidget), owner(qobject_cast<SubCatalogImpl *>(ownerWidget)),
      projectParameters(projectParameters)
{
    // A dialog is a window of its own, and Qt does not pass a parent's font on to windows by
    // default, so it is copied here.
    if (ownerWidget)
        setFont(ownerWidget->font());
    setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
    // The form connects OK and Cancel to accept and reject itself.
    setupUi(this);
    // The form's own table gives up its grid cell and is hidden, so that the TableMinMax can take
    // row 0, column 0. It stays a child of the dialog and is deleted with it.
    gridLayout->removeWidget(tableWidget);
    tableWidget->hide();
    setModal(true);
    table = new TableMinMax(this, vertexCount, projectParameters);
    gridLayout->addWidget(table, 0, 0, 1, 1);
    connect(fileButton, &QPushButton::clicked, this, &PolygonImpl::verticesFromFile);
    connect(helpButton, &QPushButton::clicked, this, &PolygonImpl::help);
}

PolygonImpl::~PolygonImpl() = default;

void PolygonImpl::collectVertices()
{
    QStringList latitudes;
    QStringList longitudes;
    const int rows = table->model->rowCount();
    // Each row adds one text to both lists, an empty cell an empty text, so entry i of each list
    // belongs to the same corner and both lists are as long as the stored count.
    for (int row = 0; row < rows; ++row) {
        latitudes << table->model->index(row, 0).data().toString();
        longitudes << table->model->index(row, 1).data().toString();
    }
    projectParameters->polygonLatitudes->setList(latitudes);
    projectParameters->polygonLongitudes->setList(longitudes);
    projectParameters->subcatalogVertices->setValue(QString::number(rows));
}

void PolygonImpl::accept()
{
    table->commitOpenEditor();
    // A count outside the parameter's limits would be stored and then dropped or padded
    // by the next editor.
    const PropertyIntValue *vertices = projectParameters->subcatalogVertices;
    const int rows = table->model->rowCount();
    if (rows < vertices->minimum || rows > vertices->maximum) {
        Prompt::warning(nullptr, appTitle(),
                        tr("The polygon needs %1 to %2 vertices; the table holds %3.")
                            .arg(vertices->minimum)
                            .arg(vertices->maximum)
                            .arg(rows));
        return;
    }
    collectVertices();
    // The owner is null when the parent widget is not a SubCatalogImpl, as qobject_cast then
    // yields null; the project is still written.
    if (owner)
        owner->spinBoxPolygon->setValue(vertices->value.toInt());
    projectParameters->subcatalogPolygonAcross180->setValue(
        checkBox180->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    done(1);
}

void PolygonImpl::reject() { done(0); }

void PolygonImpl::help() { openHelpWindow(this, helpSubcatalogPage()); }

void PolygonImpl::verticesFromFile()
{
    MainWindow *window = MainWindow::instance;
    const QString fileName = Prompt::openFileName(
        this, tr("Open an existing catalog file"),
        window ? window->poligonOpenFileDirectory : QString(),
        tr("txt files (*%1);;All Files (*)").arg(verticesFileExtension()));
    if (fileName.isEmpty())
        return;
    // The directory is kept as soon as a file is chosen, even if reading it fails below.
    if (window)
        window->poligonOpenFileDirectory = QFileInfo(fileName).absolutePath();

    // A device or a FIFO would never end or block the open: only a regular file is read.
    // Reading stops at the first bad line and at a vertex beyond the most a polygon may
    // have; a NUL byte makes its line bad instead of ending the text.
    QFile file(fileName);
    QString reason;
    VerticesFile::Contents contents;
    if (RegularFile::open(file, QIODevice::ReadOnly, reason)) {
        contents = VerticesFile::read(file, projectParameters->subcatalogVertices->maximum);
        // A read error can look like the end of the text, so the file's state is asked after
        // reading. A non-empty reason then stands for a failed open and a failed read alike.
        if (file.error() != QFileDevice::NoError)
            reason = file.errorString();
    }
    if (!reason.isEmpty()) {
        Prompt::warning(nullptr, appTitle(), tr("Cannot read file %1:\n%2.").arg(fileName, reason));
        return;
    }
    file.close();

    // Blank lines only bring a message: without another error the import goes on.
    const QString blankLines = VerticesFile::blankLinesMessage(contents);
    if (!blankLines.isEmpty())
        Prompt::warning(nullptr, QString(), blankLines);
    if (contents.error != VerticesFile::Error::None) {
        Prompt::warning(nullptr, appTitle(),
                        VerticesFile::errorMessage(contents.error, contents.errorLine, fileName,
                                                   contents.vertexLimit));
        return;
    }
    QStringList latitudes;
    QStringList longitudes;
    for (const auto &vertex : contents.vertices) {
        latitudes << TableMinMax::vertexText(vertex.first);
        longitudes << TableMinMax::vertexText(vertex.second);
    }
    // The table is replaced in one call, after both lists are complete.
    table->showVertices(latitudes, longitudes);
}
