#pragma once
// The six officer posts as the ship's rules read them: 1 NAV, 2 COM, 3 TAC,
// 4 MED, 5 SCI, 6 ENG. A vacant post has person 0, who has no name and no
// skill.
#include <string>

#include "state/game_state.h"

namespace qv {

enum Post : int { PostNav = 1, PostCom = 2, PostTac = 3, PostMed = 4, PostSci = 5, PostEng = 6 };
constexpr int PostCount = 6;

inline bool Occupied(const GameState& gs, int post) { return gs.Officer(post).PersonId != 0; }
// Skill 1..5 of the person in the post, 0 while it is vacant.
inline int PostSkill(const GameState& gs, int post) {
    return Occupied(gs, post) ? gs.Person(gs.Officer(post).PersonId).Skill : 0;
}
inline const std::string& PostName(const GameState& gs, int post) { return gs.Person(gs.Officer(post).PersonId).Name; }
inline double Health(const GameState& gs, int post) { return gs.Officer(post).Health.value_or(0); }

}  // namespace qv
