// The opponent: its systems from its type's loadout, its weapons and fire,
// its wish on the approach and its surrender, the movement of the
// approach, and the hit chances and ranges that follow from it all.
#include <gtest/gtest.h>

#include "tests/combat/fight_scene.h"

namespace qv::test {
namespace {

struct Opponent : FightScene {
    // Starting the fight loads the opponent's systems from its type.
    explicit Opponent(int type) {
        Place(1, type);
        Start(1);
    }
};

TEST(FightOpponent, SystemsComeFromTheTypesLoadoutAndHull) {
    struct Case {
        int type;
        int hull, weapons, power, propulsion, sensors, shields, cls;
    } cases[] = {
        {1, 501, 251, 591, 301, 131, 121, 1},     // EXPLORER
        {11, 3001, 701, 421, 91, 171, 161, 4},   // GOLEM: two beams and a launcher
        {12, 2901, 771, 621, 361, 1, 131, 3},    // JAYCOON: no scanner
        {19, 2501, 451, 521, 291, 161, 171, 5},  // a pirate
    };
    // For each type, the maxima and the class come from its loadout, and the hull and sensors
    // start at their maxima.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Opponent f(c.type);
        const GameState& gs = f.gs;
        EXPECT_EQ(gs.OppHullMax, c.hull);
        EXPECT_EQ(gs.OppPowerMax, c.power);
        EXPECT_EQ(gs.OppPropulsionMax, c.propulsion);
        EXPECT_EQ(gs.OppSensorsMax, c.sensors);
        EXPECT_EQ(gs.OppShieldsMax, c.shields);
        EXPECT_EQ(gs.OppHull, gs.OppHullMax);
        EXPECT_EQ(gs.OppSensors, gs.OppSensorsMax);
        EXPECT_EQ(gs.OppClass, c.cls);
        EXPECT_EQ(gs.OppWeaponsMax, c.weapons);
    }
}

TEST(FightOpponent, WeaponListHoldsItsBeamsAndLaunchersWithFullLoads) {
    Opponent one(1);
    // Type 1 has a beam and a launcher and its entry 0 is 2. Type 13's entry 0 is 4. Each launcher
    // entry carries its load.
    EXPECT_EQ(one.gs.OppWeaponList(0), 2);
    EXPECT_EQ(one.gs.OppWeaponList(1), 1);
    EXPECT_EQ(one.gs.OppWeaponList(2), 3);
    EXPECT_EQ(one.gs.OppMissileAmmo(2), 20);
    Opponent thirteen(13);
    EXPECT_EQ(thirteen.gs.OppWeaponList(0), 4);
    EXPECT_EQ(thirteen.gs.OppMissileAmmo(3), 20);
    EXPECT_EQ(thirteen.gs.OppMissileAmmo(4), 5);
}

TEST(FightOpponent, WishesToBeJustInReachAndOffersItsSurrenderWhenCrippled) {
    Opponent f(1);
    GameState& gs = f.gs;
    // With nothing in flight and every system whole, the opponent wishes for approach 20, the
    // closest distance from which its range-3 weapons reach.
    d_CheckOShipMovement(f.g);
    EXPECT_EQ(gs.OppApproach, 20) << "range 3";
    gs.OppShotTimer(1) = 3;
    gs.OppShotTimer(2) = 4;
    d_CheckOShipMovement(f.g);
    EXPECT_EQ(gs.OppApproach, 0) << "every shot in flight";
    // The beam's shot is still in flight and the launcher is emptied, so no weapon is ready and
    // the wish stays 0.
    gs.OppShotTimer(2) = 0;
    gs.OppMissileAmmo(2) = 0;
    d_CheckOShipMovement(f.g);
    EXPECT_EQ(gs.OppApproach, 0) << "an empty launcher is not ready";
    EXPECT_EQ(gs.OppSurrender, 0);
    gs.OppShotTimer(1) = 0;
    // With propulsion at 15 the opponent wishes 0 and sets its surrender to 3.
    gs.OppPropulsion = 15;
    d_CheckOShipMovement(f.g);
    EXPECT_EQ(gs.OppApproach, 0);
    EXPECT_EQ(gs.OppSurrender, 3);
}

TEST(FightOpponent, EachClassDrawsBackAndGivesInByItsOwnRule) {
    struct Case {
        int type;
        int hull;
        double wish;
        int surrender;
    } cases[] = {
        {2, 303, 20, 3},  {2, 304, 20, 0},           // a trader gives in at 1001 / 3.3
        {3, 757, 0, 0},   {3, 758, 20, 0}, {3, 250, 0, 3},  // a frigate draws back, then gives in
        {5, 250, 0, 0},   {5, 251, 10, 0},           // a pirate only draws back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " hull " << c.hull);
        Opponent f(c.type);
        // The maximum hull is fixed per case. 1001 / 3.3 ≈ 303.3, so a trader gives in at 303 but
        // not at 304. 2501 / 3.3 ≈ 757.9 puts the frigate's draw-back between 757 and 758. 2501 /
        // 10 ≈ 250.1 puts the frigate's surrender and the pirate's draw-back at 250.
        f.gs.OppHullMax = c.type == 2 ? 1001 : 2501;
        f.gs.OppHull = static_cast<int16_t>(c.hull);
        d_CheckOShipMovement(f.g);
        EXPECT_EQ(f.gs.OppApproach, c.wish);
        EXPECT_EQ(f.gs.OppSurrender, c.surrender);
    }
}

TEST(FightOpponent, TheApproachFollowsTheFasterShipsWish) {
    Opponent f(1);  // one Ram-Jet drive: speed 2
    GameState& gs = f.gs;
    gs.ShipApproach = 40;
    gs.OppApproach = 30;
    // Both ships close from 0: the player's 2.4 plus the opponent's 2, divided by 15.
    d_OShipMovement(f.g);
    EXPECT_NEAR(gs.FightApproach, (2.4 + 2) / 15, 1e-6);
    // At 35 the player still wants to close but the opponent wants 30, so the net move is 2.4 - 2
    // over 15.
    gs.FightApproach = 35;
    d_OShipMovement(f.g);
    EXPECT_NEAR(gs.FightApproach, 35 + (2.4 - 2) / 15, 1e-6) << "the opponent holds back";
    gs.OppPropulsion = SystemReported;
    gs.FightApproach = 35;
    d_OShipMovement(f.g);
    EXPECT_NEAR(gs.FightApproach, 35 + 1.0 / 15, 1e-9) << "no drive left: the player's speed is 1";
    // It comes to rest within a unit of the player's wish.
    gs.OppPropulsion = gs.OppPropulsionMax;
    // After 600 frames the approach has settled at the player's wish of 40.
    for (int n = 0; n < 600; ++n) d_OShipMovement(f.g);
    EXPECT_GE(gs.FightApproach, 40);
    EXPECT_LT(gs.FightApproach, 41);

    // A destroyed opponent's explosion draws the ships apart, 4.8 a frame.
    gs.FightApproach = 30;
    gs.OppExploFrame = 0;
    int frames = 0;
    // 30 / 4.8 = 6.25, so the seventh frame would pass 0 and the approach is held at 0.
    while (gs.FightApproach > 0 && frames < 20) {
        d_OShipMovement(f.g);
        ++frames;
    }
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(gs.FightApproach, 0);
}

TEST(FightOpponent, ApproachButtonsStepTheWishByTenWithinTheScale) {
    Opponent f(1);
    GameState& gs = f.gs;
    // Seven steps of 10 from 0 stop at 50, the top of the scale. Seven back stop at 0.
    for (int n = 0; n < 7; ++n) f.Press(CloserButton);
    EXPECT_EQ(gs.ShipApproach, 50);
    f.Press({577, 443});  // between the buttons
    EXPECT_EQ(gs.ShipApproach, 50);
    for (int n = 0; n < 7; ++n) f.Press(FartherButton);
    EXPECT_EQ(gs.ShipApproach, 0);
}

TEST(FightOpponent, FiresOneVolleyAtATimeWithFlightTimesByDistance) {
    Opponent f(1);
    GameState& gs = f.gs;
    struct Case {
        double approach;
        int rocket, laser;
    } cases[] = {{50, 3, 3}, {35, 4, 3}, {25, 5, 4}, {15, 7, 4}, {5, 9, 5}, {0, 10, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.approach);
        gs.FightApproach = c.approach;
        // Range 5 for both so that they reach at every distance.
        gs.OShipSpec(1, 1, 2) = 3;  // H4-B Hammer
        gs.OShipSpec(1, 3, 2) = 6;  // Mark 12
        int16_t rocket = 0, laser = 0;
        for (int tick = 0; tick < 200 && (rocket == 0 || laser == 0); ++tick) {
            // Both timers are cleared each tick so that firing is possible. The first value each
            // timer takes is recorded as its flight time.
            gs.OppShotTimer(1) = gs.OppShotTimer(2) = 0;
            d_OpponentFireWeapon(f.g);
            if (gs.OppShotTimer(1) > 0) laser = gs.OppShotTimer(1);
            if (gs.OppShotTimer(2) > 0) rocket = gs.OppShotTimer(2);
        }
        EXPECT_EQ(rocket, c.rocket);
        EXPECT_EQ(laser, c.laser);
    }
    gs.OppShotTimer(1) = 3;
    gs.OppShotTimer(2) = 0;
    for (int n = 0; n < 100; ++n) d_OpponentFireWeapon(f.g);
    EXPECT_EQ(gs.OppShotTimer(2), 0) << "not while a shot is in flight";
    gs.OppShotTimer(1) = 0;
    gs.OppSurrender = 3;
    for (int n = 0; n < 100; ++n) d_OpponentFireWeapon(f.g);
    EXPECT_EQ(gs.OppShotTimer(1) + gs.OppShotTimer(2), 0) << "an opponent that gives in does not fire";
}

TEST(FightOpponent, HitChancesByComponentsOfficerAndDistance) {
    Opponent f(1);  // evasion grade 1, targeting grade 1
    GameState& gs = f.gs;
    // No officer in post 3, no targeting computer and approach 0 give the lowest chances.
    gs.Officer(3).PersonId = 0;
    gs.HasTargetComp = false;
    gs.FightApproach = 0;
    d_CalculateProbabilities(f.g);
    EXPECT_EQ(gs.BeamHitChance, 5);
    EXPECT_EQ(gs.MissileHitChance, 15) << "-50 floors at 15";
    // The player's Ram-Jet (grade 1) against the opponent's beams: no term.
    EXPECT_EQ(gs.OppBeamHitChance, 15) << "10 - 25 floors at 15";

    int skill4 = 1;
    while (gs.Person(skill4).Role != 3 || gs.Person(skill4).Skill != 4) ++skill4;
    gs.Officer(3).PersonId = static_cast<int16_t>(skill4);
    gs.HasTargetComp = true;
    gs.FightApproach = 50;
    d_CalculateProbabilities(f.g);
    EXPECT_EQ(gs.BeamHitChance, 70);
    // At 50.6 the distance term still grows past the scale's end of 50, raising the chance from 70
    // to 71.
    gs.FightApproach = 50.6;
    d_CalculateProbabilities(f.g);
    EXPECT_EQ(gs.BeamHitChance, 71) << "past the scale the distance adds";
    gs.OppPropulsion = 15;
    d_CalculateProbabilities(f.g);
    EXPECT_EQ(gs.MissileHitChance, 100);
}

TEST(FightOpponent, AWeaponOutOfRangeIsHeldAndReadyOnTheSecondTickBackInRange) {
    Opponent f(1);  // the player's Vulcan has range 3
    GameState& gs = f.gs;
    // At 24.9 the range-3 Vulcan is out of reach, and its reload count of 3 is set to 1 and held
    // there.
    gs.FightApproach = 24.9;
    gs.WeaponReload(1) = 3;
    d_CheckWeaponRange(f.g);
    EXPECT_EQ(gs.WeaponReload(1), 1);
    gs.FightApproach = 25;
    d_CheckWeaponRange(f.g);
    EXPECT_EQ(gs.WeaponReload(1), 1);
    // Back in range, each timer tick lowers the count by one. It reaches 0, then -1, which is
    // ready, and rests there.
    Timer2_Timer(f.g);
    EXPECT_EQ(gs.WeaponReload(1), 0);
    Timer2_Timer(f.g);
    EXPECT_EQ(gs.WeaponReload(1), -1);
    for (int n = 0; n < 100; ++n) Timer2_Timer(f.g);
    EXPECT_EQ(gs.WeaponReload(1), -1) << "a ready weapon's count rests";
    // The opponent's weapon of the same range reaches from approach 20.
    gs.FightApproach = 20;
    EXPECT_TRUE(OpponentReaches(gs, 3));
    gs.FightApproach = 19.9;
    EXPECT_FALSE(OpponentReaches(gs, 3));
}

}  // namespace
}  // namespace qv::test
