#pragma once
// The meeting lounge (station section 2): the people present at the
// station with the NEWS row (and SPECIAL OFFER at a pirate station), the
// lounge's mission board, the six crew rows, the cards and pages opened
// from them, and the picture panel beside the cards.
#include <array>
#include <string_view>

#include "shell/game.h"

namespace qv {

// The list row of NEWS: the first row of the station's people whose person
// has no name (11 when all ten are named).
int LoungeNewsRow(const GameState& gs);

void a_DrawStationCrew(Game& g);
void a_DrawBarSelection(Game& g);
void a_CheckMouseDown2(Game& g);

}  // namespace qv
