#pragma once
// Makes every new file descriptor fail while it lives (Unix only): the process can open no
// further file, as when a folder takes no new file. Files already open stay usable.

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>

class OpenFileLimit
{
public:
    OpenFileLimit()
    {
        getrlimit(RLIMIT_NOFILE, &saved);
        // The lowest free descriptor is the next one a new file would get.
        const int next = dup(0);
        if (next >= 0)
            close(next);
        rlimit lowered = saved;
        lowered.rlim_cur = rlim_t(qMax(0, next));
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &saved); }
    OpenFileLimit(const OpenFileLimit &) = delete;
    OpenFileLimit &operator=(const OpenFileLimit &) = delete;

private:
    rlimit saved {};
};
#endif
