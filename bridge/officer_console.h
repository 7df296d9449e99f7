#pragma once
// The officer console: the six portraits with their health bars, the button
// bars, the debris and pods on the map, the selection marker, and the
// per-pass rules that decide which buttons can be pressed.
#include "state/game.h"

namespace qv {

// Portraits and health bars.
void DrawFaces(Game& g);
void DrawHealth(Game& g);
// The open officer's button bar, and its hover animation and tooltips.
void DrawButtons(Game& g);
void CheckMouseOverButton(Game& g);
// Clicks: a press on an open bar's button, and on a portrait.
void CheckButton(Game& g);
void CheckFace(Game& g);
// Debris and cargo pods on the star map; advances SpriteFrame.
void DrawDebrisCargo(Game& g);
// Button availability, once per flight pass.
void CheckStopAvailability(Game& g);
void CheckMissingComponents(Game& g);
// The animated marker on the ship under the cursor.
void DrawShipSelection(Game& g, int tempposx, int tempposy);
// The science officer's scan report of the planet the ship is at.
void DrawScanResults(Game& g);

}  // namespace qv
