// Stand-ins until flight is built.
#include "flight/navigation.h"

namespace qv {

void CheckDirection(Game&) {}
void CheckDistance(Game&) {}
void LoadOrbitPic(Game&) {}
void LoadOShipOSidePic(Game&) {}

}  // namespace qv
