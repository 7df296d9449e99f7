/*
 * Checks the game clock. DateOf reads game hours as a calendar date, and Timer1_Timer advances the
 * hours and the encounter countdown unless some bridge state holds it. DrawTime applies the day
 * rules for salaries, loans, news and the virus. DayRules adds At, which sets GameHours and runs
 * DrawTime once, so two calls to At on the same day model two passes of that day.
 */
#include "flight/flight_timer.h"
#include "ship/clock.h"
#include "tests/ship/ship_test.h"

namespace qv::test {
namespace {

TEST(Calendar, GameHoursReadAsDateAndTime) {
    struct Case {
        double hours;
        int day;
        const char* month;
        int year, hour, minute;
    };
    // Months run 31, 28, 31, 30 and so on: 744 = 31 × 24 is 1 FEB, 2880 = 120 days is 1 MAY, and
    // 8760 = 365 days starts the next year; 0.9 h reads as 54 minutes.
    const Case cases[] = {
        {0, 1, "JAN", 2547, 0, 0},      {12.75, 1, "JAN", 2547, 12, 45}, {744, 1, "FEB", 2547, 0, 0},
        {2879.5, 30, "APR", 2547, 23, 30}, {2880, 1, "MAY", 2547, 0, 0},  {7295.5, 31, "OCT", 2547, 23, 30},
        {7296, 1, "NOV", 2547, 0, 0},   {8760, 1, "JAN", 2548, 0, 0},    {8759.9, 31, "DEC", 2547, 23, 54},
    };
    for (const Case& c : cases) {
        const GameDate d = DateOf(c.hours);
        EXPECT_EQ(d.day, c.day) << c.hours;
        EXPECT_EQ(MonthName(d.month), c.month) << c.hours;
        EXPECT_EQ(d.year, c.year) << c.hours;
        EXPECT_EQ(d.hour, c.hour) << c.hours;
        EXPECT_EQ(d.minute, c.minute) << c.hours;
    }
}

using Clock = ShipRules;

TEST_F(Clock, ATickAdvancesTheClockUnlessTheBridgeIsHeld) {
    gs().GameHours = 0.0;
    gs().EventCountdown = 100.0;
    Timer1_Timer(g());
    EXPECT_DOUBLE_EQ(*gs().GameHours, 0.1);
    EXPECT_DOUBLE_EQ(*gs().EventCountdown, 99.8);

    const std::function<void(GameState&, bool)> holds[] = {
        [](GameState& s, bool on) { s.ButtState(2, 1) = on ? 1 : 0; },
        [](GameState& s, bool on) { s.FightLoopOn = on; },
        [](GameState& s, bool on) { s.QuestionOn = on; },
        [](GameState& s, bool on) { s.PagePending = on; },
        [](GameState& s, bool on) { s.HailShip = on ? 3 : 0; },
        [](GameState& s, bool on) { s.ShipEvent(12).Active = on; },
        [](GameState& s, bool on) { s.ShipEvent(20).Active = on; },
        [](GameState& s, bool on) { s.ButtState(3, 4) = on ? 1 : 0; },
    };
    // Each hold is set for one tick and undone before the next, so one state is tested at a time;
    // the hours must stay at 0.1.
    for (const auto& hold : holds) {
        hold(gs(), true);
        Timer1_Timer(g());
        hold(gs(), false);
        EXPECT_DOUBLE_EQ(*gs().GameHours, 0.1);
    }
    // The advance follows TimeStep, so the orbit step adds only 0.1 / 60 hours.
    gs().TimeStep = 0.1 / 60;
    Timer1_Timer(g());
    EXPECT_DOUBLE_EQ(*gs().GameHours, 0.1 + 0.1 / 60);
}

TEST_F(Clock, TheCountdownHandsTheNextSlotToTheEncounterCheck) {
    gs().EventCountdown = 0.1;
    gs().EventSlot = 11;
    Timer1_Timer(g());
    // Crossing zero redraws the countdown as a whole number in [1000, 1500) and moves slot 11 on
    // to 1.
    EXPECT_GE(*gs().EventCountdown, 1000);
    EXPECT_LT(*gs().EventCountdown, 1500);
    EXPECT_EQ(*gs().EventCountdown, std::floor(*gs().EventCountdown));
    EXPECT_EQ(gs().EventSlot, 1);

    gs().EventCountdown = -5.0;
    gs().ButtState(3, 4) = 1;  // combat mode: no check
    // The countdown is already below zero, so only the combat hold can explain the slot staying at
    // 1.
    Timer1_Timer(g());
    EXPECT_EQ(gs().EventSlot, 1);
}

TEST_F(Clock, TheChartOfferAndTheStaticBandChangeEveryTick) {
    int offers[5] = {};
    gs().StaticTimer = 0;
    gs().StaticOn = false;
    // With StaticTimer at 0, the band switches on with a new timer of 1 to 4 ticks and a row
    // between 26 and 205.
    Timer1_Timer(g());
    EXPECT_TRUE(gs().StaticOn);
    EXPECT_GE(gs().StaticTimer, 1);
    EXPECT_LE(gs().StaticTimer, 4);
    EXPECT_GE(gs().StaticY, 26);
    EXPECT_LE(gs().StaticY, 205);
    gs().StaticFrame = 5;
    gs().StaticTimer = 2;
    // A running timer counts down by one, and frame 5 is followed by 1.
    Timer1_Timer(g());
    EXPECT_EQ(gs().StaticFrame, 1);
    EXPECT_EQ(gs().StaticTimer, 1);
    // The tally assumes ChartOffer stays within 0 to 4; over a thousand ticks 4 is the usual value
    // and 0 never comes up.
    for (int i = 0; i < 1000; ++i) {
        Timer1_Timer(g());
        ++offers[gs().ChartOffer];
    }
    EXPECT_EQ(offers[0], 0);
    EXPECT_GT(offers[4], 600);
    for (int k = 1; k <= 3; ++k) EXPECT_GT(offers[k], 50);
    gs().ShipEvent(12).Active = true;  // docked: the offer stays
    const int16_t offer = gs().ChartOffer;
    for (int i = 0; i < 20; ++i) Timer1_Timer(g());
    EXPECT_EQ(gs().ChartOffer, offer);
}

class DayRules : public ShipRules {
protected:
    void At(double hours) {
        gs().GameHours = hours;
        DrawTime(g());
    }
    double Salary(int post) { return gs().Person(gs().Officer(post).PersonId).Salary; }
};

TEST_F(DayRules, SalariesFallDueOnDayThirtyOneAndArePaidOnDayOne) {
    double total = 0;
    for (int p = 1; p <= 6; ++p) total += Salary(p);
    gs().Cash = 50000.0;
    // 24 × 29 = 696 hours is 30 JAN, and 725 is 31 JAN 05:00: dues are marked on day 31 and no
    // cash moves.
    At(24 * 29);  // 30 JAN: nothing due
    At(24 * 30 + 5);  // 31 JAN
    for (int p = 1; p <= 6; ++p) EXPECT_TRUE(gs().Officer(p).SalaryDue);
    EXPECT_EQ(gs().Cash, 50000.0);
    At(744);  // 1 FEB: paid once, however many passes the day lasts
    At(744.5);
    EXPECT_DOUBLE_EQ(*gs().Cash, 50000 - total);
    At(744 + 24 * 27);  // 28 FEB, and no day 31 in February: 1 MAR pays nothing
    At(1416);
    EXPECT_DOUBLE_EQ(*gs().Cash, 50000 - total);
}

TEST_F(DayRules, ASalaryTheCashCannotCoverIsOwedWithAWordForEachPost) {
    gs().Cash = Salary(1) + Salary(3) + 1;  // posts 2 and 4 onwards cannot be paid after 1
    At(24 * 30);
    At(744);
    // Payment stops at post 2's shortfall, so post 3 goes unpaid even though the cash left would
    // cover it.
    EXPECT_EQ(gs().Cash, Salary(3) + 1);
    EXPECT_EQ(gs().Officer(2).UnpaidMonths, 1);
    EXPECT_EQ(gs().ConsoleLine(1), "YOU ARE UNABLE TO PAY SALARIES TO ALL OF YOUR CREW");
    EXPECT_TRUE(gs().PagePending);
    EXPECT_EQ(gs().Speaker, PostSci);
    EXPECT_TRUE(gs().Officer(3).SalaryDue);  // waits for the next pass
    At(744);
    // The second pass pays post 3 and leaves 1; the third pass stops at post 4.
    EXPECT_EQ(gs().Cash, 1.0);
    EXPECT_EQ(gs().Officer(3).UnpaidMonths, 0);
    At(744);
    EXPECT_EQ(gs().Officer(4).UnpaidMonths, 1);
}

TEST_F(DayRules, ALoanCountsOneMonthOnEachPayDay) {
    gs().LoanActive = true;
    gs().LoanMonths = 5;
    // Hours 0 and 1 are both 1 JAN, so the loan counts once, 5 to 4, over two passes; 1 FEB counts
    // once more.
    At(0);
    At(1);
    EXPECT_EQ(gs().LoanMonths, 4);
    At(24 * 30);
    At(744);
    At(745);
    EXPECT_EQ(gs().LoanMonths, 3);
    EXPECT_TRUE(gs().LoanMonthFlag);
}

TEST_F(DayRules, TheNewsMovesOnWithEveryNewDay) {
    gs().NewsIndex = 1;
    gs().NewsDay = 0;
    // Hour 0 moves the index on; hour 23, the same day, does not; hour 24 starts day 2 and does.
    At(0);
    EXPECT_EQ(gs().NewsIndex, 2);
    At(23);
    EXPECT_EQ(gs().NewsIndex, 2);
    At(24);
    EXPECT_EQ(gs().NewsIndex, 3);
}

TEST_F(DayRules, AVirusAboardSpreadsOnTheNextEvenDay) {
    gs().Officer(3).Infected = true;
    At(24 * 2);  // 3 JAN, odd: the virus is seen aboard
    EXPECT_TRUE(gs().VirusAboard);
    At(24 * 3);  // 4 JAN
    int infected = 0;
    for (int p = 1; p <= 6; ++p) infected += gs().Officer(p).Infected;
    // Officer 3 plus exactly one newly infected officer; the flag clears once the spread has
    // happened.
    EXPECT_EQ(infected, 2);
    EXPECT_FALSE(gs().VirusAboard);
    EXPECT_EQ(gs().ConsoleLine(2), "HAS BEEN INFECTED. MAYBE A QUARANTINE SEPARATION");
    EXPECT_EQ(gs().Speaker, PostMed);

    // Everyone aboard infected: the search gives up and tries again next pass.
    for (int p = 1; p <= 6; ++p) gs().Officer(p).Infected = true;
    gs().VirusAboard = true;
    gs().ConsoleLine(2).clear();
    At(24 * 3);
    EXPECT_TRUE(gs().VirusAboard);
    EXPECT_EQ(gs().ConsoleLine(2), "");
}

}  // namespace
}  // namespace qv::test
