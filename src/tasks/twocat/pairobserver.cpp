/*
 * Gives the defaults: progress, status and correction texts are dropped, while a critical error is
 * still shown to the user.
 */
#include "pairobserver.h"

#include "prompt.h"

PairObserver::~PairObserver() = default;

void PairObserver::progressStarted(int) {}

void PairObserver::progressChanged(int) {}

void PairObserver::statusChanged(const QString &) {}

void PairObserver::criticalError(const QString &message, const QString &name)
{
    showCriticalError(message, name);
}

void PairObserver::correctionsAdded(const QString &) {}
