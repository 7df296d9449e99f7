/*
 * Starts a program with posix_spawn, passing exactly the given argv and environment. Its input
 * comes from /dev/null, and its output and errors optionally go to files that are truncated and
 * created with mode 0600. RunProgram waits for the program either without limit or until a
 * deadline, after which it is killed. EnvironmentWith builds a whole environment from this
 * process's own.
 */
#include "tests/harness/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

extern char** environ;

namespace qv::test {

namespace {

// The pointers point into the strings' own buffers and end with the nullptr that argv and envp
// require. The strings must outlive them, which is why RunProgram copies the arguments and
// environment into locals first.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// An entry with no '=' yields the whole entry as its name.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// Waits for the child; one still running at `deadline` is killed.
int EndOf(pid_t child, std::chrono::steady_clock::time_point deadline) {
    int status = -1;
    for (;;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        // WNOHANG returns 0 while the child still runs. An error other than EINTR returns whatever
        // status holds.
        if (ended == child || (ended < 0 && errno != EINTR)) return status;
        if (std::chrono::steady_clock::now() > deadline) {
            // The blocking wait after the kill reaps the child, so it is not left as a zombie.
            kill(child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return status;
        }
        // The loop polls every 10 ms, so the kill comes at most about that long after the
        // deadline.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

int RunProgram(const ProgramRun& run) {
    std::vector<std::string> args = run.args, env = run.env;
    const std::vector<char*> argv = Pointers(args), envp = Pointers(env);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!run.out.empty())
        posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, run.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!run.err.empty())
        posix_spawn_file_actions_addopen(&io, STDERR_FILENO, run.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    // argv[0] is taken as a path; posix_spawn does not search PATH for it.
    const bool started = posix_spawn(&child, argv[0], &io, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&io);
    if (!started) return -1;
    if (run.seconds > 0) return EndOf(child, std::chrono::steady_clock::now() + std::chrono::seconds(run.seconds));
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& set, const std::vector<std::string>& unset) {
    std::vector<std::string> names = unset;
    for (const std::string& entry : set) names.push_back(NameOf(entry));
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::find(names.begin(), names.end(), NameOf(*e)) == names.end()) env.emplace_back(*e);
    env.insert(env.end(), set.begin(), set.end());
    return env;
}

}  // namespace qv::test
