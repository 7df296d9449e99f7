#include "station/arrival.h"

#include <array>

#include "missions/station_missions.h"
#include "shell/display.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "state/nearby.h"
#include "station/charts.h"
#include "station/loans.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

constexpr int PirateRace = 7;
constexpr int HostileBelow = 35;
// The hostility and contraband checks find the station 5 pixels closer in
// than the docked planet's reach.
constexpr double InnerReach = 5;
constexpr int RefusedPrompt = 502;

// The officers who leave over unpaid salary have gone without more months than this.
constexpr int MonthsOwedTolerated = 2;

constexpr double FineBase = 30;
constexpr double FineSpread = 10;

void ClickSound(Game& g) { PlaySoundEffect(g, SndClick, 1); }

// A fine or fee of 30 to 39 credits.
double DrawFine(Game& g) { return FineBase + IntPart(FineSpread * Rnd(g)); }

// The contraband of the hold: slaves and fire arms everywhere, drugs but at a pirate station.
struct Contraband {
    int16_t GameState::*hold;
    bool legalAtPirates;
};
constexpr std::array<Contraband, 3> ContrabandGoods = {{
    {&GameState::CargoSlaves, false},
    {&GameState::CargoFireArms, false},
    {&GameState::CargoDrugs, true},
}};

struct StoryMilestone {
    double experience;
    int picture;
};
constexpr std::array<StoryMilestone, 5> StoryMilestones = {{
    {3000, 3}, {7000, 4}, {13000, 5}, {19000, 6}, {25000, 7},
}};

}  // namespace

void a_CheckHostility(Game& g) {
    GameState& gs = g.gs;
    const int k = DockedPlanet(gs, InnerReach);
    if (gs.RaceRelation(gs.PlanRace(k)) >= HostileBelow) return a_CheckMedical(g);
    if (Rnd(g) > 0.3 && gs.HasBlackDecoder) return a_CheckMedical(g);
    ClickSound(g);
    PutOnTerminal(g,
                  {"ACCORDING TO OUR RECORDS YOU ARE", "NOT WELCOME HERE...", "", "PLEASE LEAVE THIS STATION IN AN",
                   "ORDERLY FASHION... OR ELSE!"},
                  RefusedPrompt);
}

void a_CheckMedical(Game& g) {
    const GameState& gs = g.gs;
    bool infected = false;
    for (int i = 1; i <= 6; ++i) infected = infected || (gs.Officer(i).Infected && gs.Officer(i).PersonId != 0);
    if (!infected) return a_CheckContraband(g);
    ClickSound(g);
    PutOnTerminal(g,
                  {"ONE OR MORE OF YOUR CREWMEMBERS", "IS INFECTED WITH A VIRUS!", "",
                   "SINCE WE CANNOT PERMIT ACCESS TO", "CONTAMINATED PERSONNEL YOU ARE",
                   "REQUIRED TO PASS THROUNG ADVANCED", "MEDICAL TREATMENT!", "", "DO YOU WISH TO PROCEED?"},
                  2);
}

void a_CheckContraband(Game& g) {
    GameState& gs = g.gs;
    const bool pirates = gs.PlanRace(DockedPlanet(gs, InnerReach)) == PirateRace;
    bool found = false;
    for (const Contraband& c : ContrabandGoods) found = found || (gs.*c.hold > 0 && !(pirates && c.legalAtPirates));
    if (!found) return a_CheckLander(g);
    if (Rnd(g) > 0.3 && gs.HasSecretCargo) return a_CheckLander(g);

    const double fine = TakeFromCash(gs, DrawFine(g));
    // The confiscated goods leave the hold, and their room with them.
    for (const Contraband& c : ContrabandGoods) {
        int16_t& units = gs.*c.hold;
        if (units > 0) Add(gs.CargoFree, units);
        units = 0;
    }
    ClickSound(g);
    PutOnTerminal(g,
                  {"YOU ARE CARYING CONTRABAND", "MERCHANDISE ABOARD YOUR VESSEL!", "",
                   "ACCORDING TO FEDERAL LAW 1.122", "YOUR CONTRABAND CARGO HAS BEEN", "CONFISCATED AND YOU ARE FINED",
                   Str(fine) + " CREDITS!", "", "YOU MAY PROCEED..."},
                  504);
}

void a_CheckLander(Game& g) {
    GameState& gs = g.gs;
    if (gs.LanderOnBoard) return a_SallaryCheck(g);
    ClickSound(g);
    PutOnTerminal(g,
                  {"STATION ENGINEERS HAVE FOUND OUT", "THAT YOU HAVE NO LANDER!", "", "ACCORDING TO FEDERAL LAW 2.57",
                   "YOU ARE REQUIRED TO HAVE A", "FEDERAL ISSUE LANDING CRAFT!", "", "THERE..."},
                  505);
    gs.LanderOnBoard = true;
    TakeFromCash(gs, DrawFine(g));  // the lander's fee is not shown
}

void a_SallaryCheck(Game& g) {
    GameState& gs = g.gs;
    int left = 0;
    for (int i = 1; i <= 6; ++i) {
        OfficerRec& o = gs.Officer(i);
        // The count of a post stays owed after its officer left; only one
        // who is aboard now can leave, and the notice counts only them.
        if (o.UnpaidMonths <= MonthsOwedTolerated || o.PersonId == 0) continue;
        o.PersonId = 0;
        ++left;
    }
    if (left == 0) return a_MissionAndLoanCheck(g);
    ClickSound(g);
    PutOnTerminal(g,
                  {"DUE TO UNPAYED SALLARY SITUATION", Str(left) + " OF YOU CREW MEMBERS",
                   "HAVE DECLINED THEIR SERVICES", "AND LEFT THEIR STATION ON YOUR SHIP!"},
                  506);
}

void a_MissionAndLoanCheck(Game& g) {
    if (a_MissionCheck(g)) a_CheckLoanRepay(g);
}

void a_CheckStoryPass(Game& g) {
    GameState& gs = g.gs;
    for (size_t i = 0; i < StoryMilestones.size(); ++i) {
        const StoryMilestone& m = StoryMilestones[i];
        const int pass = static_cast<int>(i) + 1;
        if (gs.StoryPass(pass) || gs.Experience.value_or(0) < m.experience) continue;
        // The last milestone shows the way out of the quadrant.
        if (pass == static_cast<int>(StoryMilestones.size())) RevealStarLane(g);
        gs.StoryPass(pass) = true;
        DrawSingle(g, m.picture);
    }
}

}  // namespace qv
