#pragma once
// Runs part of a test in a forked child process (Unix only), so that what would end or
// change the whole process (a fatal signal, a lowered limit, another user's identity)
// cannot reach the test runner. The child reports through its exit code.

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

struct ChildOutcome {
    bool exited = false;  // ended through _exit with exitCode
    int exitCode = -1;
    int signal = 0;       // the signal that ended it, or 0
};

// Runs body in a child and waits for it; body's result is the child's exit code. The
// child ends with _exit, so no destructor or exit handler of the runner's runs twice.
inline ChildOutcome runInChild(const std::function<int()> &body)
{
    ChildOutcome outcome;
    const pid_t pid = ::fork();
    if (pid < 0)
        return outcome;
    if (pid == 0)
        ::_exit(body());
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return outcome;
    }
    if (WIFEXITED(status)) {
        outcome.exited = true;
        outcome.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
    }
    return outcome;
}

// The same for a body that could block for ever where the code under test goes wrong (an
// open of a FIFO): the child ends with SIGALRM after `seconds`.
inline ChildOutcome runInChildWithin(unsigned seconds, const std::function<int()> &body)
{
    return runInChild([&] {
        ::alarm(seconds);
        return body();
    });
}
#endif
