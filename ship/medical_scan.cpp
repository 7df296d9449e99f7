// The medical officer's scan for viruses on debris, cargo pods and, in
// orbit, the planet's surface or station.
#include <string>

#include "console/console.h"
#include "shell/sound.h"
#include "ship/crew.h"
#include "ship/ship_systems.h"
#include "state/nearby.h"

namespace qv {

namespace {

// Debris and pods count only when closer than 20 to the ship.
constexpr double ScanRange = 20;
constexpr int Slots = 50;
constexpr int DebrisSkill = 3;  // below this the medical officer finds nothing on debris
// These are the ScreenMode values the scan tells apart; other modes get no failure message.
constexpr int InOrbit = 3, OpenSpace = 0, NearPlanet = 1;

void Report(Game& g, int sound, const std::string& text, bool keepQuestion = false) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, sound, 2);
    // The question state is saved before posting so it can be put back afterwards when
    // keepQuestion is set.
    const bool question = gs.QuestionOn;
    PostPage(gs, PostMed, "", text, "");
    if (keepQuestion) gs.QuestionOn = question;
}

void Finding(Game& g, const std::string& text) { Report(g, SndReport, text); }

std::string DebrisReport(const GameState& gs, int i) {
    // A weak medical officer reports nothing on debris, whatever it carries.
    if (PostSkill(gs, PostMed) < DebrisSkill) return "NO DISCOVERIES WERE MADE.";
    return gs.DebrisVirus(i) ? "A VIRUS HAS BEEN DISCOVERED." : "NO VIRUSES.";
}

std::string PodReport(const GameState& gs, int i) {
    return gs.PodVirus(i) ? "A VIRUS HAS BEEN DISCOVERED." : "NO VIRUS ON CARGO.";
}

std::string PlanetReport(const GameState& gs, int k) {
    // A nonzero station entry makes the same virus flag read as an epidemic on the station.
    const bool station = gs.PlanStation(k).value_or(0) != 0;
    if (gs.PlanVirus(k)) return station ? "THIS STATION IS BEING STRUCK BY AN EPIDEMIC!" : "THE SURFACE HAS A VIRAL INFECTION!";
    return station ? "STATION IS MEDICALLY SECURE!" : "THE SURFACE APPEARS TO BE UNCONTAMINATED!";
}

// Debris and pods within range, the first slot that has either.
bool ScanSlots(Game& g) {
    const GameState& gs = g.gs;
    for (int i = 1; i <= Slots; ++i) {
        bool found = false;
        if (ShipDistance(gs, gs.DebrisX(i), gs.DebrisY(i)) < ScanRange) {
            Finding(g, DebrisReport(gs, i));
            found = true;
        }
        if (ShipDistance(gs, gs.PodX(i), gs.PodY(i)) < ScanRange) {
            Finding(g, PodReport(gs, i));
            found = true;
        }
        if (found) return true;
    }
    return false;
}

void Scan(Game& g) {
    GameState& gs = g.gs;
    // With sensor energy below 100 nothing is scanned, not even the slots.
    if (gs.EnergySensorLevel.value_or(0) < 100) {
        Report(g, SndNegative, "WE DO NOT HAVE ENOUGH POWER ALLOCATED TO THE SENSOR SYSTEMS!");
        return;
    }
    bool found = ScanSlots(g);
    if (gs.ScreenMode == InOrbit) {
        // A zero from DockedPlanet means no planet, and then no planet report is made.
        if (const int k = DockedPlanet(gs)) {
            Finding(g, PlanetReport(gs, k));
            found = true;
        }
    }
    // With a ship hailed, an empty scan stays silent.
    if (found || gs.HailShip != 0) return;
    if (gs.ScreenMode == OpenSpace) Report(g, SndNegative, "NO OBJECT TO SCAN!", true);
    if (gs.ScreenMode == NearPlanet) Report(g, SndNegative, "WE SHOULD FIRST ENTER ORBIT TO PERFORM MED SCAN!", true);
}

}  // namespace

void CheckVirus(Game& g) {
    Scan(g);
    // The button state (4, 2) is cleared after every scan, whatever it found.
    g.gs.ButtState(4, 2) = 0;
}

}  // namespace qv
