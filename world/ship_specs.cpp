#include "world/ship_specs.h"

namespace qv {

void DefineShipSpecs(Game&) {}

}  // namespace qv
