// Which encounter the countdown brings next, and the story's hero.
#include <array>
#include <initializer_list>

#include "events/event_loop.h"
#include "events/scripts/event_outcome.h"
#include "ship/components.h"
#include "world/catalogue.h"

namespace qv {

namespace {

// A set of officer posts.
constexpr unsigned Posts(std::initializer_list<int> posts) {
    unsigned mask = 0;
    for (int p : posts) mask |= 1u << p;
    return mask;
}

// Encounter slot k flags event k when the posts it names are filled.
constexpr std::array<unsigned, 11> SlotPosts = {
    Posts({Nav, Comm, Sci, Eng}),
    Posts({Nav, Comm, Med}),
    Posts({Nav, Comm, Sci}),  // once a game: see Event3Done
    Posts({Nav, Comm, Tac, Sci}),
    Posts({Nav, Comm, Tac, Sci}),
    Posts({Nav, Tac, Sci}),
    Posts({Nav, Comm, Tac, Sci, Eng}),
    Posts({Nav, Comm, Tac}),
    Posts({Nav, Comm, Tac, Sci}),
    Posts({Nav, Comm, Tac, Med, Sci, Eng}),
    Posts({Nav, Comm, Tac, Sci}),
};
constexpr int LifePodSlot = 3;

// The hero is drawn from the first 44 characters of the roster.
constexpr int HeroCandidates = 44;

bool HoldsPost(const GameState& gs, int person) {
    for (int post = 1; post <= 6; ++post)
        if (gs.Officer(post).PersonId == person) return true;
    return false;
}

}  // namespace

void CheckNextEvent(Game& g, int NE) {
    GameState& gs = g.gs;
    if (NE < 1 || NE > static_cast<int>(SlotPosts.size())) return;
    const unsigned needed = SlotPosts[static_cast<size_t>(NE - 1)];
    for (int post = Nav; post <= Eng; ++post)
        if ((needed & (1u << post)) && gs.Officer(post).PersonId == 0) return;
    if (NE == LifePodSlot && gs.Event3Done) return;
    if (FittedCount(gs, CompScanner) == 0) return;
    gs.ShipEvent(EvEncounter).Active = true;
    gs.ShipEvent(EvEncounter).Param = static_cast<int16_t>(NE);
    if (NE == LifePodSlot) gs.Event3Done = true;
}

// At most six of the candidates hold posts, so the draw always ends.
void DefineHero(Game& g) {
    GameState& gs = g.gs;
    int p = 0;
    do {
        p = static_cast<int>(IntPart(Rnd(g) * HeroCandidates)) + 1;
    } while (HoldsPost(gs, p));
    gs.HeroPersonId = static_cast<int16_t>(p);
    PersonRec& hero = gs.Person(p);
    hero.Role = static_cast<int16_t>(IntPart(Rnd(g) * 3) + int{Med});  // medical, science or engineering
    hero.Skill = static_cast<int16_t>(IntPart(Rnd(g) * 2) + 4);    // good or excellent
}

}  // namespace qv
