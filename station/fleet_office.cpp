#include "station/fleet_office.h"

#include <array>
#include <string>

#include "shell/sound.h"
#include "state/nearby.h"
#include "station/lobby.h"
#include "station/station_loop.h"
#include "terminal/crew.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

constexpr std::array<std::array<int, 4>, 4> QuadRaces = {{
    {1, 2, 0, 0},
    {1, 2, 3, 0},
    {1, 4, 5, 6},
    {4, 6, 0, 0},
}};
constexpr std::array<std::string_view, 7> RaceNames = {"", "HUMAN", "HAGEL", "LAGEW", "JAYTEES", "MARKEEN", "WOOT-AM"};

constexpr int MenuRows = 10;
constexpr int MenuBands = 15;  // the menu column answers below its five rows too
constexpr int ListRows = 5;

std::array<std::string_view, MenuRows> MenuTexts(const GameState& gs) {
    return {"PURCHASE TRANSLATOR", gs.LoanActive ? "REPAY LOAN" : "LOAN OFFICE", "REPAY FINES", "STAR CHARTS",
            "STAR LANE LOCATIONS"};
}

bool SubScreenIn(const GameState& gs, int lo, int hi) {
    return gs.StationSubScreen >= lo && gs.StationSubScreen <= hi;
}
bool TranslatorPage(const GameState& gs) { return gs.StationSubScreen == 1 || SubScreenIn(gs, 51, 59); }
bool LoanPage(const GameState& gs) { return gs.StationSubScreen == 2 || SubScreenIn(gs, 101, 109); }
bool FinePage(const GameState& gs) { return gs.StationSubScreen == 3 || SubScreenIn(gs, 121, 139); }

void Open(Game& g, int subScreen) {
    g.gs.StationSubScreen = static_cast<int16_t>(subScreen);
    PlaySoundEffect(g, SndClick, 1);
    a_ClearTermScreen(g);
}

}  // namespace

int QuadRaceCount(int quad) {
    int n = 0;
    for (int row = 1; row <= 4; ++row) n += QuadRace(quad, row) != 0;
    return n;
}

int QuadRace(int quad, int row) {
    if (quad < 1 || quad > 4 || row < 1 || row > 4) return 0;
    return QuadRaces[static_cast<size_t>(quad - 1)][static_cast<size_t>(row - 1)];
}

std::string_view RaceName(int race) {
    return race >= 1 && race < static_cast<int>(RaceNames.size()) ? RaceNames[static_cast<size_t>(race)] : "";
}

void a_DrawFedText(Game& g) {
    const auto texts = MenuTexts(g.gs);
    for (int i = 1; i <= MenuRows && !texts[static_cast<size_t>(i - 1)].empty(); ++i)
        DrawMenuRow(g, i, texts[static_cast<size_t>(i - 1)], g.gs.StationSubScreen == i, i);
}

void a_CheckMouseDown5(Game& g) {
    GameState& gs = g.gs;
    const Point at = ReadCursor(g);

    if (OnSectionExit(at)) {
        PlaySoundEffect(g, SndReport, 1);
        BackToLobby(g);
        gs.StationSubScreen = 0;
        return;
    }
    if (const int post = CrewRowAt(at)) Open(g, 20 + post);
    if (const int post = DismissalZoneAt(at); post && gs.Officer(post).PersonId != 0) {
        DismissOfficer(gs, post, DockedPlanet(gs));
        gs.StationSubScreen = 0;
    }
    for (int i = 1; i <= MenuBands; ++i)
        if (OnMenuRow(at, i) && gs.StationSubScreen != i) Open(g, i);

    for (int i = 1; i <= ListRows; ++i) {
        if (!OnListRow(at, i)) continue;
        if (TranslatorPage(gs) && i <= QuadRaceCount(gs.QuadNum)) ChooseTranslator(g, i);
        if (LoanPage(gs)) ChooseLoan(g, i);
        if (FinePage(gs)) ChooseFineRow(g, i);
    }

    if (!OnConfirm(at)) return;
    if (SubScreenIn(gs, 51, 59)) BuyTranslator(g);
    if (LoanPage(gs)) ConfirmLoan(g);
    if (SubScreenIn(gs, 121, 139)) PayFine(g);
    if (gs.StationSubScreen == 4) BuyStarChart(g);
    if (gs.StationSubScreen == 5) BuyStarLane(g);
}

}  // namespace qv
