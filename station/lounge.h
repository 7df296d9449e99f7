#pragma once
// The meeting lounge (station section 2): the people present at the
// station with the NEWS row (and SPECIAL OFFER at a pirate station), the
// lounge's mission board, the six crew rows, the cards and pages opened
// from them, and the picture panel beside the cards.
#include <array>
#include <string_view>

#include "state/game.h"

namespace qv {

void a_DrawStationCrew(Game& g);
void a_DrawBarSelection(Game& g);
void a_CheckMouseDown2(Game& g);

}  // namespace qv
