#pragma once
#include <benchmark/benchmark.h>

#include "flight/run_loop.h"
#include "ship/course.h"
#include "tests/harness/harness.h"

namespace qv::bench {

// Flight passes of the ship flying across the map from 150 units left of
// `from`, heading 1000 units right and `climb` units down; every hundred
// passes it is put back at the start, so that each pass flies the same
// stretch. Leaving the bridge (a fight, say) ends the run with an error:
// the passes measured would no longer be flight.
inline void FlyAcross(benchmark::State& state, test::Harness& h, double fromX, double fromY, double climb = 0) {
    GameState& gs = h.gs();
    h.platform.MoveMouse(300, 150);
    int n = 0;
    for (auto _ : state) {
        if (n++ % 100 == 0) {
            gs.ShipX = fromX - 150.0, gs.ShipY = fromY;
            gs.DestX = fromX + 1000.0, gs.DestY = fromY + climb;
            gs.ScreenMode = 0;
            gs.QuestionOn = gs.PagePending = false;
            CheckDirection(h.game);
        }
        RunLoopPass(h.game);
        if (gs.FightLoopOn || !gs.RunLoopOn) {
            state.SkipWithError("the flight screen was left");
            break;
        }
    }
}

}  // namespace qv::bench
