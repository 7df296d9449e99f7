// The left column of the fight screen: the hull and the ship's systems,
// and the health of the six crew posts, each as a horizontal gauge.
#include <algorithm>
#include <array>

#include "combat/combat.h"
#include "ship/components.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv {

namespace {

constexpr int GaugeX = 35, GaugeW = 65, GaugeH = 15;
constexpr int SystemsTop = 69, CrewTop = 189, GaugePitch = 20;

// A gauge of w columns: the empty gauge, the first w columns of the full one.
void DrawGauge(Game& g, int y, int w) {
    Picture& back = g.platform.BackBuffer();
    const Picture* pic = g.gs.IndiLargePic.get();
    BltFast(back, GaugeX, y, pic, SrcRect{0, 0, GaugeW, GaugeH}, BlitMode::Keyed);
    if (w > 0) BltFast(back, GaugeX, y, pic, SrcRect{0, GaugeH, std::min(w, GaugeW), 2 * GaugeH}, BlitMode::Keyed);
}

// Percentage of the condition left in the components of one group: their
// current over their maximum condition; 0 with none fitted.
int GroupPercent(const GameState& gs, int group) {
    double max = 0, now = 0;
    for (int i = 1; i <= gs.ShipHardpoints; ++i) {
        if (gs.HardpointComp(i, 1) != group) continue;
        max += MaxCondition(gs, i);
        now += gs.HardpointCond(i).value_or(0);
    }
    return max != 0 ? static_cast<int>(IntPart(now / max * 100)) : 0;
}

// Gauges 2..6, top to bottom.
constexpr std::array<int, 5> SystemGroups = {CompShield, CompPowerPlant, CompDrive, CompWeapon, CompScanner};

}  // namespace

void d_DrawComponentStatus(Game& g) {
    const GameState& gs = g.gs;
    const double hull = gs.ShipHull.value_or(0);
    int fill = 0;
    if (gs.ShipHullMax != 0 && IntPart(hull / gs.ShipHullMax * 100) > 0)
        fill = static_cast<int>(IntPart(hull / gs.ShipHullMax * GaugeW));
    DrawGauge(g, SystemsTop, fill);
    for (size_t k = 0; k < SystemGroups.size(); ++k) {
        const int p = GroupPercent(gs, SystemGroups[k]);
        DrawGauge(g, SystemsTop + GaugePitch * static_cast<int>(k + 1), p > 2 ? static_cast<int>(IntPart(p * 0.65)) : 0);
    }
}

void d_DrawCrewHealth(Game& g) {
    const GameState& gs = g.gs;
    for (int post = 1; post <= 6; ++post)
        DrawGauge(g, CrewTop + GaugePitch * (post - 1),
                  static_cast<int>(IntPart(gs.Officer(post).Health.value_or(0) / 100 * GaugeW)));
}

}  // namespace qv
