#include "flight/movement.h"

#include <algorithm>
#include <cmath>

#include "console/console.h"
#include "console/cursor_pos.h"
#include "flight/map_window.h"
#include "shell/sound.h"
#include "ship/course.h"
#include "state/nearby.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv {

namespace {

constexpr int ShipSize = 35, ShipFrames = 24;
constexpr int MarkerSize = 34;

double Num(const VarNum& v) { return v.value_or(0); }

// One axis of the ship's move: two steps of its speed, each taken only while
// the ship is inside that step's edge (on or past it, the ship is set on
// the edge instead), then kept inside the quadrant.
double MoveAxis(double pos, double v, double quad, bool heldHighFirst) {
    if (heldHighFirst) {
        pos = pos < quad ? pos + v : quad;
        pos = pos > 0 ? pos + v : 0;
    } else {
        pos = pos > 0 ? pos + v : 0;
        pos = pos < quad ? pos + v : quad;
    }
    return std::clamp(pos, 0.0, quad);
}

}  // namespace

void CheckDestination(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    if (gs.DragView || !(120 < at.x && at.x < 520 && 25 < at.y && at.y < 265)) return;
    PlaySoundEffect(g, SndReport, 2);
    gs.DestX = Num(gs.ViewX) + at.x - 302;
    gs.DestY = static_cast<double>(gs.ViewY) + at.y - 133;
    PostShortMessage(gs, 1, "", "DESTINATION COORDINATES SET. FULL AHEAD.", "");
    CheckDirection(g);
    gs.FollowShip = 0;
    gs.FollowMode = 0;
}

void MoveShip(Game& g) {
    GameState& gs = g.gs;
    const double quad = gs.QuadSize;
    gs.ShipX = MoveAxis(Num(gs.ShipX), Num(gs.ShipVX), quad, false);
    gs.ShipY = MoveAxis(Num(gs.ShipY), Num(gs.ShipVY), quad, true);
}

void DrawShip(Game& g) {
    GameState& gs = g.gs;
    const double turn = gs.SpriteFrame / ShipFrames;
    const int left = ShipSize * Whole(ShipFrames * (turn - std::floor(turn)));
    const int x = Pixel(MapX(gs, Num(gs.ShipX)) - 17);
    const int y = Pixel(MapY(gs, Num(gs.ShipY)) - 10);
    // The sprite shows which of weapons and shields are switched on.
    const bool weapons = gs.ButtState(3, 1) == 1, shields = gs.ButtState(3, 2) == 1;
    const int pic = (weapons ? 1 : 0) + (shields ? 2 : 0);
    BlitToMap(g, gs.ShipPic(pic).get(), x, y, ShipSize, ShipSize, SrcRect{left, 0, left + ShipSize, ShipSize});
}

void DrawDestination(Game& g) {
    GameState& gs = g.gs;
    const double d = ShipDistance(gs, Num(gs.DestX), Num(gs.DestY));
    // Near the destination the marker goes, and its animation stands still.
    if (std::floor(d / 10) <= 2) return;
    const int left = MarkerSize * Whole(gs.DestMarkFrame);
    const int x = Pixel(Num(gs.DestX) - Num(gs.ViewX) + 286);
    const int y = Pixel(Num(gs.DestY) - gs.ViewY + 118);
    BlitToMap(g, gs.DestPic.get(), x, y, MarkerSize, MarkerSize, SrcRect{left, 0, left + MarkerSize, MarkerSize});
    // Frames 0..24 once after a new course, then 8..24 over and over.
    gs.DestMarkFrame += 0.3;
    if (gs.DestMarkFrame > 24) gs.DestMarkFrame = 8;
}

}  // namespace qv
