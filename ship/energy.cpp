/*
 * Keeps the ship's power budget. DistributeEnergy sets the spare to the generator output less the
 * computer draw. UpdateEnergy moves each system's level towards its allotment once per flight
 * frame. AllotPower lets a panel click buy allotment out of the spare through AllotFromPool. Every
 * draw is summed from the fitted components at the moment of the call, so it follows any change of
 * fit at once.
 */
#include "ship/energy.h"

#include "shell/sound.h"
#include "ship/allotment.h"
#include "ship/clock.h"
#include "ship/components.h"
#include "ship/course.h"
#include "ship/ship_systems.h"
#include "world/catalogue.h"

namespace qv {

namespace {

constexpr int FieldComputerDraw = 5;
constexpr int FieldPowerOutput = 7;
// With S = 150 a rising level gains 2 points a frame, and with S = 300 only 1.
constexpr double RampPower = 300;      // a level rises 300 / S points a frame
constexpr double LifeSupportRamp = 2;  // life support rises 2 points a frame
constexpr double CourseLevel = 120;    // from here a rising drive sets the course

double Get(const GameState& gs, VarNum GameState::*f) { return (gs.*f).value_or(0); }

}  // namespace

double GeneratorOutput(const GameState& gs) { return FittedSum(gs, CompPowerPlant, FieldPowerOutput); }

void DistributeEnergy(Game& g) {
    GameState& gs = g.gs;
    gs.EnergySpare = GeneratorOutput(gs) - FittedSum(gs, CompComputer, FieldComputerDraw);
}

double SystemDraw(const GameState& gs, const EnergySystem& sys) {
    return sys.group == 0 ? 0 : FittedSum(gs, sys.group, sys.field);
}

double PercentCost(const GameState& gs, const EnergySystem& sys) {
    return sys.group == 0 ? 1 : SystemDraw(gs, sys) / 100;
}

void UpdateEnergy(Game& g) {
    GameState& gs = g.gs;
    // No level moves while ButtState(2, 1) is 1, or outside flight time.
    if (gs.ButtState(2, 1) == 1 || !FlightTime(gs)) return;
    for (const EnergySystem& sys : EnergySystemTable) {
        // Life support has no component group and is ramped after the loop at its fixed rate.
        if (sys.group == 0) continue;
        VarNum& level = gs.*sys.level;
        const double allot = Get(gs, sys.allot);
        const bool rising = allot > level.value_or(0);
        if (rising) {
            // A system with nothing fitted has no draw to divide by: it stays.
            const double draw = SystemDraw(gs, sys);
            // The ramp can pass the allotment, but only for one frame: the next frame is not
            // rising and sets the level to the allotment.
            if (draw != 0) level = level.value_or(0) + RampPower / draw;
        } else {
            // A level that is falling or already equal jumps straight to its allotment.
            level = allot;
        }
        // While propulsion rises, the course is refreshed whenever the ship is moving, and also
        // once the level reaches 120; both calls can happen in the same frame.
        if (sys.level == &GameState::EnergyPropulsionLevel && rising) {
            if (gs.ShipVX.value_or(0) != 0 || gs.ShipVY.value_or(0) != 0) CheckDirection(g);
            if (level.value_or(0) >= CourseLevel) CheckDirection(g);
        }
    }
    const double allot = Get(gs, &GameState::EnergyLifeSupportAllot);
    if (allot > Get(gs, &GameState::EnergyLifeSupportLevel))
        gs.EnergyLifeSupportLevel = Get(gs, &GameState::EnergyLifeSupportLevel) + LifeSupportRamp;
    else
        gs.EnergyLifeSupportLevel = allot;
}

void AllotPower(Game& g, const EnergySystem& sys, double target) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndClick, 1);
    // Life support costs 1 a percent; any other system costs its summed draw over 100 a percent.
    const Allotment a = AllotFromPool(Get(gs, sys.allot), Get(gs, &GameState::EnergySpare), target, PercentCost(gs, sys));
    gs.*sys.allot = a.allot;
    gs.EnergySpare = a.pool;
}

}  // namespace qv
