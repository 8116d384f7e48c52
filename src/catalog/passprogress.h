#pragma once
// How a long pass over a catalog tells its caller how far it has come, and learns that
// the user wants it to stop. A dialog implements it with a progress bar and a Cancel
// button; a pass given none runs to its end silently.

#include <QtGlobal>

class PassProgress
{
public:
    virtual ~PassProgress();

    // `done` of `total` records are through. Called now and then, not per record; the
    // pass stops, undoing what it began, when this returns false.
    virtual bool advance(qint64 done, qint64 total) = 0;
};
