// The calendar and the clock readout.
#include "ship/clock.h"

#include <array>
#include <cmath>
#include <string>

#include "ship/ship_systems.h"
#include "shell/text.h"

namespace qv {

namespace {

constexpr double HoursPerDay = 24;
// 365 days of 24 hours; the calendar has no leap years.
constexpr double HoursPerYear = 8760;
constexpr int FirstYear = 2547;

struct Month {
    std::string_view name;
    // Hour of the year at 00:00 on the first of the month.
    double firstHour;
};
// Where each month begins in the hour of the year; no leap years.
constexpr std::array<Month, 12> Months = {{
    {"JAN", 0},    {"FEB", 744},  {"MAR", 1416}, {"APR", 2160}, {"MAY", 2880}, {"JUN", 3624},
    {"JUL", 4344}, {"AUG", 5088}, {"SEP", 5832}, {"OCT", 6552}, {"NOV", 7296}, {"DEC", 8016},
}};

// Pads 0..9 with a leading zero, so 7 reads "07" and 12 stays "12".
std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

void DrawLed(Game& g, int x0, std::string_view text) {
    constexpr int Cell = 8, Height = 11, Top = 6;
    const FontSheet led{g.gs.LedFontPic.get(), Cell, Height, LedGlyphOrder};
    DrawGlyphs(g.platform.BackBuffer(), led, 0, x0 + Cell, Top, text);
}

}  // namespace

GameDate DateOf(double h) {
    GameDate d;
    // The fractional part of the day count gives the hour of day. For h = 8785.5 this is 1.5, so
    // the clock reads 01:30; the year is 2547 + 1 = 2548 and the hour of that year is 25.5, which
    // falls in JAN on day int(25.5 / 24) + 1 = 2.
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

void DrawTime(Game& g) {
    // A missing hour count reads as 1 JAN 2547, 00:00.
    const GameDate d = DateOf(g.gs.GameHours.value_or(0));
    // The day rules run on every redraw, not once a day, so repeats within a day rest on their own
    // guards such as NewsDay and LoanMonthFlag.
    ApplyDayRules(g, d);
    DrawLed(g, 155, TwoDigits(d.day));
    DrawLed(g, 175, MonthName(d.month));
    DrawLed(g, 195, " " + std::to_string(d.year));
    DrawLed(g, 258, TwoDigits(d.hour));
    DrawLed(g, 278, TwoDigits(d.minute));
}

}  // namespace qv
