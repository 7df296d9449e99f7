#pragma once
// The navigator's autopilot: a list of the charted planets of the quadrant
// in the side panel; a click on one sets the course to it.
#include "state/game.h"

namespace qv {

// Builds the list when ENGAGE AUTOPILOT is switched on (a scanner must be fitted).
void MakeAutopilotList(Game& g);
void DrawAutopilotList(Game& g);
void CheckAutopilot(Game& g);

}  // namespace qv
