// Hits both ways: the player's shots on the opponent's shields, hull and
// systems; the opponent's on the player's shields, hull, components and
// crew, and the lost game they can bring.
#include <gtest/gtest.h>

#include <set>

#include "tests/combat/fight_scene.h"

namespace qv::test {
namespace {

using Sounds = std::vector<std::pair<int, int>>;

// A fight against a scout with the player's weapon row 1 selected.
struct Hits : FightScene {
    // Places an opponent of `type` in slot 1 at the default 30 units ahead and starts the fight.
    // The calls are cleared last, so the sound checks see only what the test's own shots play.
    explicit Hits(int type = HumanScout) {
        Place(1, type);
        Start(1);
        gs.SelectedWeapon = 1;
        gs.SelectedTarget = TargetHull;
        h.ClearCalls();
    }
    // Sets the beam's hit chance and runs the hit check with 2, the beam path. BeamShotFrame is
    // set to -1 first, and the first test expects it to still be -1 after the shot.
    void Beam(int chance = 40) {
        gs.BeamHitChance = static_cast<int16_t>(chance);
        gs.BeamShotFrame = -1;
        d_CheckWeaponHit(g, 2);
    }
    // Runs the hit check with 1, the missile path. Unlike Beam it leaves every shot frame as it
    // is.
    void Missile(int chance = 10) {
        gs.MissileHitChance = static_cast<int16_t>(chance);
        d_CheckWeaponHit(g, 1);
    }
};

TEST(FightHits, ABeamWearsTheShieldsDownThenStrikesThroughThem) {
    Hits f;  // the Vulcan's beam: 35 x 3 = 105
    GameState& gs = f.gs;
    // The scout's shields start at 121, so this hull shot spends all 105 on them and leaves 16. It
    // also starts the shield-hit frame at 0.
    f.Beam();
    EXPECT_EQ(gs.OppShields, 121 - 105);
    EXPECT_EQ(gs.OppShieldFrame, 0);
    EXPECT_EQ(gs.FightText(3), "") << "a beam on the shields says nothing";
    EXPECT_EQ(f.h.SoundsPlayed(), (Sounds{{27, 4}}));
    EXPECT_EQ(gs.BeamShotFrame, -1);

    // Only 16 shields are left, so this shot breaks through. The shields are reported gone, the
    // hull takes a tenth (10.5) and the power target takes 105 × 1.15 = 120.75, rounded to 121.
    f.gs.SelectedTarget = TargetPower;
    f.Beam();
    EXPECT_EQ(gs.FightText(3), "ENEMY SHIP SUSTAINED TOTAL DAMAGE TO THEIR SHIELDS");
    EXPECT_EQ(gs.OppShields, SystemReported);
    EXPECT_EQ(gs.OppHull, 490) << "501 - 10.5, halves to even";
    EXPECT_EQ(gs.OppPower, 591 - 121) << "1.15 times the damage";
    EXPECT_EQ(gs.ImpactFrame, 0);
    EXPECT_EQ(gs.SelectedTarget, TargetHull) << "the next shot aims at the hull again";

    // With the shields gone, all 105 lands on the hull (490 to 385). The shields value moves a
    // further ten below SystemReported.
    f.Beam();
    EXPECT_EQ(gs.OppHull, 490 - 105);
    EXPECT_EQ(gs.OppWeapons, 240);
    EXPECT_EQ(gs.OppShields, SystemReported - 10);
}

TEST(FightHits, AMissileIsStoppedByShieldsUnlessTheVirusRuns) {
    Hits f;
    GameState& gs = f.gs;
    ArmShip(f.g, {{CompLauncher, 3}});  // B-12A Tomahawk: 200 / 5 = 40
    // Row 1 of the weapon list is set to code 6 by hand, and the missile check reads that entry.
    gs.WeaponList(1) = 6;
    gs.SelectedTarget = TargetSensors;
    // With 121 shields the 40 is absorbed whole, leaving 81. No message names the sensors and the
    // target choice stays.
    f.Missile();
    EXPECT_EQ(gs.FightText(3), "ENEMYS SHIELDS SUSTAINED SIGNIFICANT DAMAGE");
    EXPECT_EQ(gs.OppShields, 121 - 40);
    EXPECT_EQ(gs.SelectedTarget, TargetSensors) << "no end check after the shields";

    gs.OppShields = 3;  // no more than a tenth of the damage
    // Three shields are taken down to 0 and the missile goes through. The sensors lose 1.2 × 40 =
    // 48 (131 to 83) and the hull a tenth, 4 (501 to 497).
    f.Missile();
    EXPECT_EQ(gs.FightText(3), "ENEMYS SENSORS SYSTEMS DAMAGED!");
    EXPECT_EQ(gs.OppShields, 0);
    EXPECT_EQ(gs.OppSensors, 131 - 48);
    EXPECT_EQ(gs.OppHull, 501 - 4);

    gs.OppSensors = SystemReported;
    gs.OppShields = 0;
    gs.SelectedTarget = TargetSensors;
    // Row 3 is cleared so that the empty check below shows this shot posted nothing.
    gs.FightText(3).clear();
    f.Missile();
    EXPECT_EQ(gs.OppHull, 497 - 40) << "nothing left there: the hull takes it";
    EXPECT_EQ(gs.FightText(3), "");

    // With the COMPUTER VIRUS running the shields stop one missile in five.
    gs.SpecialState(2) = 5;
    int stopped = 0;
    // Each try starts from 120 shields and 500 hull. A stopped missile is counted when the shields
    // end at exactly 120 - 40 = 80. The bounds 20 and 70 leave room for chance around the expected
    // 40 of 200.
    for (int n = 0; n < 200; ++n) {
        gs.OppShields = 120;
        gs.OppHull = 500;
        f.Missile();
        stopped += gs.OppShields == 80;
    }
    EXPECT_GT(stopped, 20);
    EXPECT_LT(stopped, 70);
}

TEST(FightHits, TheSpecialMissilesStrikeByTheirOwnRules) {
    Hits f;
    GameState& gs = f.gs;
    // A Shrike aimed at propulsion marks that system reported at once. It keeps the target and
    // leaves ImpactFrame at -1.
    gs.WeaponList(1) = ShrikeMissileCode;
    gs.SelectedTarget = TargetPropulsion;
    f.Missile();
    EXPECT_EQ(gs.OppPropulsion, SystemReported);
    EXPECT_EQ(gs.FightText(3), "SHRIKE MISSILE DESTROYED THE PROPULSION SYSTEMS ON THE ENEMY SHIP");
    EXPECT_EQ(gs.SelectedTarget, TargetPropulsion);
    EXPECT_EQ(gs.ImpactFrame, -1);

    gs.WeaponList(1) = RapierMissileCode;
    // A Rapier against hull 400 takes between 333 and 370 off it. Power and sensors at 30 both end
    // reported. Each posts to row 3 and only the last message stays.
    gs.OppHull = 400;
    gs.OppPower = 30;
    gs.OppSensors = 30;
    f.Missile();
    EXPECT_GE(gs.OppHull, 400 - 370);
    EXPECT_LE(gs.OppHull, 400 - 333);
    EXPECT_EQ(gs.OppPower, SystemReported);
    EXPECT_EQ(gs.OppSensors, SystemReported);
    EXPECT_EQ(gs.FightText(3), "COMPUTER SYSTEMS ON THE ENEMY SHIP WERE DESTROYED") << "the later report wins";

    // A hull of 338 ends at 0. The opponent's explosion starts at frame 0 and the victory lines go
    // to rows 2 and 3.
    gs.OppHull = 338;
    f.Missile();
    EXPECT_EQ(gs.OppHull, 0);
    EXPECT_EQ(gs.OppExploFrame, 0);
    EXPECT_EQ(gs.FightText(2), "  .... VICTORY! .... VICTORY! .... VICTORY! ....");
    EXPECT_EQ(gs.FightText(3), "ENEMY SHIP HAS BEEN OBLITERATED. YOU ARE VICTORIOUS!");
    // Drawing the fight text moves each posted line up one row, as the two checks after it show.
    d_DrawFightTxt(f.g);
    EXPECT_EQ(gs.FightText(1), "  .... VICTORY! .... VICTORY! .... VICTORY! ....");
    EXPECT_EQ(gs.FightText(2), "ENEMY SHIP HAS BEEN OBLITERATED. YOU ARE VICTORIOUS!");
}

// The opponent's shots: the scout's beam (10 x 4 = 40) in row 1, its
// launcher (50 x 4 = 200) in row 2.
struct Incoming : Hits {
    Incoming() {
        // Every opponent shot hits and the player's fight shield charge is empty. Each Lands call
        // therefore strikes past the shields unless a test sets otherwise.
        gs.OppBeamHitChance = gs.OppMissileHitChance = 100;
        gs.FightShieldsEnergy = 0;
    }
    // A shot that gets through; returns the message it posted.
    std::string Lands(int row) {
        // Row 3 is cleared first, so the returned text is only what this one shot posted.
        gs.FightText(3).clear();
        d_CheckOpponentWeaponHit(g, row);
        return gs.FightText(3);
    }
};

TEST(FightHits, TheShieldsChargeHoldsWhatItCan) {
    Incoming f;
    GameState& gs = f.gs;
    // A charge of 40 exactly meets the beam's 40. The charge is spent to 0 and the shield frame
    // starts. Warning timer 2 is set to 2, while timer 5, which the next test sees set on hits
    // that get through, stays 0.
    gs.FightShieldsEnergy = 40;
    EXPECT_EQ(f.Lands(1), "YOUR SHIELDS HAVE BEEN HIT!");
    EXPECT_EQ(gs.FightShieldsEnergy, 0);
    EXPECT_EQ(gs.ShipShieldFrame, 0);
    EXPECT_EQ(gs.FightWarningTimer(2), 2);
    EXPECT_EQ(gs.FightWarningTimer(5), 0);

    // The countermeasure rack and the ECM together: no missile hits.
    gs.OppMissileHitChance = 30;
    gs.SpecialState(1) = 2;
    gs.SpecialState(4) = 5;
    // Row 3 is cleared before each of the 30 tries, so every try must post the miss itself even at
    // a 30% hit chance.
    for (int n = 0; n < 30; ++n) EXPECT_EQ(f.Lands(2), "ENEMY SHIP MISSED!");
}

TEST(FightHits, WhatGetsThroughStrikesOnePlaceAndItsComponents) {
    Incoming f;
    GameState& gs = f.gs;
    // ArmShip fits the power plant, drive, scanner, computer and shield in that order before the
    // given weapons. The Vulcan therefore sits on hardpoint 6 and the second generator on 7, as
    // the checks below read them.
    ArmShip(f.g, {{CompWeapon, 11}, {CompPowerPlant, 1}});  // two generators
    std::set<std::string> places;
    for (int n = 0; n < 60; ++n) {
        // Each round resets every hardpoint, the hull and all six officers to high values, so that
        // one hit's losses can be read exactly.
        for (int i = 1; i <= gs.ShipHardpoints; ++i) gs.HardpointCond(i) = 10000.0;
        gs.ShipHull = 10000.0;
        for (int post = 1; post <= 6; ++post) gs.Officer(post).Health = 100.0;
        const std::string said = f.Lands(1);
        places.insert(said);
        const double hull = gs.ShipHull.value_or(0);
        // A hull hit costs the hull the full 40 and every hardpoint a tenth of it, 4.
        if (said == "YOUR HULL HAS BEEN HIT!") {
            EXPECT_EQ(hull, 10000 - 40);
            for (int i = 1; i <= gs.ShipHardpoints; ++i) EXPECT_EQ(gs.HardpointCond(i).value_or(0), 10000 - 4) << i;
        } else if (said == "YOUR SHIP SUSTAINED SEVERE DAMAGE TO ITS GENERATORS!") {
            EXPECT_EQ(gs.HardpointCond(1).value_or(0), 10000 - 40);
            EXPECT_EQ(gs.HardpointCond(7).value_or(0), 10000 - 40) << "every generator takes the full blow";
            EXPECT_EQ(hull, 10000);
        } else if (said == "YOUR SHIP SUSTAINED SEVERE DAMAGE TO ITS ENGINES!") {
            EXPECT_EQ(gs.HardpointCond(2).value_or(0), 10000 - 40);
        } else if (said == "YOUR SHIP SUSTAINED SEVERE DAMAGE TO ITS WEAPONS!") {
            EXPECT_EQ(gs.HardpointCond(6).value_or(0), 10000 - 40);
        } else {
            EXPECT_EQ(said, "YOUR SHIP SUSTAINED SEVERE DAMAGE TO ITS SENSORS!");
            EXPECT_EQ(gs.HardpointCond(3).value_or(0), 10000 - 40);
        }
        EXPECT_EQ(gs.FightWarningTimer(5), 2);
    }
    EXPECT_EQ(places.size(), 5u) << "each place a fifth of the time";

    // Without a weapon fitted the weapons' share goes to the hull.
    ArmShip(f.g, {});
    bool sawHull = false;
    // The loop stops at the first hull hit. `before` checks that hardpoint 1 still held a
    // component when that shot came in.
    for (int n = 0; n < 60 && !sawHull; ++n) {
        gs.ShipHull = 10000.0;
        const int16_t before = gs.HardpointComp(1, 1);
        const std::string said = f.Lands(1);
        sawHull = said == "YOUR HULL HAS BEEN HIT!" && gs.ShipHull.value_or(0) == 10000 - 40 && before != 0;
        EXPECT_NE(said, "YOUR SHIP SUSTAINED SEVERE DAMAGE TO ITS WEAPONS!");
    }
    EXPECT_TRUE(sawHull);
}

TEST(FightHits, ADestroyedComponentLeavesTheHardpointWithItsWeightAndResearch) {
    Incoming f;
    GameState& gs = f.gs;
    const int scanner = 3;
    // Hardpoint 3 holds the scanner. Condition 0, a repair count and an upgrade record make the
    // blown-component check remove it and clear each of them.
    gs.HardpointCond(scanner) = 0.0;
    gs.HardpointRepair(scanner) = 7;
    gs.HardpointUpgrade(scanner) = UpgradeRec{true, 100.0, 15.0, false};
    const int16_t carry = gs.ShipCarryFree;
    // The calls are cleared here so that only the destruction's sound is compared.
    f.h.ClearCalls();
    d_CheckBlownComponent(f.g, scanner);
    EXPECT_EQ(gs.FightText(3), "SHIP COMPONENT WAS DESTROYED: HUMAN SPACE MULTI SWEEP SCANNER");
    EXPECT_EQ(gs.HardpointComp(scanner, 1), 0);
    EXPECT_EQ(gs.HardpointComp(scanner, 2), 1) << "the item stays";
    EXPECT_EQ(gs.HardpointRepair(scanner), 0);
    EXPECT_EQ(gs.ShipCarryFree, carry + 130) << "a scanner gives back its condition field";
    EXPECT_FALSE(gs.HardpointUpgrade(scanner).Upgraded) << "its research goes with it";
    EXPECT_EQ(gs.HardpointUpgrade(scanner).Bonus.value_or(-1), 0);
    EXPECT_EQ(f.h.SoundsPlayed(), (Sounds{{28, 0}}));
}

TEST(FightHits, TheCrewTakesBlowsTheFirstOfThemTheHardest) {
    Incoming f;
    GameState& gs = f.gs;
    for (int n = 0; n < 50; ++n) {
        for (int post = 1; post <= 6; ++post) gs.Officer(post).Health = 100.0;
        // A blow of 400 hurts some of the officers. The first one hurt loses between 10 and 20,
        // and each later one loses no more than the one before.
        d_DamageCrewmember(f.g, 400);
        double previous = 100;
        bool first = true;
        for (int post = 1; post <= 6; ++post) {
            const double lost = 100 - gs.Officer(post).Health.value_or(0);
            if (lost == 0) continue;
            if (first) {  // 400 / p for p in 5..14, halved until below 20
                EXPECT_GE(lost, 10 - 1e-9);
                EXPECT_LT(lost, 20);
            }
            EXPECT_LE(lost, previous);
            previous = lost;
            first = false;
        }
    }
}

TEST(FightHits, TheGameIsLostWithItsReasonWhenTheHullOrTheCrewIsGone) {
    {
        Incoming f;
        GameState& gs = f.gs;
        gs.ShipHull = 30.0;
        f.h.platform.QueueClick(320, 240);  // the death picture's
        // A hit strikes the hull only one time in five, so shots repeat, with the hull set back to
        // 30 each round, until the fight loop ends.
        for (int n = 0; n < 60 && gs.FightLoopOn; ++n) {
            gs.ShipHull = 30.0;
            f.Lands(2);
        }
        EXPECT_FALSE(gs.FightLoopOn);
        EXPECT_TRUE(gs.ShipEvent(EvGameLost).Active);
        EXPECT_EQ(gs.ShipEvent(EvGameLost).Param, 1);
        EXPECT_EQ(gs.ShipHull.value_or(-1), 0);
        EXPECT_TRUE(gs.MainMenuOn && gs.NoGameRunning);
    }
    {
        Incoming f;
        GameState& gs = f.gs;
        gs.ShipEvent(EvGameLost).Param = 9;  // whatever an earlier loss left
        // No post holds an officer, so the blown-component check on hardpoint 4 ends the game with
        // LostCrew. The queued click answers the death picture.
        for (int post = 1; post <= 6; ++post) gs.Officer(post).PersonId = 0;
        f.h.platform.QueueClick(320, 240);
        d_CheckBlownComponent(f.g, 4);
        EXPECT_FALSE(gs.FightLoopOn);
        EXPECT_TRUE(gs.ShipEvent(EvGameLost).Active);
        EXPECT_EQ(gs.ShipEvent(EvGameLost).Param, LostCrew) << "the reason is set with the lost game";
        EXPECT_EQ(gs.FightBackPic, nullptr);
    }
}

TEST(FightHits, ShotsInFlightWhenTheOpponentIsDestroyedComeToNothing) {
    Incoming f;
    GameState& gs = f.gs;
    // Both opponent shots are two ticks from landing while the opponent already explodes. Ten
    // ticks must leave the hull and row 3 untouched and bring both timers to 0.
    gs.OppShotTimer(1) = 2;
    gs.OppShotTimer(2) = 2;
    gs.OppHull = 0;  // the victory: it is exploding
    gs.OppExploFrame = 0;
    const double hull = gs.ShipHull.value_or(0);
    for (int tick = 0; tick < 10; ++tick) Timer2_Timer(f.g);
    EXPECT_EQ(gs.ShipHull.value_or(0), hull);
    EXPECT_EQ(gs.FightText(3), "");
    EXPECT_EQ(gs.OppShotTimer(1) + gs.OppShotTimer(2), 0) << "and it fires no more";
}

}  // namespace
}  // namespace qv::test
