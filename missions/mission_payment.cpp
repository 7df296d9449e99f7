// The mission step of a docking's arrival checks: every held mission that
// is done is paid, and every delivery whose station this is.
#include "missions/mission_rules.h"
#include "missions/station_missions.h"
#include "terminal/terminal.h"
#include "state/nearby.h"

namespace qv {

namespace {

constexpr int ThanksPrompt = 510;  // Continue runs the loan collector

bool Due(const GameState& gs, int slot) {
    const MissRec& m = HeldMission(gs, slot);
    switch (PayRuleOf(m.Type)) {
        case PayRule::Status1: return gs.MissStatus(slot) == 1;
        case PayRule::Status3: return gs.MissStatus(slot) == 3;
        case PayRule::Delivery: return m.TargetStation != 0 && DockedPlanet(gs) == m.TargetStation;
        case PayRule::None: return false;
    }
    return false;
}

}  // namespace

bool a_MissionCheck(Game& g) {
    GameState& gs = g.gs;
    bool paid = false;
    for (int slot = 1; slot <= 2; ++slot) {
        if (gs.MissCurrent(slot) == 0 || !Due(gs, slot)) continue;
        const MissRec& m = HeldMission(gs, slot);
        // The goods leave the hold; the record keeps its amount, so that
        // the same mission offered again asks for its goods again.
        if (ReservesHold(m.Type)) Add(gs.CargoFree, m.Amount);
        gs.Cash = gs.Cash.value_or(0) + m.Reward;
        gs.Experience = gs.Experience.value_or(0) + m.Exp;
        gs.MissCurrent(slot) = 0;
        gs.MissPointHeld(slot) = false;
        paid = true;
    }
    if (paid)
        PutOnTerminal(g,
                      {"WE THANK YOU FOR ACCOMPLISHING YOUR", "MISSION(S) AND WE ARE LOOKING FORWARD",
                       "TO DEALING WITH YOU AGAIN."},
                      ThanksPrompt);
    return !paid;
}

}  // namespace qv
