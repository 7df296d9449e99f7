#pragma once
// Fields of the station market and the shipyard.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct TradeFields {

};

}  // namespace qv
