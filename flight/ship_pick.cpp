#include "flight/ship_pick.h"

#include <cmath>

#include "flight/map_window.h"
#include "state/nearby.h"
#include "world/templates.h"

namespace qv {

ShipPick PickShip(const GameState& gs, Point at, int from) {
    if (gs.InNebula) return {};
    for (int i = from; i <= gs.OShipCount; ++i) {
        // A slot that holds no ship of a known type cannot be picked.
        if (OShipRace(gs.OShipType(i)) == 0) continue;
        const double x = gs.OShipX(i).value_or(0), y = gs.OShipY(i).value_or(0);
        if (!(ShipDistance(gs, x, y) < gs.SensorRange)) continue;
        const double sx = MapX(gs, x) - 14, sy = MapY(gs, y) - 8;
        if (std::hypot(sx + 12 - at.x, sy + 7 - at.y) < 10) return {i, sx, sy};
    }
    return {};
}

}  // namespace qv
