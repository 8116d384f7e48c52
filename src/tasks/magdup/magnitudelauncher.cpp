// The Tools launcher of the magnitude conversion. It is a member of the catalog table but
// lives with the task, so that the view never includes the task dialogs above it.

#include "cattable.h"

#include "mainwindow.h"
#include "prompt.h"
#include "storedgeometry.h"
#include "taskmode.h"
#include "transfmagnimpl.h"

void CatTable::openMagnitudeTool()
{
    if (refuseIfUnsorted())
        return;
    // Kept only while it runs: the conversion dialog waits for its end, unlike the other
    // task dialogs.
    TransfMagnImpl dialog(this, project, TaskMode::Tool);
    MainWindow *window = MainWindow::instance;
    if (window)
        StoredGeometry{window->transfMagnitudePos, window->transfMagnitudeSize}.applyTo(dialog);
    Prompt::runDialog(&dialog);
    if (window) {
        window->transfMagnitudePos = dialog.pos();
        window->transfMagnitudeSize = dialog.size();
    }
}
