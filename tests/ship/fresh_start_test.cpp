/*
 * Checks that the ship's unsaved fields, set by Leftovers, go back to their starting values both
 * when a new game is begun from the menu and when a save is loaded.
 */
#include "game/save_game.h"
#include "tests/game/game_dir.h"
#include "tests/ship/ship_test.h"

namespace qv::test {
namespace {

using FreshStart = ShipTest;

// What one game leaves in the ship's unsaved fields does not carry into the
// next one, begun or loaded.
void Leftovers(GameState& gs) {
    gs.GeneratorHeat = 150;
    gs.OverheatWarned = true;
    gs.VirusAboard = true;
    gs.MedicalPool = 300;
    gs.PlanLandings(3) = 2;
    gs.OShipScanned(5) = true;
}

TEST_F(FreshStart, ANewGameStartsWithCoolGeneratorsAndNothingOfTheLastOne) {
    Leftovers(gs());
    h.Key(VkEscape);
    NewGameFromMenu(h);
    EXPECT_EQ(gs().GeneratorHeat, 0);
    EXPECT_FALSE(gs().OverheatWarned);
    EXPECT_FALSE(gs().VirusAboard);
    EXPECT_EQ(gs().MedicalPool, 0);
    EXPECT_EQ(gs().PlanLandings(3), 0);
    EXPECT_FALSE(gs().OShipScanned(5));
}

TEST(FreshStartLoad, ALoadedGameStartsWithCoolGenerators) {
    TempGameDir dir("ship_load");
    Harness h(dir.str());
    NewGameInFlightWithShip(h);
    ASSERT_TRUE(SaveGame(h.game));
    // The fields are set after saving, so only the load itself can bring them back down; the heat,
    // the warning and the virus flag are the ones checked.
    Leftovers(h.gs());
    ASSERT_TRUE(LoadGame(h.game));
    EXPECT_EQ(h.gs().GeneratorHeat, 0);
    EXPECT_FALSE(h.gs().OverheatWarned);
    EXPECT_FALSE(h.gs().VirusAboard);
}

}  // namespace
}  // namespace qv::test
