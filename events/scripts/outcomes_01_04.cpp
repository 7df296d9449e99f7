// What the answers of encounters 1 to 4 do.
#include "events/scripts/event_outcome.h"
#include "events/scripts/outcomes.h"

namespace qv {

using namespace outcome;

// 1: a transport caught in a space anomaly. The engineer's skill picks the
// plan; the tow is a gamble with the hull, his own plan costs the
// generators half their condition; both earn the transport's 5000.
constexpr Outcome Event1[] = {
    Row(1, 1, To(2)),  Row(1, 2, End()),
    Row(2, 1, To(3)),  Row(2, 2, To(4)),  Row(2, 3, To(5)), Row(2, 4, End()),
    Row(3, 1, To(4)),  Row(3, 2, To(5)),  Row(3, 3, End()),
    Row(4, 1, To(6)),  Row(4, 2, To(7)),  Row(4, 3, End()),
    Row(5, 1, Death()), Row(5, 2, To(3)),
    Row(6, 1, {When(SkillBelow(Eng, 3), To(8))}, To(9)),
    Row(7, 1, To(6)),  Row(7, 2, End()),
    Row(8, 1, To(10)), Row(8, 2, End()),
    Row(9, 1, To(14)), Row(9, 2, End()),
    Row(10, 1, {When(RandomBelow(0.6), To(12))}, To(13)),
    Row(12, 1, Do({HullHalved(), CashPlus(5000)}, End())),
    Row(13, 1, Death()),
    Row(14, 1, Do({CondScaled(PowerPlants, 0.5), CashPlus(5000)}, End())),
};

// 2: a biological hazard on a station. A skilled medical officer works
// alone; any other needs his equipment, brought by docking or by lander,
// or is called back (stage 13). Saving the station earns its gift.
constexpr Outcome Event2[] = {
    Row(1, 1, To(2)),  Row(1, 2, To(3)),  Row(1, 3, To(4)),
    Row(2, 1, End()),
    Row(3, 1, To(4)),  Row(3, 2, To(2)),
    Row(4, 1, To(5)),  Row(4, 2, To(6)),
    Row(5, 1, {When(SkillAbove(Med, 3), To(7))}, To(10)),
    Row(6, 1, To(5)),  Row(6, 2, To(2)),
    Row(7, 1, {When(RandomAtMost(0.8), To(8))}, To(9)),
    Row(8, 1, Do({CashPlus(6000)}, End())),
    Row(9, 1, Do({Vacated(Med)}, End())),
    Row(10, 1, To(11)), Row(10, 2, To(12)), Row(10, 3, To(13)),
    Row(11, 1, {When(RandomAtMost(0.7), To(14))}, To(15)),
    Row(12, 1, {When(RandomAtMost(0.7), To(16))}, To(17)),
    Row(13, 1, End()),
    Row(14, 1, Do({CashPlus(6000)}, End())),
    Row(15, 1, Death()),
    Row(16, 1, Do({CashPlus(6000)}, End())),
    Row(17, 1, Do({Vacated(Med), Vacated(Nav)}, End())),
};

// 3: a life pod in a wreck's debris; its survivor, the story's hero, may
// join the crew. Agreeing with the crew at stage 7 goes back to the
// approach, where the pod can still be taken aboard.
constexpr Outcome Event3[] = {
    Row(1, 1, To(2)), Row(1, 2, To(3)),
    Row(2, 1, To(4)), Row(2, 2, To(5)), Row(2, 3, To(6)),
    Row(3, 1, End()),
    Row(4, 1, To(5)), Row(4, 2, To(6)), Row(4, 3, To(3)),
    Row(5, 1, To(8)), Row(5, 2, To(9)),
    Row(6, 1, To(5)), Row(6, 2, To(7)),
    Row(7, 1, End()), Row(7, 2, To(4)),
    Row(8, 1, Do({HeroJoins(1)}, End())),
    Row(9, 1, End()),
};

// 4: a distress call that is a pirate trap. Once it is sprung every road
// ends in a fight or in the surrender, which costs all cash and cargo.
constexpr Outcome Event4[] = {
    Row(1, 1, To(2)),  Row(1, 2, To(3)),  Row(1, 3, To(4)),
    Row(2, 1, To(5)),  Row(2, 2, To(6)),  Row(2, 3, To(7)),  Row(2, 4, To(4)),
    Row(3, 1, To(2)),  Row(3, 2, To(4)),
    Row(4, 1, End()),
    Row(5, 1, To(6)),  Row(5, 2, To(7)),  Row(5, 3, To(8)),  Row(5, 4, To(4)),
    Row(6, 1, To(7)),  Row(6, 2, To(8)),  Row(6, 3, To(4)),
    Row(7, 1, Fight(Opponents::Pirates)),
    Row(8, 1, To(9)),  Row(8, 2, To(10)), Row(8, 3, To(11)), Row(8, 4, To(12)),
    Row(9, 1, To(10)), Row(9, 2, To(12)), Row(9, 3, To(13)),
    Row(10, 1, Fight(Opponents::Pirates)),
    Row(11, 1, To(10)), Row(11, 2, To(12)), Row(11, 3, To(13)),
    Row(12, 1, Fight(Opponents::Pirates)),
    Row(13, 1, Do({HoldEmptied(), CashZero()}, End())),
};

std::span<const Outcome> OutcomesOf1() { return Event1; }
std::span<const Outcome> OutcomesOf2() { return Event2; }
std::span<const Outcome> OutcomesOf3() { return Event3; }
std::span<const Outcome> OutcomesOf4() { return Event4; }

}  // namespace qv
