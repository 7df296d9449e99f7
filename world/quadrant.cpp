#include "world/quadrant.h"

namespace qv {

void RandomizeQuad(Game&, int) {}

}  // namespace qv
