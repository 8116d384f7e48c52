#pragma once
// The Draw Histogram Panel: a modal dialog that holds the histogram panel (its parameters
// and commands) and the plot window side by side in a splitter, with Help, OK and Cancel
// below. OK keeps the interval counts for the next opening; Cancel, the close button and
// Escape keep nothing.

#include <QDialog>
#include <QPointer>
#include <QString>

class HelpWindow;
class HistogramControl;
class MainWindowPlot;
class QCloseEvent;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QSplitter;
class SettingsParameters;

class HistogramSettings : public QDialog
{
    Q_OBJECT

public:
    // mainWindow lends its font and palette; catalogFile is the open catalog's path as the
    // user knows it, empty while it has none.
    HistogramSettings(SettingsParameters *settings, QWidget *mainWindow,
                      const QString &catalogFile);
    ~HistogramSettings() override;

    QSplitter *splitter = nullptr;     // the panel first, the plot window second
    HistogramControl *control = nullptr;
    MainWindowPlot *plotWindow = nullptr;
    QGridLayout *gridLayout = nullptr;
    QHBoxLayout *hboxLayout = nullptr;
    QPushButton *pushButtonHelp = nullptr;
    QSpacerItem *spacer = nullptr;
    QPushButton *pushButtonOk = nullptr;
    QPushButton *pushButtonCancel = nullptr;
    QPointer<HelpWindow> helpWindow;  // the window Help opened last; a child of the dialog
    // The main window and the catalog's path the dialog was opened for.
    QPointer<QWidget> mainWindow;
    QString catalogFile;

protected:
    void closeEvent(QCloseEvent *e) override;

protected slots:
    void accept() override;
    // Escape leaves the dialog open.
    void reject() override;
    void helpButton();
};
