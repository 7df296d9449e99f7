// Debris and cargo pods on the star map, seen only through the ship's
// sensors, and the animation phase that every map sprite shares.
#include <cmath>

#include "bridge/bridge_rules.h"
#include "bridge/officer_console.h"

namespace qv {

namespace {

constexpr int SpriteSize = 20, SpriteFrames = 24;
constexpr double SpriteStep = 0.5;
// The map window every map sprite is clipped to: x 121..518, y 25..262.
constexpr int ClipLeft = 121, ClipRight = 519, ClipTop = 25, ClipBottom = 263;
// The world point shown at this screen point of the map.
constexpr int ViewScreenX = 300, ViewScreenY = 125;

bool SensorsSee(const GameState& gs, double x, double y) {
    return ShipDistance(gs, x, y) < gs.SensorRange && SensorsPowered(gs) && !gs.InNebula;
}

// Draws one 20 x 20 sprite centred on world point (x, y), cut to the map.
void DrawMapSprite(Game& g, const Picture* pic, int frame, double x, double y) {
    const GameState& gs = g.gs;
    SrcRect src{SpriteSize * frame, 0, SpriteSize * frame + SpriteSize, SpriteSize};
    int sx = static_cast<int>(x - IntPart(gs.ViewX.value_or(0))) + ViewScreenX - SpriteSize / 2;
    int sy = static_cast<int>(y) - gs.ViewY + ViewScreenY - SpriteSize / 2;
    if (sx + SpriteSize <= ClipLeft || sx >= ClipRight || sy + SpriteSize <= ClipTop || sy >= ClipBottom) return;
    if (sx < ClipLeft) {
        src.Left += ClipLeft - sx;
        sx = ClipLeft;
    }
    if (sx + SpriteSize > ClipRight) src.Right -= sx + SpriteSize - ClipRight;
    if (sy < ClipTop) {
        src.Top += ClipTop - sy;
        sy = ClipTop;
    }
    if (sy + SpriteSize > ClipBottom) src.Bottom -= sy + SpriteSize - ClipBottom;
    BltFast(g.platform.BackBuffer(), sx, sy, pic, src, BlitMode::Keyed);
}

}  // namespace

void DrawDebrisCargo(Game& g) {
    GameState& gs = g.gs;
    const double phase = gs.SpriteFrame / SpriteFrames;
    const int frame = static_cast<int>(IntPart(SpriteFrames * (phase - IntPart(phase))));
    for (int k = 1; k <= DebrisSlots; ++k) {
        if (gs.DebrisActive(k) && SensorsSee(gs, gs.DebrisX(k), gs.DebrisY(k)))
            DrawMapSprite(g, gs.DebrisPic.get(), frame, gs.DebrisX(k), gs.DebrisY(k));
        if (SensorsSee(gs, gs.PodX(k), gs.PodY(k))) DrawMapSprite(g, gs.PodPic.get(), frame, gs.PodX(k), gs.PodY(k));
    }
    gs.SpriteFrame += SpriteStep;
    if (gs.SpriteFrame >= SpriteFrames) gs.SpriteFrame = 0;
}

}  // namespace qv
