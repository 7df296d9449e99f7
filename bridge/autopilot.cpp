/*
 * Keeps the autopilot panel's list of charted planets, draws an eleven-row window of it with
 * scroll arrows, and turns a click on a row into a flight destination. MakeAutopilotList fills the
 * 1-based AutopilotList and AutopilotCount. DrawAutopilotList shows the entries from AutopilotTop
 * onward. CheckAutopilot uses the same AutopilotTop to map a clicked row back to its planet and
 * moves AutopilotTop with the arrows.
 */
#include "bridge/autopilot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/console.h"
#include "console/cursor_pos.h"
#include "shell/small_font.h"
#include "shell/sound.h"
#include "ship/course.h"
#include "state/nearby.h"
#include "world/catalogue.h"

namespace qv {

namespace {

constexpr int PanelX = 380, PanelY = 277, PanelSize = 130;
constexpr int AutopilotPanel = 1;
constexpr int Rows = 11;
constexpr int RowY = 292, RowStep = 10;
constexpr int TextX = 405, TypeIconX = 395, StationIconX = 385, Icon = 8;
constexpr int StationIcon = 11;
constexpr int ArrowX = 491, UpArrowY = 282, DownArrowY = 382, Arrow = 16;
constexpr int PirateRace = 7;

// A scanner counts only when it is the component in slot 1 of one of the ship's hardpoints.
bool ScannerFitted(const GameState& gs) {
    for (int i = 1; i <= gs.ShipHardpoints; ++i)
        if (gs.HardpointComp(i, 1) == CompScanner) return true;
    return false;
}

int RowTop(int r) { return RowY + RowStep * r; }

void DrawRow(Game& g, int e, int r) {
    GameState& gs = g.gs;
    const int p = gs.AutopilotList(e);
    const int y = RowTop(r);
    // The distance is shown in whole tens, rounded down: 347 units reads "(34)".
    const long tens = static_cast<long>(std::floor(ShipDistanceToPlanet(gs, p) / 10));
    const std::string text = gs.PlanName(p) + " (" + std::to_string(tens) + ")";
    // A pirate planet gets the hostile text colour and the station icon in place of its type icon.
    const bool pirates = gs.PlanRace(p) == PirateRace;
    const Point at = LastCursorPos(gs);
    int row = pirates ? RowHostile : RowList;
    // The row is lit while the last known cursor lies in the band from two pixels above the row's
    // top to eight below it.
    if (397 <= at.x && at.x < 460 && y - 2 < at.y && at.y < y + 9) row = RowLit;
    DrawSmallText(g, TextX, y, text, row);
    Picture& back = g.platform.BackBuffer();
    const SrcRect icon{0, 0, Icon, Icon};
    BltFast(back, TypeIconX, y, gs.PlanIconPic(pirates ? StationIcon : gs.PlanType(p)).get(), icon, BlitMode::Keyed);
    if (gs.PlanStation(p).value_or(0) != 0)
        BltFast(back, StationIconX, y, gs.PlanIconPic(StationIcon).get(), icon, BlitMode::Keyed);
}

}  // namespace

void MakeAutopilotList(Game& g) {
    GameState& gs = g.gs;
    // Without a scanner the list is left as it was, not emptied.
    if (!ScannerFitted(gs)) return;
    gs.AutopilotCount = 0;
    // Charted planets beyond the list's capacity are dropped, so the count never exceeds High.
    for (int p = 1; p <= gs.PlanCount && gs.AutopilotCount < decltype(gs.AutopilotList)::High; ++p)
        if (gs.PlanCharted(p)) gs.AutopilotList(++gs.AutopilotCount) = static_cast<int16_t>(p);
}

void DrawAutopilotList(Game& g) {
    GameState& gs = g.gs;
    const int top = gs.AutopilotTop;
    // The window ends at the list's end: with a top of 5 and a count of 9, entries 5 to 9 fill the
    // first five rows.
    const int last = top + Rows - 1 > gs.AutopilotCount ? gs.AutopilotCount : top + Rows - 1;
    BltFast(g.platform.BackBuffer(), PanelX, PanelY, gs.PanelPic(AutopilotPanel).get(),
            SrcRect{0, 0, PanelSize, PanelSize}, BlitMode::Opaque);
    for (int e = top; e <= last; ++e) DrawRow(g, e, e - top);
    BltFast(g.platform.BackBuffer(), ArrowX, UpArrowY, gs.ScrollUpPic.get(), SrcRect{0, 0, Arrow, Arrow},
            BlitMode::Keyed);
    BltFast(g.platform.BackBuffer(), ArrowX, DownArrowY, gs.ScrollDownPic.get(), SrcRect{0, 0, Arrow, Arrow},
            BlitMode::Keyed);
}

void CheckAutopilot(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    for (int k = 1; k <= Rows; ++k) {
        const int e = gs.AutopilotTop + k - 1;
        const int y0 = 290 + RowStep * (k - 1);
        // The row test uses the scrolled index, so row k picks entry AutopilotTop + k - 1; rows
        // past the list's end do nothing.
        if (409 < at.x && at.x < 490 && y0 < at.y && at.y < y0 + RowStep && e <= gs.AutopilotCount) {
            PlaySoundEffect(g, SndClick, 1);
            const int p = gs.AutopilotList(e);
            gs.DestX = gs.PlanX(p).value_or(0);
            gs.DestY = gs.PlanY(p).value_or(0);
            // Clearing the follow settings lets the planet's coordinates stand as the destination.
            gs.FollowShip = 0;
            gs.FollowMode = 0;
            PostShortMessage(gs, 1, "", "AUTOPILOT ENGAGED! DESTINATION COORDINATES SET!", "");
        }
        // The arrows sit in the row loop: one click turns a whole page of 11.
        if (ArrowX < at.x && at.x < 517) {
            if (282 < at.y && at.y < 298) {
                PlaySoundEffect(g, SndClick, 1);
                // Repeated eleven times by the loop, this stops at entry 1 rather than going below
                // it.
                gs.AutopilotTop = std::max(1, gs.AutopilotTop - 1);
            }
            if (382 < at.y && at.y < 398) {
                PlaySoundEffect(g, SndClick, 1);
                ++gs.AutopilotTop;
            }
        }
    }
    // This runs after every check, whether or not a row or arrow was hit.
    CheckDirection(g);
}

}  // namespace qv
