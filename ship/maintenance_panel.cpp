// The maintenance panel: each fitted component with its condition and the
// repair time allotted to it, and the time still free.
#include <string>

#include "ship/allotment.h"
#include "ship/components.h"
#include "ship/panel.h"
#include "ship/panel_clicks.h"
#include "ship/repair.h"
#include "ship/ship_systems.h"
#include "shell/text.h"

namespace qv {

namespace {

// Rows sit by hardpoint number, 8 pixels apart: hardpoint 1 at y 296.
int RowY(int i) { return 288 + 8 * i; }
constexpr int PercentRight = 504;
constexpr int PoolY = 395, PoolCentre = 440;

int BarFill(double allotted) { return allotted > 0 ? static_cast<int>(IntPart(allotted * 1.05)) : 0; }

}  // namespace

void DrawMaintnanceList(Game& g) {
    GameState& gs = g.gs;
    DrawPanelBack(g, BackMaintenance);
    for (int i = 1; i <= gs.ShipHardpoints; ++i) {
        if (gs.HardpointComp(i, 1) == 0) continue;
        DrawPanelBar(g, RowY(i) + 3, BarFill(gs.HardpointRepair(i)));
        DrawPanelText(g, HardpointName(gs, i), PanelBarX, RowY(i), RowText);
        const std::string percent = PlainNum(ConditionPercent(gs, i)) + "%";
        DrawPanelText(g, percent, RightAlignedX0(PercentRight, percent), RowY(i),
                      CheckRepairSkill(gs, i) ? RowText : RowWarning);
    }
    const std::string pool = "TIME:" + PlainNum(gs.RepairPool);
    DrawPanelText(g, pool, CentredX0(PoolCentre, pool), PoolY, RowText);
}

void ClickMaintenance(Game& g) {
    GameState& gs = g.gs;
    const int x = gs.CursorPos.X, y = gs.CursorPos.Y;
    if (!OnBar(x)) return;
    for (int i = 1; i <= gs.ShipHardpoints; ++i)
        if (gs.HardpointComp(i, 1) != 0 && y >= RowY(i) && y <= RowY(i) + 6) AllotRepair(g, i, x);
}

}  // namespace qv
