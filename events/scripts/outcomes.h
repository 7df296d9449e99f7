#pragma once
// The outcome tables of the eighteen encounters, one per event, as the
// outcomes_*.cpp files define them.
#include <span>

#include "events/scripts/event_outcome.h"

namespace qv {

std::span<const Outcome> OutcomesOf1();
std::span<const Outcome> OutcomesOf2();
std::span<const Outcome> OutcomesOf3();
std::span<const Outcome> OutcomesOf4();
std::span<const Outcome> OutcomesOf5();
std::span<const Outcome> OutcomesOf6();
std::span<const Outcome> OutcomesOf7();
std::span<const Outcome> OutcomesOf8();
std::span<const Outcome> OutcomesOf9();
std::span<const Outcome> OutcomesOf10();
std::span<const Outcome> OutcomesOf11();
std::span<const Outcome> OutcomesOf12();
std::span<const Outcome> OutcomesOf13();
std::span<const Outcome> OutcomesOf14();
std::span<const Outcome> OutcomesOf15();
std::span<const Outcome> OutcomesOf16();
std::span<const Outcome> OutcomesOf17();
std::span<const Outcome> OutcomesOf18();

}  // namespace qv
