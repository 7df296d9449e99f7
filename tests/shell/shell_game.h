#pragma once
// A game booted on the small content fixture, for the shell's tests.
#include "tests/harness/content_fixture.h"
#include "tests/harness/harness.h"

namespace qv::test {

// Most tests only read the fixture and share one folder; a test that
// removes or spoils files asks for a folder of its own.
enum class Content { Shared, Private };

inline const TempGameDir& SharedShellContent() {
    static const TempGameDir dir;
    static const bool written = (WriteShellContent(dir), true);
    (void)written;
    return dir;
}

struct ShellGame {
    explicit ShellGame(bool boot = true, Content content = Content::Shared) : own(content == Content::Private) {
        if (own) WriteShellContent(ownDir);
        if (boot) h.Boot();
    }
    const bool own;
    TempGameDir ownDir;
    const TempGameDir& dir = own ? ownDir : SharedShellContent();
    Harness h{dir.path()};
    GameState& gs() { return h.gs(); }
    Game& g() { return h.game; }
};

// Where the middle of main-menu button i lies on the screen.
constexpr int MenuButtonY(int i) { return 120 + 60 * (i - 1) + 30; }

}  // namespace qv::test
