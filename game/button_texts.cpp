/*
 * Seeds the bridge tables from the header's constants: button states, tooltips, and the four
 * greetings of each of six posts.
 */
#include "game/button_texts.h"

#include <string>

namespace qv {

void ResetButtonStates(Game& g) {
    for (int16_t& state : g.gs.ButtState) state = 0;
    g.gs.ButtState(BackupGeneratorOfficer, BackupGeneratorButton) = 2;
}

void DefineTooltips(Game& g) {
    for (std::string& tip : g.gs.ButtTip) tip.clear();
    for (const ButtonTip& t : ButtonTips) g.gs.ButtTip(t.officer, t.button) = std::string(t.text);
}

void DefineGreetings(Game& g) {
    // OfficerGreetings is indexed from zero, so post p reads row p - 1.
    for (int post = 1; post <= 6; ++post)
        for (int n = 0; n < 4; ++n) g.gs.OfficerGreeting(post, n) = std::string(OfficerGreetings[post - 1][n]);
}

}  // namespace qv
