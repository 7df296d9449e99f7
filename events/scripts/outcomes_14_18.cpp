// What the answers of encounters 14 to 18, the mission encounters and the
// joint strike, do.
#include "events/scripts/event_outcome.h"
#include "events/scripts/outcomes.h"

namespace qv {

using namespace outcome;

// The mission event that marks the mission at the ship's position done.
constexpr int MissionPointReached = 6;

// 14: a disabled freighter at a help-trader mission's point. Repairing it
// completes the mission. An abort leaves the mission held and open: it can
// be finished on a later visit, or given up on the bridge like any other.
constexpr Outcome Event14[] = {
    Row(1, 1, To(2)), Row(1, 2, To(3)), Row(1, 3, To(4)),
    Row(2, 1, To(5)), Row(2, 2, To(4)),
    Row(3, 1, To(5)), Row(3, 2, To(4)),
    Row(4, 1, End()),
    OnAnyAnswer(5, {MissionCheck(MissionPointReached)}),
    Row(5, 1, End()),
};

// 15 and 17: a life pod with the mission's passenger, taken aboard by the
// tractor beam. The two differ only in their texts.
constexpr Outcome LifePod[] = {
    Row(1, 1, To(2)),
    Row(2, 1, To(3)),
    OnAnyAnswer(3, {MissionCheck(MissionPointReached)}),
    Row(3, 1, End()),
};

// 16: a smugglers' convoy. Warned, it dumps its cargo or one of its ships
// attacks; the mission is done either way, before the fight.
constexpr Outcome Event16[] = {
    Row(1, 1, To(2)), Row(1, 2, To(3)), Row(1, 3, To(4)),
    Row(2, 1, To(3)),
    Row(3, 1, {When(RandomAbove(0.5), To(5))}, To(6)),
    OnAnyAnswer(4, {MissionCheck(MissionPointReached)}),
    Row(4, 1, Fight(Opponents::Traders)),
    OnAnyAnswer(5, {MissionCheck(MissionPointReached)}),
    Row(5, 1, End()),
    OnAnyAnswer(6, {MissionCheck(MissionPointReached)}),
    Row(6, 1, Fight(Opponents::Traders)),
};

// 18: a hailed captain asks to be joined against a pirate band.
constexpr Outcome Event18[] = {
    Row(1, 1, To(2)), Row(1, 2, To(3)),
    Row(2, 1, To(4)),
    Row(3, 1, End()),
    Row(4, 1, Fight(Opponents::Pirates)),
};

std::span<const Outcome> OutcomesOf14() { return Event14; }
std::span<const Outcome> OutcomesOf15() { return LifePod; }
std::span<const Outcome> OutcomesOf16() { return Event16; }
std::span<const Outcome> OutcomesOf17() { return LifePod; }
std::span<const Outcome> OutcomesOf18() { return Event18; }

}  // namespace qv
