#pragma once
// Fields of the fight screen.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct CombatFields {
    bool FightLoopOn = false;
};

}  // namespace qv
