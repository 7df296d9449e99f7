// The fight screen: one pass in the thick of it, and the two hand-overs
// that carry a picture batch each, the start of a fight (the bridge set
// released, the fight set loaded) and its end (the bridge set back).
#include <benchmark/benchmark.h>

#include "shell/bridge_pictures.h"
#include "shell/picture_release.h"
#include "tests/combat/fight_scene.h"

namespace {

// A ship with a beam and a launcher (two shot pictures) against a destroyer.
struct Battle {
    qv::test::FightScene f;
    qv::GameState& gs = f.gs;

    Battle() {
        f.h.platform.SetIdleQuitAfter(0);
        qv::test::ArmShip(f.g, {{qv::CompWeapon, 11}, {qv::CompLauncher, 2}});
        f.Place(1, 4, 30, 0);
    }
};

}  // namespace

// One fight pass with everything in motion: the player's beam on its way,
// an opponent missile in flight with its warning light, both ships' shields
// flashing, an impact, the opponent exploding; the rules, the whole screen,
// the message step (the timer ticks once a second) and the flip.
static void BM_FightPass(benchmark::State& state) {
    Battle b;
    b.f.Start(1);
    qv::GameState& gs = b.gs;
    gs.SelectedWeapon = 1;
    gs.HasCmRack = gs.HasEcm = true;
    b.f.h.platform.MoveMouse(400, 380);  // over a target button
    for (auto _ : state) {
        gs.FightApproach = 0;
        gs.OppExploFrame = 20;
        gs.BeamShotFrame = 5;
        gs.ImpactFrame = 5;
        gs.OppShieldFrame = 5;
        gs.ShipShieldFrame = 5;
        gs.OppShotTimer(2) = 5;
        qv::d_FightLoopPass(b.f.g);
    }
    state.counters["fighting"] = gs.FightLoopOn;
}
BENCHMARK(BM_FightPass)->Unit(benchmark::kMicrosecond);

// The start of a fight from flight: the bridge set released, the combat
// state set up, the fight set's 26 loads behind the loading screen.
static void BM_FightStart(benchmark::State& state) {
    Battle b;
    for (auto _ : state) {
        state.PauseTiming();
        if (b.gs.FightLoopOn) {
            qv::UnloadFightBitmaps(b.f.g);
            b.gs.FightLoopOn = false;
            b.gs.LoadMode = 1;
            qv::LoadMainBitmaps(b.f.g);
            b.gs.LoadMode = 0;
        }
        state.ResumeTiming();
        b.f.Start(1);
    }
    state.counters["loads"] = 24 + b.gs.WeaponList(0);
}
BENCHMARK(BM_FightStart)->Unit(benchmark::kMillisecond);

// The end of a fight won by accepting the opponent's surrender: the fight
// set released, the opponent on its way, the bridge set's 191 loads behind
// the loading screen.
static void BM_FightEnd(benchmark::State& state) {
    Battle b;
    for (auto _ : state) {
        state.PauseTiming();
        b.f.Start(1);
        b.gs.OppSurrender = 3;
        b.gs.FightLoopOn = false;
        b.gs.OShipX(1) = b.gs.ShipX.value_or(0) + 30;  // back in reach for the next start
        state.ResumeTiming();
        qv::d_EndFight(b.f.g);
    }
    state.counters["inFlight"] = b.gs.RunLoopOn && !b.gs.FightLoopOn;
}
BENCHMARK(BM_FightEnd)->Unit(benchmark::kMillisecond);
