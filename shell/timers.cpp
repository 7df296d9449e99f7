#include "shell/timers.h"

namespace qv {

namespace {
constexpr int MaxTicksPerStep = 5;  // a stall must not flood the game
}

void DeliverTicks(Game& g, const bool& enabled, double& due, double period, void (*tick)(Game&)) {
    const double now = g.platform.Now();
    const auto running = [&] { return enabled && !g.gs.MainMenuOn && !g.quit; };
    for (int n = 0; n < MaxTicksPerStep && running() && due <= now; ++n) {
        due += period;
        tick(g);
    }
    // A stopped timer starts a fresh period when it runs again, and the
    // backlog of a stall is dropped.
    if (!running() || due <= now) due = now + period;
}

void RunTimers(Game& g) {
    if (g.handlers.Timer1) DeliverTicks(g, g.gs.Timer1Enabled, g.timer1Due, 0.1, g.handlers.Timer1);
    if (g.handlers.Timer2) DeliverTicks(g, g.gs.Timer2Enabled, g.timer2Due, 1.0, g.handlers.Timer2);
}

}  // namespace qv
