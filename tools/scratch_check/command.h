// Running the command: with fork and execvp, no shell, so that its
// arguments reach it as they are, whatever characters they hold.
#pragma once

#include <sys/types.h>

#include <optional>

namespace qv::scratch {

// Exit status for a command that could not be started, as a shell gives.
constexpr int kCannotStart = 127;

// Starts the command; when it cannot be started, the child says why and
// ends with kCannotStart. Returns the child's pid, or -1 when fork fails.
pid_t StartCommand(char* const* command);

// Becomes the command; returns kCannotStart, having said why, when it cannot.
int BecomeCommand(char* const* command);

// Passes SIGINT and SIGTERM on to the child from now on, so that breaking
// off the check breaks off the run and still reports on it.
void ForwardSignalsTo(pid_t child);

// The child's status once it has ended, as a shell reports it: its exit
// code, or 128 + the signal that killed it. Waits for it when `block`,
// else returns nothing while it runs.
std::optional<int> EndOf(pid_t child, bool block);

}  // namespace qv::scratch
