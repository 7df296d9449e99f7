// The hail options panel: the answers the player can give the hailed ship,
// by the standing with its race and the kind of ship, and the standing in a
// word below them.
#include "contacts/hail_options.h"

#include "console/cursor_pos.h"
#include "contacts/contacts.h"
#include "contacts/trade_panel.h"
#include "shell/panel_text.h"

namespace qv {

namespace {

// An option is left out once it has been used on the ship: by the flag
// that marks that use.
enum class UsedFlag { None, Greeted, TipGiven, DataSwapped, TechHelped };

struct HailOption {
    std::string_view Name;
    UsedFlag Flag = UsedFlag::None;
};

struct HailCell {
    HailOption Options[4];
    bool OneAnswer = false;  // the only way out is the answer: BREAK COMMUNICATIONS is disabled
};

constexpr HailOption Greet{"GREET", UsedFlag::Greeted};
constexpr HailOption CloseHail{"CLOSE HAIL"};

// HailOptionTable[band][group - 1]; bands hostile, neutral, friendly; groups
// scout, trader, warship, pirate.
constexpr HailCell HailOptionTable[3][4] = {
    {
        {{{"EVADE"}}, true},
        {{{"THREAT"}, CloseHail}},
        {{{"PAY FINE"}}, true},
        {{{"REDEEM"}}, true},
    },
    {
        {{Greet, {"TRADE INFO", UsedFlag::TipGiven}, CloseHail}},
        {{Greet, {"BUY GOODS"}, CloseHail}},
        {{Greet, {"OFFER ASSISTANCE"}, CloseHail}},
        {{Greet, {"OFFER ASSISTANCE"}, CloseHail}},
    },
    {
        {{Greet, {"EXCHANGE INFO", UsedFlag::DataSwapped}, {"TECHNICAL ASSIST", UsedFlag::TechHelped}, CloseHail}},
        {{Greet, {"TRADE GOODS"}, CloseHail}},
        {{Greet, CloseHail}},
        {{Greet, CloseHail}},
    },
};

// A ship of no known kind can only be left.
constexpr HailCell NoKindCell{{CloseHail}};

// Every standing has a band: below 35 hostile, above 65 friendly.
int Band(int r) { return r < 35 ? 0 : (r <= 65 ? 1 : 2); }

bool Used(const GameState& gs, UsedFlag f) {
    const int s = gs.HailShip;
    switch (f) {
        case UsedFlag::Greeted: return gs.OShipGreeted(s);
        case UsedFlag::TipGiven: return gs.OShipTipGiven(s);
        case UsedFlag::DataSwapped: return gs.OShipDataSwapped(s);
        case UsedFlag::TechHelped: return gs.OShipTechHelped(s);
        case UsedFlag::None: break;
    }
    return false;
}

const HailCell& CellFor(const GameState& gs) {
    const ShipGroup group = HailGroup(gs);
    if (group == ShipGroup::None || HailRace(gs) == 0) return NoKindCell;
    return HailOptionTable[Band(gs.RaceRelation(HailRace(gs)))][static_cast<int>(group) - 1];
}

constexpr int HailRows = 30;
constexpr int RelationLineY = 370, RelationWordY = 382;

// Centred on x 443: a text of L characters starts at 440 - 3L.
int CentredX0(std::string_view text) { return 440 - 3 * static_cast<int>(text.size()); }

}  // namespace

int HailRace(const GameState& gs) { return OShipRace(gs.OShipType(gs.HailShip)); }
ShipGroup HailGroup(const GameState& gs) { return TraitsOf(gs.OShipType(gs.HailShip)).Group; }

int BuildHailOptions(GameState& gs) {
    const HailCell& cell = CellFor(gs);
    int n = 0;
    for (const HailOption& o : cell.Options)
        if (!o.Name.empty() && !Used(gs, o.Flag)) gs.PanelLine(++n) = o.Name;
    for (int k = n + 1; k <= HailRows; ++k) gs.PanelLine(k).clear();
    if (cell.OneAnswer) gs.ButtState(2, 2) = 2;
    return n;
}

RelationWord HailRelationWord(int r) {
    if (r < 20) return {"VERY HOSTILE", RowHostile};
    if (r < 35) return {"HOSTILE", RowHostile};
    if (r <= 65) return {"NEUTRAL", RowNeutral};
    return {"FRIENDLY", RowPlain};
}

void DrawHailMessages(Game& g) {
    GameState& gs = g.gs;
    if (gs.TradeOpen) return DrawTradeList(g);
    DrawPanelBack(g, 2);
    const int n = BuildHailOptions(gs);
    GetCursorPos(g);
    for (int k = 1; k <= n; ++k)
        DrawSmallText(g, 400, HailRowY(k), gs.PanelLine(k), OnHailRow(gs.CursorPos, k) ? RowLit : RowPlain);
    constexpr std::string_view relationLine = "YOUR RELATION IS:";
    DrawSmallText(g, CentredX0(relationLine), RelationLineY, relationLine);
    if (HailRace(gs) == 0) return;
    const RelationWord word = HailRelationWord(gs.RaceRelation(HailRace(gs)));
    DrawSmallText(g, CentredX0(word.Word), RelationWordY, word.Word, word.Row);
}

}  // namespace qv
