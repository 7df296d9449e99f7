#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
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

// Runs `args` (looked up on PATH) with no shell in between, so that a path
// among them reaches the program whole whatever it holds; its input is
// empty, its output dropped and its errors written to `err`. Returns its
// wait status, or -1 when it could not be started.
int RunWithErrorsTo(std::vector<std::string> args, const std::string& err) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    int status = -1;
    if (posix_spawnp(&child, argv[0], &io, nullptr, argv.data(), environ) == 0) {
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    posix_spawn_file_actions_destroy(&io);
    return status;
}

TEST_F(SdlSmoke, WithoutADisplayTheGameSaysSoAndFails) {
    const std::string err = (ScratchDir("nodisplay") / "stderr.txt").string();
    // A driver that does not exist; and no screen at all, where SDL would
    // fall back to a driver that shows nothing.
    const std::vector<std::vector<std::string>> environments = {
        {"SDL_VIDEODRIVER=nonexistent"},
        {"-u", "SDL_VIDEODRIVER", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"},
    };
    for (const auto& env : environments) {
        std::vector<std::string> args = {"timeout", "30", "env"};
        args.insert(args.end(), env.begin(), env.end());
        args.insert(args.end(), {"SDL_AUDIODRIVER=dummy", QV_EXECUTABLE});
        std::string command;
        for (const std::string& a : args) command += (command.empty() ? "" : " ") + a;
        SCOPED_TRACE(command);
        const int status = RunWithErrorsTo(args, err);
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
