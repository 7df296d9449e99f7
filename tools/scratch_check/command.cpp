/*
 * Starts the command in a forked child that execs it with no shell, passes SIGINT and SIGTERM on
 * to that child through a handler reading one shared global, and turns its wait status into a
 * shell-style code.
 */
#include "tools/scratch_check/command.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qv::scratch {
namespace {

volatile sig_atomic_t forward_to = 0;

void Forward(int signal) {
    // A process forked but not yet exec'd holds 0 here: kill(0) would reach
    // the whole process group.
    const int saved_errno = errno;
    if (forward_to > 0) kill(static_cast<pid_t>(forward_to), signal);
    errno = saved_errno;
}

}  // namespace

pid_t StartCommand(char* const* command) {
    const pid_t child = fork();
    // _exit, not return: the forked child must not run the parent's exit handlers or flush its
    // copied stdio buffers.
    if (child == 0) _exit(BecomeCommand(command));
    return child;
}

int BecomeCommand(char* const* command) {
    execvp(command[0], command);
    std::fprintf(stderr, "scratch check: cannot start %s: %s\n", command[0], std::strerror(errno));
    return kCannotStart;
}

void ForwardSignalsTo(pid_t child) {
    forward_to = child;
    struct sigaction action {};
    action.sa_handler = Forward;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

std::optional<int> EndOf(pid_t child, bool block) {
    int status = 0;
    pid_t ended;
    do {
        // WNOHANG makes waitpid return 0 while the child runs, which becomes nullopt; a wait
        // interrupted by a signal is retried.
        ended = waitpid(child, &status, block ? 0 : WNOHANG);
    } while (ended < 0 && errno == EINTR);
    if (ended == 0) return std::nullopt;
    if (ended < 0) return 1;  // cannot happen: main() does not let SIGCHLD be ignored
    // Example: a command killed by SIGTERM (15) yields 143.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

}  // namespace qv::scratch
