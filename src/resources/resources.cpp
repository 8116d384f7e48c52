#include "resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the registration function in the enclosing namespace, so it
// must be used at global scope.
void initTremlistResources()
{
    Q_INIT_RESOURCE(tremlist);
}
