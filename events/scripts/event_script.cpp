/*
 * Returns the stage table of an event, numbered 1..18, by calling the accessor that event's script
 * file defines. It looks the accessor up in a fixed table at index event minus one. Any other
 * number gives an empty span.
 */
#include "events/scripts/event_script.h"

namespace qv {

// One table per event, each in the file of its script.
std::span<const ScriptStage> ScriptOfEvent1();
std::span<const ScriptStage> ScriptOfEvent2();
std::span<const ScriptStage> ScriptOfEvent3();
std::span<const ScriptStage> ScriptOfEvent4();
std::span<const ScriptStage> ScriptOfEvent5();
std::span<const ScriptStage> ScriptOfEvent6();
std::span<const ScriptStage> ScriptOfEvent7();
std::span<const ScriptStage> ScriptOfEvent8();
std::span<const ScriptStage> ScriptOfEvent9();
std::span<const ScriptStage> ScriptOfEvent10();
std::span<const ScriptStage> ScriptOfEvent11();
std::span<const ScriptStage> ScriptOfEvent12();
std::span<const ScriptStage> ScriptOfEvent13();
std::span<const ScriptStage> ScriptOfEvent14();
std::span<const ScriptStage> ScriptOfEvent15();
std::span<const ScriptStage> ScriptOfEvent16();
std::span<const ScriptStage> ScriptOfEvent17();
std::span<const ScriptStage> ScriptOfEvent18();

std::span<const ScriptStage> EventScript(int event) {
    using Script = std::span<const ScriptStage> (*)();
    // Order is event order: entry k-1 serves event k, so a swapped entry hands one event another's
    // stages.
    static constexpr Script kScripts[EventCount] = {
        ScriptOfEvent1,  ScriptOfEvent2,  ScriptOfEvent3,  ScriptOfEvent4,  ScriptOfEvent5,  ScriptOfEvent6,
        ScriptOfEvent7,  ScriptOfEvent8,  ScriptOfEvent9,  ScriptOfEvent10, ScriptOfEvent11, ScriptOfEvent12,
        ScriptOfEvent13, ScriptOfEvent14, ScriptOfEvent15, ScriptOfEvent16, ScriptOfEvent17, ScriptOfEvent18,
    };
    // Event 0 or 19 returns empty; event 18 reads kScripts[17].
    if (event < 1 || event > EventCount) return {};
    return kScripts[event - 1]();
}

}  // namespace qv
