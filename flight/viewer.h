#pragma once
// The main viewer, the 400 x 240 area at (121, 25): the star map in space,
// the planet in orbit, the hailed ship during a communication. Every change
// between them runs a cycle of 41 door steps (the doors for an orbit, static
// for a hail), at whose end the viewer mode and the bridge buttons change.
//
// ScreenMode: 0 space, 1 near a planet, 2 entering orbit, 3 in orbit,
// 4 leaving orbit, 5 hail opening, 6 hail, 7 hail closing.
#include "state/game.h"

namespace qv {

// One door step, in modes 2, 4, 5 and 7.
void DrawBigDoors(Game& g);
void DrawOrbitView(Game& g);
void DrawHailView(Game& g);
// One step of the small doors (read only by the officer portraits).
void DrawSmallDoors(Game& g);

}  // namespace qv
