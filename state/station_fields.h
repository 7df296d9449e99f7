#pragma once
// Fields of the station visit.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct StationFields {
    bool StationLoopOn = false;
};

}  // namespace qv
