#include "ship/panel_clicks.h"

#include "ship/ship_systems.h"

namespace qv {

namespace {
constexpr int RightButton = 2;
}

// Each open panel takes the click on its own targets, whatever the console
// holds; panels of different officers can be open together and all of them
// see the same click, at the cursor position read for it. The right button,
// which also drags the map, throws no cargo out and allots no repair time.
void CheckShipPanels(Game& g, int button) {
    GameState& gs = g.gs;
    const bool right = button == RightButton;
    if (gs.ButtState(6, 2) == 1 && !right) Jettison(g);
    if (gs.ButtState(6, 1) == 1 && !right) ClickMaintenance(g);
    if (gs.ButtState(3, 3) == 1 && gs.EnergySpare.value_or(0) >= 0) ClickPowerBars(g);
    if (gs.ButtState(4, 1) == 1) ClickMedicalStatus(g);
    if (gs.ButtState(4, 4) == 1) ClickTreatmentButtons(g);
}

}  // namespace qv
