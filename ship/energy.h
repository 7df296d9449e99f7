#pragma once
// The five energy systems: what each draws from the generators, how a
// level follows its allotment, and what an allotment costs.
#include <array>

#include "state/game.h"

namespace qv {

// The generator power left over: the output of every fitted power plant
// less the draw of every fitted computer, into EnergySpare.
void DistributeEnergy(Game& g);

// One energy system: its level and allotment, and what it draws per 100 %
// (the summed field `field` of the fitted components of `group`; life
// support draws no component and costs 1 a percent). `missing` is the flag
// that says no component of the group is fitted.
struct EnergySystem {
    VarNum GameState::*level;
    VarNum GameState::*allot;
    int group;
    int field;
    bool GameState::*missing;
};

enum EnergySystemIndex : int { SysWeapons, SysShields, SysPropulsion, SysSensor, SysLifeSupport };

inline constexpr std::array<EnergySystem, 5> EnergySystemTable = {{
    {&GameState::EnergyWeaponsLevel, &GameState::EnergyWeaponsAllot, 1, 7, &GameState::MissingWeapon},
    {&GameState::EnergyShieldsLevel, &GameState::EnergyShieldsAllot, 7, 6, &GameState::MissingShield},
    {&GameState::EnergyPropulsionLevel, &GameState::EnergyPropulsionAllot, 5, 5, &GameState::MissingPropulsion},
    {&GameState::EnergySensorLevel, &GameState::EnergySensorAllot, 6, 5, &GameState::MissingSensor},
    {&GameState::EnergyLifeSupportLevel, &GameState::EnergyLifeSupportAllot, 0, 0, nullptr},
}};

// Power draw S of a system at 100 %, from the components fitted now.
double SystemDraw(const GameState& gs, const EnergySystem& sys);
// Power units one percent of the system's allotment costs.
double PercentCost(const GameState& gs, const EnergySystem& sys);

// The player asks for `target` % of a system on the power panel: the spare
// pays for the change (click sound on channel 1 either way).
void AllotPower(Game& g, const EnergySystem& sys, double target);

// The tactical officer's BACKUP GENERATOR CONTROL order: 145 units of power
// more while the backup generator runs.
void Butt_3_8(Game& g);

// Generator output G: the summed output of the fitted power plants.
double GeneratorOutput(const GameState& gs);

}  // namespace qv
