// scratch_check [--keep PATH]... -- COMMAND [ARG...]
//
// Runs the command with a /tmp and a /dev/shm of its own and watches what it
// makes directly in them: each entry must be a folder (a file, link or FIFO
// is a fault) under a name as mkdtemp gives one, each folder still there
// when the watch looks at it must be private, none may later be opened for
// others to write, and nothing may be left at the end. The name and kind of
// every entry are judged; the rights of a folder removed before the watch
// reads its event cannot be, and the line a clean run ends with says how
// many went unseen so.
//
// Exit status: the command's own when it failed (128 + signal when a signal
// killed it, 127 when it could not be started), else 1 when the check found
// a fault, else 0; 2 for a wrong command line. Where the private folders
// cannot be made, it says so and runs the command plainly, unwatched.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "tools/scratch_check/command.h"
#include "tools/scratch_check/private_folders.h"
#include "tools/scratch_check/unique_fd.h"
#include "tools/scratch_check/watch.h"

namespace qv::scratch {
namespace {

constexpr int kWrongUsage = 2;
constexpr int kPollMilliseconds = 50;

struct Options {
    std::vector<std::string> keep;
    char* const* command = nullptr;
};

std::optional<Options> ParseArguments(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            if (i + 1 == argc) return std::nullopt;
            options.command = argv + i + 1;
            return options;
        }
        if (std::strcmp(argv[i], "--keep") != 0 || i + 1 == argc) return std::nullopt;
        options.keep.emplace_back(argv[++i]);
    }
    return std::nullopt;
}

// Runs the command to its end, judging what it does in the shared folders as
// it goes, then what it left there. Returns the command's status.
int RunWatched(char* const* command, Watch& watch) {
    const pid_t child = StartCommand(command);
    if (child < 0) {
        std::fprintf(stderr, "scratch check: cannot start %s: fork: %s\n", command[0], std::strerror(errno));
        return kCannotStart;
    }
    ForwardSignalsTo(child);
    std::optional<int> status;
    while (!(status = EndOf(child, false))) {
        // Read as soon as they come: the sooner a folder is looked at, the
        // likelier it is still there, with the rights it was made with.
        pollfd events{watch.fd(), POLLIN, 0};
        poll(&events, 1, kPollMilliseconds);
        watch.ReadEvents();
    }
    watch.ReadEvents();  // what the command did last
    watch.ListLeftovers();
    return *status;
}

std::string Count(int count, const char* thing) {
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

// The line a clean run ends with. It tells apart the folders whose rights
// were seen from those removed before the watch could look at them: of
// those, only the name was judged.
std::string CleanRunLine(const Watch& watch) {
    const int made = watch.folders_made(), looked_at = watch.folders_looked_at();
    std::string line = "the run made " + Count(made, "folder") + " in " + watch.FolderNames();
    if (made == 0) return line + " and left nothing there";
    line += made == 1 ? ", named as mkdtemp names one," : ", each named as mkdtemp names one,";
    line += " and left nothing there; ";
    const int unseen = made - looked_at;
    const std::string gone = std::string("went before ") + (unseen == 1 ? "its" : "their") + " rights could be seen";
    if (unseen == 0) return line + (made == 1 ? "it was" : "each was") + " private when looked at";
    if (looked_at == 0) return line + (made == 1 ? "it " : "all ") + gone;
    return line + "the " + std::to_string(looked_at) + " looked at " + (looked_at == 1 ? "was" : "were") +
           " private, and " + std::to_string(unseen) + " " + gone;
}

void Report(const Watch& watch) {
    for (const std::string& fault : watch.faults()) std::fprintf(stderr, "scratch check: %s\n", fault.c_str());
    if (watch.faults().empty()) std::printf("scratch check: %s\n", CleanRunLine(watch).c_str());
}

// The checker, in a child process: it sets up the private folders and the
// watch, or writes why it cannot on `why_not` and returns at once.
int Checker(const Options& options, UniqueFd why_not) {
    std::optional<Watch> watch;
    try {
        watch.emplace(MakePrivateFolders(options.keep));
    } catch (const SetupError& error) {
        const std::string why = error.what();
        if (write(why_not.get(), why.data(), why.size()) < 0) return 1;
        return 0;
    }
    why_not.Reset();
    // The run's own /tmp, whatever the caller's TMPDIR named: a folder
    // elsewhere would not be watched.
    setenv("TMPDIR", "/tmp", 1);
    const int status = RunWatched(options.command, *watch);
    Report(*watch);
    std::fflush(stdout);
    if (status != 0) return status;
    return watch->faults().empty() ? 0 : 1;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[512];
    ssize_t length;
    while ((length = read(fd, buffer, sizeof buffer)) != 0) {
        if (length > 0) text.append(buffer, static_cast<size_t>(length));
        else if (errno != EINTR) break;
    }
    return text;
}

}  // namespace
}  // namespace qv::scratch

int main(int argc, char** argv) {
    using namespace qv::scratch;
    const std::optional<Options> options = ParseArguments(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: scratch_check [--keep PATH]... -- COMMAND [ARG...]\n");
        return kWrongUsage;
    }
    // An ignored SIGCHLD survives exec, and would leave no status to wait for.
    signal(SIGCHLD, SIG_DFL);

    // The namespace is made in a child, the checker: were a step to fail half
    // way, this process is still where it started and runs the command
    // plainly there.
    std::string why_not;
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
        why_not = std::string("pipe: ") + std::strerror(errno);
    } else if (const pid_t checker = fork(); checker < 0) {
        why_not = std::string("fork: ") + std::strerror(errno);
    } else if (checker == 0) {
        close(pipe_ends[0]);
        return Checker(*options, UniqueFd(pipe_ends[1]));
    } else {
        close(pipe_ends[1]);
        why_not = ReadAll(pipe_ends[0]);
        close(pipe_ends[0]);
        if (why_not.empty()) {  // set up: the checker runs the command
            ForwardSignalsTo(checker);
            return *EndOf(checker, true);
        }
        EndOf(checker, true);
    }
    std::fprintf(stderr, "scratch check: no private /tmp and /dev/shm here (%s); the command runs without the check\n",
                 why_not.c_str());
    return BecomeCommand(options->command);
}
