#include "dictionary.h"
#include "resources.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    initTremlistResources();
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(appTitle());
    window.resize(800, 600);
    window.show();
    return application.exec();
}
