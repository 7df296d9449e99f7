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
};

}  // namespace qv
