#include "station/departure.h"

#include <array>

#include "shell/bridge_pictures.h"
#include "shell/music.h"
#include "shell/picture_release.h"
#include "shell/sound.h"
#include "shell/viewer_pictures.h"
#include "state/loader.h"
#include "state/nearby.h"
#include "station/station_loop.h"
#include "terminal/terminal.h"
#include "trade/ship_dealer.h"

namespace qv {

namespace {

constexpr int PirateRace = 7;
constexpr int PowerPlantGroup = 4;
constexpr int DriveGroup = 5;
constexpr int BridgeBatch = 1;
constexpr int FlightMusic = 4;

// In orbit game time runs a minute a second; near a planet an hour.
constexpr double OrbitTimeStep = 0.1 / 60;
constexpr double FlightTimeStep = 0.1;
constexpr int InOrbit = 3;
constexpr int NearPlanet = 1;

void Refuse(Game& g, std::initializer_list<std::string_view> lines, int prompt) {
    PlaySoundEffect(g, SndClick, 1);
    PutOnTerminal(g, lines, prompt);
    g.gs.CanExitStation = false;
}

// The bridge as the ship leaves a station into its planet's orbit:
// (officer, button) and state, 0 idle, 2 disabled.
struct ButtonOnLeaving {
    int officer, button, state;
};
constexpr std::array<ButtonOnLeaving, 9> OrbitButtons = {{
    {1, 1, 2},  // NAVIGATE MODE
    {1, 6, 0},  // LEAVE ORBIT
    {1, 9, 2},  // ALL STOP
    {2, 1, 2},  // HAIL
    {2, 4, 0},  // SHIP SCANNER
    {3, 1, 0},  // WEAPONS
    {3, 2, 0},  // SHIELD
    {4, 2, 0},  // MEDICAL SCANNER
    {5, 1, 0},  // SCIENCE SCANNER
}};

void LeaveIntoOrbit(GameState& gs) {
    gs.TimeStep = OrbitTimeStep;
    gs.ScreenMode = InOrbit;
    // ORBIT PLANET and LEAVE ORBIT share the navigator's cells 5 and 6.
    gs.ButtExists(1, 5) = false;
    gs.ButtExists(1, 6) = true;
    if (gs.OfficerFaceOpen(1) == 1) gs.ButtVisible(1, 6) = gs.ButtVisible(1, 5) = true;
    for (const ButtonOnLeaving& b : OrbitButtons) gs.ButtState(b.officer, b.button) = static_cast<int16_t>(b.state);
    gs.OrbitOffer = true;
}

// A pirate base has no orbit to offer: the ship leaves into the space near it.
void LeaveNearPlanet(GameState& gs) {
    gs.ScreenMode = NearPlanet;
    gs.TimeStep = FlightTimeStep;
}

}  // namespace

void a_CheckCrewMembers(Game& g) {
    bool crew = false;
    for (int i = 1; i <= 6; ++i) crew = crew || g.gs.Officer(i).PersonId != 0;
    if (crew) return a_CheckShip(g);
    Refuse(g,
           {"SIR! YOU HAVE NO CREWMEMBERS", "ABOARD YOUR VESSEL AND THEREFORE", "YOU ARE UNABLE TO DEPART!", "",
            "PLEASE PLAY A VISIT TO OUR", "STATION BAR IN ORDER TO MAN", "YOUR CREW!"},
           507);
}

void a_CheckShip(Game& g) {
    if (g.gs.ShipHullId(1) != 0) return a_CheckExitComponents(g);
    Refuse(g,
           {"YOU NEED A VALID SHIP HULL", "IN ORDER TO LEAVE THE STATION.", "", "OUR STATION SHIP DEALER IS",
            "WELL EQUIPPED AND AUTHORISED", "TO SELL YOU VARIOUS TYPES OF", "SHIPS AND SHIP COMPONENTS!"},
           508);
}

void a_CheckExitComponents(Game& g) {
    const GameState& gs = g.gs;
    int generators = 0, drives = 0;
    for (int i = 1; i <= gs.ShipHardpoints; ++i) {
        generators += gs.HardpointComp(i, 1) == PowerPlantGroup;
        drives += gs.HardpointComp(i, 1) == DriveGroup;
    }
    if (generators > 0 && drives > 0) return a_CheckOverFit(g);
    Refuse(g,
           {"SIR! YOU APPEAR TO HAVE AN", "UNCOMPLETE CONFIGURATION", "OF YOUR VESSEL. ", "",
            "TO BE ABLE TO EXIT THE STATION", "YOU MUST ME EQUIPPED WITH AT", "LEAST ONE POWER GENERATOR ",
            "AND ONE PROPULSION SYSTEM!"},
           509);
}

void a_ExitStation(Game& g) {
    GameState& gs = g.gs;
    gs.CanExitStation = true;
    a_CheckCrewMembers(g);
    if (!gs.CanExitStation) return;

    const int k = DockedPlanet(gs);
    if (k != 0) gs.PlanCharted(k) = true;
    if (gs.PlanRace(k) != PirateRace)
        LeaveIntoOrbit(gs);
    else
        LeaveNearPlanet(gs);

    UnloadStationBitmaps(g);
    gs.LoadCount = 0;
    gs.LoadMode = BridgeBatch;
    // The docking picture opens the batch; the bridge set's own loading
    // picture replaces it with its first load.
    gs.LoadingPic = LoadBitmapIntoDXS(g, "\\gfx\\loading\\docking.bmp");
    LoadMainBitmaps(g);
    gs.LoadMode = 0;
    LoadOrbitPic(g);

    // The hand-over: the flight screen runs from the next pass.
    gs.RunLoopOn = true;
    gs.ShipEvent(EvStationVisit).Active = false;
    gs.StationLoopOn = false;
    for (int i = 1; i <= 6; ++i) gs.ConsoleLine(i).clear();
    gs.Speaker = 0;
    gs.ConsoleTimer = 0;
    PlayTrack(g, FlightMusic);
    gs.Timer1Enabled = true;
}

}  // namespace qv
