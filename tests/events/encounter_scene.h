#pragma once
// Playing encounters through the harness: a new game in flight with a
// fitted ship and a full crew, an encounter made pending and entered by the
// flight screen, and answers clicked on the encounter screen.
#include <gtest/gtest.h>

#include "events/event_loop.h"
#include "tests/harness/scenes.h"

namespace qv::test {

// The top of answer line n, and a row inside its band.
constexpr int AnswerLineTop(int n) { return 410 + 9 * (n - 1); }
constexpr int OnAnswerLine(int n) { return AnswerLineTop(n) + 4; }

struct EncounterScene {
    Harness h;
    GameState& gs;

    EncounterScene() : gs(h.gs()) {
        NewGameInFlightWithShip(h);
        gs.EventCountdown = 1e9;  // no encounter of the countdown's own
    }

    // Makes event `ev` pending and lets the flight screen enter it.
    void Enter(int ev) {
        gs.ShipEvent(EvEncounter).Active = true;
        gs.ShipEvent(EvEncounter).Param = static_cast<int16_t>(ev);
        h.Pass(1);
        ASSERT_TRUE(gs.EventLoopOn);
        ASSERT_EQ(gs.EventDef(ev).Stage, 1);
    }
    // Clicks answer line n; the click is handled in the next pass.
    void Answer(int line) { h.Click(320, OnAnswerLine(line)); }
    // Clicks the answers on the given lines in turn.
    void Play(std::initializer_list<int> lines) {
        for (int line : lines) Answer(line);
    }
    int Stage(int ev) const { return gs.EventDef(ev).Stage; }
    double Cash() const { return gs.Cash.value_or(0); }
    double Experience() const { return gs.Experience.value_or(0); }
};

}  // namespace qv::test
