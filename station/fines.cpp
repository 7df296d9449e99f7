// The fleet office's diplomatic relations: a race the player is on bad
// terms with (35 and below) forgives for a fine, and its standing becomes 36.
#include <array>
#include <string_view>

#include "shell/sound.h"
#include "station/arrival.h"
#include "station/fleet_office.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

constexpr int Forgiven = 36;
constexpr int HostileUpTo = 35;
constexpr int ChosenBase = 120;
constexpr std::array<std::string_view, 7> PageText = {
    "WELCOME TO FEDERAL DIPLOMATIC",   "RELATIONS OFFICE. IF YOU HAD",  "ANY BAD EXPERIENCE WITH EITHER",
    "OF THE RACES IN THE QUADRANT,",   "TROUBLES ARE OVER YOU CAN PAY", "A REASONABLE SUM AND YOUR",
    "RELATIONS WILL BE STRAIGHTENED."};

// A fine of 500 at a standing of 35, and 100 more for every point lower.
constexpr double FineAtThreshold = 500;
constexpr double FinePerPoint = 100;

}  // namespace

double FineFor(int relation) { return FineAtThreshold + FinePerPoint * (HostileUpTo - relation); }

void a_DrawFedPayFine(Game& g) {
    const GameState& gs = g.gs;
    for (int i = 1; i <= 10; ++i) {
        if (i <= static_cast<int>(PageText.size())) DrawPageLine(g, i, PageText[static_cast<size_t>(i - 1)], i);
        const int race = QuadRace(gs.QuadNum, i);
        if (race != 0)
            DrawListRow(g, i, RaceName(race), gs.StationSubScreen == ChosenBase + i,
                        gs.RaceRelation(race) >= HostileUpTo);
    }
    if (gs.StationSubScreen <= ChosenBase || gs.StationSubScreen >= ChosenBase + 20) return;
    const int race = QuadRace(gs.QuadNum, gs.StationSubScreen - ChosenBase);
    if (race == 0 || gs.RaceRelation(race) <= HostileUpTo) DrawAction(g, "PAY FINE", 11);
}

void ChooseFineRow(Game& g, int row) {
    g.gs.StationSubScreen = static_cast<int16_t>(ChosenBase + row);
    PlaySoundEffect(g, SndClick, 1);
}

void PayFine(Game& g) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndClick, 1);
    const int race = QuadRace(gs.QuadNum, gs.StationSubScreen - ChosenBase);
    if (race == 0 || gs.RaceRelation(race) > HostileUpTo) return;
    TakeFromCash(gs, FineFor(gs.RaceRelation(race)));
    gs.RaceRelation(race) = Forgiven;
}

}  // namespace qv
