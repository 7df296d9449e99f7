#include "world/roster.h"

#include <cmath>

#include "state/loader.h"
#include "world/crew_names.h"

namespace qv {

namespace {

// Where each role's group starts inside a race's block of 24. The HUMAN
// block has a single communicator and seven tacticians.
constexpr int RoleStarts[6] = {1, 5, 9, 13, 17, 21};
constexpr int HumanRoleStarts[6] = {1, 5, 6, 13, 17, 21};

struct SkillRange {
    int Lo, Hi;
};
// By race and role (navigator, communicator, tactician, medical officer,
// science officer, engineer); each race excels in one role.
constexpr SkillRange Skills[6][6] = {
    {{2, 4}, {3, 5}, {1, 3}, {1, 3}, {2, 4}, {2, 4}},  // HUMAN
    {{3, 5}, {1, 3}, {2, 3}, {1, 3}, {2, 3}, {2, 4}},  // HAGEL
    {{2, 3}, {2, 4}, {1, 3}, {2, 4}, {4, 5}, {3, 4}},  // LAGEW
    {{1, 2}, {1, 2}, {3, 5}, {1, 2}, {1, 2}, {2, 3}},  // JAYTEES
    {{2, 3}, {2, 3}, {1, 2}, {4, 5}, {2, 4}, {1, 3}},  // MARKEEN
    {{3, 4}, {2, 4}, {2, 4}, {3, 4}, {1, 2}, {3, 5}},  // WOOT-AM
};

}  // namespace

int PersonRole(int i) {
    const int race = PersonRace(i);
    if (race == 0) return 0;
    const int pos = i - 24 * (race - 1);
    const int* starts = race == 1 ? HumanRoleStarts : RoleStarts;
    int role = 1;
    for (int k = 1; k <= 6; ++k)
        if (starts[k - 1] <= pos) role = k;
    return role;
}

void LoadPersonFace(Game& g, int i) {
    const GameState& gs = g.gs;
    const bool hero = i == gs.HeroPersonId && (gs.HeroPortrait == 1 || gs.HeroPortrait == 2);
    const std::string file = hero ? "hero_" + std::to_string(gs.HeroPortrait) : std::to_string(i);
    g.gs.Person(i).FacePic = LoadBitmapIntoDXS(g, "\\gfx\\faces\\" + file + ".bmp");
}

void RandomizeCharacters(Game& g) {
    for (int i = 1; i <= 144; ++i) {
        PersonRec& p = g.gs.Person(i);
        LoadPersonFace(g, i);
        p.Name = std::string(CrewNames[i]);
        p.Role = static_cast<int16_t>(PersonRole(i));
        const SkillRange r = Skills[PersonRace(i) - 1][p.Role - 1];
        p.Skill = static_cast<int16_t>(r.Lo + std::floor(Rnd(g) * (r.Hi - r.Lo + 1)));
        p.Salary = static_cast<int16_t>(p.Skill * 100 + std::floor(Rnd(g) * 40) - 20);
    }
}

}  // namespace qv
