#pragma once
// A game booted on the small content fixture, for the shell's tests.
#include "tests/harness/content_fixture.h"
#include "tests/harness/harness.h"

namespace qv::test {

struct ShellGame {
    explicit ShellGame(bool boot = true) {
        WriteShellContent(dir);
        if (boot) h.Boot();
    }
    TempGameDir dir;
    Harness h{dir.path()};
    GameState& gs() { return h.gs(); }
    Game& g() { return h.game; }
};

// Where the middle of main-menu button i lies on the screen.
constexpr int MenuButtonY(int i) { return 120 + 60 * (i - 1) + 30; }

}  // namespace qv::test
