#pragma once
// Fields of the guilds and missions.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct MissionsFields {

};

}  // namespace qv
