/*
 * Draws the meeting lounge and handles its clicks, with BarState choosing what is open: 1 to 9 a
 * candidate's card, 21 to 26 an officer's card, 30 the news, 31 the pirate offer list and 41 to 43
 * a chosen offer item. StationSubScreen separately tracks the mission board, where 100 to 199
 * means a briefing. a_DrawStationCrew lists the people up to the news row, and a_DrawBarSelection
 * fills the picture panel for the current BarState. a_CheckMouseDown2 tests one click against
 * every zone in a fixed order, returning early only on the exit, news and offer rows, so a single
 * click can pass through several tests.
 */
#include "station/lounge.h"

#include <vector>

#include "missions/special_items.h"
#include "missions/station_missions.h"
#include "shell/sound.h"
#include "state/loader.h"
#include "state/nearby.h"
#include "station/arrival.h"
#include "station/lobby.h"
#include "station/station_loop.h"
#include "terminal/crew.h"
#include "terminal/news.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

// Person rows past 9 are drawn but never opened.
constexpr int Candidates = 9;  // the cards open for list rows 1..9
constexpr int LoungeBoard = 1, PirateLoungeBoard = 5;

constexpr int NewsState = 30;
constexpr int OfferListState = 31;
constexpr int FirstItemState = 41;
constexpr int CrewCardState = 20;

constexpr Point PanelAt{58, 270};
constexpr int PanelW = 80, PanelH = 100;

void DrawRow(Game& g, int row, std::string_view text, bool chosen) { DrawMenuRow(g, row, text, chosen, row); }

bool OfferListOpen(const GameState& gs) {
    // True for the offer list itself and for any of the three item states 41 to 43.
    return gs.BarState == OfferListState || (gs.BarState >= FirstItemState && gs.BarState <= FirstItemState + 2);
}

// Also resets StationSubScreen, so opening any card closes a mission briefing or refusal.
void Open(Game& g, int barState) {
    PlaySoundEffect(g, SndClick, 1);
    g.gs.BarState = static_cast<int16_t>(barState);
    g.gs.StationSubScreen = 0;
    a_ClearTermScreen(g);
}

// BarState returns to 0 so nothing stays open when the lounge is entered again.
void LeaveLounge(Game& g) {
    PlaySoundEffect(g, SndClick, 1);
    BackToLobby(g);
    g.gs.BarState = 0;
    a_Welcome(g);
    g.gs.StationSubScreen = 0;
}

void BuyPirateItem(Game& g, int k) {
    // Only a successful purchase returns to the offer list; a failed one leaves the item chosen.
    if (BuySpecialItem(g, PirateLoungeBoard, k)) g.gs.BarState = OfferListState;
}

// A dismissed officer settles on a planet of the station's race that has no
// station. Every pirate planet has one, so at a pirate station (or where no
// such planet exists) the officer is listed nowhere.
int PlaceOfDismissed(Game& g, int docked) {
    const GameState& gs = g.gs;
    std::vector<int> places;
    for (int q = 1; q <= gs.PlanCount; ++q)
        if (gs.PlanRace(q) == gs.PlanRace(docked) && gs.PlanStation(q).value_or(0) != 1) places.push_back(q);
    if (places.empty()) return 0;
    // A random pick among the places; for example, with three places and Rnd giving 0.7,
    // IntPart(2.1) picks places[2].
    return places[static_cast<size_t>(IntPart(static_cast<double>(places.size()) * Rnd(g)))];
}

void DismissFromLounge(Game& g, int post, int docked) {
    DismissOfficer(g.gs, post, PlaceOfDismissed(g, docked));
    g.gs.BarState = 0;
    g.gs.StationSubScreen = 0;
    PlaySoundEffect(g, SndReport, 1);
}

// An offer's row opens its briefing and closes the lounge's own page.
void MissionRowClicked(Game& g, Point at) {
    // A hit on an offer row clears BarState, closing any card, news or offer list.
    if (SelectOfferAt(g, LoungeBoard, at)) g.gs.BarState = 0;
}

}  // namespace

