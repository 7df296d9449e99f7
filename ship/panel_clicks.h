#pragma once
// The click zones of the panels, one operation per panel; each works on the
// cursor position read for this click.
#include "state/game.h"

namespace qv {

void Jettison(Game& g);             // cargo hold
void ClickMaintenance(Game& g);     // repair time bars
void ClickPowerBars(Game& g);       // power distribution
void ClickMedicalStatus(Game& g);   // treatment time bars
void ClickTreatmentButtons(Game& g);  // quarantine and cure

}  // namespace qv
