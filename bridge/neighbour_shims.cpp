// TEMPORARY stand-ins.
#include "bridge/neighbour_shims.h"
namespace qv {
void AddDebris(Game&) {}
void CheckVirus(Game&) {}
}  // namespace qv
