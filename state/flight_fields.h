#pragma once
// Fields of the flight screen: star map, viewer, console, click dispatch.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct FlightFields {
    bool RunLoopOn = false;
    bool MouseClicked = false;

    // Star-map view position in world units (the arrow keys move it) and
    // the bridge's tooltip switch.
    VarNum ViewX;
    int16_t ViewY = 0;
    bool TooltipsOn = false;
};

}  // namespace qv
