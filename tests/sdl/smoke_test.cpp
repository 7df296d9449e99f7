#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "app/main_loop.h"
#include "shell/startup.h"
#include "tests/harness/build_paths.h"
#include "tests/harness/run_program.h"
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
        const int status =
            RunProgram({.args = {QV_EXECUTABLE}, .env = EnvironmentWith(env.set, env.unset), .out = "/dev/null",
                        .err = err, .seconds = 30});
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
