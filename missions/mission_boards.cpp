// The mission boards of the meeting lounge and the guild halls: the list of
// offers, the acceptance of the offer whose briefing is open, and the
// one-line refusal pages.
#include <string_view>

#include "missions/mission_rules.h"
#include "missions/mission_setup.h"
#include "missions/station_missions.h"
#include "shell/sound.h"
#include "terminal/news.h"
#include "terminal/sections.h"
#include "shell/letter_reveal.h"
#include "terminal/terminal.h"
#include "state/nearby.h"

namespace qv {

namespace {

constexpr int Slots = 10;
constexpr int HallMenuRows = 2;  // the join row and SPECIAL OFFER stand above the offers
constexpr int RowX = 250;

// The refusal pages: one line from x 176 at y 300, on reveal line 11 (the
// line after the ten offer rows).
constexpr int RefusalX = 170, RefusalY = 300;
constexpr int RefusalRevealLine = 11;

void DrawRefusal(Game& g, std::string_view text) { DrawTermText(g, text, RefusalX, RefusalY, RefusalRevealLine); }

}  // namespace

int BoardOf(const GameState& gs, int Guild) { return Guild == BoardLounge && AtPirateStation(gs) ? BoardPirate : Guild; }

int OfferRow(const GameState& gs, int Guild, int s) {
    if (Guild != BoardLounge) return HallMenuRows + s;
    return LoungeNewsRow(gs) + s + (AtPirateStation(gs) ? 1 : 0);
}

int OfferOnPage(const GameState& gs, int Guild) {
    const int s = gs.StationSubScreen - 99;
    if (s < 1 || s > Slots) return 0;  // codes past the ten slots name no offer
    const int r = gs.MissOffers(BoardOf(gs, Guild), s);
    return gs.MissSpec(r).Type != 0 ? r : 0;
}

void a_DrawGuildMissions(Game& g, int Guild) {
    const GameState& gs = g.gs;
    const int board = BoardOf(gs, Guild);
    const Point at = ReadCursor(g);
    for (int s = 1; s <= Slots; ++s) {
        const int r = gs.MissOffers(board, s);
        if (r == 0) continue;
        const int row = OfferRow(gs, Guild, s);
        // The list rests in the lit look; under the mouse row 72, the open one row 64.
        const int look = gs.StationSubScreen == 99 + s ? ChosenRow : OnMenuRow(at, row) ? UnavailableRow : RevealedLit;
        DrawTermText(g, gs.MissSpec(r).Name, RowX, MenuRowTop(row), s, look);
    }
}

bool SelectOfferAt(Game& g, int Guild, Point at) {
    GameState& gs = g.gs;
    const int board = BoardOf(gs, Guild);
    for (int s = 1; s <= Slots; ++s) {
        if (!OnMenuRow(at, OfferRow(gs, Guild, s))) continue;
        if (gs.MissSpec(gs.MissOffers(board, s)).Type == 0 || gs.StationSubScreen == 99 + s) return false;
        PlaySoundEffect(g, SndClick, 1);
        gs.StationSubScreen = static_cast<int16_t>(99 + s);
        a_ClearTermScreen(g);
        return true;
    }
    return false;
}

void a_MissionSelection(Game& g, int Guild) {
    GameState& gs = g.gs;
    const int r = OfferOnPage(gs, Guild);
    if (r == 0) return;
    const MissRec& m = gs.MissSpec(r);
    if (gs.CargoFree < m.Amount) {
        PlaySoundEffect(g, SndNoCargoRoom, 4);
        gs.StationSubScreen = 202;
        a_ClearTermScreen(g);
        return;
    }
    const int slot = gs.MissCurrent(1) == 0 ? 1 : gs.MissCurrent(2) == 0 ? 2 : 0;
    if (slot == 0) return;
    // The same mission cannot be held twice: it would be done and paid twice.
    if (gs.MissCurrent(3 - slot) == r) {
        PlaySoundEffect(g, SndNegative, 4);
        return;
    }
    if (ReservesHold(m.Type)) Add(gs.CargoFree, -m.Amount);
    gs.MissCurrent(slot) = static_cast<int16_t>(r);
    // Taken, it leaves every board that listed it; the other rows keep their places.
    for (int b = BoardLounge; b <= BoardPirate; ++b)
        for (int s = 1; s <= Slots; ++s)
            if (gs.MissOffers(b, s) == r) gs.MissOffers(b, s) = 0;
    gs.MissStatus(slot) = 0;
    gs.MissPointHeld(slot) = false;
    a_MissionInitialize(g, r);
    gs.StationSubScreen = 0;
    PlaySoundEffect(g, SndClick, 1);
}

void a_DrawMissionUnAvail(Game& g) { DrawRefusal(g, "YOU CANNOT SELECT MORE THAN TWO MISSIONS AT A SAME TIME!"); }
void a_DrawMissionUnAvail2(Game& g) { DrawRefusal(g, "YOU MUST BE A MEMBER OF THIS GUILD!"); }
void a_DrawMissionUnAvail3(Game& g) { DrawRefusal(g, "YOU DO NOT HAVE ENOUGHT ROOM ON YOUR SHIP!"); }
void a_DrawMissionUnAvail4(Game& g) { DrawRefusal(g, "WE NEED A MORE EXPERIENCED CAPTAIN FOR THIS MISSION!"); }
void a_DrawMissionUnAvail5(Game& g) { DrawRefusal(g, "WE ARE LOOKING FOR MORE EXPERIENCED CAPTAINS FOR OUR CAUSE!"); }

}  // namespace qv
