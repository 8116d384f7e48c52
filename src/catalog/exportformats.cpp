/*
 * Defines the one shared list, empty until it is filled.
 */
#include "exportformats.h"

QStringList exportFormats;
