#include "flight/map_view.h"

#include <cmath>

#include "console/console.h"
#include "console/cursor_pos.h"
#include "flight/map_window.h"
#include "shell/sound.h"

namespace qv {

namespace {

constexpr int EdgeScrollDelay = 10;  // checks on a strip before the view moves
constexpr int GridStep = 79;         // world units between grid lines

bool Inside(int v, int lo, int hi) { return lo <= v && v <= hi; }

enum class Edge { Top, Bottom, Left, Right };

// An edge strip of the map window (bounds excluded).
struct ScrollStrip {
    Edge edge;
    int x0, x1, y0, y1;
};

// Tested in this order.
constexpr ScrollStrip ScrollStrips[] = {
    {Edge::Top, 145, 495, 25, 50},
    {Edge::Bottom, 145, 495, 240, 265},
    {Edge::Left, 120, 145, 50, 240},
    {Edge::Right, 495, 520, 50, 240},
};

// The view moves faster the deeper the cursor lies in the strip; the top
// strip counts from 51, one more than the others.
void ScrollTowards(GameState& gs, Edge edge, Point at) {
    switch (edge) {
        case Edge::Top: Add(gs.ViewY, -(51 - at.y)); break;
        case Edge::Bottom: Add(gs.ViewY, at.y - 240); break;
        case Edge::Left: gs.ViewX = gs.ViewX.value_or(0) - (145 - at.x); break;
        case Edge::Right: gs.ViewX = gs.ViewX.value_or(0) + (at.x - 495); break;
    }
    gs.ViewMode = 1;
}

}  // namespace

void CheckViewMode(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    if (Inside(at.x, 433, 444) && Inside(at.y, 4, 18)) {
        PlaySoundEffect(g, SndClick, 1);
        gs.ViewMode = 0;
        gs.TooltipText = "CENTER ON SHIP";
    }
    if (Inside(at.x, 462, 473) && Inside(at.y, 4, 18)) {
        PlaySoundEffect(g, SndClick, 1);
        gs.ViewX = gs.DestX.value_or(0);
        Store(gs.ViewY, gs.DestY.value_or(0));
        gs.ViewMode = 1;
        gs.TooltipText = "CENTER ON DESTINATION";
    }
}

void CheckGrid(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    if (404 < at.x && at.x < 415 && 4 < at.y && at.y < 18) {
        PlaySoundEffect(g, SndClick, 1);
        gs.GridOn = !gs.GridOn;
    }
}

void CheckViewMove(Game& g) {
    GameState& gs = g.gs;
    if (ModalPromptUp(gs)) return;
    const Point at = GetCursorPos(g);
    const int dx = at.x - DragParkX, dy = at.y - DragParkY;
    if (dx != 0) {
        gs.ViewMode = 1;
        gs.ViewX = gs.ViewX.value_or(0) + dx / 2.0;
    }
    if (dy != 0) {
        gs.ViewMode = 1;
        // The view's row is a whole number: half a pixel rounds to the even
        // row, as every whole number the game stores does.
        Store(gs.ViewY, static_cast<float>(gs.ViewY) + static_cast<float>(dy) / 2.0f);
    }
    g.platform.SetCursorPos(DragParkX, DragParkY);
}

void CheckScroll(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    Add(gs.ScrollHover, 1);  // held at its top rather than wrapping
    bool onStrip = false;
    for (const ScrollStrip& s : ScrollStrips) {
        if (!(s.x0 < at.x && at.x < s.x1 && s.y0 < at.y && at.y < s.y1)) continue;
        onStrip = true;
        if (gs.ScrollHover >= EdgeScrollDelay) ScrollTowards(gs, s.edge, at);
    }
    if (!onStrip) gs.ScrollHover = 0;
}

void DrawBack(Game& g) {
    BltFast(g.platform.BackBuffer(), 0, 0, g.gs.BridgeBackPic.get(), SrcRect{0, 0, ScreenWidth, ScreenHeight},
            BlitMode::Opaque);
}

// The backdrop moves slower than the map: a parallax window into a picture
// a little larger than the viewer.
void DrawQuadBack(Game& g) {
    const GameState& gs = g.gs;
    const double quad = gs.QuadSize;
    if (quad <= 0) return;
    const int left = Whole(gs.ViewX.value_or(0) / quad * 600);
    const int top = Whole(gs.ViewY / quad * 760);
    BltFast(g.platform.BackBuffer(), MapLeft, MapTop, gs.QuadBackPic.get(), SrcRect{left, top, left + 400, top + 240},
            BlitMode::Keyed);
}

// The grid picture wrapped round inside the window, shifted with the view.
void DrawGrid(Game& g) {
    const GameState& gs = g.gs;
    const double vx = gs.ViewX.value_or(0) / GridStep;
    const float vy = static_cast<float>(gs.ViewY) / GridStep;
    const int ox = Pixel(80 - GridStep * (vx - std::floor(vx)));
    const int oy = Pixel(80 - GridStep * (vy - std::floor(vy)));
    Picture& back = g.platform.BackBuffer();
    const Picture* grid = gs.GridPic.get();
    BltFast(back, MapLeft + ox, MapTop + oy, grid, SrcRect{0, 0, 399 - ox, 239 - oy}, BlitMode::Keyed);
    BltFast(back, MapLeft + ox, MapTop, grid, SrcRect{0, 239 - oy, 399 - ox, 239}, BlitMode::Keyed);
    BltFast(back, MapLeft, MapTop + oy, grid, SrcRect{399 - ox, 0, 399, 239 - oy}, BlitMode::Keyed);
    BltFast(back, MapLeft, MapTop, grid, SrcRect{399 - ox, 239 - oy, 399, 239}, BlitMode::Keyed);
}

}  // namespace qv
