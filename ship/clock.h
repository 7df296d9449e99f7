#pragma once
// Game time: the hours since 00:00 on 1 JAN 2547, advanced by the 100 ms
// timer, and the calendar read from them.
#include <string_view>

#include "state/game.h"

namespace qv {

// Hours a running tick adds: one game hour a real second in open space, one
// game minute in orbit and during a hail.
constexpr double FlightStep = 0.1;
constexpr double OrbitStep = 0.1 / 60;

// The ship's per-frame rules act only on flight time.
inline bool FlightTime(const GameState& gs) { return gs.TimeStep.value_or(0) == FlightStep; }

struct GameDate {
    int day = 1;    // 1..31
    int month = 0;  // 0 JAN .. 11 DEC
    int year = 2547;
    int hour = 0;
    int minute = 0;
};

GameDate DateOf(double hours);
std::string_view MonthName(int month);

// The rules tied to days, run on every flight pass: the virus spreads, pay
// day falls due and is paid, the loan counts its months, the news moves on.
void ApplyDayRules(Game& g, const GameDate& date);

}  // namespace qv
