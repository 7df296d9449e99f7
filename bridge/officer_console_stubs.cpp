// Stand-ins until the officer console is built.
#include "bridge/officer_console.h"

namespace qv {

void DrawFaces(Game&) {}
void DrawHealth(Game&) {}
void DrawButtons(Game&) {}
void CheckMouseOverButton(Game&) {}
void CheckButton(Game&) {}
void CheckFace(Game&) {}
void DrawDebrisCargo(Game&) {}
void CheckStopAvailability(Game&) {}
void CheckMissingComponents(Game&) {}
void DrawShipSelection(Game&, int, int) {}
void DrawScanResults(Game&) {}

}  // namespace qv
