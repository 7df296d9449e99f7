// The held missions move on in flight: events that the bridge orders and
// the mission encounters report, and the points the ship reaches.
#include <array>

#include "missions/mission_rules.h"
#include "missions/missions.h"
#include "shell/sound.h"
#include "state/nearby.h"

namespace qv {

namespace {

enum Event : int { PodTractored = 1, PlanetScan, AsteroidScan, NebulaScan, OrbitScan, PointEncounter };

constexpr double PodReach = 20;
constexpr double PointReach = 20;
// An elimination is done once the ship stands at its point and no ship
// that hunts it is this near.
constexpr double ClearOfHunters = 150;

// The missions whose objective is a pod laid on their point.
bool PodMission(int type) { return type == 8 || type == 9 || type == 32 || type == 33 || type == 102; }
bool EliminationMission(int type) { return type == 19 || type == 35 || type == 101; }

// A waiting page, or a second page under the caller's own report.
void Post(GameState& gs, int speaker) {
    gs.ConsoleTimer = -1;
    gs.PagePending = true;
    gs.QuestionOn = false;
    gs.Speaker = static_cast<int16_t>(speaker);
}

void SecondPage(Game& g, const char* news) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndClick, 1);
    gs.ConsoleLine(4) = "_";
    gs.ConsoleLine(5) = news;
    gs.ConsoleLine(6) = "";
    Post(gs, 5);
}

bool PodTaken(Game& g) {
    GameState& gs = g.gs;
    int p = 0;
    for (int i = 1; i <= 50 && p == 0; ++i)
        if (ShipDistance(gs, gs.PodX(i), gs.PodY(i)) < PodReach) p = i;
    if (p == 0) return false;
    bool taken = false;
    for (int slot = 1; slot <= 2; ++slot) {
        const MissRec& m = HeldMission(gs, slot);
        if (!PodMission(m.Type) || gs.PodX(p) != m.X || gs.PodY(p) != m.Y) continue;
        gs.MissStatus(slot) = 1;
        const double span = gs.QuadSize - 200;
        gs.PodX(p) = static_cast<int16_t>(IntPart(Rnd(g) * span + 100));
        gs.PodY(p) = static_cast<int16_t>(IntPart(Rnd(g) * span + 100));
        PlaySoundEffect(g, SndReport, 1);
        gs.ConsoleLine(1) = "";
        gs.ConsoleLine(2) = "WE HAVE SUCCESSFULLY TRACTORED THE CARGO!";
        gs.ConsoleLine(3) = "";
        gs.ConsoleLine(4) = "_";
        gs.ConsoleLine(5) = "MISSION SUCCESSFUL!";
        gs.ConsoleLine(6) = "";
        Post(gs, 1);
        taken = true;
    }
    return taken;
}

// A planet of a type the mission asks for: the first type gives 1, the
// second 2, both 3. The single-planet survey of type 10 asks for its first
// type only, though its record carries a second.
void PlanetScanned(Game& g) {
    GameState& gs = g.gs;
    const int k = DockedPlanet(gs);
    if (k == 0) return;
    const int t = gs.PlanType(k);
    for (int slot = 1; slot <= 2; ++slot) {
        const MissRec& m = HeldMission(gs, slot);
        const int c1 = m.PlanetClass(1), c2 = m.Type == 10 ? 0 : m.PlanetClass(2);
        int16_t& code = gs.MissStatus(slot);
        if (t == c1) {
            if (code == 0) code = 1, SecondPage(g, "MISSION STATUS UPDATED!");
            if (code == 2) code = 3, SecondPage(g, "MISSION STATUS UPDATED!");
        }
        if (t == c2) {
            if (code == 0) code = 2, SecondPage(g, "MISSION STATUS UPDATED!");
            if (code == 1) code = 3, SecondPage(g, "MISSION STATUS UPDATED!");
        }
    }
}

// A scan that finishes its missions outright.
void ScanDone(Game& g, int typeA, int typeB) {
    GameState& gs = g.gs;
    for (int slot = 1; slot <= 2; ++slot) {
        const MissRec& m = HeldMission(gs, slot);
        if (m.Type == 0 || (m.Type != typeA && m.Type != typeB)) continue;
        gs.MissStatus(slot) = 1;
        SecondPage(g, "YOU HAVE SUCCESSFULLY COMPLETED YOUR MISSION!");
    }
}

// The survey finishes the geo-scan of the planet orbited, not of any planet.
void PlanetSurveyed(Game& g) {
    GameState& gs = g.gs;
    const int k = DockedPlanet(gs);
    for (int slot = 1; slot <= 2; ++slot) {
        const MissRec& m = HeldMission(gs, slot);
        if (m.Type != 21 || k == 0 || m.TargetStation != k) continue;
        gs.MissStatus(slot) = 1;
        SecondPage(g, "YOU HAVE SUCCESSFULLY COMPLETED YOUR MISSION!");
    }
}

