#pragma once
// The star map's view: the two view switches and the grid switch of the top
// bar, drag and edge scrolling, and the layers under the map (the bridge
// background, the quadrant backdrop, the coordinate grid).
#include "state/game.h"

namespace qv {

// Clicks on the top bar: centre on the ship or on the destination; the grid.
void CheckViewMode(Game& g);
void CheckGrid(Game& g);
// One step of drag scrolling (right button) and of edge scrolling.
void CheckViewMove(Game& g);
void CheckScroll(Game& g);
// Drag scrolling parks the cursor here and reads each move from it.
constexpr int DragParkX = 320, DragParkY = 145;

void DrawBack(Game& g);
void DrawQuadBack(Game& g);
void DrawGrid(Game& g);

}  // namespace qv
