// The open officer's button bar under the star map: each button's strip, its
// state frame, the animation of a button that is on, and the hover that
// animates a button under the cursor and gives its tooltip.
#include "bridge/bridge_rules.h"
#include "bridge/officer_console.h"
#include "console/cursor_pos.h"

namespace qv {

namespace {

constexpr int ButtW = 50, ButtH = 50;
// The state frame is 60 pixels square and reaches 8 beyond the button's
// left and top edges.
constexpr int StateW = 60, StateMargin = 8;
// A button that is on runs its strip at this step a pass.
constexpr double OnStep = 0.3;

// A button is shown while its officer's bar is open and it is the shown
// occupant of its cell.
bool Shown(const GameState& gs, int post, int b) {
    return gs.OfficerFaceOpen(post) == 1 && gs.ButtVisible(post, b) && gs.ButtExists(post, b);
}

// Advances a strip; at its end it starts again at frame 0 exactly.
void Advance(GameState& gs, int post, int b, double step) {
    gs.ButtFrame(post, b) += step;
    if (gs.ButtFrame(post, b) >= gs.ButtFrames(post, b)) gs.ButtFrame(post, b) = 0;
}

template <class Fn>
void ForEachShownButton(const GameState& gs, Fn fn) {
    for (int post = 1; post <= OfficerPosts; ++post)
        for (int b = 1; b <= BarButtons; ++b)
            if (Shown(gs, post, b)) fn(post, b);
}

}  // namespace

void DrawButtons(Game& g) {
    GameState& gs = g.gs;
    Picture& back = g.platform.BackBuffer();
    ForEachShownButton(gs, [&](int post, int b) {
        const int x = gs.ButtX(post, b), y = gs.ButtY(post, b);
        const int frame = static_cast<int>(IntPart(gs.ButtFrame(post, b)));
        BltFast(back, x, y, gs.ButtPic(post, b).get(), SrcRect{ButtW * frame, 0, ButtW * frame + ButtW, ButtH},
                BlitMode::Keyed);
        const int state = gs.ButtState(post, b);
        BltFast(back, x - StateMargin, y - StateMargin, gs.ButtStatePic.get(),
                SrcRect{StateW * state, 0, StateW * state + StateW, StateW}, BlitMode::Keyed);
        if (state == ButtOn) Advance(gs, post, b, OnStep);
    });
}

void CheckMouseOverButton(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    ForEachShownButton(gs, [&](int post, int b) {
        const double step = 2 * gs.ButtSpeed(post, b);
        const int x = gs.ButtX(post, b), y = gs.ButtY(post, b);
        if (at.x > x && at.x < x + ButtW && at.y > y && at.y < y + gs.ButtH(post, b)) {
            gs.TooltipText = gs.ButtTip(post, b);
            gs.TooltipPending = true;
            Advance(gs, post, b, step);
        } else if (gs.ButtState(post, b) != ButtOn && gs.ButtFrame(post, b) > 0) {
            // A button the cursor has left plays its cycle to the end.
            Advance(gs, post, b, step);
        }
    });
}

}  // namespace qv
