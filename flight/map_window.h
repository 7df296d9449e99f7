#pragma once
// The star map's window on the bridge: 400 x 240 pixels at (121, 25), one
// world unit to a pixel, centred on the view point (ViewX, ViewY), which is
// shown at screen (300, 125). Map sprites are cut at the window's edges.
#include <algorithm>
#include <cmath>

#include "state/game.h"

namespace qv {

// The window's clip bounds: x 121..518 and y 25..262 are drawn.
constexpr int MapLeft = 121, MapRight = 519, MapTop = 25, MapBottom = 263;
// The screen point that shows the view point.
constexpr int ViewScreenX = 300, ViewScreenY = 125;

// A pixel position (rounded, halves to even) or a whole frame number (rounded
// down) from a number of the game state. A number out of all measure, as a
// broken saved game may hold, lands far off the screen instead of wrapping.
inline int Pixel(double v) { return std::isnan(v) ? 0 : static_cast<int>(std::clamp(Round(v), -1e6, 1e6)); }
inline int Whole(double v) { return std::isnan(v) ? 0 : static_cast<int>(std::clamp(std::floor(v), -1e6, 1e6)); }

inline double ViewLeft(const GameState& gs) { return std::floor(gs.ViewX.value_or(0)); }

// Where a world point lands on the screen, before a sprite's own offset.
inline double MapX(const GameState& gs, double worldX) { return worldX - ViewLeft(gs) + ViewScreenX; }
inline double MapY(const GameState& gs, double worldY) { return worldY - gs.ViewY + ViewScreenY; }

// The cell of frame f (its whole part) on a sheet of w x h cells, n to a row.
SrcRect SheetCell(double f, int n, int w, int h);

// Copies the w x h sprite `src` of `pic` with its top-left corner at (x, y),
// cut to the map window, with the colour key. False when it lies wholly
// outside the window and nothing was copied.
bool BlitToMap(Game& g, const Picture* pic, int x, int y, int w, int h, SrcRect src);

// Does a screen point lie in the inner map, inside the four scroll strips?
inline bool InInnerMap(int x, int y) { return 145 < x && x < 495 && 50 < y && y < 240; }

}  // namespace qv
