/*
 * Drains queued input, sends presses to an optional mouse handler, and runs due timers unless the
 * game has quit.
 */
#include "shell/do_events.h"

#include "shell/startup.h"
#include "shell/timers.h"

namespace qv {

void DoEvents(Game& g) {
    InputEvent ev;
    const Screen before = RunningScreen(g.gs);
    while (!g.quit && g.platform.PollEvent(ev)) {
        switch (ev.kind) {
            case InputEvent::Kind::MouseDown:
                // With no handler installed, the press is dropped.
                if (g.handlers.MouseDown) g.handlers.MouseDown(g, ev.button);
                break;
            case InputEvent::Kind::KeyDown: Form_KeyDown(g, ev.key); break;
            case InputEvent::Kind::Quit: Form_Unload(g); break;
        }
        if (RunningScreen(g.gs) != before) return;
    }
    // An early return on a screen change skips the timers until the next call.
    if (!g.quit) RunTimers(g);
}

}  // namespace qv
