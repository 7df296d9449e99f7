#include <benchmark/benchmark.h>

#include "events/event_loop.h"
#include "shell/letter_reveal.h"
#include "tests/harness/harness.h"
#include "tests/harness/scenes.h"

namespace {

// A game in flight with encounter `ev` entered by the flight screen.
void EnterEncounter(qv::test::Harness& h, int ev) {
    qv::test::NewGameInFlightWithShip(h);
    h.platform.SetIdleQuitAfter(0);
    h.gs().EventCountdown = 1e9;
    h.gs().ShipEvent(qv::EvEncounter).Active = true;
    h.gs().ShipEvent(qv::EvEncounter).Param = static_cast<int16_t>(ev);
    h.Pass(1);
}

}  // namespace

// One pass of the encounter screen: background, stage picture, six
// description and six answer lines typing out with the answer under the
// mouse lit, the cursor, the letter step, the messages, the flip. The
// reveal starts over every two seconds, so the stage keeps typing out.
static void BM_EncounterPass(benchmark::State& state) {
    qv::test::Harness h;
    EnterEncounter(h, 10);
    h.platform.MoveMouse(300, 414);
    int passes = 0;
    for (auto _ : state) {
        if (++passes % 120 == 0) qv::a_ClearTermScreen(h.game);
        qv::c_EventLoopPass(h.game);
    }
    state.counters["encounter"] = h.gs().EventLoopOn;
}
BENCHMARK(BM_EncounterPass);

// Entering an encounter: the eighteen scripts into the table, stage 1, the
// stage picture, the background and the font loaded, the reveal restarted.
static void BM_EncounterEntry(benchmark::State& state) {
    qv::test::Harness h;
    EnterEncounter(h, 10);
    for (auto _ : state) qv::c_EnterEvent(h.game);
}
BENCHMARK(BM_EncounterEntry)->Unit(benchmark::kMillisecond);

// A click that moves the encounter to its next stage: the hit test, the
// row, the stage picture loaded, the reveal restarted.
static void BM_EncounterStageMove(benchmark::State& state) {
    qv::test::Harness h;
    EnterEncounter(h, 10);
    h.platform.MoveMouse(300, 414);
    for (auto _ : state) {
        state.PauseTiming();
        h.gs().EventDef(10).Stage = 1;
        state.ResumeTiming();
        qv::c_CheckEventMouseDown(h.game);
    }
    state.counters["stage"] = h.gs().EventDef(10).Stage;
}
BENCHMARK(BM_EncounterStageMove)->Unit(benchmark::kMillisecond);
