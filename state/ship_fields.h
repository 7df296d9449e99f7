#pragma once
// Fields of the ship's systems, crew and clock.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct ShipFields {

};

}  // namespace qv
