#include "flight/run_loop.h"

#include <algorithm>

#include "bridge/autopilot.h"
#include "bridge/officer_console.h"
#include "bridge/planet_arrival.h"
#include "console/console.h"
#include "console/cursor_pos.h"
#include "contacts/contacts.h"
#include "events/event_loop.h"
#include "flight/arrival.h"
#include "flight/hazards.h"
#include "flight/map_cursor.h"
#include "flight/map_view.h"
#include "flight/movement.h"
#include "flight/planet_info.h"
#include "flight/requests.h"
#include "flight/star_map.h"
#include "flight/starlanes.h"
#include "flight/tooltips.h"
#include "flight/viewer.h"
#include "missions/missions.h"
#include "shell/display.h"
#include "shell/do_events.h"
#include "shell/sound.h"
#include "ship/course.h"
#include "ship/ship_systems.h"
#include "state/nearby.h"
#include "station/station_loop.h"

namespace qv {

namespace {

constexpr int RepairPerSkill = 15;
constexpr int16_t RepairWithoutEngineer = 50;
constexpr double ArrivalDistance = 5;
constexpr int ConsoleStripTop = 420;

double Num(const VarNum& v) { return v.value_or(0); }

// A handler of this pass started another screen (or lost the game): the
// rest of the pass does not run.
bool Left(const GameState& gs) { return RunningScreen(gs) != Screen::Flight; }

bool ViewerShowsMap(const GameState& gs) { return gs.ScreenMode == 0 || gs.ScreenMode == 1; }

// The engineer's repair time for this pass, less what is allotted.
void RebuildRepairPool(GameState& gs) {
    const int engineer = gs.Officer(6).PersonId;
    if (engineer == 0)
        gs.RepairPool = RepairWithoutEngineer;
    else
        Store(gs.RepairPool, gs.Person(engineer).Skill * RepairPerSkill * gs.ShipHardpoints);
    for (int i = 1; i <= gs.ShipHardpoints; ++i)
        if (gs.HardpointComp(i, 1) != 0) Add(gs.RepairPool, -gs.HardpointRepair(i));
}

bool EncounterHandOver(Game& g) {
    GameState& gs = g.gs;
    if (!gs.ShipEvent(EvEncounter).Active || gs.PagePending) return false;
    gs.LoadMode = 0;
    gs.DragView = false;
    gs.RunLoopOn = false;
    gs.StationLoopOn = false;
    gs.EventLoopOn = true;
    c_EnterEvent(g);
    return true;
}

// The pass's first test also ends drag scrolling; its second test, late in
// the pass, leaves it as it is.
bool StationHandOver(Game& g, bool endDrag) {
    GameState& gs = g.gs;
    if (!gs.ShipEvent(EvStationVisit).Active || gs.PagePending) return false;
    if (endDrag) gs.DragView = false;
    gs.RunLoopOn = false;
    gs.StationLoopOn = true;
    a_EnteringStation(g);
    return true;
}

// COMMUNICATION OPTIONS can be pressed only while a hail is on the viewer.
void CommunicationOptions(GameState& gs) {
    int16_t& state = gs.ButtState(2, 8);
    if (gs.ScreenMode == 5 || gs.ScreenMode == 6) {
        if (state == 2) state = 0;
    } else {
        state = 2;
    }
}

// Per-pass ship rules, each only while nothing holds the bridge.
bool ShipRules(Game& g) {
    for (void (*rule)(Game&) : {UpdateHealth, UpdateRepair, UpdateEnergy, UpdateUpgrade}) {
        if (ModalPromptUp(g.gs)) continue;
        rule(g);
        if (Left(g.gs)) return false;
    }
    return true;
}

bool ShipMayMove(const GameState& gs) {
    return gs.ButtState(2, 1) != 1 && ViewerShowsMap(gs) && !gs.QuestionOn && !gs.PagePending && gs.HailShip == 0 &&
           !gs.ShipEvent(EvStationVisit).Active;
}

void KeepInQuadrant(GameState& gs) {
    const double quad = gs.QuadSize;
    if (gs.ViewMode == 0) {
        gs.ViewX = gs.ShipX;
        Store(gs.ViewY, Num(gs.ShipY));
    }
    gs.DestX = std::clamp(Num(gs.DestX), 0.0, quad);
    gs.DestY = std::clamp(Num(gs.DestY), 0.0, quad);
    gs.ViewX = std::clamp(Num(gs.ViewX), 200.0, quad - 200);
    Store(gs.ViewY, std::clamp<double>(gs.ViewY, 120.0, quad - 120));
}

// The destination rides on the followed ship in every pass; only the new
// course waits while something holds the bridge.
void FollowShip(Game& g) {
    GameState& gs = g.gs;
    if (gs.FollowMode == 0 || gs.FollowShip == 0) return;
    gs.DestX = gs.OShipX(gs.FollowShip);
    gs.DestY = gs.OShipY(gs.FollowShip);
    if (!ModalPromptUp(gs)) CheckDirection(g);
}

// The star map and the bridge around it, back to front. False when the
// pass ended meanwhile (the game lost, a fight started).
bool DrawMapAndBridge(Game& g) {
    GameState& gs = g.gs;
    DrawBack(g);
    DrawNebulas(g);
    if (Left(gs)) return false;
    DrawQuadBack(g);
    DrawStars(g);
    if (gs.GridOn) DrawGrid(g);
    if (gs.SensorRangeOn && Num(gs.EnergySensorLevel) >= 100 && !gs.InNebula) DrawSensorRange(g);
    DrawPlans(g);
    DrawToolsIcons(g);
    DrawTime(g);
    DrawDebrisCargo(g);
    DrawMissionObjectives(g);
    DrawShip(g);
    DrawOtherShips(g);
    StartRequestedFight(g);
    if (Left(gs)) return false;
    DrawDistance(g);
    DrawDestination(g);
    DrawCoords(g);
    DrawButtons(g);
    if (!gs.QuestionOn && !gs.PagePending) CheckMouseOverButton(g);
    if (ViewerShowsMap(gs) && !ModalPromptUp(gs)) CheckScroll(g);
    DrawFaces(g);
    if (ViewerShowsMap(gs) && !ModalPromptUp(gs)) CheckDistance(g);
    return !Left(gs);
}

// Near a planet the navigator offers to enter orbit, once per arrival; the
// offer waits while a page is read.
void OfferOrbit(Game& g) {
    GameState& gs = g.gs;
    if (gs.ScreenMode != 1 || !gs.OrbitOffer || gs.QuestionOn || gs.PagePending) return;
    PlaySoundEffect(g, SndReport, 1);
    PostQuestion(gs, 1, "", "DO YOU WANT TO ENTER ORBIT?", "");
}

// While the console waits for an answer the cursor stays in its strip.
void HoldCursorAtConsole(Game& g) {
    const GameState& gs = g.gs;
    if (!gs.QuestionOn && !gs.PagePending) return;
    const Point at = GetCursorPos(g);
    if (at.y <= ConsoleStripTop) g.platform.SetCursorPos(at.x, ConsoleStripTop);
}

// The viewer: each test sees the mode the one before left (a door step may
// end its cycle and change the mode in this very pass).
void DrawMainViewer(Game& g) {
    GameState& gs = g.gs;
    bool drawn = false;
    const auto show = [&](int mode, void (*draw)(Game&)) {
        if (gs.ScreenMode != mode) return;
        draw(g);
        drawn = true;
    };
    show(5, DrawBigDoors);
    show(2, DrawBigDoors);
    show(3, DrawOrbitView);
    show(6, DrawHailView);
    show(4, DrawBigDoors);
    show(7, DrawBigDoors);
    // A communication lasts only while the viewer shows it.
    if (!drawn) gs.HailShip = 0;
}

// The side panels, each drawn while its button is on, in this order.
struct SidePanel {
    int post, button;
    void (*draw)(Game&);
    bool hailOnly;
};
constexpr SidePanel SidePanels[] = {
    {5, 8, DrawGuildMembership, false}, {1, 2, DrawAutopilotList, false}, {5, 5, DrawCrewInfo, false},
    {2, 8, DrawHailMessages, true},     {2, 6, DrawSoftwareOnBoard, false}, {5, 2, DrawResearchList, false},
    {4, 1, DrawMedicalList, false},     {6, 2, DrawCargoList, false},     {6, 4, DrawUnfitted, false},
    {4, 4, DrawQuarantineList, false},  {3, 3, DrawEnergyList, false},    {5, 4, DrawCurrentMissions, false},
    {6, 3, DrawEngineerAdd, false},     {6, 1, DrawMaintnanceList, false}, {5, 3, DrawDiplomacy, false},
    {5, 7, DrawShipStatus, false},
};

void DrawSidePanels(Game& g) {
    const GameState& gs = g.gs;
    for (const SidePanel& p : SidePanels)
        if (gs.ButtState(p.post, p.button) == 1 && (!p.hailOnly || gs.ScreenMode == 6)) p.draw(g);
}

}  // namespace

void RunLoopPass(Game& g) {
    GameState& gs = g.gs;
    if (!gs.RunLoopOn) return;
    RebuildRepairPool(gs);
    if (Num(gs.ShipHull) > gs.ShipHullMax) gs.ShipHull = static_cast<double>(gs.ShipHullMax);
    // A hand-over waits while a page is read; an encounter goes first.
    if (EncounterHandOver(g) || StationHandOver(g, true)) return;
    gs.NoGameRunning = false;
    CheckStopAvailability(g);
    CheckMissingComponents(g);
    CommunicationOptions(gs);
    if (ShipDistance(gs, Num(gs.DestX), Num(gs.DestY)) < ArrivalDistance) {
        gs.ShipVX = 0.0;
        gs.ShipVY = 0.0;
    }
    if (!ShipRules(g)) return;
    if (gs.DragView && !ModalPromptUp(gs)) CheckViewMove(g);
    if (ShipMayMove(gs)) {
        MoveShip(g);
        CheckPatrolPoint(g);
    }
    KeepInQuadrant(gs);
    FollowShip(g);

    if (!DrawMapAndBridge(g)) return;
    OfferOrbit(g);
    HoldCursorAtConsole(g);
    if (gs.QuestionOn || gs.PagePending || gs.ConsoleTimer >= 0) DrawText(g);
    // A severe injury or a malfunction aboard, reported from the next pass.
    if (gs.ShipEvent(EvInjury).Active) HandleShipEvent7(g);
    if (gs.ShipEvent(EvMalfunction).Active) HandleShipEvent8(g);
    // A docking whose page was dismissed during this pass.
    if (StationHandOver(g, false)) return;
    DrawMainViewer(g);
    DrawHealth(g);
    DrawSidePanels(g);
    if (gs.LaneKnown) EnteringStarlane(g);
    DrawSmallDoors(g);
    if (!gs.DragView) DrawCursor(g);
    if (gs.TooltipsOn) CheckOverTool(g);
    if (!ModalPromptUp(gs)) {
        CheckPowerOverload(g);
        if (Left(gs)) return;
    }
    if (gs.TooltipPending && gs.TooltipsOn) DrawToolTip(g);

    DoEvents(g);
    if (RunningScreen(gs) == Screen::Flight)
        FlipBuffers(g);
    else
        FillColour(g.platform.BackBuffer(), 0);  // handed over: the next screen draws on black
}

}  // namespace qv
