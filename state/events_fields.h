#pragma once
// Fields of the encounter engine and its scripts.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct EventsFields {
    bool EventLoopOn = false;
};

}  // namespace qv
