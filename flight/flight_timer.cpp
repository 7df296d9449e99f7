// The bridge's 100 ms tick.
#include "flight/flight_timer.h"

#include "events/event_loop.h"
#include "shell/music.h"
#include "state/numeric.h"

namespace qv {

namespace {

constexpr double CountdownPerTick = 0.2;
constexpr int EncounterSlots = 11;
constexpr int EncounterMusic = 2;
constexpr int StationVisitSlot = 12, EncounterRecord = 20;

// The fleet office's star-chart offer: 4 in 70 % of the ticks, else 1..3.
void RerollChartOffer(Game& g) {
    GameState& gs = g.gs;
    if (gs.ShipEvent(StationVisitSlot).Active) return;
    if (Rnd(g) > 0.7)
        gs.ChartOffer = static_cast<int16_t>(IntPart(Rnd(g) * 3) + 1);
    else
        gs.ChartOffer = 4;
}

// The viewer's static band: on and off at random moments, at a random row,
// its frames turning 1..5 in between.
void AnimateStatic(Game& g) {
    GameState& gs = g.gs;
    if (gs.StaticTimer <= 0) {
        gs.StaticTimer = static_cast<int16_t>(IntPart(Rnd(g) * 4) + 1);
        gs.StaticY = static_cast<int16_t>(IntPart(Rnd(g) * 180) + 26);
        gs.StaticOn = !gs.StaticOn;
    } else {
        --gs.StaticTimer;
        gs.StaticFrame = static_cast<int16_t>(gs.StaticFrame >= 5 ? 1 : gs.StaticFrame + 1);
    }
}

// Whatever holds the bridge holds the clock: a hail, a fight, a question
// or a message waiting, a station visit, an encounter, combat mode.
bool ClockHeld(const GameState& gs) {
    return gs.ButtState(2, 1) == 1 || gs.FightLoopOn || gs.QuestionOn || gs.PagePending || gs.HailShip != 0 ||
           gs.ShipEvent(StationVisitSlot).Active || gs.ShipEvent(EncounterRecord).Active || gs.ButtState(3, 4) == 1;
}

void CheckEncounter(Game& g) {
    GameState& gs = g.gs;
    if (gs.FightLoopOn || gs.ShipEvent(StationVisitSlot).Active || gs.ShipEvent(EncounterRecord).Active ||
        gs.ButtState(3, 4) == 1 || gs.EventCountdown.value_or(0) > 0)
        return;
    gs.EventCountdown = IntPart(Rnd(g) * 500) + 1000;
    CheckNextEvent(g, gs.EventSlot);
    if (gs.ShipEvent(EncounterRecord).Active) PlayTrack(g, EncounterMusic);
    gs.EventSlot = static_cast<int16_t>(gs.EventSlot >= EncounterSlots ? 1 : gs.EventSlot + 1);
}

}  // namespace

void Timer1_Timer(Game& g) {
    GameState& gs = g.gs;
    RerollChartOffer(g);
    AnimateStatic(g);
    if (!ClockHeld(gs)) {
        gs.GameHours = gs.GameHours.value_or(0) + gs.TimeStep.value_or(0);
        gs.EventCountdown = gs.EventCountdown.value_or(0) - CountdownPerTick;
    }
    CheckEncounter(g);
}

}  // namespace qv
