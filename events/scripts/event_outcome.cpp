/*
 * Maps each event number to the function that yields its outcome rows, and finds a row by a linear
 * search over them.
 */
#include "events/scripts/event_outcome.h"

#include <array>

#include "events/scripts/outcomes.h"

namespace qv {

namespace {

using OutcomeTable = std::span<const Outcome> (*)();
constexpr std::array<OutcomeTable, 18> Tables = {
    OutcomesOf1,  OutcomesOf2,  OutcomesOf3,  OutcomesOf4,  OutcomesOf5,  OutcomesOf6,
    OutcomesOf7,  OutcomesOf8,  OutcomesOf9,  OutcomesOf10, OutcomesOf11, OutcomesOf12,
    OutcomesOf13, OutcomesOf14, OutcomesOf15, OutcomesOf16, OutcomesOf17, OutcomesOf18,
};

}  // namespace

std::span<const Outcome> EventOutcomes(int event) {
    // Any number outside 1..18 gives an empty span, so FindOutcome then returns nullptr; event 5
    // reads Tables[4].
    if (event < 1 || event > static_cast<int>(Tables.size())) return {};
    return Tables[static_cast<size_t>(event - 1)]();
}

const Outcome* FindOutcome(int event, int stage, int answer) {
    // When two rows share a stage and answer, the first listed wins.
    for (const Outcome& o : EventOutcomes(event))
        if (o.stage == stage && o.answer == answer) return &o;
    return nullptr;
}

}  // namespace qv
