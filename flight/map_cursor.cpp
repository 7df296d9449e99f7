#include "flight/map_cursor.h"

#include <algorithm>
#include <cmath>

#include "bridge/officer_console.h"
#include "console/cursor_pos.h"
#include "flight/map_window.h"
#include "flight/ship_pick.h"

namespace qv {

namespace {

constexpr int Frame = 23;

// The frames of the cursor sheet, by their left edge.
enum CursorFrame : int {
    DefaultArrow = 0,
    MapPointer = 23,
    Crosshair = 46,
    PlanetMarker = 92,
    LeftArrow = 115,
    RightArrow = 138,
    DownArrow = 161,
    UpArrow = 183,
};

bool Inside(int v, int lo, int hi) { return lo <= v && v <= hi; }

bool ModeOn(const GameState& gs, int post, int button) {
    return gs.OfficerFaceOpen(post) == 1 && gs.ButtState(post, button) == 1;
}

// The scroll strip under the cursor, 0 for none; the strips win over the inner map.
int StripArrow(Point at) {
    if (Inside(at.x, 120, 146) && Inside(at.y, 50, 240)) return LeftArrow;
    if (Inside(at.x, 495, 520) && Inside(at.y, 50, 240)) return RightArrow;
    if (Inside(at.x, 146, 495) && Inside(at.y, 25, 50)) return UpArrow;
    if (Inside(at.x, 146, 495) && Inside(at.y, 240, 265)) return DownArrow;
    return -1;
}

bool OverInnerMap(Point at) { return Inside(at.x, 146, 495) && 50 < at.y && at.y < 240; }

// Marks the ship a click here would pick; false when there is none.
bool MarkShip(Game& g, Point at) {
    const ShipPick pick = PickShip(g.gs, at);
    if (pick.ship == 0) return false;
    DrawShipSelection(g, Pixel(pick.sx), Pixel(pick.sy));
    return true;
}

// The first planet whose marker point lies within 10 pixels of the cursor.
bool OverPlanet(const GameState& gs, Point at) {
    for (int i = 1; i <= gs.PlanCount; ++i) {
        const double px = MapX(gs, gs.PlanX(i).value_or(0)), py = MapY(gs, gs.PlanY(i).value_or(0));
        if (std::hypot(px + 12 - at.x, py + 7 - at.y) < 10) return true;
    }
    return false;
}

// What the map shows under the cursor in the officers' map modes: -1 when
// no mode applies or a ship was marked (nothing more to draw).
int MapModeFrame(Game& g, Point at, bool& drawn) {
    GameState& gs = g.gs;
    if (ModeOn(gs, 3, 4)) {  // COMBAT MODE
        drawn = MarkShip(g, at);
        return -1;
    }
    if (ModeOn(gs, 1, 1)) {  // NAVIGATE MODE: always one of three
        if ((drawn = MarkShip(g, at))) return -1;
        return OverPlanet(gs, at) ? PlanetMarker : Crosshair;
    }
    if (ModeOn(gs, 2, 1) && gs.EnergySensorLevel.value_or(0) >= 100) drawn = MarkShip(g, at);  // HAIL
    return -1;
}

}  // namespace

void DrawCursor(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    const int w = at.x > ScreenWidth - Frame ? ScreenWidth - at.x : Frame;
    const int h = at.y > ScreenHeight - Frame ? ScreenHeight - at.y : Frame;
    int frame = -1;
    Point corner = at;
    bool drawn = false;
    if (gs.ScreenMode == 0 || gs.ScreenMode == 1) {
        frame = StripArrow(at);
        if (frame < 0 && OverInnerMap(at)) {
            frame = MapModeFrame(g, at, drawn);
            if (frame == Crosshair || frame == PlanetMarker) corner = {at.x - 11, at.y - 11};
        }
    }
    if (drawn) return;
    if (frame < 0) {
        if (OverInnerMap(at)) {
            frame = MapPointer;
            gs.SelFrame = 0;  // a ship marked next starts its marker afresh
        } else {
            frame = DefaultArrow;
        }
    }
    BltFast(g.platform.BackBuffer(), corner.x, corner.y, gs.CursorPic.get(), SrcRect{frame, 0, frame + w, h},
            BlitMode::Keyed);
}

}  // namespace qv
