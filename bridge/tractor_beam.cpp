// TRACTOR BEAM: debris and cargo pods alongside the ship come aboard.
// Debris gives a spare component, a pod may be what a mission asked for,
// either may carry a virus, and a pickup may bring some goods along.
#include <algorithm>
#include <string>

#include "bridge/bridge_rules.h"
#include "bridge/orders.h"
#include "console/console.h"
#include "missions/missions.h"
#include "shell/sound.h"
#include "ship/ship_systems.h"

namespace qv {

namespace {

constexpr int PickupChannel = 5, RefusalChannel = 3;
constexpr int PodTractored = 1;  // the mission event of a pod taken aboard
constexpr int VictimDraws = 100;
// A medical officer from this skill on notices the virus.
constexpr int NoticesVirusSkill = 2;

enum class Pickup { None, Tractored, InfectedByDebris };

// The goods a pickup may bring: counter and the top of its amount.
struct Goods {
    int16_t GameState::*counter;
    int top;
};
constexpr Goods PickupGoods[] = {
    {&GameState::CargoFood, 20},      {&GameState::CargoWater, 15},     {&GameState::CargoOre, 10},
    {&GameState::CargoComputers, 7},  {&GameState::CargoMachinery, 5}, {&GameState::CargoPlastics, 7},
};

// Tractored objects turn up again somewhere else in the quadrant.
void Relocate(Game& g, int16_t& x, int16_t& y) {
    const double span = g.gs.QuadSize - 200;
    Store(x, IntPart(Rnd(g) * span + 100));
    Store(y, IntPart(Rnd(g) * span + 100));
}

// A crewman the virus can take: occupied and not yet infected; 0 none.
int ChooseVictim(Game& g) {
    const GameState& gs = g.gs;
    for (int draw = 0; draw < VictimDraws; ++draw) {
        const int post = static_cast<int>(Rnd(g) * OfficerPosts) + 1;
        if (gs.Officer(post).PersonId != 0 && !gs.Officer(post).Infected) return post;
    }
    return 0;
}

bool MedicNotices(const GameState& gs) {
    return gs.Person(gs.Officer(PostMed).PersonId).Skill >= NoticesVirusSkill;
}

void TractoredMessage(GameState& gs, int speaker, const char* what) {
    PostPage(gs, speaker, "", std::string(what) + " HAS BEEN SUCCESSFULY TRACTORED ABOARD.", "");
}

void InfectionMessage(GameState& gs, int speaker, const char* what, int victim) {
    PostTwoPages(gs, speaker, "", std::string(what) + " HAS BEEN SUCCESSFULY TRACTORED ABOARD.", "",
                 gs.Person(gs.Officer(victim).PersonId).Name + " HAS BEEN INFECTED",
                 "WITH A MALICIOUS VIRUS! WE SHOULD QUARANTINE THE", "INFECTED CREWMEMBERS IMMEDIATELY!");
}

void WeirdMessage(GameState& gs, const char* what) {
    PostPage(gs, PostMed, "", std::string("THERE IS SOMETHING WEIRD ABOUT THAT ") + what + ".", "");
}

// Debris j comes aboard as a spare component. Once taken it is gone from
// where it lay, full hold or not, so the same piece cannot be taken twice.
Pickup TakeDebris(Game& g, int j) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndCargoMove, PickupChannel);
    Relocate(g, gs.DebrisX(j), gs.DebrisY(j));
    gs.DebrisActive(j) = false;
    if (gs.DebrisVirus(j)) {
        if (const int victim = ChooseVictim(g)) {
            gs.Officer(victim).Infected = true;
            if (MedicNotices(gs)) InfectionMessage(gs, PostNav, "DEBRIS", victim);
            else WeirdMessage(gs, "DEBRIS");
            AddDebris(g);
            return Pickup::InfectedByDebris;
        }
    }
    TractoredMessage(gs, PostNav, "DEBRIS");
    AddDebris(g);
    return Pickup::Tractored;
}

void TakePod(Game& g, int j) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndCargoMove, PickupChannel);
    CheckMission(g, PodTractored);
    const bool virus = gs.PodVirus(j);
    gs.PodVirus(j) = false;
    Relocate(g, gs.PodX(j), gs.PodY(j));
    if (virus) {
        if (const int victim = ChooseVictim(g)) {
            gs.Officer(victim).Infected = true;
            if (MedicNotices(gs)) InfectionMessage(gs, PostMed, "CARGO", victim);
            else WeirdMessage(gs, "CARGO");
            return;
        }
    }
    TractoredMessage(gs, PostNav, "CARGO");
}

// Some goods come along with what was taken, less than the hold has room
// for: an amount below the commodity's top, drawn again while it would not
// fit, which is one draw below the smaller of the two.
void TakeGoods(Game& g) {
    GameState& gs = g.gs;
    const Goods& goods = PickupGoods[static_cast<size_t>(Rnd(g) * 6)];
    const int n = static_cast<int>(Rnd(g) * std::min<int>(goods.top, gs.CargoFree));
    Add(gs.*goods.counter, n);
    Add(gs.CargoFree, -n);
}

}  // namespace

void Butt_1_8(Game& g) {
    GameState& gs = g.gs;
    if (Hailing(gs)) return;
    Pickup result = Pickup::None;
    for (int j = 1; j <= DebrisSlots && result != Pickup::InfectedByDebris; ++j) {
        if (DebrisInReach(gs, j)) {
            result = TakeDebris(g, j);
        } else if (PodInReach(gs, j)) {
            TakePod(g, j);
            result = Pickup::Tractored;
            break;
        }
    }
    if (result == Pickup::Tractored && gs.CargoFree > 0) TakeGoods(g);
    if (result != Pickup::None) return;
    if (gs.ScreenMode == ViewSpace) {
        PlaySoundEffect(g, SndNegative, RefusalChannel);
        PostPage(gs, PostNav, "", "WE MUST CLOSE ON OBJECT IN ORDER TO USE TRACTOR BEAM.", "");
    } else if (gs.ScreenMode == ViewNearPlanet) {
        PlaySoundEffect(g, SndNegative, RefusalChannel);
        PostPage(gs, PostNav, "", "WE CANNOT USE TRACTOR BEAM IN PLANET VICINITY.", "");
    }
}

}  // namespace qv
