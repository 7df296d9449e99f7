// A click on the encounter screen: the answer under the cursor, its row of
// the outcome table, and the move it makes.
#include "events/event_loop.h"
#include "events/event_rules.h"
#include "shell/letter_reveal.h"
#include "terminal/terminal.h"
#include "state/nearby.h"

namespace qv {

namespace {

constexpr int GasGiantType = 6;

bool Compare(Cmp c, double value, double bound) {
    switch (c) {
        case Cmp::Any: return true;
        case Cmp::Below: return value < bound;
        case Cmp::AtMost: return value <= bound;
        case Cmp::Above: return value > bound;
    }
    return false;
}

bool DrawsRandom(const Outcome& row) {
    for (int i = 0; i < row.caseCount; ++i)
        if (row.cases[static_cast<size_t>(i)].when.random != Cmp::Any) return true;
    return false;
}

// The skill of the person in a post; a vacant post reads nobody's, 0.
int SkillOf(const GameState& gs, int post) { return gs.Person(gs.Officer(post).PersonId).Skill; }

bool Holds(const GameState& gs, const Test& t, double r, int planet) {
    if (!Compare(t.random, r, t.r)) return false;
    if (!Compare(t.skill, SkillOf(gs, t.post), t.level)) return false;
    if (t.gasGiant && gs.PlanType(planet) != GasGiantType) return false;
    if (t.stationPlanet && gs.PlanStation(planet).value_or(0) == 0) return false;
    return true;
}

// The first case of the row that holds. A row that tests chance draws its
// one value before any test, whatever decides in the end.
const Move& Choose(Game& g, const Outcome& row, int planet) {
    const double r = DrawsRandom(row) ? Rnd(g) : 0;
    for (int i = 0; i + 1 < row.caseCount; ++i) {
        const Case& c = row.cases[static_cast<size_t>(i)];
        if (Holds(g.gs, c.when, r, planet)) return c.move;
    }
    return row.cases[static_cast<size_t>(row.caseCount - 1)].move;
}

void ApplyEffects(Game& g, const Move& m) {
    for (const Effect& e : m.effects) ApplyEffect(g, e);
}

bool HasAnswer(const EventRec& rec, int stage) { return rec.RespStart(stage, 1) != 0 && rec.RespStart(stage, 2) != 0; }

// The new stage types out afresh under its own picture. A stage that
// offers nothing to click would hold the player for good: the encounter
// ends there instead.
void MoveToStage(Game& g, int ev, int stage) {
    GameState& gs = g.gs;
    if (!HasAnswer(gs.EventDef(ev), stage)) return EndEncounter(g);
    LoadStagePic(g, ev, stage);
    gs.EventDef(ev).Stage = static_cast<int16_t>(stage);
    a_ClearTermScreen(g);
}

void ApplyNext(Game& g, int ev, const Next& next) {
    switch (next.kind) {
        case NextKind::None: break;
        case NextKind::Stage: MoveToStage(g, ev, next.stage); break;
        case NextKind::End: EndEncounter(g); break;
        case NextKind::Death: LoseShip(g); break;
        case NextKind::Rescue: RescueShip(g, next.fee); break;
        case NextKind::Fight:
            // A quadrant without such a ship: the encounter ends as if the
            // fight had been won.
            if (!StartFight(g, next.opponents)) EndEncounter(g);
            break;
    }
}

}  // namespace

void c_CheckEventMouseDown(Game& g) {
    GameState& gs = g.gs;
    const int planet = DockedPlanet(gs);
    const int ev = RunningEvent(gs);
    const int stage = gs.EventDef(ev).Stage;
    const int answer = AnswerAt(gs.EventDef(ev), stage, ReadCursor(g).y);
    if (answer == 0) return;
    // An answer the tables give no move does nothing: the stage stays.
    const Outcome* row = FindOutcome(ev, stage, answer);
    if (row == nullptr) return;
    if (const Outcome* any = FindOutcome(ev, stage, AnyAnswer)) ApplyEffects(g, Choose(g, *any, planet));
    const Move& move = Choose(g, *row, planet);
    ApplyEffects(g, move);
    ApplyNext(g, ev, move.next);
}

}  // namespace qv
