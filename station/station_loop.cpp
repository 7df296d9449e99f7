// The station screen: one pass draws the open section, and each click goes
// to the open section's handler.
#include "station/station_loop.h"

#include <array>
#include <span>

#include "missions/station_missions.h"
#include "shell/cursor.h"
#include "shell/display.h"
#include "shell/do_events.h"
#include "station/fleet_office.h"
#include "station/lobby.h"
#include "station/lounge.h"
#include "terminal/crew.h"
#include "terminal/news.h"
#include "terminal/terminal.h"
#include "trade/commodity_exchange.h"
#include "trade/ship_dealer.h"

namespace qv {

namespace {

// One draw of a section's list, made only while its condition holds (no
// condition: always).
struct DrawStep {
    void (*draw)(Game&);
    bool (*when)(const GameState&) = nullptr;
};

using S = const GameState&;

const DrawStep LobbyDraws[] = {
    {a_DrawStationBack}, {a_DrawStationTitle}, {a_DrawStationComps}, {a_DrawLogonText},
};

void DrawLoungeRefusal(Game& g) {
    switch (g.gs.StationSubScreen) {
        case 203: return a_DrawMissionUnAvail4(g);
        case 202: return a_DrawMissionUnAvail3(g);
        case 200: return a_DrawMissionUnAvail(g);
    }
}

const DrawStep LoungeDraws[] = {
    {a_DrawStationBack},
    {a_DrawStationCrew},
    {[](Game& g) { a_DrawGuildMissions(g, 1); }},
    {DrawLoungeRefusal},
    {[](Game& g) { a_DrawGuildMissionDesc(g, 1); }, [](S s) { return s.StationSubScreen >= 100 && s.StationSubScreen <= 199; }},
    {a_DrawCrewInfo, [](S s) { return s.BarState < 30; }},
    {[](Game& g) { a_DrawSpecialEquip(g, 5); }, [](S s) { return s.BarState == 31 || (s.BarState >= 41 && s.BarState <= 49); }},
    {a_DrawCrewMembers},
    {a_DrawStationNews, [](S s) { return s.BarState == 30; }},
    {a_DrawBarSelection, [](S s) { return s.BarState != 0; }},
    {a_DrawCash},
};

const DrawStep ExchangeDraws[] = {
    {a_DrawStationBack}, {a_DrawCommodityNames}, {a_DrawStockStates}, {a_DrawStockPrices}, {a_DrawCashCargo},
};

const DrawStep DealerDraws[] = {
    {a_DrawStationBack},
    {a_DrawCompAnim, [](S s) { return s.DealerSel != 0; }},
    {a_DrawHardPList},
    {a_DrawCompInfo, [](S s) { return s.DealerSel != 0; }},
    {a_DrawGroupSelection},
    {a_DrawStationEquip, [](S s) { return s.DealerGroup != 0; }},
    {a_DrawDealerButts},
    {a_DrawCashCarry},
};

bool SubScreenIn(S s, int lo, int hi) { return s.StationSubScreen >= lo && s.StationSubScreen <= hi; }

const DrawStep FleetOfficeDraws[] = {
    {a_DrawStationBack},
    {a_DrawFedText},
    {a_DrawFedTrans, [](S s) { return s.StationSubScreen == 1 || SubScreenIn(s, 51, 59); }},
    {a_DrawFedLoan, [](S s) { return s.StationSubScreen == 2 || SubScreenIn(s, 101, 109); }},
    {a_DrawFedPayFine, [](S s) { return s.StationSubScreen == 3 || SubScreenIn(s, 121, 139); }},
    {a_DrawFedCharts, [](S s) { return s.StationSubScreen == 4; }},
    {a_DrawFedStarLane, [](S s) { return s.StationSubScreen == 5; }},
    {a_DrawGuildCrew, [](S s) { return SubScreenIn(s, 21, 29); }},
    {a_DrawGuildCrewMembers},
    {a_DrawCash},
};

// The guild halls share one list; their board is the section less 4.
int HallBoard(const GameState& s) { return s.ShipEvent(EvStationVisit).Param - 4; }

void DrawHallRefusal(Game& g) {
    switch (g.gs.StationSubScreen) {
        case 203: return a_DrawMissionUnAvail4(g);
        case 204: return a_DrawMissionUnAvail5(g);
        case 201: return a_DrawMissionUnAvail2(g);
        case 200: return a_DrawMissionUnAvail(g);
        case 202: return a_DrawMissionUnAvail3(g);
    }
}

const DrawStep GuildHallDraws[] = {
    {a_DrawStationBack},
    {a_DrawGuildSelection},
    {[](Game& g) { a_DrawGuildMissions(g, HallBoard(g.gs)); }},
    {[](Game& g) { a_DrawSpecialEquip(g, HallBoard(g.gs)); },
     [](S s) { return s.StationSubScreen == 2 || SubScreenIn(s, 301, 349); }},
    {DrawHallRefusal},
    {[](Game& g) { a_DrawGuildMissionDesc(g, HallBoard(g.gs)); }, [](S s) { return SubScreenIn(s, 100, 199); }},
    {a_DrawGuildMembership, [](S s) { return s.StationSubScreen == 1; }},
    {a_DrawGuildCrew, [](S s) { return SubScreenIn(s, 21, 29); }},
    {a_DrawGuildCrewMembers},
    {a_DrawCash},
};

// A section's draws, and whether the window's messages are taken between
// them (the lobby also before its first draw).
struct SectionScreen {
    std::span<const DrawStep> draws;
    bool messagesBetween;
    bool messagesFirst;
};

const std::array<SectionScreen, 9> Sections = {{
    {{}, false, false},
    {LobbyDraws, true, true},
    {LoungeDraws, true, false},
    {ExchangeDraws, true, false},
    {DealerDraws, false, false},
    {FleetOfficeDraws, false, false},
    {GuildHallDraws, false, false},
    {GuildHallDraws, false, false},
    {GuildHallDraws, false, false},
}};

using Handler = void (*)(Game&);
constexpr std::array<Handler, 9> ClickHandlers = {
    nullptr,           a_CheckMouseDown1, a_CheckMouseDown2, a_CheckMouseDown3, a_CheckMouseDown4,
    a_CheckMouseDown5, a_CheckMouseDown6, a_CheckMouseDown7, a_CheckMouseDown8,
};

bool StillDocked(const Game& g) { return RunningScreen(g.gs) == Screen::Station; }

// The window's messages in the middle of a pass; false when they took the
// game to another screen, which ends the pass.
bool Messages(Game& g) {
    DoEvents(g);
    return StillDocked(g);
}

// Draws the section as it stood when its draws began: a click between two
// draws that opens another section leaves the rest of this list to run.
bool DrawSection(Game& g, int section) {
    if (section < 1 || section > 8) return true;  // no such section: nothing to draw
    const SectionScreen& screen = Sections[static_cast<size_t>(section)];
    bool first = true;
    for (const DrawStep& step : screen.draws) {
        if (screen.messagesBetween && (!first || screen.messagesFirst) && !Messages(g)) return false;
        first = false;
        if (!step.when || step.when(g.gs)) step.draw(g);
    }
    return true;
}

}  // namespace

void a_StationLoopPass(Game& g) {
    GameState& gs = g.gs;
    gs.NoGameRunning = false;
    if (!Messages(g)) return;
    if (!DrawSection(g, gs.ShipEvent(EvStationVisit).Param)) return;
    a_DrawCursor(g);
    a_AddToLetterCount(g);
    if (!Messages(g)) return;
    FlipBuffers(g);
}

void a_CheckStationMouseDown(Game& g) {
    GameState& gs = g.gs;
    // Separate tests: a handler that opens a later section hands the same
    // click on to it; a way back to the lobby does not.
    for (int s = 1; s <= 8; ++s) {
        if (gs.ShipEvent(EvStationVisit).Param != s) continue;
        ClickHandlers[static_cast<size_t>(s)](g);
        if (!StillDocked(g)) return;
    }
}

void a_DrawStationBack(Game& g) {
    BltFast(g.platform.BackBuffer(), 0, 0, g.gs.StationBackPic.get(), SrcRect{0, 0, ScreenWidth, ScreenHeight},
            BlitMode::Opaque);
}

}  // namespace qv
