// The ship as the dealer sees it: the hull line and one row per hardpoint,
// each with its name at the left and its condition at the right.
#include <string>

#include "shell/text.h"
#include "terminal/terminal.h"
#include "trade/dealer_rules.h"
#include "trade/ship_dealer.h"

namespace qv {

namespace {

constexpr int ListTop = 248;
constexpr int LineGap = 9;
constexpr int NameX = 40;
constexpr int ConditionRight = 230;  // where the condition's last letter starts

constexpr std::string_view Missing = "    --  --";
constexpr std::string_view FreeHardpoint = "    -- FREE HARDPOINT --";
constexpr std::string_view NoCondition = "----";

struct Line {
    std::string name, condition;
};

Line HullLine(const GameState& gs) {
    const double hull = gs.ShipHull.value_or(0);
    std::string condition;
    if (hull == gs.ShipHullMax) condition = gs.ShipHullId(1) != 0 ? "100 %" : std::string(NoCondition);
    else if (gs.ShipHullMax == 0) condition = std::string(NoCondition);
    else condition = Str(WholePart(hull * 100 / gs.ShipHullMax)) + "%";
    if (gs.ShipHullId(1) == 0) return {std::string(Missing), condition};
    return {"HULL " + gs.HullName(gs.ShipHullId(1), gs.ShipHullId(2)), condition};
}

Line HardpointRow(const GameState& gs, int i) {
    const int group = gs.HardpointComp(i, 1), item = gs.HardpointComp(i, 2);
    if (group == 0) return {std::string(i <= gs.ShipHardpoints ? FreeHardpoint : Missing), std::string(NoCondition)};
    const double full = CompFullCondition(gs, group, item);
    const double percent = full > 0 ? WholePart(gs.HardpointCond(i).value_or(0) * 100 / full) : 0;
    return {UpperCase(gs.CompSpec(group, item, 1)), PlainNum(percent) + " %"};
}

bool Hovered(Point at, int n) {
    const int top = ListTop + LineGap * n;
    return 20 < at.x && at.x < 250 && top < at.y && at.y < top + LineGap;
}

// The mouse lights a line whatever else it is; a chosen line shows as
// chosen even where its hardpoint is missing.
int LookOf(Point at, int n, bool chosen, bool missing) {
    if (Hovered(at, n)) return HoverRow;
    if (chosen) return ChosenRow;
    if (missing) return UnavailableRow;
    return Revealed;
}

// Line n types in with the counters of row n; the hull line shares row 1's.
void DrawLine(Game& g, int n, const Line& line, int look) {
    const int y = ListTop + LineGap * n, counters = n == 0 ? 1 : n;
    DrawTermText(g, line.name, NameX, y, counters, look);
    DrawTermText(g, line.condition, ConditionRight - TermAdvance * static_cast<int>(line.condition.size()), y,
                 counters, look);
}

}  // namespace

void a_DrawHardPList(Game& g) {
    const GameState& gs = g.gs;
    const Point at = ReadCursor(g);
    DrawLine(g, 0, HullLine(gs), LookOf(at, 0, gs.DealerSel == SelOwnHull, gs.ShipHullId(1) == 0));
    for (int i = 1; i <= HardpointRows; ++i)
        DrawLine(g, i, HardpointRow(gs, i), LookOf(at, i, gs.DealerSel == i, i > gs.ShipHardpoints));
}

}  // namespace qv
