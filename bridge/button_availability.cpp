// Which officer buttons can be pressed, decided once every flight pass: ALL
// STOP only while the ship moves; the buttons whose equipment or officer
// the ship lacks are disabled; some are held while the ship hails or
// manoeuvres into and out of orbit.
#include "bridge/bridge_rules.h"
#include "bridge/officer_console.h"
#include "world/catalogue.h"

namespace qv {

namespace {

struct NeedsEquipment {
    int post, button;
    bool GameState::*missing;
};

// A button that needs a component group: disabled while none is fitted.
// Nothing here enables them again; leaving a station does.
constexpr NeedsEquipment EquipmentButtons[] = {
    {PostNav, 2, &GameState::MissingComputer},    // ENGAGE AUTOPILOT
    {PostCom, 4, &GameState::MissingSensor},      // SHIP SCANNER
    {PostMed, 2, &GameState::MissingSensor},      // MEDICAL SCANNER
    {PostSci, 1, &GameState::MissingSensor},      // SCIENCE SCANNER
    {PostNav, 1, &GameState::MissingPropulsion},  // NAVIGATE MODE
    {PostTac, 2, &GameState::MissingShield},      // SHIELD
    {PostTac, 1, &GameState::MissingWeapon},      // WEAPONS
};

// Buttons held while the ship enters, keeps or leaves orbit; afterwards
// they come back idle, but one left on stays on.
constexpr struct {
    int post, button;
} OrbitHeldButtons[] = {{PostTac, 4}, {PostNav, 8}};  // COMBAT MODE, TRACTOR BEAM

void FindMissingComponents(GameState& gs) {
    gs.MissingComputer = gs.MissingSensor = gs.MissingWeapon = gs.MissingPropulsion = gs.MissingShield = true;
    for (int i = 1; i <= gs.ShipHardpoints; ++i) {
        switch (gs.HardpointComp(i, 1)) {
            case CompComputer: gs.MissingComputer = false; break;
            case CompScanner: gs.MissingSensor = false; break;
            case CompWeapon: gs.MissingWeapon = false; break;
            case CompDrive: gs.MissingPropulsion = false; break;
            case CompShield: gs.MissingShield = false; break;
            default: break;
        }
    }
}

}  // namespace

void CheckStopAvailability(Game& g) {
    GameState& gs = g.gs;
    const bool still = gs.ShipVX.value_or(0) == 0 && gs.ShipVY.value_or(0) == 0;
    gs.ButtState(PostNav, 9) = still ? ButtDisabled : ButtIdle;  // ALL STOP
}

void CheckMissingComponents(Game& g) {
    GameState& gs = g.gs;
    FindMissingComponents(gs);
    for (const NeedsEquipment& e : EquipmentButtons)
        if (gs.*e.missing) gs.ButtState(e.post, e.button) = ButtDisabled;
    if (gs.Officer(PostSci).PersonId == 0) gs.ButtState(PostSci, 2) = ButtDisabled;  // RESEARCH MODE
    const bool orbit = OrbitManoeuvre(gs);
    gs.ButtState(PostSci, 6) = gs.HailShip > 0 || orbit ? ButtDisabled : ButtIdle;  // SAVE GAME
    for (const auto& h : OrbitHeldButtons) {
        int16_t& state = gs.ButtState(h.post, h.button);
        if (orbit) state = ButtDisabled;
        else if (state == ButtDisabled) state = ButtIdle;
    }
}

}  // namespace qv
