// The selected item described: a component's name, description, cost,
// weight and rating, with what it would sell for; a hull's class, cost,
// hardpoints, points, carry and hold. Typed in afresh with each selection.
#include <array>
#include <string>
#include <vector>

#include "shell/text.h"
#include "terminal/terminal.h"
#include "trade/dealer_rules.h"
#include "trade/ship_dealer.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv {

namespace {

// The panel's lines start one pitch below this top, so the first line sits at 63 for a component
// and at 58 for a hull.
constexpr int PanelX = 272;
constexpr int PanelTop = 48;
constexpr int ComponentPitch = 15;
constexpr int HullPitch = 10;

// A one-character string, so the sign can be joined in front of each cost with +.
const std::string Credits(1, CreditsSign);

// The rating line of each group: its caption, the field it reads, and
// whether that field is a grade (1..5) or a figure. Computers have none.
struct Rating {
    std::string_view caption;
    // The CompSpec field the rating reads; a unit is only appended to figures, never to grade
    // words.
    int field;
    bool grade;
    std::string_view unit;
};
constexpr std::array<Rating, 8> Ratings = {{
    {},
    {"EFFICIENCY:    ", 10, true, ""},
    {},
    {"AMMO QUANTITY: ", 10, false, ""},
    {"POWER OUTPUT:  ", 7, false, " KW"},
    {"AGILITY:       ", 9, true, ""},
    {"RANGE:         ", 7, true, ""},
    {"EFFICIENCY:    ", 8, true, ""},
}};
// Entry 0 is blank so that grade k maps straight to Grades[k].
constexpr std::array<std::string_view, 6> Grades = {"", "VERY POOR", "POOR", "AVERAGE", "GOOD", "EXCELLENT"};

std::string GradeWord(const GameState& gs, int group, int item, int field) {
    const double v = CompSpecValue(gs, group, item, field);
    // Only an exact 1..5 finds a word; any other value leaves the caption with nothing after it.
    for (int k = 1; k <= 5; ++k)
        if (v == k) return std::string(Grades[static_cast<size_t>(k)]);
    return {};
}

std::vector<std::string> ComponentLines(const GameState& gs, int group, int item) {
    // An empty result is what the panel shows when the selection holds no component.
    if (!IsComponentTab(group) || item < 1) return {};
    const auto field = [&](int f) { return gs.CompSpec(group, item, f); };
    std::vector<std::string> lines = {
        "NAME:          " + UpperCase(field(1)),
        "DESCRIPTION:   " + UpperCase(field(2)),
        "COST:          " + Credits + field(3),
        "WEIGHT:        " + field(CompWeightField(group)),
    };
    const Rating& r = Ratings[static_cast<size_t>(group)];
    if (!r.caption.empty())
        lines.push_back(std::string(r.caption) +
                        (r.grade ? GradeWord(gs, group, item, r.field) : field(r.field) + std::string(r.unit)));
    return lines;
}

std::vector<std::string> HullLines(const GameState& gs, int race, int cls, double points) {
    return {
        "TYPE:          " + gs.HullClassName(cls),
        "CLASS:         " + gs.HullName(race, cls),
        "COST:          " + Credits + Str(gs.HullCost(race, cls)),
        "HARDPOINTS:   " + Str(gs.HullHardpoints(race, cls)),
        "HULLPOINTS:   " + Str(points),
        "CARRY AMOUNT: " + Str(gs.HullCarry(race, cls)),
        "CARGO HOLD:   " + Str(gs.HullCargo(race, cls)),
    };
}

std::vector<std::string> FittedLines(const GameState& gs, int h) {
    const int group = gs.HardpointComp(h, 1), item = gs.HardpointComp(h, 2);
    std::vector<std::string> lines = ComponentLines(gs, group, item);
    const double full = CompFullCondition(gs, group, item);
    // Without a positive full condition there is no share to take, so the lines go out with no
    // sell price rather than dividing by zero.
    if (lines.empty() || full <= 0) return lines;
    // What the sale pays, multiplied out so that a whole price stays whole.
    lines.push_back("SELL PRICE:  " +
                    PlainNum(WholePart(CompCost(gs, group, item) * gs.HardpointCond(h).value_or(0) / full)));
    return lines;
}

std::vector<std::string> SpareLines(const GameState& gs, int k) {
    if (k < 1 || k > SpareSlots) return {};
    const int group = gs.Unfitted(k, 1), item = gs.Unfitted(k, 2);
    std::vector<std::string> lines = ComponentLines(gs, group, item);
    // A spare is shown at a tenth of its cost.
    if (!lines.empty()) lines.push_back("SELL PRICE:    " + Credits + PlainNum(CompCost(gs, group, item) / 10));
    return lines;
}

// The selection is tested in order: own hull, then a hardpoint (below 21), then a list row read
// against the open tab.
std::vector<std::string> PanelLines(const GameState& gs) {
    const int sel = gs.DealerSel, tab = gs.DealerGroup;
    if (sel == SelOwnHull)
        return HullLines(gs, gs.ShipHullId(1), gs.ShipHullId(2), IntPart(gs.ShipHull.value_or(0)));
    if (sel < SelListRow) return FittedLines(gs, sel);
    if (tab < TabSpares) return ComponentLines(gs, tab, gs.StationEquip(tab, sel - SelListRow));
    if (tab == TabSpares) return SpareLines(gs, sel - SelListRow);
    if (tab == TabHulls && sel > SelListRow) {
        const int race = StationRace(gs);
        if (const int cls = OfferedHullClass(gs, sel - SelListRow))
            return HullLines(gs, race, cls, gs.HullPoints(race, cls));
    }
    return {};
}

}  // namespace

void a_DrawCompInfo(Game& g) {
    const GameState& gs = g.gs;
    const std::vector<std::string> lines = PanelLines(gs);
    // Hulls are typed at the tighter pitch, since their seven lines would not fit at the
    // components' pitch.
    const int pitch = gs.DealerGroup == TabHulls || gs.DealerSel == SelOwnHull ? HullPitch : ComponentPitch;
    // Line n types in with the counters of row n, so each line reveals on its own.
    for (size_t n = 1; n <= lines.size(); ++n)
        DrawTermText(g, lines[n - 1], PanelX, PanelTop + pitch * static_cast<int>(n), static_cast<int>(n));
}

}  // namespace qv
