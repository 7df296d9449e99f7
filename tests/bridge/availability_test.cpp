#include "tests/bridge/bridge_fixture.h"
#include "world/catalogue.h"

namespace qv::test {
namespace {

// The buttons that need equipment or the science officer.
constexpr struct {
    int post, button;
} NeedEquipment[] = {{1, 2}, {2, 4}, {4, 2}, {5, 1}, {1, 1}, {3, 2}, {3, 1}, {5, 2}};

void Fit(Bridge& b, std::initializer_list<int> groups) {
    b.gs.ShipHardpoints = 10;
    int i = 0;
    for (int group : groups) b.gs.HardpointComp(++i, 1) = static_cast<int16_t>(group);
}

TEST(ButtonAvailability, AllStopOnlyWhileTheShipMoves) {
    const struct {
        double vx, vy;
        int16_t state;
    } cases[] = {{0, 0, 2}, {0, -0.1, 0}, {3, 0, 0}};
    for (const auto& c : cases) {
        Bridge b;
        b.gs.ShipVX = c.vx;
        b.gs.ShipVY = c.vy;
        b.gs.ButtState(1, 9) = c.state == 2 ? 0 : 2;
        CheckStopAvailability(b.g);
        EXPECT_EQ(b.gs.ButtState(1, 9), c.state) << c.vx << "," << c.vy;
    }
}

TEST(ButtonAvailability, MissingComponentsDisableTheirButtonsEvenWhenOn) {
    Bridge b;
    b.gs.ShipHardpoints = 0;  // no hull
    b.gs.Officer(5).PersonId = 0;
    for (const auto& e : NeedEquipment) b.gs.ButtState(e.post, e.button) = 1;
    CheckMissingComponents(b.g);
    EXPECT_TRUE(b.gs.MissingComputer && b.gs.MissingSensor && b.gs.MissingWeapon && b.gs.MissingShield &&
                b.gs.MissingPropulsion);
    for (const auto& e : NeedEquipment) EXPECT_EQ(b.gs.ButtState(e.post, e.button), 2) << e.post << "," << e.button;
}

TEST(ButtonAvailability, ThePassNeverEnablesAButtonAgain) {
    Bridge b;
    Fit(b, {CompScanner});
    b.gs.HardpointComp(10, 1) = CompWeapon;
    b.gs.ShipHardpoints = 9;  // a weapon beyond the hull's hardpoints is not fitted
    for (const auto& e : NeedEquipment) b.gs.ButtState(e.post, e.button) = 2;
    CheckMissingComponents(b.g);
    EXPECT_FALSE(b.gs.MissingSensor);
    EXPECT_TRUE(b.gs.MissingWeapon);
    for (const auto& e : NeedEquipment) EXPECT_EQ(b.gs.ButtState(e.post, e.button), 2);

    // Made available by other events (leaving a station), each stays so
    // while its part is aboard and is disabled again when it is not.
    for (const auto& e : NeedEquipment) b.gs.ButtState(e.post, e.button) = 0;
    CheckMissingComponents(b.g);
    EXPECT_EQ(b.gs.ButtState(2, 4), 0);
    EXPECT_EQ(b.gs.ButtState(4, 2), 0);
    EXPECT_EQ(b.gs.ButtState(5, 1), 0);
    EXPECT_EQ(b.gs.ButtState(5, 2), 0);
    EXPECT_EQ(b.gs.ButtState(3, 1), 2);
    EXPECT_EQ(b.gs.ButtState(1, 1), 2);
}

TEST(ButtonAvailability, OrbitAndHailHoldSomeButtons) {
    const struct {
        int16_t mode, hail, combatBefore;
        int16_t save, combat, tractor;
    } cases[] = {
        {0, 0, 1, 0, 1, 0},  // open space: a lit combat mode stays lit
        {2, 0, 1, 2, 2, 2},  // entering orbit switches combat mode off
        {3, 0, 0, 2, 2, 2},
        {4, 0, 2, 2, 2, 2},
        {1, 0, 2, 0, 0, 0},  // out of orbit: back to idle, not on
        {6, 3, 0, 2, 0, 0},  // hailing: no saving
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Bridge b;
        Fit(b, {CompComputer, CompScanner, CompWeapon, CompDrive, CompShield});
        b.gs.ScreenMode = c.mode;
        b.gs.HailShip = c.hail;
        b.gs.ButtState(3, 4) = c.combatBefore;
        b.gs.ButtState(1, 8) = c.combatBefore == 1 ? 0 : c.combatBefore;
        b.gs.ButtState(5, 6) = 2 - c.save;
        CheckMissingComponents(b.g);
        EXPECT_EQ(b.gs.ButtState(5, 6), c.save);
        EXPECT_EQ(b.gs.ButtState(3, 4), c.combat);
        EXPECT_EQ(b.gs.ButtState(1, 8), c.tractor);
        for (const auto& e : NeedEquipment) EXPECT_EQ(b.gs.ButtState(e.post, e.button), 0);
    }
}

}  // namespace
}  // namespace qv::test
