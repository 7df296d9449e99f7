// The set-up of an accepted mission. It moves ships that already fly in
// the quadrant and one of its cargo pods; it makes none, and it draws only
// among what is there, so a quadrant without the wanted ship type simply
// gets no ship. Every anchor is a target the mission really has: a point
// that the mission table left empty never draws ships to the corner.
#include <algorithm>
#include <array>
#include <vector>

#include "missions/mission_rules.h"
#include "missions/mission_setup.h"

namespace qv {

namespace {

constexpr int Pirate = 5, Trader = 2;
constexpr int Pods = 50;

enum class Anchor { Station, Point, PatrolK, Patrol1 };

struct SetUp {
    int type;
    bool pod;           // a pod on the mission point, laid first
    int ships, extra;   // ships + R(extra + 1) of them; the count is drawn first
    Anchor anchor;
    int shipType;
};

constexpr std::array<SetUp, 26> SetUps = {{
    {4, false, 1, 0, Anchor::Station, Pirate},
    {5, false, 2, 0, Anchor::Station, Pirate},
    {6, false, 1, 0, Anchor::Point, Pirate},
    {7, false, 2, 0, Anchor::Point, Pirate},
    {8, true, 1, 0, Anchor::Point, Pirate},
    {9, true, 2, 0, Anchor::Point, Pirate},
    {15, false, 2, 0, Anchor::Station, Pirate},
    {16, false, 2, 0, Anchor::PatrolK, Pirate},
    {17, false, 2, 0, Anchor::Station, Pirate},
    {18, false, 3, 0, Anchor::Point, Pirate},
    {19, false, 3, 1, Anchor::Point, Pirate},
    {25, false, 1, 0, Anchor::Station, Pirate},
    {26, false, 1, 0, Anchor::Station, Pirate},
    {28, false, 2, 0, Anchor::Station, Pirate},
    {29, false, 2, 0, Anchor::Station, Pirate},
    {33, true, 1, 0, Anchor::Point, Pirate},
    // The guild missions below name a target the table never filled; each
    // takes the target its record does have.
    {30, false, 2, 0, Anchor::Point, Pirate},
    {31, false, 2, 0, Anchor::Point, Pirate},  // its briefing warns of the pirate forces
    {32, true, 1, 0, Anchor::Point, Pirate},   // the dumped pod the pirates are after
    {34, false, 2, 0, Anchor::Station, Pirate},
    {35, false, 3, 0, Anchor::Point, Pirate},
    {36, false, 1, 4, Anchor::Patrol1, Pirate},
    {37, false, 2, 0, Anchor::Point, Pirate},
    {38, false, 3, 0, Anchor::Point, Trader},
    // The pirates' own offers: the federal force to eliminate, and the
    // escape pod to pick up.
    {101, false, 3, 0, Anchor::Point, Pirate},
    {102, true, 0, 0, Anchor::Point, Pirate},
}};

int R(Game& g, int n) { return static_cast<int>(IntPart(n * Rnd(g))); }

// One of the slots first..last that `fits`, each as likely; 0 when none does.
template <class Fits>
int DrawAmong(Game& g, int first, int last, Fits fits) {
    std::vector<int> slots;
    for (int s = first; s <= last; ++s)
        if (fits(s)) slots.push_back(s);
    return slots.empty() ? 0 : slots[static_cast<size_t>(R(g, static_cast<int>(slots.size())))];
}

// A ship of the wanted type among slots 1..OShipCount, 0 when the quadrant
// has none.
int DrawShip(Game& g, int shipType) {
    const GameState& gs = g.gs;
    return DrawAmong(g, 1, gs.OShipCount, [&](int s) { return gs.OShipType(s) == shipType; });
}

// A pod that lies on a held mission's point is that mission's objective:
// taking it away would leave the mission with nothing to retrieve.
bool OnHeldPoint(const GameState& gs, int p) {
    for (int k = 1; k <= 2; ++k) {
        const MissRec& m = HeldMission(gs, k);
        if (gs.MissCurrent(k) != 0 && m.X != 0 && gs.PodX(p) == m.X && gs.PodY(p) == m.Y) return true;
    }
    return false;
}

// Any pod of the quadrant but those, 0 when none is left.
int DrawPod(Game& g) {
    const GameState& gs = g.gs;
    return DrawAmong(g, 1, Pods, [&](int p) { return !OnHeldPoint(gs, p); });
}

void SendShip(Game& g, int shipType, double ax, double ay) {
    GameState& gs = g.gs;
    const int s = DrawShip(g, shipType);
    if (s == 0) return;
    gs.OShipX(s) = ax + IntPart(Rnd(g) * 100) - 50;
    gs.OShipY(s) = ay + IntPart(Rnd(g) * 100) - 50;
    gs.OShipState(s) = false;  // hunts the player
}

}  // namespace

void a_MissionInitialize(Game& g, int MisSel) {
    GameState& gs = g.gs;
    const MissRec& m = gs.MissSpec(MisSel);
    const auto it = std::find_if(SetUps.begin(), SetUps.end(), [&](const SetUp& s) { return s.type == m.Type; });
    if (m.Type == 0 || it == SetUps.end()) return;
    const SetUp& su = *it;
    if (su.pod) {
        if (m.X == 0) return;
        if (const int p = DrawPod(g)) {
            gs.PodX(p) = static_cast<int16_t>(m.X);
            gs.PodY(p) = static_cast<int16_t>(m.Y);
        }
    }
    const int ships = su.ships + (su.extra > 0 ? R(g, su.extra + 1) : 0);
    for (int k = 1; k <= ships; ++k) {
        double ax = 0, ay = 0;
        switch (su.anchor) {
            case Anchor::Station:
                if (m.TargetStation == 0) return;
                ax = gs.PlanX(m.TargetStation).value_or(0), ay = gs.PlanY(m.TargetStation).value_or(0);
                break;
            case Anchor::Point: ax = m.X, ay = m.Y; break;
            case Anchor::PatrolK: ax = m.Patrol(k).X, ay = m.Patrol(k).Y; break;
            case Anchor::Patrol1: ax = m.Patrol(1).X, ay = m.Patrol(1).Y; break;
        }
        if (ax == 0 && ay == 0) return;  // no such target: nothing goes to the corner
        SendShip(g, su.shipType, ax, ay);
    }
}

}  // namespace qv
