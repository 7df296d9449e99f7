// The fleet office's star charts and starlane location, and where the
// starlane entrance lies.
#include "station/charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "shell/sound.h"
#include "shell/text.h"
#include "station/fleet_office.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

// The chart on offer: the planet type whose planets it charts (0: the
// station planets of every race but the pirates), its class word and price.
struct ChartOfferRec {
    int planetType;
    std::string_view word;
    double price;
};
constexpr std::array<ChartOfferRec, 5> ChartOffers = {{
    {0, "", 0}, {1, "BARREN", 5000}, {4, "TERRAN", 5000}, {2, "TUNDRA", 5000}, {0, "", 20000},
}};
constexpr int StationChart = 4;
constexpr int ChartDraws = 10;
constexpr int PirateRace = 7;

constexpr double LanePrice = 50000;
// The entrance lies strictly inside (100, 3000) on both axes, within 200
// units of a planet; it is drawn from (100, QuadSize - 100).
constexpr int LaneLow = 100, LaneHigh = 3000;
constexpr double LaneReach = 200;
constexpr int LaneMargin = 100;
constexpr int LaneDrawsAtMost = 100000;

const ChartOfferRec* OfferOf(int chartOffer) {
    return chartOffer >= 1 && chartOffer <= StationChart ? &ChartOffers[static_cast<size_t>(chartOffer)] : nullptr;
}

bool NearAPlanet(const GameState& gs, double x, double y) {
    for (int p = 1; p <= gs.PlanCount; ++p)
        if (std::hypot(gs.PlanX(p).value_or(0) - x, gs.PlanY(p).value_or(0) - y) <= LaneReach) return true;
    return false;
}

bool InsideLaneBox(int v) { return LaneLow < v && v < LaneHigh; }

// The point of the box nearest to planet p, when it lies within reach.
bool NearestLanePointTo(const GameState& gs, int p, int& x, int& y) {
    const double px = gs.PlanX(p).value_or(0), py = gs.PlanY(p).value_or(0);
    x = std::clamp(static_cast<int>(std::lround(px)), LaneLow + 1, LaneHigh - 1);
    y = std::clamp(static_cast<int>(std::lround(py)), LaneLow + 1, LaneHigh - 1);
    return std::hypot(px - x, py - y) <= LaneReach;
}

bool LanePlaceExists(const GameState& gs) {
    int x = 0, y = 0;
    for (int p = 1; p <= gs.PlanCount; ++p)
        if (NearestLanePointTo(gs, p, x, y)) return true;
    return false;
}

constexpr std::array<std::string_view, 4> ChartText = {
    "WELCOME TO FEDERAL CHARTOGRAPHY OFFICE. WE WORK IN CLOSE TIES WITH",
    "THE EXPLORATION AND MERCHANT GUILDS IN OUR EFFORTS TO IMPROVE OUR",
    "KNOWLEDGE OF THIS QUADRANT AND ALL ITS PLANETS. ",
    "CURRENTLY WE ARE OFFERING STARCHARTS OF THIS QUADRANT INCLUDING ",
};
constexpr std::array<std::string_view, 6> LaneText = {
    "EXPLORATION OF UNIVERSE HAS ALWAYS BEEN ONE OF THE FEDERALS MOST",
    "ACTIVITY. AFTER A LONG PERIOD OF STELLAR EXPLORATION OUR SCOUT",
    "OFTEN SHIPS STUMBLED UPON SO CALLED STAR-LANE JUMP POINTS WHICH ",
    "ENABLE US TO JUMP BETVEEN QUADRANTS WITH RELATIVE EASE. WE HAVE THE",
    "JUMP POINT LOCATIONS FOR THIS QUADRANT AT A RATE OF \x8A" "50000. CAUTION",
    "IS ADVISED WHILE ATTEMPTING JUMP.",
};

}  // namespace

