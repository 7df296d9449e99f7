// The station boards. The mission table is empty for now (no mission is
// defined), so docking offers nothing, no mission can be opened or taken and
// none is ever paid; the boards still draw whatever offers they hold.
#include <string>

#include "missions/station_missions.h"
#include "state/nearby.h"
#include "terminal/news.h"
#include "terminal/sections.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

constexpr int Boards = 5;
constexpr int Slots = 10;
constexpr int LoungeBoard = 1, PirateLoungeBoard = 5;

// In a guild hall the offers stand under the hall's two menu rows.
constexpr int HallMenuRows = 2;
constexpr int RowX = 250;

// Refusal pages: one line in the page's text column, revealed by line 11.
constexpr int PageX = 170, PageY = 285;
constexpr int PageRevealLine = 11;

int BoardOf(const GameState& gs, int Guild) {
    return Guild == LoungeBoard && AtPirateStation(gs) ? PirateLoungeBoard : Guild;
}

void DrawRefusal(Game& g, std::string_view text) { DrawTermText(g, text, PageX - TermAdvance, PageY, PageRevealLine); }

}  // namespace

int OfferRow(const GameState& gs, int Guild, int s) {
    if (Guild != LoungeBoard) return HallMenuRows + s;
    return LoungeNewsRow(gs) + s + (AtPirateStation(gs) ? 1 : 0);
}

void a_StationMissionRandomize(Game& g) {
    for (int b = 1; b <= Boards; ++b)
        for (int s = 0; s <= Slots; ++s) g.gs.MissOffers(b, s) = 0;
}

bool a_MissionCheck(Game&) { return true; }

void a_DrawGuildMissions(Game& g, int Guild) {
    const GameState& gs = g.gs;
    const int board = BoardOf(gs, Guild);
    const Point at = ReadCursor(g);
    for (int s = 1; s <= Slots; ++s) {
        const MissRec& m = gs.MissSpec(gs.MissOffers(board, s));
        if (m.Type == 0) continue;
        const int row = OfferRow(gs, Guild, s);
        // An offer under the mouse takes the font's row 72; the open one, row 64.
        const int look = gs.StationSubScreen == 99 + s ? ChosenRow : OnMenuRow(at, row) ? UnavailableRow : Revealed;
        DrawTermText(g, m.Name, RowX, MenuRowTop(row), s, look);
    }
}

void a_DrawGuildMissionDesc(Game&, int) {}

void a_DrawMissionUnAvail(Game& g) { DrawRefusal(g, "YOU CANNOT SELECT MORE THAN TWO MISSIONS AT A SAME TIME!"); }
void a_DrawMissionUnAvail2(Game& g) { DrawRefusal(g, "YOU MUST BE A MEMBER OF THIS GUILD!"); }
void a_DrawMissionUnAvail3(Game& g) { DrawRefusal(g, "YOU DO NOT HAVE ENOUGHT ROOM ON YOUR SHIP!"); }
void a_DrawMissionUnAvail4(Game& g) { DrawRefusal(g, "WE NEED A MORE EXPERIENCED CAPTAIN FOR THIS MISSION!"); }
void a_DrawMissionUnAvail5(Game& g) { DrawRefusal(g, "WE ARE LOOKING FOR MORE EXPERIENCED CAPTAINS FOR OUR CAUSE!"); }

void a_MissionSelection(Game&, int) {}

}  // namespace qv
