#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/main_loop.h"
#include "shell/startup.h"
#include "tests/harness/build_paths.h"
#include "tests/sdl/sdl_fixture.h"

namespace qv::test {
namespace {

using SdlSmoke = SdlTest;

TEST_F(SdlSmoke, BootsToTheMainMenuRunsPassesAndQuitsWhenTheWindowCloses) {
    SdlPlatform platform(BuiltGameDir());
    ASSERT_TRUE(platform.OpenDisplay()) << platform.LastError();
    Game g(platform);
    Form_Load(g);
    ASSERT_FALSE(g.quit);

    constexpr int Passes = 30;
    const double start = platform.Now();
    for (int i = 0; i < Passes && !g.quit; ++i) RunPass(g);
    const double seconds = platform.Now() - start;
    // The rate is for a reader of the log: the pace is not asserted here.
    std::printf("%d passes in %.3f s: %.1f passes a second\n", Passes, seconds, Passes / seconds);
    EXPECT_TRUE(g.gs.MainMenuOn);
    EXPECT_TRUE(g.gs.NoGameRunning);
    EXPECT_FALSE(g.quit);

    // Closing the window unloads the game through the top-level loop.
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    try {
        for (int i = 0; i < 5 && !g.quit; ++i) RunPass(g);
    } catch (const GameUnloaded&) {
        // the unload may unwind to the top-level loop
    }
    EXPECT_TRUE(g.quit);
}

TEST_F(SdlSmoke, FlipsPacedAndUnpacedAndClearsTheBackBuffer) {
    SdlPlatform platform(BuiltGameDir());
    ASSERT_TRUE(platform.OpenDisplay()) << platform.LastError();
    FillColour(platform.BackBuffer(), Rgb565(255, 0, 0));
    EXPECT_TRUE(platform.Flip(true));
    EXPECT_EQ(platform.BackBuffer().At(320, 240), 0);
    for (int i = 0; i < 5; ++i) {
        FillColour(platform.BackBuffer(), 0xFFFF);
        EXPECT_TRUE(platform.Flip(false));
        EXPECT_EQ(platform.BackBuffer().At(0, 0), 0);
    }
    EXPECT_TRUE(platform.Flip(true));
}

// What the game's environment differs in from this process's.
struct Environment {
    std::vector<std::string> set;    // NAME=VALUE
    std::vector<std::string> unset;  // NAME
};

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// This process's environment with `change` made to it.
std::vector<std::string> EnvironmentWith(const Environment& change) {
    std::vector<std::string> names = change.unset;
    for (const std::string& entry : change.set) names.push_back(NameOf(entry));
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::find(names.begin(), names.end(), NameOf(*e)) == names.end()) env.emplace_back(*e);
    env.insert(env.end(), change.set.begin(), change.set.end());
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs the program at `path` in the environment given, started directly:
// no shell, no `env` in between, each of which reads words of its own in a
// path (`env` takes one with a "=" for one more variable), so it reaches
// the program whole whatever it holds. Its input is empty, its output
// dropped and its errors written to `err`. A program still running after
// `seconds` is stopped. Returns its wait status, or -1 when it could not be
// started.
int RunWithErrorsTo(std::string path, const Environment& change, const std::string& err, int seconds) {
    std::vector<std::string> args = {path}, env = EnvironmentWith(change);
    const std::vector<char*> argv = Pointers(args), envp = Pointers(env);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, path.c_str(), &io, nullptr, argv.data(), envp.data()) == 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    posix_spawn_file_actions_destroy(&io);
    return status;
}

TEST_F(SdlSmoke, WithoutADisplayTheGameSaysSoAndFails) {
    const ScratchDir dir("sdl-nodisplay");
    const std::string err = (dir / "stderr.txt").string();
    // A driver that does not exist; and no screen at all, where SDL would
    // fall back to a driver that shows nothing.
    const Environment environments[] = {
        {{"SDL_VIDEODRIVER=nonexistent", "SDL_AUDIODRIVER=dummy"}, {}},
        {{"SDL_AUDIODRIVER=dummy"}, {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}},
    };
    for (const Environment& env : environments) {
        std::string trace = QV_EXECUTABLE;
        for (const std::string& entry : env.set) trace += " with " + entry;
        for (const std::string& name : env.unset) trace += " without " + name;
        SCOPED_TRACE(trace);
        const int status = RunWithErrorsTo(QV_EXECUTABLE, env, err, 30);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_NE(WEXITSTATUS(status), 0);
        std::ifstream f(err);
        std::stringstream text;
        text << f.rdbuf();
        EXPECT_NE(text.str().find("quorvane: no display available ("), std::string::npos) << text.str();
    }
}

}  // namespace
}  // namespace qv::test
