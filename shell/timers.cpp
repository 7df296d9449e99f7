#include "shell/timers.h"

#include "combat/fight_timer.h"
#include "flight/game_timer.h"

namespace qv {

namespace {

constexpr int MaxTicksPerStep = 5;  // a stall must not flood the game

template <class Tick>
void RunTimer(Game& g, bool enabled, double& due, double period, Tick tick) {
    const double now = g.platform.Now();
    if (!enabled || g.gs.MainMenuOn) {
        due = now + period;  // a stopped timer starts a fresh period
        return;
    }
    for (int n = 0; n < MaxTicksPerStep && due <= now && !g.quit; ++n) {
        due += period;
        tick(g);
    }
    if (due <= now) due = now + period;
}

}  // namespace

void RunTimers(Game& g) {
    RunTimer(g, g.gs.Timer1Enabled, g.timer1Due, 0.1, Timer1_Timer);
    RunTimer(g, g.gs.Timer2Enabled, g.timer2Due, 1.0, Timer2_Timer);
}

}  // namespace qv
