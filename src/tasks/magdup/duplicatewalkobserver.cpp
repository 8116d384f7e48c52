/*
 * Default reactions to what a duplicate walk reports: a read failure opens the critical error box
 * at once, and the other calls do nothing.
 */
#include "duplicatewalkobserver.h"

#include "prompt.h"

DuplicateWalkObserver::~DuplicateWalkObserver() = default;

void DuplicateWalkObserver::progressChanged(int) {}

void DuplicateWalkObserver::statusChanged(const QString &) {}

void DuplicateWalkObserver::readFailed(const QString &message)
{
    showCriticalError(message, QString());
}

void DuplicateWalkObserver::pairShown(const CatalogRecord &, int, const CatalogRecord &, int, int)
{
}

void DuplicateWalkObserver::identificationClosed(const QString &) {}
