#pragma once
// Groups of the player's fields that the new game clears and the saved
// game walks, each in the one order both follow.
#include <array>
#include <cstdint>

#include "state/game_state.h"

namespace qv {

// The hold, commodities 1..14 in commodity order.
inline constexpr std::array<int16_t GameState::*, 14> CargoHold = {
    &GameState::CargoFood,      &GameState::CargoWater,     &GameState::CargoOre,
    &GameState::CargoSlaves,    &GameState::CargoFireArms,  &GameState::CargoRadioactive,
    &GameState::CargoChemicals, &GameState::CargoComputers, &GameState::CargoMachinery,
    &GameState::CargoDrugs,     &GameState::CargoMedicals,  &GameState::CargoGems,
    &GameState::CargoPlastics,  &GameState::CargoAlcohol,
};

// The thirteen special items of the lounge and the guilds.
inline constexpr std::array<bool GameState::*, 13> SpecialItems = {
    &GameState::HasBlackDecoder,  &GameState::HasSecretCargo, &GameState::HasCmRack,
    &GameState::HasCompVirus,     &GameState::HasExtraCargo,  &GameState::HasVirusProtect,
    &GameState::HasAutoRepair,    &GameState::HasEcm,         &GameState::HasEccm,
    &GameState::HasRapierMissile, &GameState::HasDragonBeam,  &GameState::HasShrikeMissile,
    &GameState::HasTargetComp,
};

// Actual and allotted power of the five energy systems, then the spare.
inline constexpr std::array<VarNum GameState::*, 11> EnergySystems = {
    &GameState::EnergyWeaponsLevel,     &GameState::EnergyWeaponsAllot,    &GameState::EnergyShieldsLevel,
    &GameState::EnergyShieldsAllot,     &GameState::EnergyPropulsionLevel, &GameState::EnergyPropulsionAllot,
    &GameState::EnergySensorLevel,      &GameState::EnergySensorAllot,     &GameState::EnergyLifeSupportLevel,
    &GameState::EnergyLifeSupportAllot, &GameState::EnergySpare,
};

}  // namespace qv
