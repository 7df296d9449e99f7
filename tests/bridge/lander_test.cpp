/*
 * Tests the deploy-lander order Butt_1_7 and the landing itself, LanderDeployed. Only in orbit
 * (mode 3) with the lander aboard does the order arm ship event 20 with Param 13. Other places get
 * a navigator line and sound {8, 3}, and leaving orbit (mode 4) does nothing at all. A landing at
 * a planet in reach adds its haul to CargoOre, takes it from CargoFree and from the planet's ore
 * reserve, and counts the landing on that planet.
 */
#include "tests/bridge/bridge_fixture.h"

namespace qv::test {
namespace {

TEST(LanderOrder, InOrbitStartsTheSurveyElseTheNavigatorRefuses) {
    const struct {
        const char* name;
        int16_t mode, hail;
        std::vector<std::string> lines;
        bool survey;
        SoundList sounds;
        // Defaults to true, so only the last case runs without a lander aboard.
        bool lander = true;
    } cases[] = {
        {"in orbit", 3, 0, {"", "", ""}, true, {}},
        {"open space", 0, 0, {"", "THERE IS NO VALID LANDING ZONE.", ""}, false, {{8, 3}}},
        {"near a planet", 1, 0, {"WE SHOULD ENTER ORBIT FIRST IN", "ORDER TO DEPLOY A LANDER!", ""}, false, {{8, 3}}},
        {"hailing ship 7", 6, 7, {"THERE IS NO REASON TO DEPLOY A LANDER", "ON THE OTHER SHIP!", ""}, false, {{8, 3}}},
        {"hailing ship 400", 6, 400, {"THERE IS NO REASON TO DEPLOY A LANDER", "ON THE OTHER SHIP!", ""}, false,
         {{8, 3}}},
        {"leaving orbit", 4, 0, {"", "", ""}, false, {}},
        {"in orbit, the lander lost", 3, 0, {"", "WE HAVE NO LANDER ON BOARD!", ""}, false, {{8, 3}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge b;
        b.gs.ScreenMode = c.mode;
        b.gs.HailShip = c.hail;
        b.gs.LanderOnBoard = c.lander;
        b.gs.ButtState(1, 7) = 1;  // as the click leaves it before the order
        Butt_1_7(b.g);
        EXPECT_EQ((std::vector<std::string>{b.gs.ConsoleLine(1), b.gs.ConsoleLine(2), b.gs.ConsoleLine(3)}), c.lines);
        EXPECT_EQ(b.gs.ShipEvent(20).Active, c.survey);
        if (c.survey) { EXPECT_EQ(b.gs.ShipEvent(20).Param, 13); }
        // Whenever the navigator buzzes, he is the speaker.
        if (!c.sounds.empty()) { EXPECT_EQ(b.gs.Speaker, 1); }
        EXPECT_EQ(b.Sounds(), c.sounds);
        // The button is reset to 0 whether or not the survey starts.
        EXPECT_EQ(b.gs.ButtState(1, 7), 0);
    }
}

// The haul before the hold's limit, by the landings made before: 50, then
// 51 - 13L .. 50 - 7L, never below 0.
TEST(LanderDeployed, EachLandingAtAPlanetBringsLess) {
    Bridge b;
    b.Planet(1, 1000, 1000);
    b.Planet(2, 2000, 2000);
    // The hold is large enough that only the landing count limits the haul.
    b.gs.CargoFree = 30000;
    for (int landing = 0; landing < 12; ++landing) {
        const int16_t oreBefore = b.gs.CargoOre, reserveBefore = b.gs.PlanOre(1), freeBefore = b.gs.CargoFree;
        LanderDeployed(b.g);
        const int n = b.gs.LanderOreMined;
        SCOPED_TRACE(landing);
        // For example, the fourth landing (landing 3) must bring between 51 - 39 = 12 and 50 - 21
        // = 29, and from landing 8 on both bounds are 0.
        EXPECT_GE(n, landing == 0 ? 50 : std::max(0, 51 - 13 * landing));
        EXPECT_LE(n, std::max(0, 50 - 7 * landing));
        EXPECT_EQ(b.gs.CargoOre, oreBefore + n);
        EXPECT_EQ(b.gs.CargoFree, freeBefore - n);
        EXPECT_EQ(b.gs.PlanOre(1), reserveBefore - n);
        EXPECT_EQ(b.gs.PlanLandings(1), landing + 1);
    }
    // Landings are counted only at the planet in reach.
    EXPECT_EQ(b.gs.PlanLandings(2), 0);
}

TEST(LanderDeployed, TheHoldLimitsTheHaulAndAnOverfullHoldKeepsItsOre) {
    const struct {
        int16_t free;
        int haul;
    } cases[] = {{100, 50}, {30, 30}, {0, 0}, {-5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.free);
        Bridge b;
        b.Planet(1, 1000, 1000);
        b.gs.CargoOre = 20;
        b.gs.CargoFree = c.free;
        // A landing resets the lander button to 0.
        b.gs.ButtState(1, 7) = 1;
        LanderDeployed(b.g);
        EXPECT_EQ(b.gs.LanderOreMined, c.haul);
        EXPECT_EQ(b.gs.CargoOre, 20 + c.haul);
        EXPECT_EQ(b.gs.CargoFree, c.free - c.haul);
        EXPECT_EQ(b.gs.PlanLandings(1), 1);
        EXPECT_EQ(b.gs.ButtState(1, 7), 0);
    }
}

TEST(LanderDeployed, AwayFromEveryPlanetNothingChanges) {
    Bridge b;
    b.Planet(1, 1000, 1050);  // 50 away, reach 50
    b.gs.LanderOreMined = 17;
    b.gs.ButtState(1, 7) = 1;
    LanderDeployed(b.g);
    EXPECT_EQ(b.gs.LanderOreMined, 17);
    EXPECT_EQ(b.gs.CargoOre, 0);
    EXPECT_EQ(b.gs.PlanLandings(1), 0);
    // With no planet in reach, even the button state is left as it was.
    EXPECT_EQ(b.gs.ButtState(1, 7), 1);
}

}  // namespace
}  // namespace qv::test
