#pragma once
// The departure checks: a crew, a hull, a power generator and a drive, and
// no component on a hardpoint the hull lacks. The first that fails puts its
// refusal on the terminal; a_ExitStation (station_loop.h) leaves only when
// none did.
#include "state/game.h"

namespace qv {

void a_CheckCrewMembers(Game& g);
void a_CheckShip(Game& g);
void a_CheckExitComponents(Game& g);

}  // namespace qv
