#pragma once
// Fields of the officer console and the bridge orders.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct BridgeFields {

};

}  // namespace qv
