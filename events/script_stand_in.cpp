// Until the encounters' texts arrive, no event has a script.
#include "events/scripts/event_script.h"

namespace qv {

std::span<const ScriptStage> EventScript(int) { return {}; }

}  // namespace qv
