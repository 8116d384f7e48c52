#pragma once
// Keeps a long pass from repainting its progress display for every value it reaches:
// values are passed on at most every `interval` milliseconds, and flush() passes on the
// last value the pass reached, so the display always ends where the pass stopped.

#include "wideregisters.h"

#include <QElapsedTimer>

#include <functional>

class ProgressThrottle
{
public:
    explicit ProgressThrottle(std::function<void(int)> show, qint64 interval = 100)
        : show(std::move(show)), interval(interval)
    {
        timer.start();
    }

    // Starts over: nothing reached, nothing shown.
    void reset()
    {
        reached = shown = -1;
        timer.restart();
    }

    void set(int value)
    {
        reached = value;
        if (reached != shown && timer.elapsed() >= interval)
            flush();
    }

    void flush()
    {
        if (reached == shown)
            return;
        shown = reached;
        timer.restart();
        if (show)
            show(shown);
        // The display may have drawn; the pass goes on at full speed.
        releaseWideRegisters();
    }

private:
    std::function<void(int)> show;
    qint64 interval;
    QElapsedTimer timer;
    int reached = -1;
    int shown = -1;
};
