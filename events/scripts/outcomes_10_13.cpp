// What the answers of encounters 10 to 13 do.
#include "events/scripts/event_outcome.h"
#include "events/scripts/outcomes.h"

namespace qv {

using namespace outcome;

// 10: a crashed ship on a planet in a magnetic storm. The lander is lost
// to the storm; on the ground the droids kill the medical officer, or the
// survivor is found and may join the crew as the story's hero. Stage 9,
// the descent that wears the shields, is reached by no answer: every
// descent lands as stage 10 tells it.
constexpr Outcome Event10[] = {
    Row(1, 1, To(2)),   Row(1, 2, To(3)),   Row(1, 3, To(4)),  Row(1, 4, To(5)),
    OnAnyAnswer(2, {LanderLost()}),
    Row(2, 1, To(6)),
    Row(3, 1, To(7)),   Row(3, 2, To(8)),   Row(3, 3, To(10)), Row(3, 4, To(5)),
    Row(4, 1, To(2)),   Row(4, 2, To(3)),
    Row(5, 1, End()),
    Row(6, 1, To(10)),  Row(6, 2, To(5)),
    Row(7, 1, To(6)),   Row(7, 2, To(5)),
    Row(8, 1, To(7)),   Row(8, 2, To(10)),  Row(8, 3, To(5)),
    OnAnyAnswer(9, {CondScaled(Shields, 0.7)}),
    Row(9, 1, To(12)),  Row(9, 2, To(13)),  Row(9, 3, To(11)),
    Row(10, 1, To(12)), Row(10, 2, To(13)), Row(10, 3, To(11)),
    Row(11, 1, End()),
    Row(12, 1, To(14)), Row(12, 2, To(11)),
    Row(13, 1, To(15)), Row(13, 2, To(11)),
    Row(14, 1, To(13)), Row(14, 2, To(11)),
    Row(15, 1, To(16)), Row(15, 2, To(17)),
    Row(16, 1, Do({Vacated(Med)}, End())),
    Row(17, 1, To(18)), Row(17, 2, To(19)),
    Row(18, 1, Do({HeroJoins(2)}, End())),
    Row(19, 1, End()),
};

// 11: a strange ship; aboard, a creature kills or wounds the science
// officer, and locking the tractor beam on the ship destroys one's own.
constexpr Outcome Event11[] = {
    Row(1, 1, To(2)), Row(1, 2, To(3)),
    Row(2, 1, To(4)), Row(2, 2, To(5)), Row(2, 3, To(3)),
    Row(3, 1, End()),
    Row(4, 1, To(5)), Row(4, 2, To(3)),
    Row(5, 1, To(6)), Row(5, 2, To(10)),
    Row(6, 1, To(11)), Row(6, 2, To(7)),
    OnAnyAnswer(7, {Vacated(Sci)}),
    Row(7, 1, To(8)), Row(7, 2, To(9)),
    Row(8, 1, End()),
    Row(9, 1, Death()),
    Row(10, 1, End()),
    OnAnyAnswer(11, {HealthHalved(Sci)}),
    Row(11, 1, To(8)), Row(11, 2, To(9)),
};

// 12: the distress call from the bridge. A lone ship tows the ship to the
// nearest station for the fee it names. Stage 3, the crew's death while
// waiting, is reached by no answer.
constexpr int32_t TowFee = 10000;
constexpr Outcome Event12[] = {
    Row(1, 1, To(2)), Row(1, 2, End()),
    Row(2, 1, To(4)), Row(2, 2, End()),
    Row(3, 1, Death()),
    Row(4, 1, Rescue(TowFee)),
};

// 13: the lander survey from orbit. A gas giant or a station's refusal
// calls the launch off; otherwise the lander mines, or loses contact and
// comes back only with luck and a capable navigator. The draw of the
// launch is made before the planet's tests, whatever they decide. Stage 8,
// the full hold, is reached by no answer: a full hold mines nothing.
constexpr Outcome Event13[] = {
    OnAnyAnswer(1, {Reseed()}),
    Row(1, 1,
        {When(StationPlanet(), To(7)), When(GasGiant(), To(6)),
         When(RandomAbove(0.1), Do({LanderSurvey()}, To(2)))},
        To(3)),
    Row(1, 2, End()),
    Row(2, 1, End()),
    OnAnyAnswer(3, {Reseed()}),
    Row(3, 1, {When(RandomAboveAndSkillAbove(0.9, Nav, 2), To(4))}, Do({LanderLost(), Vacated(Nav)}, To(5))),
    // Contact regained: the lander lands, mines and reports before stage 2.
    Row(4, 1, Do({LanderSurvey()}, To(2))),
    Row(5, 1, End()),
    Row(6, 1, End()),
    Row(7, 1, End()),
    Row(8, 1, End()),
};

std::span<const Outcome> OutcomesOf10() { return Event10; }
std::span<const Outcome> OutcomesOf11() { return Event11; }
std::span<const Outcome> OutcomesOf12() { return Event12; }
std::span<const Outcome> OutcomesOf13() { return Event13; }

}  // namespace qv
