// Asteroid fields damage a ship whose navigator is not good enough, and say
// so once on entry; a nebula takes the shields down.
#include <gtest/gtest.h>

#include "tests/flight/bridge_scene.h"

namespace qv::test {
namespace {

// An asteroid field with the ship in the middle of its core.
void FieldAroundShip(GameState& gs) {
    // Only index 1 is filled, so the count is one; it is a double like the other counts here, and
    // an unset ship position counts as 0.
    gs.AstCount = 1.0;
    gs.AstX(1) = gs.ShipX.value_or(0) - 100;
    gs.AstY(1) = gs.ShipY.value_or(0) - 100;
}

// Scans person ids 1 to 144 and returns the first whose Skill matches, or 0 when none does, which
// the tests catch with ASSERT_NE before using it.
int Navigator(const GameState& gs, int skill) {
    for (int p = 1; p <= 144; ++p)
        if (gs.Person(p).Skill == skill) return p;
    return 0;
}

TEST(Hazards, AWeakNavigatorTakesDamageInAnAsteroidFieldAStrongOneDoesNot) {
    struct Case {
        int skill;
        const char* report;
        // Hull lost on each pass spent in the field: 3 for the skill-2 navigator, 0 for skill 5.
        double lossPerPass;
    };
    const Case cases[] = {
        {2, "WE ARE IN AN ASTEROID FIELD!", 3},
        {5, "WE ARE MANOUVERING THROUGH THE ASTEROID FIELD!", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        Bridge b;
        GameState& gs = b.gs;
        gs.Officer(1).PersonId = static_cast<int16_t>(Navigator(gs, c.skill));
        ASSERT_NE(gs.Officer(1).PersonId, 0);
        const double hull = gs.ShipHull.value_or(0);
        FieldAroundShip(gs);
        b.h.Pass(1);
        EXPECT_TRUE(gs.InAsteroids);
        EXPECT_TRUE(gs.PagePending);
        EXPECT_EQ(gs.ConsoleLine(2), c.report);
        EXPECT_EQ(gs.Speaker, 1);
        EXPECT_EQ(gs.ShipHull.value_or(0), hull - c.lossPerPass) << "the entry pass";

        b.h.Pass(5);
        EXPECT_EQ(gs.ShipHull.value_or(0), hull - c.lossPerPass) << "no damage while the report waits";
        b.h.Click(ContinueButton.x, ContinueButton.y);
        b.h.Pass(4);
        // After the continue click, four more passes at the same rate: the entry pass plus four
        // makes five, so skill 2 ends 15 below the start.
        EXPECT_EQ(gs.ShipHull.value_or(0), hull - 5 * c.lossPerPass) << "then every pass";
        EXPECT_FALSE(gs.PagePending) << "the report is given once";
    }
}

// A skill-1 navigator with 2 hull left: one pass brings the hull to exactly 0, not below, and
// raises the game-lost event with Param 1.
TEST(Hazards, AHullGoneInAnAsteroidFieldLosesTheGame) {
    Bridge b;
    GameState& gs = b.gs;
    gs.Officer(1).PersonId = static_cast<int16_t>(Navigator(gs, 1));
    gs.ShipHull = 2.0;
    FieldAroundShip(gs);
    b.h.Pass(1);
    EXPECT_EQ(gs.ShipHull.value_or(-1), 0);
    EXPECT_TRUE(gs.ShipEvent(EvGameLost).Active);
    EXPECT_EQ(gs.ShipEvent(EvGameLost).Param, 1);
}

TEST(Hazards, InsideANebulaTheShieldsFallAndThePlanetsAreHidden) {
    Bridge b;
    GameState& gs = b.gs;
    gs.EnergyShieldsLevel = gs.EnergyShieldsAllot = 100.0;
    gs.NebCount = 1.0;
    gs.NebType(1) = 2.0;
    gs.NebX(1) = gs.ShipX.value_or(0) - 50;  // exactly on the core's edge: outside
    gs.NebY(1) = gs.ShipY.value_or(0) - 100;
    b.h.Pass(1);
    EXPECT_FALSE(gs.InNebula);
    // Half a unit further in puts the ship inside, and the shields level drops from 100 to 0 in
    // that same pass.
    gs.NebX(1) = gs.ShipX.value_or(0) - 50.5;
    b.h.Pass(1);
    EXPECT_TRUE(gs.InNebula);
    EXPECT_EQ(gs.EnergyShieldsLevel.value_or(-1), 0);
}

}  // namespace
}  // namespace qv::test
