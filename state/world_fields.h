#pragma once
// Fields of the quadrant, the catalogue and the character roster.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct WorldFields {

};

}  // namespace qv
