// What particular answers do to the ship, the crew, the hold and the
// missions, played through the screen.
#include "bridge/orders.h"
#include "state/player_fields.h"
#include "ship/components.h"
#include "tests/events/encounter_scene.h"
#include "state/nearby.h"

namespace qv::test {
namespace {

// The pirates' robbery takes every unit and every credit, and the room the
// goods took is free again.
TEST(EncounterOutcomes, TheSurrenderEmptiesTheHoldAndFreesItsRoom) {
    EncounterScene s;
    GameState& gs = s.gs;
    gs.CargoOre = 40, gs.CargoFood = 10;
    gs.CargoFree = 50;
    gs.Cash = 12000.0;
    s.Enter(4);
    const double exp = s.Experience();
    s.Play({1, 1, 3, 1, 3});  // scan, close in armed, all stop, surrender
    ASSERT_EQ(s.Stage(4), 13);
    s.Answer(1);
    for (int16_t GameState::*c : CargoHold) EXPECT_EQ(gs.*c, 0);
    EXPECT_EQ(gs.CargoFree, 100);
    EXPECT_EQ(s.Cash(), 0);
    EXPECT_EQ(s.Experience(), exp + 500);
}

// The magnetic anomaly takes the power plants and drives: each hardpoint is
// free, its item, condition and research gone, its weight back to the hull; the other
// components stay.
TEST(EncounterOutcomes, TheAnomalyRemovesPowerPlantsAndDrivesWithTheirWeight) {
    EncounterScene s;
    GameState& gs = s.gs;
    double weight = 0;
    for (int h = 1; h <= gs.ShipHardpoints; ++h)
        if (gs.HardpointComp(h, 1) == CompPowerPlant || gs.HardpointComp(h, 1) == CompDrive)
            weight += HardpointWeight(gs, h);
    ASSERT_GT(weight, 0);
    const int carry = gs.ShipCarryFree;
    for (int h = 1; h <= gs.ShipHardpoints; ++h)
        if (gs.HardpointComp(h, 1) == CompPowerPlant) gs.HardpointUpgrade(h).Researching = true;
    s.Enter(6);
    s.Play({1, 1, 2});  // approach, shields up, call for help
    ASSERT_EQ(s.Stage(6), 7);
    s.Answer(1);
    for (int h = 1; h <= gs.ShipHardpoints; ++h) {
        SCOPED_TRACE(h);
        EXPECT_NE(gs.HardpointComp(h, 1), CompPowerPlant);
        EXPECT_NE(gs.HardpointComp(h, 1), CompDrive);
        if (gs.HardpointComp(h, 1) == 0) {
            EXPECT_EQ(gs.HardpointComp(h, 2), 0);
            EXPECT_EQ(gs.HardpointCond(h).value_or(0), 0);
            EXPECT_FALSE(gs.HardpointUpgrade(h).Researching) << "its research goes with it";
        }
    }
    EXPECT_EQ(FittedCount(gs, CompScanner), 1);
    EXPECT_EQ(gs.ShipCarryFree, carry + weight);
}

// Agreeing with the crew at the life pod goes back to the approach.
TEST(EncounterOutcomes, AgreeingWithTheCrewGoesBackToThePod) {
    EncounterScene s;
    s.Enter(3);
    s.Play({1, 3, 2});  // sweep, hail, leave it
    ASSERT_EQ(s.Stage(3), 7);
    s.Answer(2);
    EXPECT_EQ(s.Stage(3), 4);
    EXPECT_TRUE(s.gs.EventLoopOn);
}

// Calling the doctor back reaches stage 13, which has its text and one
// answer that ends the encounter.
TEST(EncounterOutcomes, CallingTheDoctorBackEndsTheEncounter) {
    EncounterScene s;
    GameState& gs = s.gs;
    gs.Person(gs.Officer(4).PersonId).Skill = 2;
    s.Enter(2);
    s.Play({3, 1, 1, 3});
    ASSERT_EQ(s.Stage(2), 13);
    EXPECT_FALSE(gs.EventDef(2).Desc(13, 1).empty());
    const double exp = s.Experience();
    s.Answer(1);
    EXPECT_FALSE(gs.EventLoopOn);
    EXPECT_EQ(s.Experience(), exp + 500);
}

// Skill decides in the anomaly (the engineer) and at the station (the
// doctor); a vacant post reads skill 0.
TEST(EncounterOutcomes, SkillTestsReadThePersonInThePost) {
    const struct {
        int ev, post, skill;
        std::initializer_list<int> road;
        int stage;
    } cases[] = {
        {1, 6, 2, {1, 2, 1, 1}, 8}, {1, 6, 3, {1, 2, 1, 1}, 9}, {1, 6, 0, {1, 2, 1, 1}, 8},
        {2, 4, 4, {3, 1, 1}, 7},    {2, 4, 3, {3, 1, 1}, 10},   {7, 6, 4, {3, 1}, 7},
        {7, 6, 3, {3, 1}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.ev << " skill " << c.skill);
        EncounterScene s;
        GameState& gs = s.gs;
        if (c.skill == 0)
            gs.Officer(c.post).PersonId = 0;
        else
            gs.Person(gs.Officer(c.post).PersonId).Skill = static_cast<int16_t>(c.skill);
        s.Enter(c.ev);
        s.Play(c.road);
        EXPECT_EQ(s.Stage(c.ev), c.stage);
    }
}

// A mission encounter at its point: the disabled freighter repaired
// completes the mission. An abort leaves the mission held and open and costs
// nothing: flight does not bring the freighter back while the ship stays at
// the point, and the freighter waits there for the next visit.
TEST(EncounterOutcomes, TheHelpTraderMissionIsDoneOrLeftOpen) {
    for (bool abort : {false, true}) {
        SCOPED_TRACE(abort ? "aborted" : "repaired");
        EncounterScene s;
        GameState& gs = s.gs;
        // Out in open space, away from the planets' orbit offers.
        const double x = 2500, y = 4300;
        gs.ShipX = gs.DestX = x;
        gs.ShipY = gs.DestY = y;
        gs.QuestionOn = false;
        s.h.Pass(2);
        ASSERT_EQ(gs.ScreenMode, 0);
        MissRec& m = gs.MissSpec(7);
        m.Type = 6;
        m.Reward = 9000;
        m.X = static_cast<int32_t>(x);
        m.Y = static_cast<int32_t>(y);
        gs.MissCurrent(1) = 7;
        gs.MissStatus(1) = 0;
        const double cash = s.Cash(), exp = s.Experience();
        s.h.Pass(2);  // the point asks for its encounter, and flight enters it
        ASSERT_TRUE(gs.EventLoopOn);
        ASSERT_EQ(gs.ShipEvent(EvEncounter).Param, 14);
        s.Play({1});
        s.Answer(abort ? 2 : 1);
        EXPECT_EQ(s.Stage(14), abort ? 4 : 5);
        s.Answer(1);
        EXPECT_FALSE(gs.EventLoopOn);
        EXPECT_EQ(s.Experience(), exp + 500);
        EXPECT_EQ(gs.MissCurrent(1), 7);
        EXPECT_EQ(gs.MissStatus(1), abort ? 0 : 1);
        EXPECT_EQ(s.Cash(), cash);
        s.h.Pass(5);
        EXPECT_FALSE(gs.EventLoopOn);
        EXPECT_FALSE(gs.ShipEvent(EvEncounter).Active);
        if (!abort) continue;
        // Away and back: the freighter is there again, and the repair completes.
        gs.ShipX = gs.DestX = x + 200;
        s.h.Pass(2);
        gs.ShipX = gs.DestX = x;
        s.h.Pass(2);
        ASSERT_TRUE(gs.EventLoopOn);
        s.Play({1, 1, 1});
        EXPECT_EQ(gs.MissStatus(1), 1);
    }
}

// The lander survey: over an ordinary planet the lander mines and stage 2
// reports this haul, never more ore than the planet has; a gas giant or a
// station calls the launch off whatever the draw.
TEST(EncounterOutcomes, TheLanderSurveyReportsItsOwnHaul) {
    EncounterScene s;
    GameState& gs = s.gs;
    const int planet = DockedPlanet(gs);
    ASSERT_NE(planet, 0);
    gs.PlanStation(planet) = 0.0;
    gs.PlanType(planet) = 4;
    gs.CargoFree = 1000;
    gs.LanderOnBoard = true;
    gs.PlanOre(planet) = 30;
    int landed = 0;
    for (int tries = 0; tries < 20 && landed < 2; ++tries) {
        SCOPED_TRACE(tries);
        s.Enter(13);
        s.Answer(1);  // LAUNCH THE LANDER!
        if (s.Stage(13) != 2) {  // contact lost: this road is tested below
            const int16_t navigator = gs.Officer(1).PersonId;
            while (s.gs.EventLoopOn) s.Answer(1);
            gs.LanderOnBoard = true;
            gs.Officer(1).PersonId = navigator;
            continue;
        }
        ++landed;
        const std::string expected = "RESULTED IN EXTRACTION OF " + std::to_string(gs.LanderOreMined) + " OF ORE.";
        EXPECT_EQ(gs.EventDef(13).Desc(2, 2), expected);
        EXPECT_GE(gs.PlanOre(planet), 0);
        s.Answer(1);
        EXPECT_FALSE(gs.EventLoopOn);
    }
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(gs.PlanOre(planet), 0) << "the first haul takes the 30 there were, the second finds none";
    EXPECT_EQ(gs.EventDef(13).Desc(2, 2), "RESULTED IN EXTRACTION OF 0 OF ORE.");

    for (auto [station, type, stage] : {std::tuple{1.0, 4, 7}, {0.0, 6, 6}, {1.0, 6, 7}}) {
        gs.PlanStation(planet) = station;
        gs.PlanType(planet) = static_cast<int16_t>(type);
        const int16_t ore = gs.CargoOre;
        s.Enter(13);
        s.Answer(1);
        EXPECT_EQ(s.Stage(13), stage);
        EXPECT_EQ(gs.CargoOre, ore);
        s.Answer(1);
    }
}

// Lost contact: with a capable navigator and luck the lander comes back and
// mines before stage 2 shows; otherwise the lander and the navigator are lost.
TEST(EncounterOutcomes, LostContactWithTheLander) {
    EncounterScene s;
    GameState& gs = s.gs;
    const int planet = DockedPlanet(gs);
    gs.PlanStation(planet) = 0.0, gs.PlanType(planet) = 4, gs.CargoFree = 1000;
    gs.Officer(1).PersonId = 0;  // no navigator: the lander never comes back
    s.Enter(13);
    auto& def = gs.EventDef(13);
    def.Stage = 3;  // straight to the lost contact
    s.Answer(1);
    EXPECT_EQ(s.Stage(13), 5);
    EXPECT_FALSE(gs.LanderOnBoard);
    s.Answer(1);
    EXPECT_FALSE(gs.EventLoopOn);

    // The lander out of reach, the order is refused on the bridge.
    gs.ScreenMode = 3;
    Butt_1_7(s.h.game);
    EXPECT_FALSE(gs.ShipEvent(EvEncounter).Active);
    EXPECT_EQ(gs.ConsoleLine(2), "WE HAVE NO LANDER ON BOARD!");
    gs.PagePending = false;

    // Contact regained: the lander mines before stage 2 reports.
    gs.LanderOnBoard = true;
    s.Enter(13);
    def.Stage = 4;
    def.Desc(2, 2) = "STALE";
    s.Answer(1);
    EXPECT_EQ(s.Stage(13), 2);
    EXPECT_NE(def.Desc(2, 2), "STALE");
}

}  // namespace
}  // namespace qv::test
