#pragma once
// What each answer of each encounter does: the outcome tables, beside the
// scripts' texts. A row is keyed by (event, stage, answer) and holds up to
// four cases, tried in order: the first whose test holds gives the row's
// effects and where the encounter goes next. Most rows have one case that
// always holds; the few that decide by a crew member's skill, chance or
// the planet under the ship read as small rules.
//
// A row with answer AnyAnswer lists effects that run on every click on an
// answer of its stage, before that answer's own row.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "ship/crew.h"

namespace qv {

// The officer posts, by the short names the rows use.
enum OfficerPost : int8_t { Nav = PostNav, Comm = PostCom, Tac = PostTac, Med = PostMed, Sci = PostSci, Eng = PostEng };

// The component groups the rows touch.
enum OutcomeGroup : int8_t { PowerPlants = 4, Drives = 5, Shields = 7 };

enum class EffectKind : uint8_t {
    None,
    CashPlus,         // Cash + amount
    CashZero,         // Cash = 0
    HullHalved,       // ShipHull / 2
    CondScaled,       // condition of every fitted component of `group` × factor
    GroupRemoved,     // every fitted component of `group` (and `group2`) leaves its hardpoint
    HoldEmptied,      // the fourteen cargo counters to 0, their room freed
    PostVacated,      // Officer(post) leaves
    HealthHalved,     // Officer(post).Health / 2
    HeroJoins,        // the story's hero takes his post; `picture` 1 or 2 is his portrait
    LanderLost,       // LanderOnBoard = false
    LanderSurvey,     // the lander goes down, mines, and stage 2 reports the haul
    MissionCheck,     // CheckMission(amount)
    Reseed,           // the random generator reseeded from the clock
};

struct Effect {
    EffectKind kind = EffectKind::None;
    int8_t group = 0, group2 = 0;  // component groups, or the post
    int32_t amount = 0;            // cash, mission event or picture number
    double factor = 0;
};

enum class NextKind : uint8_t {
    None,    // no next value: the stage stays (an "on any answer" row)
    Stage,   // to stage `stage`
    End,     // the encounter is over; flight resumes with experience
    Death,   // the ship is lost, the game with it
    Rescue,  // towed to the nearest station planet and docked, for `fee`
    Fight,   // the encounter closes and a fight starts against `opponents`
};

// The ship types an encounter's fight draws its opponent from.
enum class Opponents : uint8_t { None, Pirates, Traders };

struct Next {
    NextKind kind = NextKind::None;
    int8_t stage = 0;
    Opponents opponents = Opponents::None;
    int32_t fee = 0;
};

// A case's test: every part that is set must hold. The row draws one
// random value r when any of its cases tests it.
enum class Cmp : uint8_t { Any, Below, AtMost, Above };
struct Test {
    Cmp random = Cmp::Any;
    double r = 0;
    Cmp skill = Cmp::Any;
    int8_t post = 0;
    int8_t level = 0;
    bool gasGiant = false;      // the planet under the ship is a gas giant
    bool stationPlanet = false; // a station orbits the planet under the ship
};

inline constexpr int MaxEffects = 3;
struct Move {
    std::array<Effect, MaxEffects> effects{};
    Next next{};
};

struct Case {
    Test when{};
    Move move{};
};

inline constexpr int AnyAnswer = 0;
inline constexpr int MaxCases = 4;

struct Outcome {
    int8_t stage = 0, answer = 0;
    std::array<Case, MaxCases> cases{};
    int8_t caseCount = 0;
};

// The rows of event `event` (1..18); empty for any other number.
std::span<const Outcome> EventOutcomes(int event);

// The row of (event, stage, answer), or nullptr when there is none.
const Outcome* FindOutcome(int event, int stage, int answer);

// Builders, so that a row reads as one line of the table.
namespace outcome {

constexpr Effect CashPlus(int32_t n) { return {EffectKind::CashPlus, 0, 0, n, 0}; }
constexpr Effect CashZero() { return {EffectKind::CashZero}; }
constexpr Effect HullHalved() { return {EffectKind::HullHalved}; }
constexpr Effect CondScaled(OutcomeGroup g, double f) { return {EffectKind::CondScaled, g, 0, 0, f}; }
constexpr Effect Removed(OutcomeGroup g) { return {EffectKind::GroupRemoved, g, 0, 0, 0}; }
constexpr Effect Removed(OutcomeGroup g1, OutcomeGroup g2) { return {EffectKind::GroupRemoved, g1, g2, 0, 0}; }
constexpr Effect HoldEmptied() { return {EffectKind::HoldEmptied}; }
constexpr Effect Vacated(OfficerPost p) { return {EffectKind::PostVacated, p, 0, 0, 0}; }
constexpr Effect HealthHalved(OfficerPost p) { return {EffectKind::HealthHalved, p, 0, 0, 0}; }
constexpr Effect HeroJoins(int picture) { return {EffectKind::HeroJoins, 0, 0, picture, 0}; }
constexpr Effect LanderLost() { return {EffectKind::LanderLost}; }
constexpr Effect LanderSurvey() { return {EffectKind::LanderSurvey}; }
constexpr Effect MissionCheck(int event) { return {EffectKind::MissionCheck, 0, 0, event, 0}; }
constexpr Effect Reseed() { return {EffectKind::Reseed}; }

constexpr Move To(int stage) { return {{}, {NextKind::Stage, static_cast<int8_t>(stage)}}; }
constexpr Move End() { return {{}, {NextKind::End}}; }
constexpr Move Death() { return {{}, {NextKind::Death}}; }
constexpr Move Rescue(int32_t fee) { return {{}, {NextKind::Rescue, 0, Opponents::None, fee}}; }
constexpr Move Fight(Opponents o) { return {{}, {NextKind::Fight, 0, o}}; }
constexpr Move Stay() { return {}; }

// Effects first, then the move's next value.
constexpr Move Do(std::initializer_list<Effect> fx, Move then = Stay()) {
    int i = 0;
    for (const Effect& e : fx)
        if (i < MaxEffects) then.effects[static_cast<size_t>(i++)] = e;
    return then;
}

constexpr Test SkillBelow(OfficerPost p, int level) { return {Cmp::Any, 0, Cmp::Below, p, static_cast<int8_t>(level)}; }
constexpr Test SkillAbove(OfficerPost p, int level) { return {Cmp::Any, 0, Cmp::Above, p, static_cast<int8_t>(level)}; }
constexpr Test RandomBelow(double r) { return {Cmp::Below, r}; }
constexpr Test RandomAtMost(double r) { return {Cmp::AtMost, r}; }
constexpr Test RandomAbove(double r) { return {Cmp::Above, r}; }
constexpr Test RandomAboveAndSkillAbove(double r, OfficerPost p, int level) {
    return {Cmp::Above, r, Cmp::Above, p, static_cast<int8_t>(level)};
}
constexpr Test GasGiant() { Test t; t.gasGiant = true; return t; }
constexpr Test StationPlanet() { Test t; t.stationPlanet = true; return t; }

constexpr Case When(Test t, Move m) { return {t, m}; }

// A row that always does `m`.
constexpr Outcome Row(int stage, int answer, Move m) {
    Outcome o{static_cast<int8_t>(stage), static_cast<int8_t>(answer)};
    o.cases[0] = {Test{}, m};
    o.caseCount = 1;
    return o;
}
// A row of rules: the first case that holds, else `otherwise`.
constexpr Outcome Row(int stage, int answer, std::initializer_list<Case> cases, Move otherwise) {
    Outcome o{static_cast<int8_t>(stage), static_cast<int8_t>(answer)};
    for (const Case& c : cases)
        if (o.caseCount < MaxCases - 1) o.cases[static_cast<size_t>(o.caseCount++)] = c;
    o.cases[static_cast<size_t>(o.caseCount++)] = {Test{}, otherwise};
    return o;
}
// Effects that run on every answer of the stage, before its own row.
constexpr Outcome OnAnyAnswer(int stage, std::initializer_list<Effect> fx) { return Row(stage, AnyAnswer, Do(fx)); }

}  // namespace outcome

}  // namespace qv
