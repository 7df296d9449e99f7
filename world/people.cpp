#include "world/people.h"

#include <array>
#include <cmath>

namespace qv {

namespace {

// A run of roster numbers (24 per race: 1-24 HUMAN, 25-48 HAGEL, 49-72
// LAGEW, 73-96 JAYTEES, 97-120 MARKEEN, 121-144 WOOT-AM).
struct Pool {
    int First, Last;
};

// Who may be met in each quadrant: station slots 1 and 2, then the two
// slots of the planet the ship stands at.
struct QuadrantPools {
    Pool Station1, Station2, Ship1, Ship2;
};
constexpr QuadrantPools PoolsOfQuadrant[] = {
    {{1, 48}, {1, 48}, {1, 48}, {1, 48}},
    {{1, 72}, {1, 72}, {1, 72}, {1, 72}},
    {{1, 24}, {73, 144}, {1, 24}, {73, 96}},
    {{73, 96}, {121, 144}, {73, 96}, {121, 144}},
};

constexpr int DrawLimit = 50;

class Placement {
public:
    explicit Placement(Game& g) : g_(g) {}

    // A station slot stays empty once 49 drawn people were all placed already.
    int StationDraw(Pool pool) {
        for (int tries = 1;; ++tries) {
            const int i = Draw(pool);
            if (tries >= DrawLimit) return Mark(0);
            if (!placed_[i]) return Mark(i);
        }
    }

    // The planet at the ship always gets someone: the 50th draw stands even
    // when that person is placed elsewhere already.
    int ShipDraw(Pool pool) {
        int i = 0;
        for (int tries = 1;; ++tries) {
            i = Draw(pool);
            if (!placed_[i] || tries >= DrawLimit) return Mark(i);
        }
    }

private:
    int Draw(Pool pool) {
        return pool.First + static_cast<int>(std::floor((pool.Last - pool.First + 1) * Rnd(g_)));
    }
    int Mark(int i) {
        placed_[i] = true;
        return i;
    }

    Game& g_;
    std::array<bool, 201> placed_{};
};

// The first planet whose reach holds the ship, 0 when none does.
int PlanetAtShip(const GameState& gs) {
    const double sx = gs.ShipX.value_or(0), sy = gs.ShipY.value_or(0);
    for (int j = 1; j <= gs.PlanCount; ++j) {
        const double dx = sx - gs.PlanX(j).value_or(0), dy = sy - gs.PlanY(j).value_or(0);
        if (std::sqrt(dx * dx + dy * dy) < gs.PlanWidth(j).value_or(0)) return j;
    }
    return 0;
}

}  // namespace

void DetermineStationPeople(Game& g) {
    GameState& gs = g.gs;
    // A station lists only the people placed for this quadrant: nobody left
    // over from the previous quadrant or game.
    gs.StationPeople = {};

    const int q = gs.QuadNum;
    if (q < 1 || q > 4) return;
    const QuadrantPools& pools = PoolsOfQuadrant[q - 1];
    Placement placement(g);
    const int atShip = PlanetAtShip(gs);

    for (int i = 1; i <= gs.PlanCount; ++i) {
        const int count = 1 + static_cast<int>(std::floor(2 * Rnd(g)));
        if (gs.PlanStation(i).value_or(0) == 0 || i == atShip) continue;
        gs.StationPeople(i, 1) = static_cast<int16_t>(placement.StationDraw(pools.Station1));
        if (count == 2) gs.StationPeople(i, 2) = static_cast<int16_t>(placement.StationDraw(pools.Station2));
    }
    if (atShip) {
        gs.StationPeople(atShip, 1) = static_cast<int16_t>(placement.ShipDraw(pools.Ship1));
        gs.StationPeople(atShip, 2) = static_cast<int16_t>(placement.ShipDraw(pools.Ship2));
    }
}

}  // namespace qv
