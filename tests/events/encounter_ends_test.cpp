// Whole encounters played through the screen to each kind of end.
#include <cmath>

#include "tests/events/encounter_scene.h"
#include "state/nearby.h"

namespace qv::test {
namespace {

void ExpectBackInFlight(const GameState& gs) {
    EXPECT_FALSE(gs.ShipEvent(EvEncounter).Active);
    EXPECT_FALSE(gs.EventLoopOn);
    EXPECT_TRUE(gs.RunLoopOn);
    EXPECT_FALSE(gs.MainMenuOn || gs.StationLoopOn);
}

// The meteor shot from close by: the planet's reward, the encounter's
// experience, flight with its music; the bridge then takes clicks again.
TEST(EncounterEnds, ARewardThenFlight) {
    EncounterScene s;
    s.Enter(8);
    const double cash = s.Cash(), exp = s.Experience();
    s.Play({1, 1, 3});
    EXPECT_EQ(s.Stage(8), 8);
    EXPECT_TRUE(s.gs.EventLoopOn);
    s.h.ClearCalls();
    s.Answer(1);
    ExpectBackInFlight(s.gs);
    EXPECT_EQ(s.Cash(), cash + 10000);
    EXPECT_EQ(s.Experience(), exp + 500);
    EXPECT_EQ(s.h.TracksPlayed(), std::vector<int>{4});
    s.h.Pass(2);
    EXPECT_TRUE(s.gs.RunLoopOn);
    EXPECT_FALSE(s.gs.EventLoopOn);
}

// The short encounters the player starts himself are worth 50.
TEST(EncounterEnds, CancellingTheDistressCallIsWorthFifty) {
    EncounterScene s;
    s.Enter(12);
    const double exp = s.Experience();
    s.Answer(6);  // the cancel's band runs to the last line
    ExpectBackInFlight(s.gs);
    EXPECT_EQ(s.Experience(), exp + 50);
}

// The trap sprung while docking: a pirate becomes the opponent, the
// encounter closes without its experience, and the fight has the screen.
TEST(EncounterEnds, AFightAgainstAPirate) {
    EncounterScene s;
    s.Enter(4);
    const double exp = s.Experience();
    s.Play({1, 3});
    ASSERT_EQ(s.Stage(4), 7);
    s.Answer(1);
    EXPECT_TRUE(s.gs.FightLoopOn);
    EXPECT_FALSE(s.gs.EventLoopOn);
    EXPECT_FALSE(s.gs.ShipEvent(EvEncounter).Active);
    const int type = s.gs.OShipType(s.gs.OppShip);
    EXPECT_TRUE(type == 5 || type == 8 || type == 19) << type;
    EXPECT_EQ(s.Experience(), exp);
    s.h.Pass(3);  // the fight has the screen, and no encounter comes back under it
    EXPECT_TRUE(s.gs.FightLoopOn);
    EXPECT_FALSE(s.gs.EventLoopOn);
    EXPECT_FALSE(s.gs.ShipEvent(EvEncounter).Active);
}

// A quadrant without a ship to fight: the encounter ends as if the fight
// had been won, with its experience, instead of drawing for ever.
TEST(EncounterEnds, NoShipToFightEndsTheEncounter) {
    EncounterScene s;
    for (int i = 1; i <= s.gs.OShipCount; ++i)
        if (s.gs.OShipType(i) == 5 || s.gs.OShipType(i) == 8 || s.gs.OShipType(i) == 19) s.gs.OShipType(i) = 1;
    s.Enter(18);
    const double exp = s.Experience();
    s.Play({1, 1, 1});
    EXPECT_FALSE(s.gs.FightLoopOn);
    ExpectBackInFlight(s.gs);
    EXPECT_EQ(s.Experience(), exp + 50);
}

// Firing back at the life form: the ship is lost, the menu opens with no
// game to resume, and no experience is given.
TEST(EncounterEnds, DeathLosesTheGame) {
    EncounterScene s;
    s.Enter(5);
    const double exp = s.Experience();
    s.Play({1, 2});
    ASSERT_EQ(s.Stage(5), 6);
    s.h.ClearCalls();
    s.Answer(1);
    EXPECT_TRUE(s.gs.MainMenuOn);
    EXPECT_TRUE(s.gs.NoGameRunning);
    EXPECT_FALSE(s.gs.RunLoopOn || s.gs.EventLoopOn || s.gs.StationLoopOn || s.gs.ShipEvent(EvEncounter).Active);
    EXPECT_EQ(s.h.TracksPlayed(), std::vector<int>{4});
    EXPECT_EQ(s.Experience(), exp);
    s.h.MenuClick(2, 2);  // Resume: refused
    EXPECT_TRUE(s.gs.MainMenuOn);
}

// The tow to the nearest station: the ship moves there and docks on the
// next pass, paying the fee the towing captain named; no experience.
TEST(EncounterEnds, TheTowDocksAtTheNearestStationForItsFee) {
    const struct {
        const char* what;
        double cash, after;
    } cases[] = {{"enough money", 25000, 15000}, {"too little: all of it", 3000, 0}, {"none", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EncounterScene s;
        GameState& gs = s.gs;
        gs.ShipX = 10.0, gs.ShipY = 10.0;
        int nearest = 0;
        double best = 1e9;
        for (int i = 1; i <= gs.PlanCount; ++i) {
            const double d = std::hypot(10 - gs.PlanX(i).value_or(0), 10 - gs.PlanY(i).value_or(0));
            if (gs.PlanStation(i).value_or(0) != 0 && d < best) best = d, nearest = i;
        }
        ASSERT_NE(nearest, 0);
        gs.Cash = c.cash;
        s.Enter(12);
        const double exp = s.Experience();
        s.Play({1, 1, 1});
        ExpectBackInFlight(gs);
        EXPECT_EQ(gs.ShipX, gs.PlanX(nearest));
        EXPECT_EQ(gs.ShipY, gs.PlanY(nearest));
        EXPECT_EQ(s.Cash(), c.after);
        EXPECT_EQ(s.Experience(), exp);
        EXPECT_TRUE(gs.ShipEvent(EvStationVisit).Active);
        s.h.Pass(1);
        EXPECT_TRUE(gs.StationLoopOn);
    }
}

// No station in the quadrant: the ship stays where it is, pays nothing and
// does not dock.
TEST(EncounterEnds, NoStationToTowToLeavesTheShipWhereItIs) {
    EncounterScene s;
    GameState& gs = s.gs;
    for (int i = 1; i <= gs.PlanCount; ++i) gs.PlanStation(i) = 0.0;
    const VarNum x = gs.ShipX, y = gs.ShipY;
    const double cash = s.Cash();
    s.Enter(12);
    s.Play({1, 1, 1});
    ExpectBackInFlight(gs);
    EXPECT_EQ(gs.ShipX, x);
    EXPECT_EQ(gs.ShipY, y);
    EXPECT_EQ(s.Cash(), cash);
    EXPECT_FALSE(gs.ShipEvent(EvStationVisit).Active);
    s.h.Pass(2);
    EXPECT_FALSE(gs.StationLoopOn);
}

// The life pod's survivor joins: the story's hero is chosen now, takes the
// post of his role from whoever held it, with health 15, no pay and his
// own portrait.
TEST(EncounterEnds, TheHeroJoinsTheCrew) {
    EncounterScene s;
    GameState& gs = s.gs;
    EXPECT_EQ(gs.HeroPersonId, 0);
    s.Enter(3);
    const double exp = s.Experience();
    s.Play({1, 2, 1});
    ASSERT_EQ(s.Stage(3), 8);
    s.Answer(1);
    ExpectBackInFlight(gs);
    const int hero = gs.HeroPersonId;
    ASSERT_GE(hero, 1);
    ASSERT_LE(hero, 44);
    const PersonRec& p = gs.Person(hero);
    ASSERT_GE(p.Role, 4);
    ASSERT_LE(p.Role, 6);
    EXPECT_GE(p.Skill, 4);
    EXPECT_EQ(gs.Officer(p.Role).PersonId, hero);
    EXPECT_EQ(gs.Officer(p.Role).Health, 15.0);
    EXPECT_EQ(p.Salary, 0);
    ASSERT_NE(p.FacePic, nullptr);
    EXPECT_EQ(p.FacePic->width, 160);
    EXPECT_EQ(s.Experience(), exp + 500);
}

}  // namespace
}  // namespace qv::test
