// The effects an answer has on the ship, its crew, its cash and its hold.
#include <string>

#include "bridge/orders.h"
#include "events/event_loop.h"
#include "events/event_rules.h"
#include "missions/missions.h"
#include "ship/components.h"
#include "ship/energy.h"
#include "state/player_fields.h"
#include "world/roster.h"

namespace qv {

namespace {

constexpr double HeroHealth = 15;
constexpr int SurveyEvent = 13, HaulStage = 2, HaulLine = 2;

template <class F>
void ForEachFitted(GameState& gs, F&& f) {
    for (int h = 1; h <= gs.ShipHardpoints; ++h) f(h);
}

void ScaleCondition(GameState& gs, int group, double factor) {
    ForEachFitted(gs, [&](int h) {
        if (gs.HardpointComp(h, 1) == group) gs.HardpointCond(h) = gs.HardpointCond(h).value_or(0) * factor;
    });
}

// A component that leaves its hardpoint takes its item, its condition and
// its repair and research records with it and gives its weight back.
void RemoveComponent(GameState& gs, int h) {
    Add(gs.ShipCarryFree, HardpointWeight(gs, h));
    ClearHardpoint(gs, h);
    gs.HardpointComp(h, 2) = 0;
    gs.HardpointCond(h) = 0.0;
}

// One pass over the hardpoints, each tested for the first group, then for
// the second.
void RemoveGroups(Game& g, int group1, int group2) {
    GameState& gs = g.gs;
    bool removed = false;
    ForEachFitted(gs, [&](int h) {
        for (int group : {group1, group2}) {
            if (group == 0 || gs.HardpointComp(h, 1) != group) continue;
            RemoveComponent(gs, h);
            removed = true;
        }
    });
    // Less to power, or less power: the generators' balance is counted anew.
    if (removed) DistributeEnergy(g);
}

// The hold is emptied, and what was in it leaves its room free.
void EmptyHold(GameState& gs) {
    for (int16_t GameState::*c : CargoHold) {
        if (gs.*c > 0) Add(gs.CargoFree, gs.*c);
        gs.*c = 0;
    }
}

// A hero chosen and saved is a medical, science or engineering officer.
bool HeroChosen(const GameState& gs) {
    const int role = gs.Person(gs.HeroPersonId).Role;
    return gs.HeroPersonId != 0 && role >= 4 && role <= 6;
}

// The story's hero takes the post of his role, whoever held it, serving
// without pay; he is chosen when the story first needs him.
void HeroJoins(Game& g, int picture) {
    GameState& gs = g.gs;
    if (!HeroChosen(gs)) DefineHero(g);
    const int hero = gs.HeroPersonId;
    PersonRec& p = gs.Person(hero);
    OfficerRec& post = gs.Officer(p.Role);
    post.PersonId = static_cast<int16_t>(hero);
    gs.HeroPortrait = static_cast<int16_t>(picture);
    LoadPersonFace(g, hero);
    post.Health = HeroHealth;
    p.Salary = 0;
}

// The lander goes down on the planet under the ship and its haul is
// reported on stage 2; without a lander aboard nothing is mined.
void LanderSurvey(Game& g) {
    GameState& gs = g.gs;
    if (gs.LanderOnBoard)
        LanderDeployed(g);
    else
        gs.LanderOreMined = 0;
    gs.EventDef(SurveyEvent).Desc(HaulStage, HaulLine) =
        "RESULTED IN EXTRACTION OF " + std::to_string(gs.LanderOreMined) + " OF ORE.";
}

}  // namespace

void ApplyEffect(Game& g, const Effect& e) {
    GameState& gs = g.gs;
    switch (e.kind) {
        case EffectKind::None: break;
        case EffectKind::CashPlus: gs.Cash = gs.Cash.value_or(0) + e.amount; break;
        case EffectKind::CashZero: gs.Cash = 0.0; break;
        case EffectKind::HullHalved: gs.ShipHull = gs.ShipHull.value_or(0) / 2; break;
        case EffectKind::CondScaled: ScaleCondition(gs, e.group, e.factor); break;
        case EffectKind::GroupRemoved: RemoveGroups(g, e.group, e.group2); break;
        case EffectKind::HoldEmptied: EmptyHold(gs); break;
        case EffectKind::PostVacated: gs.Officer(e.group).PersonId = 0; break;
        case EffectKind::HealthHalved: gs.Officer(e.group).Health = gs.Officer(e.group).Health.value_or(0) / 2; break;
        case EffectKind::HeroJoins: HeroJoins(g, e.amount); break;
        case EffectKind::LanderLost: gs.LanderOnBoard = false; break;
        case EffectKind::LanderSurvey: LanderSurvey(g); break;
        case EffectKind::MissionCheck: CheckMission(g, e.amount); break;
        case EffectKind::Reseed: Randomize(g); break;
    }
}

}  // namespace qv
