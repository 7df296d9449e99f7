// What the ship carries beyond its components: special items, software,
// and the guilds the captain belongs to.
#include <array>
#include <string>
#include <string_view>

#include "ship/panel.h"
#include "ship/ship_systems.h"
#include "shell/text.h"

namespace qv {

namespace {

// Points at the GameState flag that says whether the item is aboard, read through g.gs.*owned.
struct Item {
    bool GameState::*owned;
    std::string_view text;
};
// The table order is the drawn order, since rows are numbered only as owned items appear.
constexpr std::array<Item, 11> SpecialItemRows = {{
    {&GameState::HasCmRack, "COUNTERM. RACK"},
    {&GameState::HasExtraCargo, "CARGO CONTAINER"},
    {&GameState::HasAutoRepair, "AUTO REPAIR UNIT"},
    {&GameState::HasEcm, "ELEC. COUNTERMEASURE"},
    {&GameState::HasEccm, "ELEC. COUNTER-CM"},
    {&GameState::HasRapierMissile, "RAPIER MISSILE"},
    {&GameState::HasDragonBeam, "DRAGON ION BEAM"},
    {&GameState::HasShrikeMissile, "SHRIKE BIOMISSILE"},
    {&GameState::HasBlackDecoder, "BLACK DECODER"},
    {&GameState::HasSecretCargo, "SECRET CARGO CONT."},
    {&GameState::HasTargetComp, "TARGETING COMP."},
}};
// Translators of races 1..6; the pirates' is never listed.
constexpr std::array<std::string_view, 6> TranslatorRows = {
    "HUMAN TRANSLATOR",   "HAGEL TRANSLATOR",   "LAGEW TRANSLATOR",
    "JAYTEES TRANSLATOR", "MARKEEN TRANSLATOR", "WOOT-AM TRANSLATOR",
};
// Guild g is named by GuildNames[g - 1], for guilds 1..3.
constexpr std::array<std::string_view, 3> GuildNames = {"EXPLORATION", "MERCHANT", "MERCENARY"};

// Row 1 sits at y 293, row 2 at 300, and so on.
int ListY(int k) { return 286 + 7 * k; }

// Rows one under the other from row 1, owned entries only.
class PanelList {
public:
    explicit PanelList(Game& g) : g_(g) {}
    // row_ advances only for owned entries, so missing items leave no gap in the list.
    void Add(bool owned, std::string_view text) {
        if (owned) DrawPanelText(g_, text, PanelX, ListY(++row_), RowText);
    }

private:
    Game& g_;
    // This counter lives for one draw, because each panel draw builds its own PanelList.
    int row_ = 0;
};

// The starlane in the whole hundreds of the coordinate readout.
std::string StarlaneText(const GameState& gs) {
    // Integer hundreds of the lane coordinates, so LaneX 1234 and LaneY 560 read STARLANE (12,5).
    return "STARLANE (" + PlainNum(IntPart(gs.LaneX / 100.0)) + "," + PlainNum(IntPart(gs.LaneY / 100.0)) + ")";
}

}  // namespace

void DrawEngineerAdd(Game& g) {
    DrawPanelBack(g, BackSpecial);
    PanelList list(g);
    // Special items are read through their member pointers, in table order.
    for (const Item& item : SpecialItemRows) list.Add(g.gs.*item.owned, item.text);
}

void DrawSoftwareOnBoard(Game& g) {
    const GameState& gs = g.gs;
    DrawPanelBack(g, BackSoftware);
    PanelList list(g);
    // Races run from 1, so race r uses TranslatorRows[r - 1].
    for (int race = 1; race <= static_cast<int>(TranslatorRows.size()); ++race)
        list.Add(gs.Translator(race), TranslatorRows[static_cast<size_t>(race - 1)]);
    list.Add(gs.HasStarCharts, "D-1707D STAR CHARTS");
    // The starlane row appears only once the lane is known, and its text is built from the current
    // coordinates on each draw.
    list.Add(gs.LaneKnown, StarlaneText(gs));
    list.Add(gs.HasCompVirus, "COMP. VIRUS");
    list.Add(gs.HasVirusProtect, "VIRUS PROTECTOR");
}

void DrawGuildMembership(Game& g) {
    DrawPanelBack(g, BackGuilds);
    for (int guild = 1; guild <= static_cast<int>(GuildNames.size()); ++guild) {
        // Guild rows are 11 pixels apart: y 297, 308 and 319.
        const int y = 286 + 11 * guild;
        DrawPanelText(g, GuildNames[static_cast<size_t>(guild - 1)], PanelX, y, RowText);
        // Every guild is listed; only the right-hand word depends on membership.
        const std::string_view word = g.gs.GuildMember(guild) ? "MEMBER" : "NONE";
        // The word is right aligned at 500. MEMBER has 6 characters of 6 pixels, so it starts at
        // x0 = 464.
        DrawPanelText(g, word, RightAlignedX0(500, word), y, RowText);
    }
}

}  // namespace qv
