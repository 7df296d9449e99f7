// The check the test command wraps each ctest run in: the run gets a /tmp and
// a /dev/shm of its own, may make there only private folders named the way
// mkdtemp names them, and must leave nothing behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness/run_program.h"
#include "tests/harness/scratch_dir.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// The check's arguments; "{scratch}" stands for the test's own private
// folder, which holds a file "kept", and "{check}" for the check itself.
struct RunCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::vector<std::string> stdout_has;  // pieces of text
    std::vector<std::string> stderr_has;  // pieces of text; none: stderr stays empty
};

std::vector<std::string> Sh(const std::string& script, std::vector<std::string> before = {}) {
    before.insert(before.end(), {"--", "/bin/sh", "-c", script, "sh", "{scratch}"});
    return before;
}

// Runs the script while the check stands still, so that whatever the script
// makes and removes is gone before the watch reads of it, on an idle machine
// as on a loaded one. The check is the command's parent; the script starts
// only once the check has stopped, and fails at once where it cannot tell.
std::string WhileTheCheckStands(const std::string& script) {
    return R"(kill -STOP $PPID || exit 99
while read -r _ _ state _ < /proc/$PPID/stat && [ "$state" != T ]; do :; done
[ "$state" = T ] || { kill -CONT $PPID; exit 99; }
)" + script + R"(
status=$?
kill -CONT $PPID
exit $status)";
}

// Names as a hand picks them, each made and removed at once, as a test uses
// such a folder: gone before the watch can look, it is judged by its name.
// The last is made as std::filesystem::create_directories makes one, open
// to all.
const char* const kGuessableNames = R"(
    for name in qv_x_123 fight_pictures qv_roster_123456 quorvane; do
      mkdir -m 700 "/tmp/$name" && rmdir "/tmp/$name" || exit 9
    done
    umask 022 && mkdir /tmp/qv_fixed_pictures && : > /tmp/qv_fixed_pictures/fight_start.png &&
      rm -r /tmp/qv_fixed_pictures)";

// Names as mkdtemp and mktemp give them, and the shapes of their templates.
const char* const kMkdtempNames = R"(
    for name in qv-roster-Ab3xQ9 tmp.k2JdX0pQz7 build.Zz0001; do
      mkdir -m 700 "/tmp/$name" && rmdir "/tmp/$name" || exit 9
    done
    d=$(mktemp -d) && e=$(mktemp -d /dev/shm/qv-memory-XXXXXX) && rmdir "$d" "$e")";

const RunCase kCases[] = {
    {"CleanRunPassesWithTheCommandsStatus", Sh(R"(d=$(mktemp -d) && echo x > "$d/f" && rm -r "$d")"), 0,
     {"scratch check: the run made 1 folder in /tmp", ", named as mkdtemp names one, and left nothing there; "},
     {}},
    // Only what the check saw is claimed.
    {"FolderGoneBeforeTheWatchLooksIsCountedUnseen",
     Sh(WhileTheCheckStands(R"(d=$(mktemp -d) && rmdir "$d" && e=$(mktemp -d) && rmdir "$e")")), 0,
     {"the run made 2 folders in /tmp", ", each named as mkdtemp names one, and left nothing there; "
                                        "all went before their rights could be seen\n"},
     {}},
    {"FileInTmp", Sh("echo x > /tmp/qv_scratch_file && rm /tmp/qv_scratch_file"), 1, {},
     {"scratch check: /tmp/qv_scratch_file: a file made directly in a shared temporary folder"}},
    {"FileInDevShm", Sh(": > /dev/shm/qv_scratch_file && rm /dev/shm/qv_scratch_file"), 1, {},
     {"scratch check: /dev/shm/qv_scratch_file: a file made directly in a shared temporary folder"}},
    {"QuickMakeAndRemoveIsJudgedByItsName", Sh(WhileTheCheckStands(kGuessableNames)), 1, {},
     {"scratch check: /tmp/qv_x_123: a folder under a name that can be guessed",
      "scratch check: /tmp/fight_pictures: a folder under a name that can be guessed",
      "scratch check: /tmp/qv_roster_123456: a folder under a name that can be guessed",
      "scratch check: /tmp/quorvane: a folder under a name that can be guessed",
      "scratch check: /tmp/qv_fixed_pictures: a folder under a name that can be guessed"}},
    {"MkdtempNamesPass", Sh(kMkdtempNames), 0, {"the run made 5 folders in /tmp", "each named as mkdtemp names one"},
     {}},
    // Still there when the command ends, so the watch is sure to see it.
    {"FolderOthersMayRead", Sh("umask 022 && mkdir /tmp/qv_x_123"), 1, {},
     {"scratch check: /tmp/qv_x_123: a folder others may read or write",
      "scratch check: /tmp/qv_x_123: a folder under a name that can be guessed",
      "scratch check: /tmp/qv_x_123: left behind"}},
    {"FolderLeftBehind", Sh("mktemp -d /tmp/qv-left.XXXXXX > /dev/null"), 1, {},
     {"scratch check: /tmp/qv-left.", ": left behind"}},
    // Judged when the watch gets to it: by then it may be open already.
    {"FolderOpenedToOthers", Sh(R"(d=$(mktemp -d /tmp/qv-open.XXXXXX) && chmod 0777 "$d")"), 1, {},
     {"scratch check: /tmp/qv-open.", ": a folder ", " others "}},
    {"FolderOpenedToPassThroughPasses", Sh(R"(d=$(mktemp -d) && chmod 0711 "$d" && rmdir "$d")"), 0,
     {"made 1 folder"}, {}},
    {"CommandsOwnFailure", Sh("exit 3"), 3, {"made 0 folders"}, {}},
    {"CommandKilledBySignal", Sh("kill -TERM $$"), 128 + SIGTERM, {}, {}},
    {"CommandThatCannotStart", {"--", "/nonexistent/qv-no-such-command"}, 127, {},
     {"scratch check: cannot start /nonexistent/qv-no-such-command"}},
    {"KeptFolderStaysReachableAndUncounted", Sh(R"(cat "$1/kept")", {"--keep", "{scratch}"}), 0,
     {"kept\n", "made 0 folders"}, {}},
    // The inner check is kept: the build, and the check in it, may lie in /tmp.
    {"NestedRunsEachGetTheirOwnFolders",
     {"--keep", "{check}", "--", "{check}", "--", "/bin/sh", "-c", R"(d=$(mktemp -d) && rmdir "$d")"}, 0,
     {"made 1 folder in", "made 0 folders in"}, {}},
};