bool PlaceStarLane(Game& g) {
    GameState& gs = g.gs;
    if (!LanePlaceExists(gs)) return false;
    const double span = gs.QuadSize - 2 * LaneMargin;
    for (int draw = 0; draw < LaneDrawsAtMost; ++draw) {
        const int x = static_cast<int>(IntPart(Rnd(g) * span + LaneMargin));
        const int y = static_cast<int>(IntPart(Rnd(g) * span + LaneMargin));
        if (InsideLaneBox(x) && InsideLaneBox(y) && NearAPlanet(gs, x, y)) {
            gs.LaneX = x;
            gs.LaneY = y;
            return true;
        }
    }
    // A place exists but the draws missed it all along: take the nearest one.
    for (int p = 1; p <= gs.PlanCount; ++p)
        if (int x = 0, y = 0; NearestLanePointTo(gs, p, x, y)) {
            gs.LaneX = x;
            gs.LaneY = y;
            break;
        }
    return true;
}

void RevealStarLane(Game& g) {
    g.gs.LaneKnown = true;
    PlaceStarLane(g);
}

void a_DrawFedCharts(Game& g) {
    for (int i = 1; i <= static_cast<int>(ChartText.size()); ++i)
        DrawPageLine(g, i, ChartText[static_cast<size_t>(i - 1)], i);
    const int offer = g.gs.ChartOffer;
    const std::string last =
        offer == StationChart ? std::string("ALL PLANETS WITH ORBITING FEDERAL STATIONS FOR \x8A" "20000.")
                              : "SEVERAL PLANETS OF THE " + std::string(OfferOf(offer) ? OfferOf(offer)->word : "") +
                                    " CLASS FOR \x8A" "5000.";
    DrawPageLine(g, 5, last, 5);
    DrawAction(g, "PURCHASE STARCHART", 6);
}

void BuyStarChart(Game& g) {
    GameState& gs = g.gs;
    const ChartOfferRec* offer = OfferOf(gs.ChartOffer);
    if (!offer) return;
    if (gs.Cash.value_or(0) < offer->price) {
        PlaySoundEffect(g, SndNoMoney, gs.ChartOffer <= 2 ? 6 : 5);
        return;
    }
    std::vector<int> planets;
    for (int p = 1; p <= gs.PlanCount; ++p) {
        const bool wanted = gs.ChartOffer == StationChart
                                ? gs.PlanStation(p).value_or(0) != 0 && gs.PlanRace(p) != PirateRace
                                : gs.PlanType(p) == offer->planetType;
        if (wanted) planets.push_back(p);
    }
    // A quadrant with no planet of the class has nothing to chart: no sale.
    if (planets.empty()) {
        PlaySoundEffect(g, SndNegative, 5);
        return;
    }
    PlaySoundEffect(g, SndClick, 1);
    gs.HasStarCharts = true;
    gs.Cash = gs.Cash.value_or(0) - offer->price;
    if (gs.ChartOffer == StationChart) {
        for (int p : planets) gs.PlanCharted(p) = true;
        return;
    }
    // Ten draws among the planets of the class: the same one may come again.
    for (int d = 0; d < ChartDraws; ++d)
        gs.PlanCharted(planets[static_cast<size_t>(IntPart(static_cast<double>(planets.size()) * Rnd(g)))]) = true;
}

void a_DrawFedStarLane(Game& g) {
    for (int i = 1; i <= static_cast<int>(LaneText.size()); ++i)
        DrawPageLine(g, i, LaneText[static_cast<size_t>(i - 1)], i);
    DrawAction(g, "PURCHASE SL LOCATION", 7);
}

void BuyStarLane(Game& g) {
    GameState& gs = g.gs;
    if (gs.Cash.value_or(0) < LanePrice) {
        PlaySoundEffect(g, SndNoMoney, 5);
        return;
    }
    // A quadrant with no planet near the lane's box has no lane to sell.
    if (!LanePlaceExists(gs)) {
        PlaySoundEffect(g, SndNegative, 5);
        return;
    }
    PlaySoundEffect(g, SndClick, 1);
    gs.Cash = gs.Cash.value_or(0) - LanePrice;
    gs.LaneKnown = true;
    PlaceStarLane(g);
}

}  // namespace qv
