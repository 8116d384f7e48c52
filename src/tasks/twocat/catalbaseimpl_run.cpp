// The merge and compare dialog's run.
//
// STUB: the run comes with the pair identification and the result writers. Until then
// Apply does nothing, OK stays disabled and a project run of the task fails.

#include "catalbaseimpl.h"

void CatalBaseImpl::start() { }

void CatalBaseImpl::accept() { }

bool CatalBaseImpl::runInProject()
{
    return false;
}
