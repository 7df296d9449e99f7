#include "flight/mouse_down.h"

#include "bridge/autopilot.h"
#include "bridge/officer_console.h"
#include "combat/fight_loop.h"
#include "console/console.h"
#include "console/cursor_pos.h"
#include "contacts/contacts.h"
#include "flight/map_view.h"
#include "flight/map_window.h"
#include "flight/movement.h"
#include "flight/requests.h"
#include "flight/ship_pick.h"
#include "flight/star_map.h"
#include "flight/tooltips.h"
#include "missions/missions.h"
#include "shell/music.h"
#include "shell/sound.h"
#include "shell/viewer_pictures.h"
#include "ship/ship_systems.h"
#include "state/running_screen.h"
#include "world/templates.h"

namespace qv {

namespace {

constexpr int RightButton = 2;
constexpr int HailTrack = 5;

bool ModeOn(const GameState& gs, int post, int button) {
    return gs.OfficerFaceOpen(post) == 1 && gs.ButtState(post, button) == 1;
}

bool InViewport(Point at) { return 120 < at.x && at.x < 520 && 25 < at.y && at.y < 265; }

// A right click in the map switches drag scrolling; switching it on parks
// the cursor where each move is read from.
void ToggleDrag(Game& g) {
    GameState& gs = g.gs;
    if (ModalPromptUp(gs) || !InViewport(LastCursorPos(gs))) return;
    if (gs.ScreenMode != 0 && gs.ScreenMode != 1) return;
    if (gs.DragView) {
        gs.DragView = false;
    } else {
        gs.DragView = true;
        g.platform.SetCursorPos(DragParkX, DragParkY);
    }
}

// NAVIGATE MODE: a click on a ship follows it (while the sensors have the
// power to tell ships apart), anywhere else sets the destination.
void NavigateClick(Game& g, Point at) {
    GameState& gs = g.gs;
    if (gs.EnergySensorLevel.value_or(0) >= 100) {
        if (const int ship = PickShip(gs, at).ship) {
            PlaySoundEffect(g, SndReport, 1);
            gs.FollowMode = 1;
            gs.FollowShip = static_cast<int16_t>(ship);
            return;
        }
    }
    CheckDestination(g);
}

// COMBAT MODE: a click on a ship attacks it.
void CombatClick(Game& g, Point at) {
    GameState& gs = g.gs;
    if (const int ship = PickShip(gs, at).ship) {
        PlaySoundEffect(g, SndReport, 1);
        gs.OppShip = static_cast<int16_t>(ship);
        d_FightLoop(g);
    }
}

void OpenHail(Game& g, int ship) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndReport, 1);
    gs.HailShip = static_cast<int16_t>(ship);
    PlayTrack(g, HailTrack);
    LoadOShipOSidePic(g);
    gs.DragView = false;
    // What was exchanged with this ship may be offered again, one time in eight.
    if (gs.OShipDataSwapped(ship) && Rnd(g) * 2 < 0.25) gs.OShipDataSwapped(ship) = false;
    if (gs.OShipTipGiven(ship) && Rnd(g) * 2 < 0.25) gs.OShipTipGiven(ship) = false;
    gs.ScreenMode = 5;
    gs.ButtState(2, 8) = 1;  // COMMUNICATION OPTIONS
}

// HAIL: the first ship under the cursor whose language the ship can
// translate is hailed; each one met before it that cannot be understood
// is reported.
void HailClick(Game& g, Point at) {
    GameState& gs = g.gs;
    for (ShipPick pick = PickShip(gs, at); pick.ship; pick = PickShip(gs, at, pick.ship + 1)) {
        if (gs.Translator(OShipRace(gs.OShipType(pick.ship)))) return OpenHail(g, pick.ship);
        PlaySoundEffect(g, SndReport, 1);
        PostPage(gs, 2, "I AM AFFRAID WE DO NOT HAVE THE TECHNICAL", "EQUIPMENT TO BE ABLE TO TRANSLATE THE",
                 "TRANSMISSION!");
    }
}

}  // namespace

void CheckMouseDown(Game& g, int button) {
    GameState& gs = g.gs;
    const Screen bridge = RunningScreen(gs);
    // Each step sees what the steps before it left; a step that starts
    // another screen (a fight, the main menu) ends the click there.
    const auto left = [&] { return RunningScreen(gs) != bridge; };

    if (!gs.PagePending && !gs.QuestionOn) ClearConsoleForClick(gs);
    CheckViewMode(g);
    CheckButton(g);
    SaveRequestedGame(g);
    StartRequestedFight(g);
    if (left()) return;
    CheckGrid(g);
    CheckSensorRange(g);
    CheckToolTip(g);
    if (button == RightButton) {
        ToggleDrag(g);
    } else {
        if (gs.TradeOpen) {
            const Point last = LastCursorPos(gs);
            if (390 < last.x && last.x < 510 && 386 < last.y && last.y < 393) gs.TradeOpen = false;  // EXIT TRADE
        }
        const Point at = GetCursorPos(g);
        if (gs.TradeOpen) CheckTradeSel(g);
        if (ModeOn(gs, 1, 1) && InInnerMap(at.x, at.y)) NavigateClick(g, at);
        if (ModeOn(gs, 3, 4) && InInnerMap(at.x, at.y)) {
            CombatClick(g, at);
            if (left()) return;
        }
        if (ModeOn(gs, 2, 1) && InInnerMap(at.x, at.y)) HailClick(g, at);
    }
    CheckShipPanels(g, button);
    CheckUnfitted(g);
    CheckFace(g);
    if (left()) return;
    if (gs.QuestionOn || gs.PagePending) {
        CheckQuestion(g);
        if (left()) return;
    }
    if (ModeOn(gs, 1, 2)) CheckAutopilot(g);
    if (gs.ButtState(2, 8) == 1 && gs.ScreenMode == 6) {
        CheckHailSel(g);
        if (left()) return;
    }
    if (gs.ButtState(5, 4) == 1) CheckMissionDecline(g);
    if (gs.ButtState(5, 2) == 1) CheckResearchMouseDown(g);
}

}  // namespace qv
