// DOCK WITH SPACE STATION: from orbit with the station of the planet, or at
// a pirate base from its vicinity; the station then takes the ship in on a
// later pass, once the clearance has been read.
#include <string>

#include "bridge/bridge_rules.h"
#include "bridge/orders.h"
#include "console/console.h"
#include "shell/sound.h"

namespace qv {

namespace {

constexpr int DockChannel = 2;
constexpr int PirateRace = 7;
// The pirates let in only those who have fallen out with a decent race.
constexpr int PirateFriendRelation = 35;

struct Message {
    const char* lines[3];
};

void Say(GameState& gs, int speaker, const Message& m) {
    PostPage(gs, speaker, m.lines[0], m.lines[1], m.lines[2]);
}

// Two pages: "REQUESTING DOCKING CLEARANCE...", then the station's answer.
void Clearance(GameState& gs, const char* answer, const char* last) {
    PostTwoPages(gs, PostCom, "", "REQUESTING DOCKING CLEARANCE...", "", "FROM STATION:", answer, last);
}

constexpr Message NoStation{{"", "CAPTAIN! THERE IS NO STATION TO DOCK WITH HERE!", ""}};
constexpr Message Epidemic{{"FROM STATION:", " CAPTAIN, WE ARE HAVING A VIRUS EPIDEMIC AND THEREFORE",
                            " YOU ARE (FOR NOW) FORBIDDEN FROM DOCKING!"}};
constexpr Message DebrisNear{{"NO REASON FOR DOCKING WITH THE DEBRIS", "WHEN WE CAN EASILY TRACTOR IT ABOARS!", ""}};
constexpr Message PodNear{{"NO REASON FOR DOCKING WITH THE CARGO", "WHEN WE CAN EASILY TRACTOR IT ABOARD!", ""}};
constexpr Message OtherShip{{"CAPTAIN! WE DO NOT HAVE PERMISSION TO DOCK WITH", "THE OTHER SHIP!", ""}};
constexpr Message OpenSpace{{"THERE IS NOTHING TO DOCK ON IN", "THE OUTER SPACE!", ""}};
constexpr Message OrbitFirst{{"", "WE MUST ENTER ORBIT FIRST.", ""}};

void Refuse(Game& g, const Message& m) {
    PlaySoundEffect(g, SndNegative, DockChannel);
    Say(g.gs, PostNav, m);
}

void DockFromOrbit(Game& g) {
    GameState& gs = g.gs;
    const int planet = DockedPlanet(gs);
    const bool station = planet != 0 && gs.PlanStation(planet).value_or(0) != 0;
    if (planet != 0 && gs.PlanEpidemic(planet)) return Refuse(g, station ? Epidemic : NoStation);
    PlaySoundEffect(g, SndNegative, DockChannel);
    if (!station) return Say(gs, PostNav, NoStation);
    PlaySoundEffect(g, SndReport, DockChannel);
    Clearance(gs, " DOCKING CLEARANCE GRANTED!", " YOU ARE CLEAR TO DOCK!");
    gs.ShipEvent(EvStationVisit).Active = true;
}

// Debris or a pod alongside: the navigator would rather use the tractor
// beam. Every slot counts, seen on the map or not.
bool ObjectAlongside(Game& g) {
    const GameState& gs = g.gs;
    for (int j = 1; j <= DebrisSlots; ++j) {
        const bool debris = DebrisInReach(gs, j), pod = PodInReach(gs, j);
        if (debris) Refuse(g, DebrisNear);
        if (pod) Refuse(g, PodNear);
        if (debris || pod) return true;
    }
    return false;
}

bool DockAtPirateBase(Game& g) {
    GameState& gs = g.gs;
    for (int i = 1; i <= gs.PlanCount; ++i) {
        if (ShipDistanceToPlanet(gs, i) >= gs.PlanWidth(i).value_or(0) || gs.PlanRace(i) != PirateRace) continue;
        bool outlaw = false;
        for (int r = 1; r <= 6; ++r) outlaw = outlaw || gs.RaceRelation(r) <= PirateFriendRelation;
        if (outlaw) {
            PlaySoundEffect(g, SndReport, DockChannel);
            Clearance(gs, " ARGHH!! ENTER, FRIEND!", " YOU ARE PERMISSION TO DOCK!");
        } else {
            PlaySoundEffect(g, SndNegative, DockChannel);
            Clearance(gs, " YOU DO-GOODIES MAKE ME SICK!", " YOU CANNOT ENTER YET!");
        }
        gs.ShipEvent(EvStationVisit).Active = outlaw;
        return true;
    }
    return false;
}

}  // namespace

void Butt_1_3(Game& g) {
    GameState& gs = g.gs;
    if (gs.ScreenMode == ViewInOrbit) return DockFromOrbit(g);
    if (ObjectAlongside(g) || DockAtPirateBase(g)) return;
    if (Hailing(gs)) return Refuse(g, OtherShip);
    if (gs.ScreenMode == ViewSpace && !gs.ShipEvent(EvStationVisit).Active) return Refuse(g, OpenSpace);
    if (gs.ScreenMode == ViewNearPlanet) Refuse(g, OrbitFirst);
}

}  // namespace qv
