// SHIP SCANNER: identifies every other ship within sensor range, so that
// the map shows each by its own type, and reports on a hailed ship.
#include <string>

#include "bridge/bridge_rules.h"
#include "bridge/orders.h"
#include "console/console.h"
#include "shell/sound.h"
#include "world/templates.h"

namespace qv {

namespace {

constexpr int ScanChannel = 5, RefusalChannel = 2;

constexpr const char* RaceWords[] = {"", "HUMAN", "HAGEL", "LAGEW", "JAYTEES", "MARKEEN", "WOOT-AM", "PIRATES"};

// The scanner's own reading of a ship's role, by type 1..19; it is not the
// hull class: MARKEEN and WOOT-AM ships of some types give none.
constexpr const char* RoleWords[] = {
    "",         " SCOUT",    " TRADER",   " MILITARY", " MILITARY", " PIRAT",    " SCOUT",
    " MILITARY", " PIRAT",   " SCOUT",    " TRADER",   " MILITARY", " MILITARY", " MILITARY",
    "",         " TRADER",   " TRADER",   "",          " MILITARY", " SCOUT",
};

// Readiness for battle follows the standing with the ship's race; none
// for a standing outside 0..100.
const char* Readiness(int relation) {
    if (relation >= 0 && relation <= 35) return "SHIELDS UP, WEAPONS ARMED";
    if (relation >= 36 && relation <= 65) return "SHIELDS UP, WEAPONS DISARMED";
    if (relation >= 66 && relation <= 100) return "SHIELDS DOWN, WEAPONS DISARMED";
    return nullptr;
}

void IdentifyShipsInRange(Game& g) {
    GameState& gs = g.gs;
    for (int i = 1; i <= gs.OShipCount; ++i) {
        if (ShipDistance(gs, gs.OShipX(i).value_or(0), gs.OShipY(i).value_or(0)) >= gs.SensorRange || gs.InNebula)
            continue;
        gs.OShipScanned(i) = true;
        PlaySoundEffect(g, SndScan, ScanChannel);
    }
}

void ReportHailedShip(Game& g) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndScan, ScanChannel);
    const int type = gs.OShipType(gs.HailShip);
    const int race = OShipRace(type);
    const std::string role = type >= 1 && type <= 19 ? RoleWords[type] : "";
    // With no readiness the third line keeps what it showed.
    const char* ready = Readiness(gs.RaceRelation(race));
    PostPage(gs, PostCom, "SCAN RESULTS SHOW:", std::string(RaceWords[race]) + role,
             ready ? std::string(ready) : gs.ConsoleLine(3));
}

}  // namespace

void Butt_2_4(Game& g) {
    GameState& gs = g.gs;
    if (!SensorsPowered(gs)) {
        PlaySoundEffect(g, SndNegative, RefusalChannel);
        PostPage(gs, PostCom, "", "WE DO NOT HAVE ENOUGH POWER ALLOCATED TO THE SENSOR SYSTEMS!", "");
        return;
    }
    IdentifyShipsInRange(g);
    if (Hailing(gs)) ReportHailedShip(g);
}

}  // namespace qv
