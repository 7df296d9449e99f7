// What the answers of encounters 5 to 9 do.
#include "events/scripts/event_outcome.h"
#include "events/scripts/outcomes.h"

namespace qv {

using namespace outcome;

// 5: an energy life form on the night shift. Firing back destroys the
// ship; every other road ends with nothing changed.
constexpr Outcome Event5[] = {
    Row(1, 1, To(2)), Row(1, 2, To(3)), Row(1, 3, To(4)),
    Row(2, 1, To(5)), Row(2, 2, To(6)), Row(2, 3, To(7)),
    Row(3, 1, To(4)), Row(3, 2, To(8)), Row(3, 3, To(9)),
    Row(4, 1, To(8)), Row(4, 2, To(9)),
    Row(5, 1, To(8)), Row(5, 2, To(9)),
    Row(6, 1, Death()),
    Row(7, 1, End()),
    Row(8, 1, End()),
    Row(9, 1, To(10)), Row(9, 2, End()),
    Row(10, 1, End()),
};

// 6: energy formations that turn into a magnetic anomaly. Only the scan
// from a distance gets away unharmed; the anomaly takes the drives, or the
// power plants and the drives.
constexpr Outcome Event6[] = {
    Row(1, 1, To(2)), Row(1, 2, To(3)), Row(1, 3, To(4)),
    Row(2, 1, To(5)), Row(2, 2, To(6)),
    Row(3, 1, End()),
    Row(4, 1, To(5)), Row(4, 2, To(6)),
    Row(5, 1, To(6)), Row(5, 2, To(7)),
    Row(6, 1, Do({Removed(Drives)}, End())),
    Row(7, 1, Do({Removed(PowerPlants, Drives)}, End())),
};

// 7: an energy ribbon. The way out leads through the scan and a skilled
// engineer; every other road destroys the ship.
constexpr Outcome Event7[] = {
    Row(1, 1, To(2)), Row(1, 2, To(3)), Row(1, 3, To(4)), Row(1, 4, To(5)),
    Row(2, 1, To(3)), Row(2, 2, To(4)), Row(2, 3, To(5)),
    Row(3, 1, Death()),
    Row(4, 1, {When(SkillAbove(Eng, 3), To(7))}, To(6)),
    Row(5, 1, To(3)), Row(5, 2, To(4)),
    Row(6, 1, To(8)), Row(6, 2, To(9)),
    Row(7, 1, End()),
    Row(8, 1, To(9)),
    Row(9, 1, Death()),
};

// 8: a planet asks for help against a meteor; coming nearer before firing
// saves it and earns its reward.
constexpr Outcome Event8[] = {
    Row(1, 1, To(2)), Row(1, 2, To(3)),
    Row(2, 1, To(4)), Row(2, 2, To(5)),
    Row(3, 1, End()),
    Row(4, 1, To(6)), Row(4, 2, To(7)), Row(4, 3, To(8)),
    Row(5, 1, End()),
    Row(6, 1, End()),
    Row(7, 1, To(6)), Row(7, 2, To(8)),
    Row(8, 1, Do({CashPlus(10000)}, End())),
};

// 9: a warship asks for its troops to be landed with the lander. Each way
// down pays; sending the troops straight into fire costs the navigator.
constexpr Outcome Event9[] = {
    Row(1, 1, To(2)),  Row(1, 2, To(3)),
    Row(2, 1, To(4)),  Row(2, 2, To(5)),
    Row(3, 1, End()),
    Row(4, 1, End()),
    Row(5, 1, To(6)),  Row(5, 2, To(7)),
    Row(6, 1, To(11)), Row(6, 2, To(8)),
    Row(7, 1, To(9)),  Row(7, 2, To(10)),
    Row(8, 1, End()),
    Row(9, 1, Do({CashPlus(6000), Vacated(Nav)}, End())),
    Row(10, 1, Do({CashPlus(10000)}, End())),
    Row(11, 1, Do({CashPlus(10000)}, End())),
};

std::span<const Outcome> OutcomesOf5() { return Event5; }
std::span<const Outcome> OutcomesOf6() { return Event6; }
std::span<const Outcome> OutcomesOf7() { return Event7; }
std::span<const Outcome> OutcomesOf8() { return Event8; }
std::span<const Outcome> OutcomesOf9() { return Event9; }

}  // namespace qv
