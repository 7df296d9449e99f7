// The ship database: who holds each post, how skilled, and what the crew
// costs a month.
#include <array>
#include <string>
#include <string_view>

#include "ship/crew.h"
#include "ship/panel.h"
#include "ship/ship_systems.h"
#include "shell/text.h"

namespace qv {

namespace {

constexpr std::array<std::string_view, 7> PostTag = {"", "NAV:", "COM:", "TAC:", "MED:", "SCI:", "ENG:"};
// A vacant post reads as the poorest skill; this panel shortens EXCELLENT.
constexpr std::array<std::string_view, 6> SkillWord = {"VERY POOR", "VERY POOR", "POOR", "AVERAGE", "GOOD", "EXCELL."};
constexpr int TextX0 = 389, SalaryY = 395, Centre = 440;

int PostY(int post) { return 286 + 17 * (post - 1); }

std::string_view SkillOf(int skill) {
    return skill >= 0 && skill < static_cast<int>(SkillWord.size()) ? SkillWord[skill] : std::string_view{};
}

}  // namespace

void DrawCrewInfo(Game& g) {
    const GameState& gs = g.gs;
    DrawPanelBack(g, BackCrew);
    double salaries = 0;
    for (int p = 1; p <= PostCount; ++p) {
        const bool manned = Occupied(gs, p) && !gs.Officer(p).Quarantined;
        DrawPanelText(g, manned ? PostName(gs, p) : "COMPUTER CONTROLLED", TextX0, PostY(p), RowText);
        DrawPanelText(g, std::string(PostTag[p]) + std::string(SkillOf(PostSkill(gs, p))), TextX0, PostY(p) + 7,
                      RowMarked);
        if (Occupied(gs, p)) salaries += gs.Person(gs.Officer(p).PersonId).Salary;
    }
    const std::string line = "SALLARY:" + PlainNum(salaries);
    DrawPanelText(g, line, CentredX0(Centre, line), SalaryY, RowText);
}

}  // namespace qv
