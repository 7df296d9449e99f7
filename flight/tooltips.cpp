/*
 * Hit-tests the cursor against fixed screen rectangles and the six officers' portrait boxes, and
 * stores the matching caption with a pending flag in the game state. DrawToolTip later draws that
 * caption beside the cursor and clears the flag, so in a pass CheckOverTool has to run before it.
 */
#include "flight/tooltips.h"

#include "console/cursor_pos.h"
#include "shell/small_font.h"
#include "shell/sound.h"

namespace qv {

namespace {

struct HoverZone {
    int x0, x1, y0, y1;  // bounds excluded
    const char* caption;
};

constexpr HoverZone ToolZones[] = {
    {375, 386, 4, 18, "SCANNER RANGE"},
    {404, 415, 4, 18, "COORDINATE GRID"},
    {433, 444, 4, 18, "CENTER ON SHIP"},
    {462, 473, 4, 18, "CENTER ON DESTINATION"},
    {517, 530, 264, 274, "HELP"},
};

constexpr const char* PostCaptions[] = {"",
                                        "NAVIGATOR",
                                        "COMMUNICATOR",
                                        "TACTICAL OFFICER",
                                        "MEDICAL OFFICER",
                                        "SCIENCE OFFICER",
                                        "ENGINEER"};

bool In(Point at, int x0, int x1, int y0, int y1) { return x0 < at.x && at.x < x1 && y0 < at.y && at.y < y1; }

void SetCaption(GameState& gs, const char* caption) {
    gs.TooltipText = caption;
    gs.TooltipPending = true;
}

}  // namespace

void CheckToolTip(Game& g) {
    GameState& gs = g.gs;
    // This is the same rectangle as the HELP hover zone, so the click target and its caption cover
    // the same pixels.
    if (!In(GetCursorPos(g), 517, 530, 264, 274)) return;
    PlaySoundEffect(g, SndReport, 2);
    gs.TooltipsOn = !gs.TooltipsOn;
}

void CheckOverTool(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    // The zones are tested in order and each hit overwrites the caption; the portraits are tested
    // last, so a portrait that overlaps a tool zone wins.
    for (const HoverZone& z : ToolZones)
        if (In(at, z.x0, z.x1, z.y0, z.y1)) SetCaption(gs, z.caption);
    for (int post = 1; post <= 6; ++post) {
        const int x = gs.OfficerFaceX(post), y = gs.OfficerFaceY(post);
        if (In(at, x, x + gs.OfficerFaceW(post), y, y + gs.OfficerFaceH(post))) SetCaption(gs, PostCaptions[post]);
    }
}

void DrawToolTip(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    const int n = static_cast<int>(gs.TooltipText.size());
    int tx = at.x + 15;
    const int ty = at.y + 15;
    // A caption that would run off the screen ends at its right edge.
    if (tx + SmallGlyph * n > 633) tx = ScreenWidth - (SmallGlyph * n + SmallGlyph);
    DrawSmallText(g, tx, ty, gs.TooltipText);
    // With the flag cleared, a caption shows only in passes where CheckOverTool finds it under the
    // cursor again.
    gs.TooltipPending = false;
}

}  // namespace qv
