#include "ship/repair.h"

#include <array>
#include <cmath>

#include "console/console.h"
#include "shell/sound.h"
#include "ship/allotment.h"
#include "ship/clock.h"
#include "ship/components.h"
#include "ship/crew.h"
#include "ship/ship_systems.h"

namespace qv {

namespace {

// The lowest condition percentage an engineer of skill 0..5 repairs at the
// full rate; above 100 means never.
constexpr std::array<int, 6> SkillThreshold = {101, 80, 70, 50, 30, 20};

bool Fitted(const GameState& gs, int i) { return gs.HardpointComp(i, 1) != 0; }

// Condition points one pass of repair adds: the allotment's share and the
// engineer's, each a single-precision quotient, at a far lower rate beyond
// the engineer's skill.
double RepairStep(int allotted, int skill, bool withinSkill) {
    const float divAllot = withinSkill ? 700.0f : 30000.0f;
    const float divSkill = withinSkill ? 50.0f : 30000.0f;
    return static_cast<double>(static_cast<float>(allotted) / divAllot) +
           static_cast<double>(static_cast<float>(skill) / divSkill);
}

}  // namespace

int ConditionPercent(const GameState& gs, int i) {
    const double max = MaxCondition(gs, i);
    if (max <= 0) return 0;
    return static_cast<int>(std::floor(gs.HardpointCond(i).value_or(0) / max * 100));
}

bool CheckRepairSkill(const GameState& gs, int i) {
    if (gs.HasAutoRepair) return true;
    const int skill = PostSkill(gs, PostEng);
    if (skill < 0 || skill >= static_cast<int>(SkillThreshold.size())) return false;
    return ConditionPercent(gs, i) >= SkillThreshold[static_cast<size_t>(skill)];
}

void UpdateRepair(Game& g) {
    GameState& gs = g.gs;
    if (!FlightTime(gs)) return;
    const int skill = PostSkill(gs, PostEng);
    for (int i = 1; i <= gs.ShipHardpoints; ++i) {
        const double max = MaxCondition(gs, i);
        // No component, or none the catalogue knows a full condition of.
        if (!Fitted(gs, i) || max <= 0) continue;
        const bool within = CheckRepairSkill(gs, i);
        const int allotted = gs.HardpointRepair(i);
        if (allotted > 0) gs.HardpointCond(i) = gs.HardpointCond(i).value_or(0) + RepairStep(allotted, skill, within);
        if (ConditionPercent(gs, i) <= 100) continue;
        // Past 101 %: the repair is complete and its time goes back.
        gs.HardpointCond(i) = max;
        Add(gs.RepairPool, allotted);
        gs.HardpointRepair(i) = 0;
        PlaySoundEffect(g, SndReport, 2);
        PostShortMessage(gs, PostEng, "", HardpointName(gs, i) + " HAS BEEN SUCCESSFULLY REPAIRED!", "");
        return;  // one repair completes a pass
    }
}

void AllotRepair(Game& g, int i, int x) {
    GameState& gs = g.gs;
    const Allotment a = AllotFromPool(gs.HardpointRepair(i), gs.RepairPool, BarPercent(x), 1);
    Store(gs.HardpointRepair(i), a.allot);
    Store(gs.RepairPool, a.pool);
    PlaySoundEffect(g, SndClick, 1);
}

}  // namespace qv
