#pragma once
#include "shell/game.h"

namespace qv {

// The generator power left over: the output of every fitted power plant
// less the draw of every fitted computer, into EnergySpare.
void DistributeEnergy(Game& g);

}  // namespace qv
