/*
 * Shared helpers for every station section. BackToLobby reloads the lobby picture for the current
 * quadrant, clears the terminal and sets the visit event's Param back to the lobby. a_Welcome puts
 * the welcome lines on the terminal with prompt 0, so no buttons show, and opens the facility
 * menu.
 */
#include "terminal/sections.h"

#include "shell/letter_reveal.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "state/loader.h"
#include "state/nearby.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

constexpr int PirateRace = 7;

// The cash is laid out leftwards from here so that its last letter starts at x 88: for cash 1500,
// len 4 gives x 40 and letters at 52, 64, 76 and 88.
constexpr Point CashAt{88, 435};

}  // namespace

std::string LobbyPicture(const GameState& gs) {
    return "\\gfx\\station\\a_backs\\terminal_" + std::to_string(gs.QuadNum) + ".bmp";
}

void BackToLobby(Game& g) {
    g.gs.StationBackPic = LoadBitmapIntoDXS(g, LobbyPicture(g.gs));
    a_ClearTermScreen(g);
    // Param of the station-visit event holds the current section, so this alone switches the
    // screen back to section 1.
    g.gs.ShipEvent(EvStationVisit).Param = SectionLobby;
}

// The bounds are strict, so a click exactly on x 505, x 614, y 424 or y 458 misses the exit.
bool OnSectionExit(Point at) { return 505 < at.x && at.x < 614 && 424 < at.y && at.y < 458; }

bool AtPirateStation(const GameState& gs) { return gs.PlanRace(DockedPlanet(gs)) == PirateRace; }

void DrawStationText(Game& g, std::string_view text, int x, int y) {
    const FontSheet font{g.gs.StationFontPic.get(), StationFontW, StationFontH};
    DrawGlyphs(g.platform.BackBuffer(), font, 0, x + StationFontW, y, text);
}

void a_DrawCash(Game& g) {
    // A missing cash value is drawn as 0, and only its integer part is shown.
    const std::string cash = Str(IntPart(g.gs.Cash.value_or(0)));
    const int len = static_cast<int>(cash.size());
    DrawStationText(g, cash, CashAt.x - StationFontW * len, CashAt.y);
}

void a_Welcome(Game& g) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndClick, 1);
    PutOnTerminal(g,
                  {"WELCOME TO " + gs.PlanName(DockedPlanet(gs)) + " STATION!", "YOU ARE HEREBY OBLIGED TO ACT",
                   "ACCORDING TO STATION LAWS AND ", "REGULATIONS.", "", "ANY MISBEHAVIOUR WILL BE PUNISHED",
                   "SEVERELY AND PARTICIPANS INPRISONED.", "", "HAVE A NICE DAY!"},
                  0);
    gs.StationMenuOn = true;
}

}  // namespace qv
