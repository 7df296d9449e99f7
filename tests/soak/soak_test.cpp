// The soak run from every starting point: short in the test suite; as long
// as asked through the environment (see the README's test section):
//   QV_SOAK_INPUTS  inputs per starting point (default 150)
//   QV_SOAK_SEED    the first seed (default 1)
//   QV_SOAK_SEEDS   how many seeds in turn from it (default 1)
//   QV_SOAK_TRACE_FROM  the input from which each input is told (to follow a failure)
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "station/lobby.h"
#include "tests/game/game_dir.h"
#include "tests/harness/scenes.h"
#include "tests/soak/soak_run.h"

namespace qv::soak {
namespace {

// Names a starting point for the parameterized soak test; `name` also becomes the gtest test name,
// and `section` is passed on as Options::startParam whatever the start kind.
struct StartingPoint {
    const char* name;
    Start start;
    int section;
};

// Every entry is run as its own test; for Encounter the third field is the encounter number and
// for Fight the opponent's type, not a station section.
const StartingPoint StartingPoints[] = {
    {"NewGame", Start::NewGame, 0},
    {"SaveInFlight", Start::SavedInFlight, 0},
    {"Lobby", Start::StationSection, SectionLobby},
    {"Lounge", Start::StationSection, SectionLounge},
    {"Exchange", Start::StationSection, SectionExchange},
    {"Dealer", Start::StationSection, SectionDealer},
    {"FleetOffice", Start::StationSection, SectionFleetOffice},
    {"ExplorationGuild", Start::StationSection, SectionExplorationGuild},
    {"MerchantGuild", Start::StationSection, SectionMerchantGuild},
    {"MercenaryGuild", Start::StationSection, SectionMercenaryGuild},
    {"ExplorationGuildMember", Start::GuildMemberHall, SectionExplorationGuild},
    {"MerchantGuildMember", Start::GuildMemberHall, SectionMerchantGuild},
    {"MercenaryGuildMember", Start::GuildMemberHall, SectionMercenaryGuild},
    {"BridgeWithMissions", Start::MissionsInFlight, 0},
    // Each encounter from its stage 1.
    {"Encounter1", Start::Encounter, 1},   {"Encounter2", Start::Encounter, 2},   {"Encounter3", Start::Encounter, 3},
    {"Encounter4", Start::Encounter, 4},   {"Encounter5", Start::Encounter, 5},   {"Encounter6", Start::Encounter, 6},
    {"Encounter7", Start::Encounter, 7},   {"Encounter8", Start::Encounter, 8},   {"Encounter9", Start::Encounter, 9},
    {"Encounter10", Start::Encounter, 10}, {"Encounter11", Start::Encounter, 11}, {"Encounter12", Start::Encounter, 12},
    {"Encounter13", Start::Encounter, 13}, {"Encounter14", Start::Encounter, 14}, {"Encounter15", Start::Encounter, 15},
    {"Encounter16", Start::Encounter, 16}, {"Encounter17", Start::Encounter, 17}, {"Encounter18", Start::Encounter, 18},
    {"FightAPirate", Start::Fight, 5},
};

// A variable that is unset or set to an empty string gives the fallback; any other value goes
// through strtol, so text with no leading digits reads as 0.
long FromEnvironment(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

class Soak : public ::testing::TestWithParam<StartingPoint> {};

TEST_P(Soak, PlaysWithoutBreakingARule) {
    const StartingPoint& p = GetParam();
    // With the defaults each starting point plays 150 inputs from seed 1 only.
    const long inputs = FromEnvironment("QV_SOAK_INPUTS", 150);
    const long firstSeed = FromEnvironment("QV_SOAK_SEED", 1);
    const long seeds = FromEnvironment("QV_SOAK_SEEDS", 1);
    Figures total;
    const auto start = std::chrono::steady_clock::now();
    // Seeds run from firstSeed up to firstSeed + seeds - 1, e.g. QV_SOAK_SEED=3 and
    // QV_SOAK_SEEDS=2 play seeds 3 and 4; a count of 0 or less plays nothing and prints empty
    // figures.
    for (long seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        // Each seed plays in its own temporary game directory, so files written by one seed's run
        // are not seen by the next.
        test::TempGameDir dir("soak");
        Options o;
        o.seed = static_cast<uint64_t>(seed);
        o.inputs = inputs;
        o.start = p.start;
        o.startParam = p.section;
        o.traceFrom = FromEnvironment("QV_SOAK_TRACE_FROM", -1);
        Figures f;
        // Play keeps going after a broken rule, so one seed can report several failures.
        const std::vector<std::string> broken = Play(o, dir.str(), f);
        // ADD_FAILURE is non-fatal: every broken rule is reported and the remaining seeds still
        // run.
        for (const std::string& b : broken) ADD_FAILURE() << b;
        total.Add(f);
    }
    // Wall time covers all seeds of this starting point, measured on the steady clock so clock
    // changes do not skew it.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Printed whether or not anything broke, with figures summed over every seed.
    std::printf("soak %s: %s; %.1f s\n", p.name, total.Text().c_str(), seconds);
}

// The lambda turns each entry's name into the test's suffix, so names must stay unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(From, Soak, ::testing::ValuesIn(StartingPoints),
                         [](const ::testing::TestParamInfo<StartingPoint>& info) { return info.param.name; });

// The rules the run checks catch what they are there for.
TEST(SoakRules, EachBrokenRuleIsCaught) {
    // Boots the game and runs one pass so the main menu is up before the new game is started from
    // it.
    test::Harness h;
    h.Boot();
    h.Pass(1);
    test::NewGameFromMenu(h);
    GameState& gs = h.gs();
    // Starting the game may take a few passes; up to five more are given before a running game is
    // required.
    for (int i = 0; i < 5 && gs.NoGameRunning; ++i) h.Pass(1);
    ASSERT_FALSE(gs.NoGameRunning);
    // The untouched game must pass, otherwise a non-empty result for a case below would prove
    // nothing.
    ASSERT_EQ(BrokenRule(h.game), "");
    // Each case breaks one rule, sometimes by setting two or more fields together, e.g. both
    // flight and station loops on.
    const struct {
        const char* what;
        void (*breakIt)(GameState&);
    } cases[] = {
        {"cash that is no number", [](GameState& s) { s.Cash = std::nan(""); }},
        {"cash with no value", [](GameState& s) { s.Cash.reset(); }},
        {"a hold counter below zero", [](GameState& s) { s.CargoGems = -1; }},
        {"flight and station at once", [](GameState& s) { s.RunLoopOn = s.StationLoopOn = true; }},
        {"no screen", [](GameState& s) { s.RunLoopOn = s.StationLoopOn = s.EventLoopOn = s.FightLoopOn = false; }},
        {"no screen while the menu is down", [](GameState& s) { s.StationLoopOn = s.RunLoopOn = s.MainMenuOn = false; }},
        {"speaker 7", [](GameState& s) { s.Speaker = 7; }},
        {"station section 9", [](GameState& s) { s.ShipEvent(EvStationVisit).Param = 9; }},
        {"quadrant 5", [](GameState& s) { s.QuadNum = 5; }},
        {"hailing a ship past the count", [](GameState& s) { s.HailShip = static_cast<int16_t>(s.OShipCount + 1); }},
        {"a planet of type 11", [](GameState& s) { s.PlanType(3) = 11; }},
        {"an officer who is character 145", [](GameState& s) { s.Officer(2).PersonId = 145; }},
        {"a fight against no ship", [](GameState& s) { s.FightLoopOn = true, s.Timer1Enabled = false; }},
    };
    // What the cases change, put back after each.
    struct Kept {
        // Holds the value of every field any case writes, so all cases can be undone with one set
        // of assignments.
        VarNum cash;
        int16_t gems, speaker, section, quad, hail, planetType, officer;
        bool run, station, encounter, fight, noGame, menu, timer1;
    };
    // Aggregate initialization follows Kept's member order, so this list must name the fields in
    // exactly that order.
    const Kept kept{gs.Cash, gs.CargoGems, gs.Speaker, gs.ShipEvent(EvStationVisit).Param, gs.QuadNum, gs.HailShip,
                    gs.PlanType(3), gs.Officer(2).PersonId, gs.RunLoopOn, gs.StationLoopOn, gs.EventLoopOn,
                    gs.FightLoopOn, gs.NoGameRunning, gs.MainMenuOn, gs.Timer1Enabled};
    for (const auto& c : cases) {
        // Breaks the game in place; BrokenRule must then report something.
        c.breakIt(gs);
        EXPECT_NE(BrokenRule(h.game), "") << c.what;
        // Every kept field is restored after each case, not just the one it changed, so no case
        // leaks into the next.
        gs.Cash = kept.cash, gs.CargoGems = kept.gems, gs.Speaker = kept.speaker;
        gs.ShipEvent(EvStationVisit).Param = kept.section, gs.QuadNum = kept.quad, gs.HailShip = kept.hail;
        gs.PlanType(3) = kept.planetType, gs.Officer(2).PersonId = kept.officer;
        gs.RunLoopOn = kept.run, gs.StationLoopOn = kept.station, gs.EventLoopOn = kept.encounter;
        gs.FightLoopOn = kept.fight, gs.NoGameRunning = kept.noGame, gs.MainMenuOn = kept.menu;
        gs.Timer1Enabled = kept.timer1;
        // If restoring misses a field, the next case could pass only because of this one's damage;
        // this assertion stops the loop there.
        ASSERT_EQ(BrokenRule(h.game), "") << "put back after " << c.what;
    }
}

}  // namespace
}  // namespace qv::soak
