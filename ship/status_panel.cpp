// The ship status panel: cash, cargo space, hardpoints and hull, and the
// captain's rank.
#include <array>
#include <string>
#include <string_view>

#include "ship/panel.h"
#include "ship/ship_systems.h"
#include "shell/text.h"

namespace qv {

namespace {

struct Rank {
    double from;  // experience points
    std::string_view title;
};
// RankTitle relies on ascending thresholds. Each title ends in a space so that the experience
// figure in brackets follows it.
constexpr std::array<Rank, 10> Ranks = {{
    {0, "SEAMAN "},
    {1000, "EXPLORER "},
    {2000, "TRADER "},
    {4000, "PRIVATEER "},
    {6000, "ENSIGN "},
    {9000, "LIEUTENANT "},
    {13000, "LIEUTENANT-COMMANDER "},
    {16000, "COMMANDER "},
    {21000, "CAPTAIN "},
    {30000, "FLEET ADMIRAL "},
}};

constexpr int Centre = 440;

// The last rank whose threshold the experience reaches wins: 5000 gives PRIVATEER, 30000 FLEET
// ADMIRAL, and anything below 0 keeps SEAMAN.
std::string_view RankTitle(double experience) {
    std::string_view title = Ranks.front().title;
    for (const Rank& r : Ranks)
        if (experience >= r.from) title = r.title;
    return title;
}

// Counts the hardpoints 1..ShipHardpoints whose first entry is nonzero.
int UsedHardpoints(const GameState& gs) {
    int used = 0;
    for (int i = 1; i <= gs.ShipHardpoints; ++i)
        if (gs.HardpointComp(i, 1) != 0) ++used;
    return used;
}

// Every row is centred on x 440.
void Row(Game& g, int y, const std::string& text) { DrawPanelText(g, text, CentredX0(Centre, text), y, RowText); }

}  // namespace

void DrawShipStatus(Game& g) {
    const GameState& gs = g.gs;
    DrawPanelBack(g, BackStatus);
    // No hull, no percentage of it.
    const double hull =
        gs.ShipHullMax != 0 ? IntPart(gs.ShipHull.value_or(0) / gs.ShipHullMax * 100) : 0;
    const double experience = gs.Experience.value_or(0);
    Row(g, 299, "CASH:");
    // Only the integer part of the cash is shown, after the credits sign.
    Row(g, 308, std::string(1, CreditsSign) + PlainNum(IntPart(gs.Cash.value_or(0))));
    Row(g, 322, "CARGO SPACE:");
    Row(g, 331, PlainNum(gs.CargoFree));
    Row(g, 345, "USED HARDPOINTS:");
    Row(g, 354, PlainNum(UsedHardpoints(gs)) + "/" + PlainNum(gs.ShipHardpoints) + "  HULL: " + PlainNum(hull) + "%");
    Row(g, 369, "EXPERIENCE:");
    Row(g, 378, std::string(RankTitle(experience)) + "(" + PlainNum(experience) + ")");
}

}  // namespace qv
