// The weapon panel and firing: the list of the fight's weapons, selection,
// and a shot that needs its energy or its missile.
#include <gtest/gtest.h>

#include "tests/combat/fight_scene.h"

namespace qv::test {
namespace {

using Sounds = std::vector<std::pair<int, int>>;

// The fight against a scout at the approach `approach`, with weapon row 1
// selected and ready.
void ReadyToFire(FightScene& f, int approach = 40) {
    // Slot 1 gets a scout and fight 1 starts; the approach wish then carries FightApproach up over
    // the frames that PassUntil runs below.
    f.Place(1, HumanScout);
    f.Start(1);
    f.WishApproach(approach);
    f.Click(WeaponRow(1));
    // Waits for row 1 to be ready, shown by a negative WeaponReload, and for the approach to be
    // reached, giving up after 60 × 30 frames; an ASSERT here ends only this helper, and the
    // calling test then goes on.
    ASSERT_TRUE(f.PassUntil([&] { return f.gs.WeaponReload(1) < 0 && f.gs.FightApproach >= approach; }, 60 * 30));
}

// Returns true at the first pixel in the w × h box that differs from the fight background; a box
// with zero width or height returns false.
bool ShowsSomething(const FightScene& f, int x, int y, int w, int h) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (f.h.PixelShown(xx, yy) != f.gs.FightBackPic->At(xx, yy)) return true;
    return false;
}

// ArmShip here fills hardpoints 6 and 7, so rows 1 and 2 hold those hardpoint numbers, the special
// weapons follow as codes, and WeaponList(0) is the row count.
TEST(FightWeapons, TheListTakesTheHardpointsInOrderThenTheSpecialWeapons) {
    FightScene f;
    GameState& gs = f.gs;
    ArmShip(f.g, {{CompLauncher, 2}, {CompWeapon, 4}});
    gs.HasDragonBeam = gs.HasShrikeMissile = true;
    f.Place(1, HumanScout);
    f.Start(1);
    EXPECT_EQ(gs.WeaponList(0), 4);
    EXPECT_EQ(gs.WeaponList(1), 6);
    EXPECT_EQ(gs.WeaponList(2), 7);
    EXPECT_EQ(gs.WeaponList(3), DragonBeamCode);
    EXPECT_EQ(gs.WeaponList(4), ShrikeMissileCode);
    // A row reads 0 until the first tick; the tests below take a negative reload as ready.
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(gs.WeaponReload(row), 0) << "not ready before the first tick";
    // One shot picture per row, by the weapon.
    ASSERT_NE(gs.FightWeaponPic(1), nullptr);
    // The missile row and the beam row get strips of different widths, so each width shows which
    // kind of shot picture a row was given.
    EXPECT_EQ(gs.FightWeaponPic(1)->width, 48 * 270) << "a missile's flight";
    ASSERT_NE(gs.FightWeaponPic(2), nullptr);
    EXPECT_EQ(gs.FightWeaponPic(2)->width, 24 * 200) << "a beam";
    EXPECT_NE(gs.FightWeaponPic(3), nullptr);
    EXPECT_NE(gs.FightWeaponPic(4), nullptr);
}

// Sixteen launchers and the three special weapons: nineteen rows, each
// with its picture, shown and chosen in a list drawn closer together.
TEST(FightWeapons, TheListHoldsEveryWeaponRowTheShipCanHave) {
    FightScene f;
    GameState& gs = f.gs;
    // An empty ArmShip and then launchers on hardpoints 1 to 16 by hand, each with 20 missiles, so
    // row n holds hardpoint n.
    ArmShip(f.g, {});
    for (int i = 1; i <= 16; ++i) {
        gs.HardpointComp(i, 1) = CompLauncher;
        gs.HardpointComp(i, 2) = 1;
        gs.HardpointAmmo(i) = 20;
    }
    gs.HasDragonBeam = gs.HasRapierMissile = gs.HasShrikeMissile = true;
    f.Place(1, HumanScout);
    f.Start(1);
    ASSERT_EQ(gs.WeaponList(0), 19);
    for (int row = 1; row <= 16; ++row) EXPECT_EQ(gs.WeaponList(row), row);
    EXPECT_EQ(gs.WeaponList(19), ShrikeMissileCode);
    EXPECT_NE(gs.FightWeaponPic(19), nullptr);

    f.h.Pass(1);
    // The top of row 19 in a list of 19 rows; a click one pixel below a row's top picks that row.
    const int last = WeaponRowTop(19, 19);
    EXPECT_LE(last + 6, ScreenHeight) << "the last row shows whole";
    EXPECT_TRUE(ShowsSomething(f, 266, last, 60, 6));
    f.Click({300, last + 1});
    EXPECT_EQ(gs.SelectedWeapon, 19);
    f.Click({300, WeaponRowTop(18, 19) + 1});
    EXPECT_EQ(gs.SelectedWeapon, 18);
}

TEST(FightWeapons, ABeamFiresOnlyOnceItsChargeIsEnough) {
    FightScene f;
    GameState& gs = f.gs;
    ReadyToFire(f, 30);
    // 100 units is below the 360 this weapon's shot costs, so the target click below may only
    // select the target.
    gs.FightWeaponsEnergy = 100;  // spent on the way in

    f.h.ClearCalls();
    f.Press(TargetButton(TargetPower));
    EXPECT_EQ(gs.SelectedTarget, TargetPower);
    EXPECT_EQ(f.h.SoundsPlayed(), (Sounds{{4, 1}})) << "the click, and nothing fires";
    EXPECT_EQ(gs.BeamShotFrame, -1);
    EXPECT_LT(gs.WeaponReload(1), 0);

    // Waits up to five seconds at 60 frames for at least 365 units, which leaves the shot's 360
    // covered.
    ASSERT_TRUE(f.PassUntil([&] { return gs.FightWeaponsEnergy - 5 >= 360; }, 60 * 5));
    const double charge = gs.FightWeaponsEnergy;
    f.h.ClearCalls();
    f.Press(TargetButton(TargetHull));
    // Frame 0 starts the shot; the energy drops by exactly 360 and the reload becomes positive, so
    // the row is no longer ready.
    EXPECT_EQ(gs.BeamShotFrame, 0);
    EXPECT_DOUBLE_EQ(gs.FightWeaponsEnergy, charge - 360);
    EXPECT_EQ(gs.WeaponReload(1), 1) << "the Vulcan's reload";
    const Sounds sounds = f.h.SoundsPlayed();
    ASSERT_EQ(sounds.size(), 2u);
    // Two sounds are played: the click, then one of sounds 22 to 24 with 2 as its second value.
    EXPECT_GE(sounds[1].first, 22);
    EXPECT_LE(sounds[1].first, 24);
    EXPECT_EQ(sounds[1].second, 2);

    // While the shot is on its way neither a new shot nor a new weapon.
    f.h.ClearCalls();
    f.Press(TargetButton(TargetSensors));
    f.Press(WeaponRow(1));
    EXPECT_EQ(gs.SelectedTarget, TargetHull);
    EXPECT_TRUE(f.h.SoundsPlayed().empty());
}

// Row 1 is the beam itself, since ArmShip with no weapons leaves only the special one: 205 units
// fire nothing, 206 fire and leave 6, so the shot takes 200 once the charge is above 205.
TEST(FightWeapons, TheDragonIonBeamNeedsMoreThanTwoHundredAndFiveUnits) {
    FightScene f;
    GameState& gs = f.gs;
    ArmShip(f.g, {});
    gs.HasDragonBeam = true;
    ReadyToFire(f);
    gs.FightWeaponsEnergy = 205;
    f.Press(TargetButton(TargetHull));
    EXPECT_EQ(gs.BeamShotFrame, -1);
    gs.FightWeaponsEnergy = 206;
    f.Press(TargetButton(TargetHull));
    EXPECT_EQ(gs.BeamShotFrame, 0);
    EXPECT_DOUBLE_EQ(gs.FightWeaponsEnergy, 6);
    EXPECT_EQ(gs.WeaponReload(1), 5);
}

TEST(FightWeapons, ALauncherGoesOverboardWithItsLastMissile) {
    FightScene f;
    GameState& gs = f.gs;
    // ArmShip puts this single launcher on hardpoint 6, the h below.
    ArmShip(f.g, {{CompLauncher, 3}});  // B-12A Tomahawk, 400 units of weight
    const int h = 6;
    // Two missiles, so the first shot keeps the launcher and the second empties it; the running
    // research shows what happens to it when the launcher goes.
    gs.HardpointAmmo(h) = 2;
    gs.HardpointUpgrade(h).Researching = true;
    gs.HardpointUpgrade(h).Progress = 40.0;
    ReadyToFire(f);
    f.Press(TargetButton(TargetHull));
    EXPECT_EQ(gs.MissileShotFrame, 0);
    EXPECT_EQ(gs.HardpointAmmo(h), 1);
    EXPECT_EQ(gs.HardpointComp(h, 1), CompLauncher) << "a launcher with a missile left stays";
    EXPECT_EQ(gs.WeaponReload(1), 4);

    ASSERT_TRUE(f.PassUntil([&] { return gs.MissileShotFrame == -1 && gs.WeaponReload(1) < 0; }, 60 * 10));
    // Read just before the last shot, so the rise of 400 is the launcher's weight alone.
    const int16_t carry = gs.ShipCarryFree;
    f.Press(TargetButton(TargetHull));
    EXPECT_EQ(gs.MissileShotFrame, 0);
    EXPECT_EQ(gs.HardpointAmmo(h), 0);
    EXPECT_EQ(gs.HardpointComp(h, 1), 0) << "thrown away";
    EXPECT_EQ(gs.ShipCarryFree, carry + 400);
    EXPECT_FALSE(gs.HardpointUpgrade(h).Researching) << "its research goes with it";
    EXPECT_EQ(gs.HardpointUpgrade(h).Progress.value_or(-1), 0);
    // An emptied launcher sets the reload to 0, not the 4 of the first shot.
    EXPECT_EQ(gs.WeaponReload(1), 0);

    // The row stays, empty, and cannot be chosen again.
    ASSERT_TRUE(f.PassUntil([&] { return gs.MissileShotFrame == -1; }, 60));
    // Cleared first, so that a click on the empty row has to leave it at 0.
    gs.SelectedWeapon = 0;
    f.Click(WeaponRow(1));
    EXPECT_EQ(gs.SelectedWeapon, 0);
    // The mouse is moved off the panel before the row's area is checked for drawing.
    f.h.platform.MoveMouse(600, 200);
    f.h.Pass(1);
    EXPECT_FALSE(ShowsSomething(f, 266, 350, 90, 6));
}

TEST(FightWeapons, AOneShotMissileKeepsItsRowUntilItStrikes) {
    FightScene f;
    GameState& gs = f.gs;
    ArmShip(f.g, {});
    // With no hardpoint weapons the Rapier is row 1; firing clears HasRapierMissile at once, yet
    // the row keeps its code while the missile is in flight.
    gs.HasRapierMissile = true;
    ReadyToFire(f, 30);
    f.Press(TargetButton(TargetWeapons));
    EXPECT_EQ(gs.MissileShotFrame, 0);
    EXPECT_FALSE(gs.HasRapierMissile) << "gone until bought again";
    EXPECT_EQ(gs.WeaponList(1), RapierMissileCode);
    f.h.platform.MoveMouse(600, 200);
    f.h.Pass(1);
    EXPECT_TRUE(ShowsSomething(f, 266, 350, 90, 6)) << "RAPIER MISSILE while it flies";
    EXPECT_TRUE(ShowsSomething(f, 271, 450, 40, 6)) << "AMMO: 1";
    ASSERT_TRUE(f.PassUntil([&] { return gs.MissileShotFrame == -1; }, 60));
    // Once MissileShotFrame is back at -1 the row holds 0, and neither the name nor the ammo line
    // is drawn.
    EXPECT_EQ(gs.WeaponList(1), 0);
    f.h.platform.MoveMouse(600, 200);
    f.h.Pass(1);
    EXPECT_FALSE(ShowsSomething(f, 266, 350, 90, 6));
    EXPECT_FALSE(ShowsSomething(f, 271, 450, 40, 6));
}

TEST(FightWeapons, ATargetClickWithNothingToFireChangesNothing) {
    FightScene f;
    GameState& gs = f.gs;
    f.Place(1, HumanScout);
    f.Start(1);
    // One frame is passed; the reload stays non-negative, so row 1 is chosen but not ready for the
    // second target click.
    f.h.Pass(1);
    f.h.ClearCalls();
    f.Press(TargetButton(TargetSensors));  // no weapon chosen
    EXPECT_EQ(gs.SelectedTarget, 0);
    f.Press(WeaponRow(1));
    EXPECT_EQ(gs.SelectedWeapon, 1);
    f.Press(TargetButton(TargetSensors));  // chosen, but not ready
    EXPECT_EQ(gs.SelectedTarget, 0);
    // Neither target click plays a sound or sets a target; only choosing the row does.
    EXPECT_EQ(f.h.SoundsPlayed(), (Sounds{{4, 1}})) << "only the selection's click";
}

}  // namespace
}  // namespace qv::test
