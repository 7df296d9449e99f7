#include "ship/panel_clicks.h"

#include "ship/ship_systems.h"

namespace qv {

// Each open panel takes the click on its own targets, whatever the console
// holds; panels of different officers can be open together and all of them
// see the same click.
void CheckShipPanels(Game& g) {
    GameState& gs = g.gs;
    if (gs.ButtState(6, 2) == 1) Jettison(g);
    if (gs.ButtState(6, 1) == 1) ClickMaintenance(g);
    if (gs.ButtState(3, 3) == 1 && gs.EnergySpare.value_or(0) >= 0) ClickPowerBars(g);
    if (gs.ButtState(4, 1) == 1) ClickMedicalStatus(g);
    if (gs.ButtState(4, 4) == 1) ClickTreatmentButtons(g);
}

}  // namespace qv