void a_DrawStationCrew(Game& g) {
    const GameState& gs = g.gs;
    const int p = DockedPlanet(gs);
    // Rows 1 to news - 1 are the people present, followed by the NEWS row and, at a pirate
    // station, SPECIAL OFFER below it.
    const int news = LoungeNewsRow(gs);
    for (int i = 1; i < news; ++i) DrawRow(g, i, gs.Person(gs.StationPeople(p, i)).Name, gs.BarState == i);
    DrawRow(g, news, "NEWS", gs.BarState == NewsState);
    if (AtPirateStation(gs)) DrawRow(g, news + 1, "SPECIAL OFFER", gs.BarState == OfferListState);
}

void a_DrawBarSelection(Game& g) {
    const GameState& gs = g.gs;
    const int p = DockedPlanet(gs);
    const Picture* pic = nullptr;
    SrcRect src{0, 0, PanelW, PanelH};
    if (gs.BarState == NewsState) {
        pic = gs.NewsPic.get();
        // The news picture is a sheet of 80x100 panels: NewsIndex picks the column and a pirate
        // station the second row. For example, NewsIndex 3 at a pirate station cuts x 160 to 240
        // and y 100 to 200.
        const int left = PanelW * (gs.NewsIndex - 1);
        const int top = AtPirateStation(gs) ? PanelH : 0;
        src = SrcRect{left, top, left + PanelW, top + PanelH};
    } else if (gs.BarState > CrewCardState && gs.BarState < NewsState) {
        // For example, BarState 23 shows the face of the officer in post 3.
        pic = gs.Person(gs.Officer(gs.BarState - CrewCardState).PersonId).FacePic.get();
    } else if (gs.BarState < 10) {
        pic = gs.Person(gs.StationPeople(p, gs.BarState)).FacePic.get();
    }
    BltFast(g.platform.BackBuffer(), PanelAt.x, PanelAt.y, pic, src, BlitMode::Opaque);
}

void a_CheckMouseDown2(Game& g) {
    GameState& gs = g.gs;
    const Point at = ReadCursor(g);
    const int p = DockedPlanet(gs);
    const int news = LoungeNewsRow(gs);
    const bool pirates = AtPirateStation(gs);

    // The exit ends the click; no other zone is tested.
    if (OnSectionExit(at)) return LeaveLounge(g);

    // Clicking the row that is already open does nothing, so its sound and terminal clear do not
    // repeat.
    for (int i = 1; i < news && i <= Candidates; ++i)
        if (OnMenuRow(at, i) && gs.BarState != i) Open(g, i);

    if (OnMenuRow(at, news) && gs.BarState != NewsState) {
        // The news sheet is loaded again each time the news is opened.
        gs.NewsPic = LoadBitmapIntoDXS(g, "\\gfx\\station\\a_misc\\news.bmp");
        return Open(g, NewsState);
    }
    if (pirates && OnMenuRow(at, news + 1) && gs.BarState != OfferListState) return Open(g, OfferListState);

    if (OfferListOpen(gs))
        for (int k = 1; k <= static_cast<int>(SpecialItemsOf(PirateLoungeBoard).size()); ++k)
            if (OnListRow(at, k) && !(gs.*SpecialItemsOf(PirateLoungeBoard)[static_cast<size_t>(k - 1)].owned))
                gs.BarState = static_cast<int16_t>(FirstItemState - 1 + k);

    // The mission board is tested on every click that reaches this point, including one that just
    // opened a row.
    MissionRowClicked(g, at);

    if (const int post = CrewRowAt(at)) Open(g, CrewCardState + post);
    // Dismissal works only on a filled post; an empty post's zone is ignored.
    if (const int post = DismissalZoneAt(at); post && gs.Officer(post).PersonId != 0) DismissFromLounge(g, post, p);

    if (!OnConfirm(at)) return;
    // Confirm goes first to a chosen offer item, then to hiring when a candidate card is open with
    // no mission page, then to accepting the briefed mission.
    if (gs.BarState >= FirstItemState && gs.BarState <= FirstItemState + 2)
        BuyPirateItem(g, gs.BarState - FirstItemState + 1);
    else if (gs.StationSubScreen == 0 && gs.BarState >= 1 && gs.BarState <= Candidates)
        a_HireCrewMember(g);
    else if (gs.StationSubScreen >= 100 && gs.StationSubScreen < 200)
        a_MissionSelection(g, LoungeBoard);
}

}  // namespace qv