std::string Read(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class Run : public testing::TestWithParam<RunCase> {
protected:
    void SetUp() override { std::ofstream(scratch_ / "kept") << "kept\n"; }

    // Runs the check with the case's arguments; its output goes to files in
    // the test's private folder.
    int RunCheck(const std::vector<std::string>& args) {
        std::vector<std::string> words{QV_SCRATCH_CHECK};
        for (const std::string& arg : args) {
            words.push_back(arg == "{scratch}" ? scratch_.str() : arg == "{check}" ? QV_SCRATCH_CHECK : arg);
        }
        const std::string out = (scratch_ / "stdout").string(), err = (scratch_ / "stderr").string();
        const int status = RunProgram({.args = words, .env = EnvironmentWith({}), .out = out, .err = err});
        if (status < 0) {
            ADD_FAILURE() << "cannot start " << words[0];
            return -1;
        }
        stdout_ = Read(out);
        stderr_ = Read(err);
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }

    // The line in which the check says it cannot make private folders here,
    // or "". Asked once, with a command that makes nothing: run plainly, the
    // cases' commands would leave their files in the machine's /tmp.
    std::string WhyNoPrivateFolders() {
        static const std::string why_not = [this] {
            RunCheck({"--", "/bin/true"});
            const std::string cannot = "scratch check: no private /tmp and /dev/shm here";
            return stderr_.rfind(cannot, 0) == 0 ? stderr_.substr(0, stderr_.find('\n')) : "";
        }();
        return why_not;
    }

    const ScratchDir scratch_{"scratch-check"};
    std::string stdout_, stderr_;
};

bool Mentions(const std::vector<std::string>& args, const std::string& text) {
    for (const std::string& arg : args) {
        if (arg.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST_P(Run, EndsAsExpected) {
    const RunCase& c = GetParam();
    struct stat shm {};
    if (Mentions(c.args, "/dev/shm") && !(lstat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode))) {
        GTEST_SKIP() << "no /dev/shm folder here";
    }
    const std::string why_not = WhyNoPrivateFolders();
    if (!why_not.empty()) GTEST_SKIP() << why_not;
    const int status = RunCheck(c.args);

    EXPECT_EQ(status, c.status) << "stdout:\n" << stdout_ << "stderr:\n" << stderr_;
    for (const std::string& text : c.stdout_has) {
        EXPECT_NE(stdout_.find(text), std::string::npos) << text << " not in:\n" << stdout_;
    }
    for (const std::string& text : c.stderr_has) {
        EXPECT_NE(stderr_.find(text), std::string::npos) << text << " not in:\n" << stderr_;
    }
    if (c.stderr_has.empty()) {
        EXPECT_EQ(stderr_, "");
    }
}

INSTANTIATE_TEST_SUITE_P(ScratchCheck, Run, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
