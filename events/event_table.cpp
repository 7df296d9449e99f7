// The event table, refilled from the scripts at every encounter entry.
#include "events/event_loop.h"
#include "events/scripts/event_script.h"

namespace qv {

namespace {

// The one line the engine writes itself: the lander survey's haul. The
// refill leaves it alone, so it keeps the last haul reported.
bool HaulLine(int ev, int stage, int line) { return ev == 13 && stage == 2 && line == 2; }

}  // namespace

// Every stage a script defines gets all its lines and its start entries up
// to the closing one; nothing else is touched.
void DefineEventTextAndTemplate(Game& g) {
    for (int ev = 1; ev <= EventCount; ++ev) {
        EventRec& rec = g.gs.EventDef(ev);
        for (const ScriptStage& st : EventScript(ev)) {
            for (int n = 1; n <= 6; ++n) {
                if (!HaulLine(ev, st.stage, n)) rec.Desc(st.stage, n) = st.desc[static_cast<size_t>(n - 1)];
                rec.Resp(st.stage, n) = st.resp[static_cast<size_t>(n - 1)];
            }
            for (int k = 1; k <= 6; ++k) {
                const int16_t start = st.respStart[static_cast<size_t>(k - 1)];
                if (start == 0) break;
                rec.RespStart(st.stage, k) = start;
            }
        }
    }
}

}  // namespace qv
