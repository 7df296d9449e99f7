#include "flight/star_map.h"

#include <cmath>

#include "console/cursor_pos.h"
#include "flight/map_window.h"
#include "flight/planet_info.h"
#include "flight/starlanes.h"
#include "shell/sound.h"
#include "state/nearby.h"

namespace qv {

namespace {

constexpr int StarTileW = 400, StarTileH = 240;
constexpr int BlipCell = 64, BlipsPerRow = 10, BlipLastFrame = 89;
constexpr int FadingBlipSheet = 100, BlipSheet = 0;
constexpr int SensorFrames = 8;
constexpr int MaxSprite = 1000;

double Frac(double v) { return v - std::floor(v); }

// A star layer drawn wrapped round, moving at `speed` times the map.
void DrawStarLayer(Game& g, const Picture* tile, double speed) {
    const GameState& gs = g.gs;
    const int ox = Whole(Frac(gs.ViewX.value_or(0) * speed / 399) * 399 + 1);
    const int oy = Whole(Frac(gs.ViewY * speed / 239) * 239 + 1);
    Picture& back = g.platform.BackBuffer();
    BltFast(back, 520 - ox, 265 - oy, tile, SrcRect{0, 0, ox, oy}, BlitMode::Keyed);
    BltFast(back, 120, 265 - oy, tile, SrcRect{ox, 0, StarTileW, oy}, BlitMode::Keyed);
    BltFast(back, 120, MapTop, tile, SrcRect{ox, oy, StarTileW, StarTileH}, BlitMode::Keyed);
    BltFast(back, 520 - ox, MapTop, tile, SrcRect{0, oy, ox, StarTileH}, BlitMode::Keyed);
}

// The circle's strip for each radius the game knows.
int SensorStrip(int range) {
    switch (range) {
        case 120: return 5;
        case 100: return 4;
        case 80: return 3;
        case 50: return 2;
        case 30: return 1;
        default: return 0;
    }
}

bool SensorsWork(const GameState& gs) { return gs.EnergySensorLevel.value_or(0) >= 100 && !gs.InNebula; }

// A charted planet: its turning sprite centred on it, then its info box.
void DrawChartedPlanet(Game& g, int i) {
    GameState& gs = g.gs;
    const int w = Whole(gs.PlanWidth(i).value_or(0)), h = Whole(gs.PlanHeight(i).value_or(0));
    const int perRow = Whole(gs.PlanFramesPerRow(i).value_or(0));
    // A sheet the planet table cannot describe has nothing to show.
    if (w <= 0 || h <= 0 || perRow <= 0 || w > MaxSprite || h > MaxSprite || perRow > MaxSprite) return;
    const SrcRect cell = SheetCell(gs.PlanFrame(i).value_or(0), perRow, w, h);
    const int x = Pixel(MapX(gs, gs.PlanX(i).value_or(0)) - w / 2.0);
    const int y = Pixel(MapY(gs, gs.PlanY(i).value_or(0)) - h / 2.0);
    const int sheet = Whole(gs.PlanPicNo(i).value_or(0));
    if (!BlitToMap(g, gs.PlanPic(sheet).get(), x, y, w, h, cell)) return;
    // A planet turns only while it is in view.
    const double frame = gs.PlanFrame(i).value_or(0), step = gs.PlanFrameStep(i).value_or(0);
    gs.PlanFrame(i) = frame > gs.PlanLastFrame(i).value_or(0) - step ? 0.0 : frame + step;
    DrawPlanInfo(g, i);
}

// The fading cell of a blip whose planet lies t units beyond the sensor
// range. The bands overlap, and where they do the later band's cell is
// the one drawn.
bool FadingCell(double t, int& left) {
    struct Band {
        double lo, hi;
        int left;
    };
    static constexpr Band Bands[] = {{0, 15, 64}, {5, 10, 128}, {9, 15, 256}, {14, 20, 320}, {19, 25, 384}, {24, 30, 448}};
    bool any = false;
    for (const Band& b : Bands)
        if (b.lo < t && t < b.hi) {
            left = b.left;
            any = true;
        }
    return any;
}

// An uncharted planet near the sensor range: an animated blip inside it,
// fading out over the 30 units beyond it.
void DrawBlip(Game& g, int i, double d) {
    GameState& gs = g.gs;
    SrcRect cell = SheetCell(gs.PlanFrame(0).value_or(0), BlipsPerRow, BlipCell, BlipCell);
    int left = 0;
    if (FadingCell(d - gs.SensorRange, left)) cell = {left, 0, left + BlipCell, BlipCell};
    const int x = Pixel(MapX(gs, gs.PlanX(i).value_or(0)) - 30);
    const int y = Pixel(MapY(gs, gs.PlanY(i).value_or(0)) - 30);
    if (d < gs.SensorRange && !BlitToMap(g, gs.PlanPic(BlipSheet).get(), x, y, BlipCell, BlipCell, cell)) return;
    if (d > gs.SensorRange - 1) BlitToMap(g, gs.PlanPic(FadingBlipSheet).get(), x, y, BlipCell, BlipCell, cell);
}

}  // namespace

void DrawStars(Game& g) {
    DrawStarLayer(g, g.gs.StarPic1.get(), 0.6);
    DrawStarLayer(g, g.gs.StarPic2.get(), 0.9);
}

void DrawSensorRange(Game& g) {
    GameState& gs = g.gs;
    if (!SensorsWork(gs)) return;
    const int s = 2 * gs.SensorRange;
    const int left = Whole(gs.SensorRangeFrame) * s;
    if (const int strip = SensorStrip(gs.SensorRange)) {
        const int x = Pixel(MapX(gs, gs.ShipX.value_or(0)) - gs.SensorRange + 13);
        const int y = Pixel(MapY(gs, gs.ShipY.value_or(0)) - gs.SensorRange + 11);
        BlitToMap(g, gs.SensorRangePic(strip).get(), x, y, s, s, SrcRect{left, 0, left + s, s});
    }
    gs.SensorRangeFrame += 0.1;
    if (gs.SensorRangeFrame > SensorFrames) gs.SensorRangeFrame = 0;
}

void DrawPlans(Game& g) {
    GameState& gs = g.gs;
    DrawStars(g);
    if (gs.LaneKnown) DrawStarLanes(g);
    for (int i = 1; i <= gs.PlanCount; ++i) {
        if (gs.PlanCharted(i) && !gs.InNebula) DrawChartedPlanet(g, i);
        const double d = ShipDistanceToPlanet(gs, i);
        if (!gs.PlanCharted(i) && d < gs.SensorRange + 30 && SensorsWork(gs)) DrawBlip(g, i, d);
    }
    // Every blip shows the same even frame.
    gs.PlanFrame(0) = gs.PlanFrame(0).value_or(0) + 2;
    if (*gs.PlanFrame(0) > BlipLastFrame) gs.PlanFrame(0) = 0.0;
}

void CheckSensorRange(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    if (375 < at.x && at.x < 386 && 4 < at.y && at.y < 18) {
        PlaySoundEffect(g, SndClick, 1);
        gs.SensorRangeOn = !gs.SensorRangeOn;
        gs.SensorRangeFrame = 0;
    }
}

}  // namespace qv