// The encounter that ends marks the mission that started it: the one whose
// point starts that encounter, with the ship at its point.
void EncounterPlayedOut(Game& g) {
    GameState& gs = g.gs;
    const int running = gs.ShipEvent(EvEncounter).Active ? gs.ShipEvent(EvEncounter).Param : 0;
    for (int slot = 1; slot <= 2; ++slot) {
        const MissRec& m = HeldMission(gs, slot);
        const int encounter = PointEncounterOf(m.Type);
        if (encounter == 0 || (running != 0 && encounter != running)) continue;
        if (!(ShipDistance(gs, m.X, m.Y) < PointReach)) continue;
        gs.MissStatus(slot) = 1;
        PlaySoundEffect(g, SndClick, 1);
        return;
    }
}

// Reached: the distance rounded to a whole unit is below 20.
bool Reached(const GameState& gs, double x, double y) { return Round(ShipDistance(gs, x, y)) < PointReach; }

bool HunterNear(const GameState& gs) {
    for (int s = 1; s < gs.OShipCount; ++s)
        if (gs.OShipType(s) != 0 && !gs.OShipState(s) &&
            ShipDistance(gs, gs.OShipX(s).value_or(0), gs.OShipY(s).value_or(0)) < ClearOfHunters)
            return true;
    return false;
}

void Advance(Game& g, int slot, int code) {
    g.gs.MissStatus(slot) = static_cast<int16_t>(code);
    PlaySoundEffect(g, SndClick, 1);
}

// The two nav points of a patrol: 1 for the first, 2 for the second, 3 for both.
void PatrolRoute(Game& g, int slot, const MissRec& m) {
    GameState& gs = g.gs;
    for (int point = 1; point <= 2; ++point) {
        if (!Reached(gs, m.Patrol(point).X, m.Patrol(point).Y)) continue;
        const int code = gs.MissStatus(slot);
        if (code == 0 && point == 1) Advance(g, slot, 1);
        else if (code == 0 && point == 2) Advance(g, slot, 2);
        else if (code == 1 && point == 2) Advance(g, slot, 3);
        else if (code == 2 && point == 1) Advance(g, slot, 3);
    }
}

// A point that starts its mission's encounter asks once, and again only
// after the ship has left it: an encounter broken off does not take the
// player straight back into it.
void EncounterPoint(Game& g, int slot, const MissRec& m, int encounter) {
    GameState& gs = g.gs;
    if (!Reached(gs, m.X, m.Y)) {
        gs.MissPointHeld(slot) = false;
        return;
    }
    if (gs.MissStatus(slot) == 1 || gs.MissPointHeld(slot)) return;
    gs.ShipEvent(EvStationVisit).Active = false;
    gs.ShipEvent(EvEncounter).Active = true;
    gs.ShipEvent(EvEncounter).Param = static_cast<int16_t>(encounter);
    gs.MissPointHeld(slot) = true;
}

}  // namespace

bool CheckMission(Game& g, int MType) {
    const GameState& gs = g.gs;
    switch (MType) {
        case PodTractored: return PodTaken(g);
        case PlanetScan: PlanetScanned(g); break;
        case AsteroidScan: if (gs.InAsteroids) ScanDone(g, 13, 22); break;
        case NebulaScan: if (gs.InNebula) ScanDone(g, 14, 23); break;
        case OrbitScan: PlanetSurveyed(g); break;
        case PointEncounter: EncounterPlayedOut(g); break;
        default: break;
    }
    return false;
}

void CheckPatrolPoint(Game& g) {
    GameState& gs = g.gs;
    for (int slot = 1; slot <= 2; ++slot) {
        const MissRec& m = HeldMission(gs, slot);
        if (gs.MissCurrent(slot) == 0) continue;
        if (m.Type == 16) {
            PatrolRoute(g, slot, m);
        } else if (m.Type == 36 || m.Type == 100) {
            // The mercenaries' route is engaged at its first point; the
            // convoy passes either of the pirates' two points.
            const bool there = Reached(gs, m.Patrol(1).X, m.Patrol(1).Y) ||
                               (m.Type == 100 && Reached(gs, m.Patrol(2).X, m.Patrol(2).Y));
            if (there && gs.MissStatus(slot) == 0) Advance(g, slot, 1);
        } else if (EliminationMission(m.Type)) {
            if (gs.MissStatus(slot) != 1 && Reached(gs, m.X, m.Y) && !HunterNear(gs)) Advance(g, slot, 1);
        } else if (const int encounter = PointEncounterOf(m.Type)) {
            EncounterPoint(g, slot, m, encounter);
        }
    }
}

}  // namespace qv
