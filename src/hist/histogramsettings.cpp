/*
 * Builds the dialog around the histogram panel and its plot window and decides how it ends. The
 * constructor creates the panel first and the plot window second, then asks the panel for a first
 * drawing, provided the catalog was read. accept() has the panel store its parameters and ends
 * with result 1, while Cancel and the close button go through closeEvent(), which stores nothing.
 */
#include "histogramsettings.h"

#include "dictionary.h"
#include "helpopener.h"
#include "helpwindow.h"
#include "histogramcontrol.h"
#include "mainwindowplot.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>

HistogramSettings::HistogramSettings(SettingsParameters *settings, QWidget *mainWindow,
                                     const QString &catalogFile)
    : QDialog(nullptr), mainWindow(mainWindow), catalogFile(catalogFile)
{
    // The dialog has no Qt parent to inherit a font from, so it copies the main window's.
    if (mainWindow)
        setFont(mainWindow->font());
    setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));

    gridLayout = new QGridLayout(this);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(9, 9, 9, 9);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    splitter = new QSplitter(Qt::Horizontal, this);
    // plotWindow is still null while the panel's constructor runs, so that constructor must not
    // use it; GetSpectrogram() below is called once both exist.
    control = new HistogramControl(settings, this);
    plotWindow = new MainWindowPlot(this);
    splitter->addWidget(control);
    splitter->addWidget(plotWindow);
    // A catalog that could not be read whole is not drawn (the read error has been shown).
    if (control->catalogScanned)
        control->GetSpectrogram();

    hboxLayout = new QHBoxLayout;
    hboxLayout->setSpacing(6);
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    pushButtonHelp = new QPushButton(this);
    pushButtonHelp->setObjectName(QStringLiteral("pushButtonHelp"));
    spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    pushButtonOk = new QPushButton(this);
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonCancel = new QPushButton(this);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    hboxLayout->addWidget(pushButtonHelp);
    hboxLayout->addItem(spacer);
    hboxLayout->addWidget(pushButtonOk);
    hboxLayout->addWidget(pushButtonCancel);
    gridLayout->addWidget(splitter, 0, 0);
    gridLayout->addLayout(hboxLayout, 1, 0);

    const QString name = catalogFile.isEmpty() ? QStringLiteral("unnamed")
                                               : QFileInfo(catalogFile).fileName();
    setWindowTitle(tr("%1 - Draw Histogram Panel").arg(name));
    pushButtonHelp->setText(tr("Help"));
    pushButtonOk->setText(tr("OK"));
    pushButtonCancel->setText(tr("Cancel"));
    connect(pushButtonOk, &QPushButton::clicked, this, &HistogramSettings::accept);
    connect(pushButtonCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(pushButtonHelp, &QPushButton::clicked, this, &HistogramSettings::helpButton);
}

HistogramSettings::~HistogramSettings()
{
    // Both are also children of the splitter; a deleted QObject leaves its parent's list, so the
    // splitter does not delete them again.
    delete control;
    delete plotWindow;
    delete helpWindow;
    helpWindow = nullptr;
}

void HistogramSettings::closeEvent(QCloseEvent *e)
{
    // QDialog's own closeEvent() calls reject() and ignores the event if the dialog is still
    // visible. With reject() empty, that would keep Cancel and the close button from closing the
    // dialog, so the event is accepted here directly.
    e->accept();
}

void HistogramSettings::accept()
{
    control->storeParameters();
    done(1);
}

void HistogramSettings::reject()
{
}

void HistogramSettings::helpButton()
{
    helpWindow = openHelpWindow(this, helpHistogramPage());
}
