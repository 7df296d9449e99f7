#include "world/roster.h"

namespace qv {

void RandomizeCharacters(Game&) {}

}  // namespace qv
