// The 100 ms tick and the clock readout.
#include "ship/clock.h"

#include <array>
#include <cmath>
#include <string>

#include "events/event_loop.h"
#include "ship/ship_systems.h"
#include "shell/music.h"
#include "shell/text.h"

namespace qv {

namespace {

constexpr double HoursPerDay = 24;
constexpr double HoursPerYear = 8760;
constexpr int FirstYear = 2547;

struct Month {
    std::string_view name;
    double firstHour;
};
// Where each month begins in the hour of the year; no leap years.
constexpr std::array<Month, 12> Months = {{
    {"JAN", 0},    {"FEB", 744},  {"MAR", 1416}, {"APR", 2160}, {"MAY", 2880}, {"JUN", 3624},
    {"JUL", 4344}, {"AUG", 5088}, {"SEP", 5832}, {"OCT", 6552}, {"NOV", 7296}, {"DEC", 8016},
}};

constexpr double CountdownPerTick = 0.2;
constexpr int EncounterSlots = 11;
constexpr int EncounterMusic = 2;
constexpr int StationVisitSlot = 12, EncounterRecord = 20;

// The fleet office's star-chart offer: 4 in 70 % of the ticks, else 1..3.
void RerollChartOffer(Game& g) {
    GameState& gs = g.gs;
    if (gs.ShipEvent(StationVisitSlot).Active) return;
    if (Rnd(g) > 0.7)
        gs.ChartOffer = static_cast<int16_t>(IntPart(Rnd(g) * 3) + 1);
    else
        gs.ChartOffer = 4;
}

// The viewer's static band: on and off at random moments, at a random row,
// its frames turning 1..5 in between.
void AnimateStatic(Game& g) {
    GameState& gs = g.gs;
    if (gs.StaticTimer <= 0) {
        gs.StaticTimer = static_cast<int16_t>(IntPart(Rnd(g) * 4) + 1);
        gs.StaticY = static_cast<int16_t>(IntPart(Rnd(g) * 180) + 26);
        gs.StaticOn = !gs.StaticOn;
    } else {
        --gs.StaticTimer;
        gs.StaticFrame = static_cast<int16_t>(gs.StaticFrame >= 5 ? 1 : gs.StaticFrame + 1);
    }
}

// Whatever holds the bridge holds the clock: a hail, a fight, a question
// or a message waiting, a station visit, an encounter, combat mode.
bool ClockHeld(const GameState& gs) {
    return gs.ButtState(2, 1) == 1 || gs.FightLoopOn || gs.QuestionOn || gs.PagePending || gs.HailShip != 0 ||
           gs.ShipEvent(StationVisitSlot).Active || gs.ShipEvent(EncounterRecord).Active || gs.ButtState(3, 4) == 1;
}

void CheckEncounter(Game& g) {
    GameState& gs = g.gs;
    if (gs.FightLoopOn || gs.ShipEvent(StationVisitSlot).Active || gs.ShipEvent(EncounterRecord).Active ||
        gs.ButtState(3, 4) == 1 || gs.EventCountdown.value_or(0) > 0)
        return;
    gs.EventCountdown = IntPart(Rnd(g) * 500) + 1000;
    CheckNextEvent(g, gs.EventSlot);
    if (gs.ShipEvent(EncounterRecord).Active) PlayTrack(g, EncounterMusic);
    gs.EventSlot = static_cast<int16_t>(gs.EventSlot >= EncounterSlots ? 1 : gs.EventSlot + 1);
}

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

void DrawLed(Game& g, int x0, std::string_view text) {
    constexpr int Cell = 8, Height = 11, Top = 6;
    const FontSheet led{g.gs.LedFontPic.get(), Cell, Height, LedGlyphOrder};
    DrawGlyphs(g.platform.BackBuffer(), led, 0, x0 + Cell, Top, text);
}

}  // namespace

GameDate DateOf(double h) {
    GameDate d;
    const double hourOfDay = (h / HoursPerDay - IntPart(h / HoursPerDay)) * HoursPerDay;
    d.hour = static_cast<int>(IntPart(hourOfDay));
    d.minute = static_cast<int>(IntPart((hourOfDay - IntPart(hourOfDay)) * 60));
    d.year = static_cast<int>(IntPart(h / HoursPerYear)) + FirstYear;
    const double hourOfYear = h - (d.year - FirstYear) * HoursPerYear;
    d.month = 0;
    while (d.month + 1 < static_cast<int>(Months.size()) && Months[d.month + 1].firstHour <= hourOfYear) ++d.month;
    d.day = static_cast<int>(IntPart((hourOfYear - Months[d.month].firstHour) / HoursPerDay)) + 1;
    return d;
}

std::string_view MonthName(int month) { return Months[static_cast<size_t>(month)].name; }

void Timer1_Timer(Game& g) {
    GameState& gs = g.gs;
    RerollChartOffer(g);
    AnimateStatic(g);
    if (!ClockHeld(gs)) {
        gs.GameHours = gs.GameHours.value_or(0) + gs.TimeStep.value_or(0);
        gs.EventCountdown = gs.EventCountdown.value_or(0) - CountdownPerTick;
    }
    CheckEncounter(g);
}

void DrawTime(Game& g) {
    const GameDate d = DateOf(g.gs.GameHours.value_or(0));
    ApplyDayRules(g, d);
    DrawLed(g, 155, TwoDigits(d.day));
    DrawLed(g, 175, MonthName(d.month));
    DrawLed(g, 195, " " + std::to_string(d.year));
    DrawLed(g, 258, TwoDigits(d.hour));
    DrawLed(g, 278, TwoDigits(d.minute));
}

}  // namespace qv
