// The science officer's diplomacy panel: the standing with each of the
// seven races in a word.
#include <array>
#include <string_view>

#include "contacts/contacts.h"
#include "shell/panel_text.h"

namespace qv {

namespace {

constexpr int DiplomacyPanel = 3;
constexpr std::array<std::string_view, 8> RaceNames = {"",        "HUMAN",   "HAGEL",   "LAGEW",
                                                       "JAYTEES", "MARKEEN", "WOOT-AM", "PIRATES"};

// The panel's own bands: 35 still reads hostile, 65 already friendly.
std::string_view DiplomacyWord(int r) {
    if (r <= 35) return "HOSTILE";
    if (r <= 64) return "NEUTRAL";
    return "FRIENDLY";
}

}  // namespace

void DrawDiplomacy(Game& g) {
    DrawPanelBack(g, DiplomacyPanel);
    for (int race = 1; race <= 7; ++race) {
        const int y = 286 + 11 * race;
        DrawSmallText(g, 380, y, RaceNames[static_cast<size_t>(race)]);
        const std::string_view word = DiplomacyWord(g.gs.RaceRelation(race));
        DrawSmallText(g, 500 - 6 * static_cast<int>(word.size()), y, word);
    }
}

}  // namespace qv
