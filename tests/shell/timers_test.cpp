/*
 * Runs DeliverTicks over a table of cases, each in a fresh ShellGame, and counts callbacks through
 * CountTick and the two file-level counters. With a 1-second period, a tick 2.5 s late fires at
 * due, due + 1 and due + 2, so 3 times. A long stall stops at 5, a tick that clears Timer2Enabled
 * is the last, and an open menu fires none.
 */
#include <gtest/gtest.h>

#include "shell/timers.h"
#include "tests/shell/shell_game.h"

namespace qv::test {
namespace {

int ticks = 0;
int stopAfter = 0;  // the tick that switches its timer off, 0 for none

void CountTick(Game& g) {
    if (++ticks == stopAfter) g.gs.Timer2Enabled = false;
}

struct TickCase {
    const char* what;
    double late;  // seconds since the tick was first due
    int stopAt;
    bool menu;
    int ticks;
};

TEST(Timers, LateTicksComeInOrderCappedAndOnlyWhileTheirTimerRuns) {
    const TickCase cases[] = {
        {"not yet due", -0.5, 0, false, 0},
        {"one due", 0.0, 0, false, 1},
        {"a stall of three periods", 2.5, 0, false, 3},
        {"a long stall is capped", 30, 0, false, 5},
        {"a tick that stops its timer is the last", 30, 2, false, 2},
        {"the menu holds the timer", 30, 0, true, 0},
    };
    for (const TickCase& c : cases) {
        ShellGame s;
        GameState& gs = s.gs();
        gs.MainMenuOn = c.menu;
        gs.Timer2Enabled = true;
        double due = s.h.platform.Now() - c.late;
        ticks = 0;
        stopAfter = c.stopAt;
        DeliverTicks(s.g(), gs.Timer2Enabled, due, 1.0, CountTick);
        EXPECT_EQ(ticks, c.ticks) << c.what;
        // In every case due ends past now, so a stall is dropped rather than replayed later.
        EXPECT_GT(due, s.h.platform.Now()) << c.what << ": no backlog is left for the next step";
    }
}

}  // namespace
}  // namespace qv::test
