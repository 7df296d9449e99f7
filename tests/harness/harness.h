#pragma once
// Drives a whole game through the headless backend: boot to the main menu,
// click at screen coordinates, run passes, then look at GameState, the
// recorded sounds and music, and the pixels of the frames shown.
//
// A full-screen picture (the first story picture of a new game, the death
// picture) waits for a mouse press: queue the click that ends it before the
// click that leads there (`platform.QueueClick`). A run that waits for input
// it never gets is closed after a long idle spell instead of hanging.
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "state/game.h"
#include "tests/harness/build_paths.h"

namespace qv::test {

class Harness {
public:
    // A game on the content the build generated (or another game folder).
    explicit Harness(std::string gameDir = BuiltGameDir(), uint64_t seed = 12345);

    // Runs the window's load: start-up up to the main menu.
    void Boot();
    // Runs n passes of the top-level loop (fewer when the game unloads).
    void Pass(int n = 1);
    // Clicks at (x, y) and runs passes until the click has been handled.
    void Click(int x, int y, int button = 1, int passes = 1);
    void Key(int key, int passes = 1);
    // Clicks main-menu button i (1 New game … 6 Quit) in the middle of its band.
    void MenuClick(int i, int passes = 1);

    GameState& gs() { return game.gs; }
    bool Unloaded() const { return game.quit; }
    uint16_t PixelShown(int x, int y) const { return platform.LastFrame().At(x, y); }
    // Recorded music tracks played, in order.
    std::vector<int> TracksPlayed() const;
    // Recorded sound files loaded into channels: pairs of (sound number, channel).
    std::vector<std::pair<int, int>> SoundsPlayed() const;
    // Recorded clips played (their paths), in order.
    std::vector<std::string> ClipsPlayed() const;
    void ClearCalls() { platform.calls.clear(); }

    HeadlessPlatform platform;
    Game game;
};

}  // namespace qv::test
