#include <benchmark/benchmark.h>

#include "game/main_menu.h"
#include "tests/harness/content_fixture.h"
#include "tests/harness/harness.h"

// One pass of the main menu: title, six buttons (one lit), the cursor, the
// message step and the flip.
static void BM_MainMenuPass(benchmark::State& state) {
    qv::test::TempGameDir dir;
    qv::test::WriteShellContent(dir);
    qv::test::Harness h(dir.path());
    h.platform.SetIdleQuitAfter(0);  // a long run of passes with no input must not close the window
    h.Boot();
    h.platform.MoveMouse(300, 250);
    for (auto _ : state) qv::b_MainMenuPass(h.game);
}
BENCHMARK(BM_MainMenuPass);
