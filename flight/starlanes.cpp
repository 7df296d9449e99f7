#include "flight/starlanes.h"

#include <cmath>

#include "flight/map_window.h"
#include "shell/music.h"
#include "shell/startup.h"
#include "state/nearby.h"
#include "world/quadrant.h"

namespace qv {

namespace {

constexpr int LaneSheet = 101;  // the marker's sheet and frame in the planet tables
constexpr int Cell = 64, PerRow = 10;
constexpr double CrossingRange = 20;
constexpr double HullKept = 0.66;
constexpr int LastQuadrant = 4;

// The clips of each crossing, by the quadrant it leaves.
constexpr const char* StarLaneClip = "\\anim\\star_lane.mpg";
struct CrossingClips {
    const char* first;
    const char* second;
};
constexpr CrossingClips Clips[] = {
    {nullptr, nullptr},
    {StarLaneClip, nullptr},
    {StarLaneClip, "\\anim\\dees.mpg"},
    {StarLaneClip, "\\anim\\artefact.mpg"},
    {"\\anim\\end.mpg", "\\anim\\credits.mpg"},
};

// The clips play full screen at 320 x 240; the bridge's pictures are plain
// memory and are all there again when the flight screen comes back.
void VideoLane(Game& g) {
    const int quad = g.gs.QuadNum;
    if (quad < 1 || quad > LastQuadrant) return;
    for (const char* clip : {Clips[quad].first, Clips[quad].second})
        if (clip) g.platform.PlayClip(g.Path(clip));
}

}  // namespace

void DrawStarLanes(Game& g) {
    GameState& gs = g.gs;
    const double f = gs.PlanFrame(LaneSheet).value_or(0);
    const int x = Whole(MapX(gs, gs.LaneX)) - 32;
    const int y = Whole(MapY(gs, gs.LaneY)) - 32;
    BlitToMap(g, gs.PlanPic(LaneSheet).get(), x, y, Cell, Cell, SheetCell(f, PerRow, Cell, Cell));
    // The marker turns also while it is out of view.
    gs.PlanFrame(LaneSheet) = f > 89 - 0.1 ? 0.0 : f + 0.5;
}

void EnteringStarlane(Game& g) {
    GameState& gs = g.gs;
    if (!(ShipDistance(gs, gs.LaneX, gs.LaneY) < CrossingRange)) return;
    if (gs.QuadNum == LastQuadrant) {
        StopTrack(g);
        gs.LaneKnown = false;
        VideoLane(g);
        Form_Unload(g);  // the game is over: nothing is saved, no menu
    }
    if (gs.QuadNum < 1 || gs.QuadNum >= LastQuadrant) return;
    StopTrack(g);
    VideoLane(g);
    gs.LaneKnown = false;
    gs.ShipHull = gs.ShipHull.value_or(0) * HullKept;
    // Nobody of the quadrant left behind can still be followed, hailed or fought.
    gs.FollowMode = gs.FollowShip = 0;
    gs.HailShip = 0;
    gs.OppShip = 0;
    gs.AutopilotCount = 0;
    gs.QuadNum = static_cast<int16_t>(gs.QuadNum + 1);
    RandomizeQuad(g, gs.QuadNum);
}

}  // namespace qv
