// The hail flags belong to the ship in a slot: a new ship in the slot and
// a new game start without them.
#include "tests/contacts/contacts_game.h"
#include "world/quadrant.h"

namespace qv::test {
namespace {

using HailFlags = ContactsGame;

void MarkEveryHail(GameState& gs, int slot) {
    gs.OShipGreeted(slot) = gs.OShipTipGiven(slot) = gs.OShipDataSwapped(slot) = gs.OShipTechHelped(slot) = true;
}

void ExpectNoHailMarks(const GameState& gs, int slot) {
    EXPECT_FALSE(gs.OShipGreeted(slot));
    EXPECT_FALSE(gs.OShipTipGiven(slot));
    EXPECT_FALSE(gs.OShipDataSwapped(slot));
    EXPECT_FALSE(gs.OShipTechHelped(slot));
}

TEST_F(HailFlags, ANewShipInTheSlotStartsWithout) {
    MarkEveryHail(gs, 5);
    RandomizeQuad(h.game, 1);
    ASSERT_GT(gs.OShipCount, 5);
    ExpectNoHailMarks(gs, 5);
}

TEST(HailFlagsOfAGame, ANewGameStartsWithoutAnyAndWithTheTradeClosed) {
    Harness h;
    NewGameInFlightWithShip(h);
    GameState& gs = h.gs();
    MarkEveryHail(gs, 9);
    MarkEveryHail(gs, 480);
    gs.TradeOpen = true;
    h.Key(VkEscape);
    NewGameFromMenu(h);
    ASSERT_FALSE(gs.MainMenuOn);
    ExpectNoHailMarks(gs, 9);
    ExpectNoHailMarks(gs, 480);
    EXPECT_FALSE(gs.TradeOpen);
}

}  // namespace
}  // namespace qv::test
