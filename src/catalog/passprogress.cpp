/*
 * Holds the out-of-line definition of the progress interface's virtual destructor.
 */
#include "passprogress.h"

PassProgress::~PassProgress() = default;
