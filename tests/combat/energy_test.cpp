// Combat energy: the set-up from the fitted components and the bridge's
// power settings, the refill, the bars, and the panel's clicks, which move
// units but never make any.
#include <gtest/gtest.h>

#include "tests/combat/fight_scene.h"
#include "tests/harness/pictures.h"

namespace qv::test {
namespace {

// The units the panel can hand out: both allotments and the free count.
int Units(const GameState& gs) { return gs.FightWeaponsAllot + gs.FightShieldsAllot + gs.FightEnergyFree; }

TEST(FightEnergy, SetUpFromTheFittedComponentsAndTheBridgeSettings) {
    struct Case {
        const char* ship;
        bool beam, shield;
        double weaponsAllot, weaponsLevel;
        int weaponsMax, shieldsMax, weaponsAllotted;
        double weaponsCharge;
    } cases[] = {
        // A WP-9-B Vulcan needs 360 a shot, the ALS-40 shield 400.
        {"both at nominal power", true, true, 100, 100, 370, 410, 370, 370},
        {"half the weapons' power", true, true, 50, 25, 370, 410, 185, 92.5},
        {"twice the weapons' power", true, true, 200, 200, 370, 410, 740, 740},
        {"no beam and no shield", false, false, 100, 100, 10, 10, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ship);
        FightScene f;
        if (!c.beam) ArmShip(f.g, {{CompLauncher, 1}}, c.shield);
        if (!c.shield && c.beam) ArmShip(f.g, {{CompWeapon, 11}}, false);
        f.gs.EnergyWeaponsAllot = c.weaponsAllot;
        f.gs.EnergyWeaponsLevel = c.weaponsLevel;
        f.Place(1, HumanScout);
        f.Start(1);
        const GameState& gs = f.gs;
        EXPECT_EQ(gs.FightWeaponsMax, c.weaponsMax);
        EXPECT_EQ(gs.FightShieldsMax, c.shieldsMax);
        EXPECT_EQ(gs.FightWeaponsAllot, c.weaponsAllotted);
        EXPECT_DOUBLE_EQ(gs.FightWeaponsEnergy, c.weaponsCharge);
        EXPECT_EQ(gs.FightShieldsAllot, c.shieldsMax);
        EXPECT_EQ(gs.FightEnergyFree, 1);
        EXPECT_EQ(gs.FightEnergyTotal, gs.FightWeaponsAllot + gs.FightShieldsAllot + 1);
    }
}

TEST(FightEnergy, ChargesRefillTowardsTheirAllotmentsTheShieldsFiftyTimesSlower) {
    FightScene f;
    f.gs.EnergyWeaponsLevel = 0.0;
    f.gs.EnergyShieldsLevel = 0.0;
    f.Place(1, HumanScout);
    f.Start(1);
    GameState& gs = f.gs;
    d_UpdateEnergy(f.g);
    EXPECT_NEAR(gs.FightWeaponsEnergy, 3.7, 1e-5);
    EXPECT_NEAR(gs.FightShieldsEnergy, 0.082, 1e-6);
    // At the allotment the charge steps over it and back, never past the capacity.
    gs.FightWeaponsEnergy = gs.FightWeaponsAllot;
    d_UpdateEnergy(f.g);
    EXPECT_NEAR(gs.FightWeaponsEnergy, 370, 1e-9) << "capped at the capacity";
    gs.FightWeaponsAllot = 200;
    gs.FightWeaponsEnergy = 200;
    d_UpdateEnergy(f.g);
    EXPECT_NEAR(gs.FightWeaponsEnergy, 203.7, 1e-5);
    d_UpdateEnergy(f.g);
    EXPECT_EQ(gs.FightWeaponsEnergy, 200);
}

TEST(FightEnergy, ABarClickMovesUnitsBetweenTheFreeCountAndTheAllotmentNeverMakingAny) {
    FightScene f;
    f.gs.EnergyWeaponsAllot = 50.0;
    f.Place(1, HumanScout);
    f.Start(1);
    GameState& gs = f.gs;
    f.h.Pass(1);
    const int units = Units(gs);
    ASSERT_EQ(gs.FightWeaponsAllot, 185);
    ASSERT_EQ(gs.FightEnergyFree, 1);

    // Above the marker, further than the free units reach: all of them,
    // and not one more.
    f.Click({483, 347});
    EXPECT_EQ(gs.FightWeaponsAllot, 186);
    EXPECT_EQ(gs.FightEnergyFree, 0);
    EXPECT_EQ(Units(gs), units);
    f.Click({483, 347});
    EXPECT_EQ(Units(gs), units) << "the free count does not grow by itself";
    // Below the marker: the allotment to the row clicked, the rest freed.
    f.Click({483, 426});
    EXPECT_EQ(gs.FightWeaponsAllot, 74);
    EXPECT_EQ(gs.FightEnergyFree, 112);
    // Above it again, paid from the free units.
    f.Click({483, 396});
    EXPECT_EQ(gs.FightWeaponsAllot, 185);
    EXPECT_EQ(gs.FightEnergyFree, 1);
    for (int y = 350; y < 446; y += 7) {
        f.Click({483, y});
        f.Click({510, 446 - (y - 346)});
        EXPECT_EQ(Units(gs), units) << "after clicks at y " << y;
        EXPECT_GE(gs.FightEnergyFree, 0);
    }
}

TEST(FightEnergy, ATransferGivesTheReceiverWhatTheGiverLoses) {
    FightScene f;
    f.gs.EnergyShieldsAllot = 50.0;
    f.gs.EnergyShieldsLevel = 50.0;
    f.Place(1, HumanScout);
    f.Start(1);
    GameState& gs = f.gs;
    f.h.Pass(1);
    const int units = Units(gs);
    ASSERT_EQ(gs.FightWeaponsAllot, 370);
    ASSERT_EQ(gs.FightShieldsAllot, 205);

    // Weapons to shields: a fifth of the weapons' allotment moves over, and
    // the weapons' charge goes into the shields' (no more than it holds).
    const double weaponsCharge = gs.FightWeaponsEnergy, shieldsCharge = gs.FightShieldsEnergy;
    f.Press(WeaponsToShields);
    EXPECT_EQ(gs.FightShieldsAllot, 279);
    EXPECT_EQ(gs.FightWeaponsAllot, 296);
    EXPECT_EQ(Units(gs), units);
    EXPECT_EQ(gs.FightWeaponsEnergy, 0);
    EXPECT_GT(gs.FightShieldsEnergy, shieldsCharge);
    EXPECT_LE(gs.FightShieldsEnergy - shieldsCharge, weaponsCharge + 1e-9);

    // Shields to weapons: the weapons' charge gains exactly what the shields' loses.
    const double total = gs.FightWeaponsEnergy + gs.FightShieldsEnergy;
    f.Press(ShieldsToWeapons);
    EXPECT_EQ(Units(gs), units);
    EXPECT_GT(gs.FightWeaponsEnergy, 0);
    EXPECT_NEAR(gs.FightWeaponsEnergy + gs.FightShieldsEnergy, total, 1e-9);
    EXPECT_GE(gs.FightShieldsEnergy, 0);

    f.h.Pass(1);
    KeepPicture(f.h.platform.LastFrame(), "fight_transfer");

    // With the receiver at its capacity nothing moves between the allotments.
    gs.FightShieldsAllot = gs.FightShieldsMax;
    const int weapons = gs.FightWeaponsAllot;
    f.Press(WeaponsToShields);
    EXPECT_EQ(gs.FightShieldsAllot, gs.FightShieldsMax);
    EXPECT_EQ(gs.FightWeaponsAllot, weapons);
    EXPECT_EQ(gs.FightWeaponsEnergy, 0);
}

TEST(FightEnergy, WithFiveUnitsOrFewerNoControlAnswers) {
    FightScene f;
    f.gs.EnergyWeaponsAllot = f.gs.EnergyShieldsAllot = 0.5;
    f.Place(1, HumanScout);
    f.Start(1);
    GameState& gs = f.gs;
    ASSERT_LE(gs.FightEnergyTotal, 5);
    f.h.ClearCalls();
    for (Point at : {Point{483, 400}, Point{510, 400}, WeaponsToShields, ShieldsToWeapons}) f.Click(at);
    EXPECT_EQ(f.h.SoundsPlayed().size(), 0u);
    EXPECT_EQ(gs.FightEnergyFree, 1);
}

TEST(FightEnergy, BarsAndMarkersShowTheChargesAndAllotments) {
    FightScene f;
    f.gs.EnergyWeaponsAllot = f.gs.EnergyWeaponsLevel = 200.0;
    f.Place(1, HumanScout);
    f.Start(1);
    GameState& gs = f.gs;
    gs.FightShieldsEnergy = gs.FightShieldsMax / 2.0;
    f.h.Pass(1);
    // Weapons full to the top, shields half; the free bar shows one row.
    EXPECT_NE(f.h.PixelShown(483, 347), gs.FightBackPic->At(483, 347));
    EXPECT_EQ(f.h.PixelShown(510, 390), gs.FightBackPic->At(510, 390));
    EXPECT_NE(f.h.PixelShown(510, 401), gs.FightBackPic->At(510, 401));
    EXPECT_NE(f.h.PixelShown(456, 445), gs.FightBackPic->At(456, 445));
    EXPECT_EQ(f.h.PixelShown(456, 443), gs.FightBackPic->At(456, 443));
    // The weapons' marker at its top position (y 342) with the allotment above the capacity.
    EXPECT_NE(f.h.PixelShown(472, 344), gs.FightBackPic->At(472, 344));
}

}  // namespace
}  // namespace qv::test
