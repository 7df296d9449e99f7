#pragma once
// The encounters' scripts as data: for each of the eighteen events, the
// stages it defines, each with its six description lines, its six answer
// lines and the start entries that group answer lines into answers.
//
// Answer k covers answer lines respStart[k-1] .. respStart[k]-1 (lines and
// answers counted from 1); after the last answer comes the closing entry,
// then zeros. A line without text is the empty string.
//
// The credits sign is the byte CreditsSign ('\x8A'); write it as a string
// piece of its own ("\x8A" "5000"), since a hex escape would swallow the
// digits after it.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace qv {

struct ScriptStage {
    int16_t stage = 0;                        // 1..20
    std::array<std::string_view, 6> desc{};   // description lines 1..6
    std::array<std::string_view, 6> resp{};   // answer lines 1..6
    std::array<int16_t, 6> respStart{};       // start entries of answers 1..6
};

inline constexpr int EventCount = 18;

// The stages event `event` (1..18) defines, in ascending order of stage;
// empty for any other number.
std::span<const ScriptStage> EventScript(int event);

}  // namespace qv
