#include "ship/course.h"

#include <cmath>

#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv {

namespace {

constexpr int SpeedField = 7;  // a drive's speed in the catalogue
constexpr int AllStop = 9;     // NAV button 9

double Num(const VarNum& v) { return v.value_or(0); }

// Summed speed of the fitted drives.
double DriveSpeed(const GameState& gs) {
    double sum = 0;
    for (int i = 1; i <= gs.ShipHardpoints; ++i)
        if (gs.HardpointComp(i, 1) == CompDrive) sum += CompSpecValue(gs, CompDrive, gs.HardpointComp(i, 2), SpeedField);
    return sum;
}

// The speed per addition on the course's main axis: nothing below full
// power, then up to half the drives' speed at double power.
double CruiseSpeed(const GameState& gs) {
    const double level = Num(gs.EnergyPropulsionLevel);
    if (level < 100 || Num(gs.EnergyPropulsionAllot) < 100) return 0;
    return (level - 100) / 100 * DriveSpeed(gs) * 0.5;
}

}  // namespace

void CheckDirection(Game& g) {
    GameState& gs = g.gs;
    const double sx = Num(gs.ShipX), sy = Num(gs.ShipY), dx = Num(gs.DestX), dy = Num(gs.DestY);
    if (sx == dx && sy == dy) {
        gs.ShipVX = 0.0;
        gs.ShipVY = 0.0;
        gs.ButtState(1, AllStop) = 2;
    } else {
        gs.ButtState(1, AllStop) = 0;
        // An axis on which the ship already stands at its destination gets
        // no velocity, so the ship always arrives.
        double vx = (dx - sx) / 100, vy = (dy - sy) / 100;
        const double s = CruiseSpeed(gs);
        const double f = std::abs(vx) > std::abs(vy) ? std::abs(s / vx) : std::abs(s / vy);
        gs.ShipVX = f * vx;
        gs.ShipVY = f * vy;
    }
    gs.DestMarkFrame = 0;
}

}  // namespace qv
