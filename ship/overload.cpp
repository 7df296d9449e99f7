// Generator load and heat: generators run above 90 % of their output heat
// up, heat above 100 wears them, and a worn-out generator explodes.
#include "console/console.h"
#include "shell/sound.h"
#include "ship/components.h"
#include "ship/energy.h"
#include "ship/ship_systems.h"
#include "world/catalogue.h"

namespace qv {

namespace {

constexpr double LoadMark = 90;
constexpr double MaxHeat = 200;
constexpr double CoolingStep = 0.5;
constexpr double WearMark = 100;
constexpr double WarningMark = 150;
constexpr double ExplodeAt = 2;  // condition points

void RaiseOrCool(GameState& gs) {
    const double output = GeneratorOutput(gs);
    // Without a generator there is no load to form: the heat cools.
    const bool loaded = output != 0 && (output - gs.EnergySpare.value_or(0)) / output * 100 > LoadMark;
    if (loaded) {
        const double load = (output - gs.EnergySpare.value_or(0)) / output * 100;
        if (gs.GeneratorHeat < MaxHeat)
            gs.GeneratorHeat += (load - LoadMark) / 100;
        else
            gs.GeneratorHeat = MaxHeat;
    } else if (gs.GeneratorHeat >= 0) {
        gs.GeneratorHeat -= CoolingStep;
        if (gs.GeneratorHeat < 0) gs.GeneratorHeat = 0;
    }
}

// The generator on hardpoint i explodes: the hardpoint is free, its weight
// comes off the hull's load, the ship's power is counted again and every
// allotment is cleared; the backup generator becomes available.
void LoseGenerator(Game& g, int i) {
    GameState& gs = g.gs;
    const double weight = HardpointWeight(gs, i);
    gs.HardpointComp(i, 1) = gs.HardpointComp(i, 2) = 0;
    Add(gs.ShipCarryFree, weight);
    PlaySoundEffect(g, SndNegative, 2);
    PostPage(gs, gs.Speaker, "CAPTAIN! DUE TO EQUIPMENT MALFUNCTION WE HAVE LOST",
             "ONE OF OUR GENERATORS THAT HAS BEEN CAUGHT IN", "AN EXPLOSION AND WAS DESTROYED!");
    DistributeEnergy(g);
    if (gs.EnergySpare.value_or(0) < 0) {
        PlaySoundEffect(g, SndNegative, 2);
        gs.ConsoleLine(4) = "_I THINK IT WOULD BE ADVISEABLE TO INIITIALIZE";
        gs.ConsoleLine(5) = "THE BACKUP GENERATOR FOR THE PURPOSE OF SUSTAINING";
        gs.ConsoleLine(6) = "LIFE SUPPORT AND SEND OUT A DISTRESS SIGNAL!";
    }
    for (const EnergySystem& sys : EnergySystemTable) gs.*sys.allot = 0.0;
    gs.ButtState(3, 8) = 0;
}

// Heat above 100 wears every generator in hardpoint order; at most one
// explodes a pass, and the ones after it are spared that pass.
void Wear(Game& g) {
    GameState& gs = g.gs;
    for (int i = 1; i <= gs.ShipHardpoints; ++i) {
        if (gs.HardpointComp(i, 1) != CompPowerPlant) continue;
        const double cond = gs.HardpointCond(i).value_or(0) - (gs.GeneratorHeat - WearMark) / 500;
        gs.HardpointCond(i) = cond;
        if (cond <= ExplodeAt) {
            LoseGenerator(g, i);
            return;
        }
    }
}

}  // namespace

void CheckPowerOverload(Game& g) {
    GameState& gs = g.gs;
    const double before = gs.GeneratorHeat;
    RaiseOrCool(gs);
    if (gs.GeneratorHeat > WearMark)
        Wear(g);
    else
        gs.OverheatWarned = false;
    // The first warning as the heat passes 100 on its way up.
    if (before <= WearMark && gs.GeneratorHeat > WearMark) {
        PlaySoundEffect(g, SndNegative, 2);
        PostPage(gs, gs.Speaker, "OUR POWER GENERATORS ARE BEGINING TO OVERHEAT!",
                 "WE MAY EXPERIENCE SOME DAMAGE ON THE POWER CORE!", "");
    }
    if (gs.GeneratorHeat >= WarningMark && !gs.OverheatWarned) {
        PlaySoundEffect(g, SndNegative, 2);
        PostPage(gs, gs.Speaker, "CAPTAIN! I DO NOT THINK IT IS ADVISABLE TO CONTINUE",
                 "WITH THE OVERUSE OF OUR GENERATORS!", "THE DAMAGE IS INCREASING RAPIDLY!");
        gs.OverheatWarned = true;
    }
}

}  // namespace qv
