// The arrival checks, one step per Continue, and the loan collector.
#include <gtest/gtest.h>

#include "station/loans.h"
#include "tests/station/docked.h"

namespace qv::test {
namespace {

// With a hired officer and nothing to report, the first Continue shows the nine-line welcome and
// opens the station menu with no prompt left.
TEST(Arrival, WithNothingToTellOneContinueOpensTheMenu) {
    Docked d;
    d.Hire(1, 3);
    d.Click(ContinueButton);
    EXPECT_EQ(d.gs.TermPrompt, 0);
    EXPECT_TRUE(d.gs.StationMenuOn);
    EXPECT_EQ(d.gs.TermLineCount, 9);
    // Lines are compared exactly as the game prints them, spelling and trailing spaces included.
    EXPECT_EQ(d.gs.TermLine(1), "WELCOME TO EARTHA STATION!");
    EXPECT_EQ(d.gs.TermLine(3), "ACCORDING TO STATION LAWS AND ");
    EXPECT_EQ(d.gs.TermLine(7), "SEVERELY AND PARTICIPANS INPRISONED.");
}

// Before the welcome a menu click leaves the run in section 1; afterwards the same row moves it to
// section 3.
TEST(Arrival, TheMenuAnswersOnlyOnceTheWelcomeHasOpenedIt) {
    Docked d;
    d.Click(MenuRow(2));
    EXPECT_EQ(d.Section(), 1);
    d.ToWelcome();
    // 208 + 18 * 7 + 7 = 341, a point under the listed facilities, which must change nothing.
    d.Click({500, 208 + 18 * 7 + 7});  // below the last facility
    EXPECT_EQ(d.Section(), 1);
    d.Click(MenuRow(2));
    EXPECT_EQ(d.Section(), 3);
}

TEST(Arrival, AStationOnBadTermsRefusesDocking) {
    struct Case {
        int relation;
        bool refused;
    };
    // The two cases bracket the limit: relation 35 is still let in, 34 is refused with prompt 502.
    for (const Case c : {Case{35, false}, Case{34, true}}) {
        SCOPED_TRACE(c.relation);
        Docked d;
        d.gs.RaceRelation(1) = static_cast<int16_t>(c.relation);
        d.Click(ContinueButton);
        EXPECT_EQ(d.gs.TermPrompt, c.refused ? 502 : 0);
        if (!c.refused) continue;
        EXPECT_EQ(d.gs.TermLine(2), "NOT WELCOME HERE...");
        // Its Continue departs; a ship fit to fly leaves at once.
        d.FitToFly();
        d.Click(ContinueButton);
        EXPECT_EQ(RunningScreen(d.gs), Screen::Flight);
    }
}

// Officer 1 is infected and quarantined, officer 6 is healthy and post 3 is vacant but flagged, so
// the offer counts one crew member.
TEST(Arrival, InfectedOfficersAreTreatedForAFeeOrTheShipLeaves) {
    Docked d;
    d.FitToFly();
    d.Hire(6, 22);
    d.gs.Officer(1).Infected = d.gs.Officer(1).Quarantined = true;
    d.gs.Officer(3).Infected = true;  // a vacant post: no reason for the offer, and not charged
    d.Click(ContinueButton);
    ASSERT_EQ(d.gs.TermPrompt, 2);
    EXPECT_EQ(d.gs.TermLine(9), "DO YOU WISH TO PROCEED?");
    d.Click(YesButton);
    EXPECT_EQ(d.gs.TermPrompt, 503);
    EXPECT_EQ(d.gs.TermLine(1), " 1 OF YOUR CREWMEMBERS");
    EXPECT_FALSE(d.gs.Officer(1).Infected || d.gs.Officer(1).Quarantined);
    // The treatment fee varies; for one officer it falls between 400 and 699 of the 50000 starting
    // cash.
    EXPECT_GE(50000 - d.Cash(), 400);
    EXPECT_LE(50000 - d.Cash(), 699);
    d.Click(ContinueButton);
    EXPECT_EQ(d.gs.TermPrompt, 0);

    // A second visit with an infection: No leaves the station.
    d.Click(LobbyExit);
    ASSERT_EQ(RunningScreen(d.gs), Screen::Flight);
    d.gs.Officer(6).Infected = true;
    d.gs.ShipEvent(EvStationVisit).Active = true;
    d.h.Pass(1);
    d.Click(ContinueButton);
    ASSERT_EQ(d.gs.TermPrompt, 2);
    // Clearing the recorded calls leaves only the sounds of the No click to check.
    d.h.ClearCalls();
    d.Click(NoButton);
    EXPECT_TRUE(d.Played(SndNegative, 2));
    EXPECT_EQ(RunningScreen(d.gs), Screen::Flight);
}

TEST(Arrival, OneClickTakesOneStepWhereContinueAndYesOverlap) {
    Docked d;
    d.Hire(1, 3);
    d.gs.Officer(1).Infected = true;
    d.h.ClearCalls();
    // Prompt 2 shows the offer was only opened: the officer is still infected and no cash was
    // taken.
    d.Click({620, 150});  // inside both Continue and Yes
    EXPECT_EQ(d.gs.TermPrompt, 2);
    EXPECT_TRUE(d.gs.Officer(1).Infected);
    EXPECT_EQ(d.Cash(), 50000);
    // The Continue's click, the offer's own, and the Yes button's.
    int clicks = 0;
    // Counts sounds recorded as the pair (4, 1); exactly three means one click did not also press
    // Yes.
    for (auto s : d.Sounds()) clicks += s == std::pair{4, 1};
    EXPECT_EQ(clicks, 3);
}

// Slaves, firearms and drugs total 10 units; free room goes from 10 to 20, so each confiscated
// unit frees one, while food stays aboard.
TEST(Arrival, ContrabandIsConfiscatedWithAFineAndGivesItsRoomBack) {
    Docked d;
    d.Hire(1, 3);
    GameState& gs = d.gs;
    gs.CargoSlaves = 5, gs.CargoFireArms = 2, gs.CargoDrugs = 3, gs.CargoFood = 4;
    gs.CargoFree = 10;
    d.Click(ContinueButton);
    ASSERT_EQ(gs.TermPrompt, 504);
    const double fine = 50000 - d.Cash();
    EXPECT_GE(fine, 30);
    EXPECT_LE(fine, 39);
    EXPECT_EQ(gs.TermLine(7), " " + std::to_string(static_cast<int>(fine)) + " CREDITS!");
    EXPECT_EQ(gs.CargoSlaves + gs.CargoFireArms + gs.CargoDrugs, 0);
    EXPECT_EQ(gs.CargoFood, 4);
    EXPECT_EQ(gs.CargoFree, 20);
    d.Click(ContinueButton);
    EXPECT_EQ(gs.TermPrompt, 0);
}

TEST(Arrival, AFineNeverTakesMoreThanThereIsNorRaisesADebt) {
    struct Case {
        double cash, after;
        const char* line;
    };
    // With 20 credits a fine takes all 20 and leaves 0; with -50 it takes nothing and prints 0, so
    // cash never drops further.
    for (const Case c : {Case{20, 0, " 20 CREDITS!"}, Case{-50, -50, " 0 CREDITS!"}}) {
        SCOPED_TRACE(c.cash);
        Docked d;
        d.Hire(1, 3);
        d.gs.Cash = c.cash;
        d.gs.CargoSlaves = 1;
        d.Click(ContinueButton);
        EXPECT_EQ(d.gs.TermLine(7), c.line);
        EXPECT_EQ(d.Cash(), c.after);
    }
}

// At a pirate base drugs alone pass unchecked; with slaves aboard the confiscation prompt 504
// appears and the drugs go too.
TEST(Arrival, DrugsAreLegalAtAPirateBaseUnlessOtherContrabandCameWithThem) {
    Docked alone(PirateBase);
    alone.Hire(1, 3);
    alone.gs.CargoDrugs = 6;
    alone.Click(ContinueButton);
    EXPECT_EQ(alone.gs.TermPrompt, 0);
    EXPECT_EQ(alone.gs.CargoDrugs, 6);

    Docked with(PirateBase);
    with.Hire(1, 3);
    with.gs.CargoDrugs = 6, with.gs.CargoSlaves = 1;
    with.Click(ContinueButton);
    EXPECT_EQ(with.gs.TermPrompt, 504);
    EXPECT_EQ(with.gs.CargoDrugs, 0);
}

// A missing lander is replaced on arrival: prompt 505, eight lines, and a fee between 30 and 39.
TEST(Arrival, ALostLanderIsReplacedForAFee) {
    Docked d;
    d.Hire(1, 3);
    d.gs.LanderOnBoard = false;
    d.Click(ContinueButton);
    EXPECT_EQ(d.gs.TermPrompt, 505);
    EXPECT_EQ(d.gs.TermLineCount, 8);
    EXPECT_TRUE(d.gs.LanderOnBoard);
    EXPECT_GE(50000 - d.Cash(), 30);
    EXPECT_LE(50000 - d.Cash(), 39);
}

// Officers 1 and 6, each three months unpaid, both leave; the message counts 2 and their posts
// become empty.
TEST(Arrival, OfficersOwedTooManyMonthsLeave) {
    Docked d;
    d.Hire(1, 3);
    d.Hire(6, 22);
    d.gs.Officer(1).UnpaidMonths = d.gs.Officer(6).UnpaidMonths = 3;
    d.Click(ContinueButton);
    EXPECT_EQ(d.gs.TermPrompt, 506);
    EXPECT_EQ(d.gs.TermLine(2), " 2 OF YOU CREW MEMBERS");
    EXPECT_EQ(d.gs.Officer(1).PersonId, 0);
    EXPECT_EQ(d.gs.Officer(6).PersonId, 0);
    EXPECT_EQ(d.gs.Officer(1).UnpaidMonths, 3);  // the post's count stays until a hire
    d.Click(ContinueButton);
    EXPECT_EQ(d.gs.TermPrompt, 0);
}

// An empty post still carrying three unpaid months makes no message, so the arrival goes straight
// to the welcome.
TEST(Arrival, APostLeftEmptyOverUnpaidSalaryIsNotCountedAgain) {
    Docked d;
    d.Hire(1, 3);
    d.gs.Officer(6).UnpaidMonths = 3;  // its officer walked out at an earlier docking
    d.Click(ContinueButton);
    EXPECT_EQ(d.gs.TermPrompt, 0);  // straight to the welcome
    EXPECT_EQ(d.gs.Officer(6).UnpaidMonths, 3);
}

// The seized count steps at fixed debts: under 5000 gives 1, 5000 gives 2, 11000 gives 3, 89999
// gives 6, and 90000 jumps to 10.
TEST(LoanCollector, SeizesComponentsByTheDebtThatTheCashLeaves) {
    EXPECT_EQ(ComponentsSeizedFor(4999), 1);
    EXPECT_EQ(ComponentsSeizedFor(5000), 2);
    EXPECT_EQ(ComponentsSeizedFor(11000), 3);
    EXPECT_EQ(ComponentsSeizedFor(89999), 6);
    EXPECT_EQ(ComponentsSeizedFor(90000), 10);
}

// Runs the collector until it acts (it does with chance 0.4 a docking in
// the month after the loan's end).
void CollectOnce(Docked& d) {
    // Calls the check up to 100 times and stops at prompt 511; where the check only reminds, 511
    // never comes and all 100 calls run.
    for (int i = 0; i < 100 && d.gs.TermPrompt != 511; ++i) a_CheckLoanRepay(d.h.game);
}

// Debt 12000 with cash 1000: the cash goes first, leaving 11000, which seizes 3 components; free
// hardpoint 1 is skipped, so hardpoints 2 to 4 are emptied and 5 keeps its weapon.
TEST(LoanCollector, TakesTheCashAndThenComponentsForAnOverdueLoan) {
    Docked d;
    FitShip(d.h.game);
    GameState& gs = d.gs;
    gs.HardpointComp(1, 1) = 0;  // a free hardpoint is passed over
    gs.LoanActive = true, gs.LoanMonths = -1, gs.LoanDebt = 12000.0, gs.Cash = 1000.0;
    CollectOnce(d);
    ASSERT_EQ(gs.TermPrompt, 511);
    EXPECT_EQ(gs.TermLine(8), "OF YOUR POSSESIONS!");
    EXPECT_EQ(d.Cash(), 0);
    EXPECT_EQ(gs.LoanDebt.value_or(0), 11000);
    EXPECT_TRUE(gs.LoanActive);
    for (int h = 1; h <= 4; ++h) EXPECT_EQ(gs.HardpointComp(h, 1), 0) << h;
    EXPECT_EQ(gs.HardpointComp(5, 1), CompWeapon);

    // Continue brings the welcome.
    d.Click(ContinueButton);
    EXPECT_EQ(gs.TermPrompt, 0);
}

// Cash 20000 pays the 12000 debt in full, leaving 8000, and clears the loan and its month count.
TEST(LoanCollector, ACashThatCoversTheDebtEndsTheLoan) {
    Docked d;
    GameState& gs = d.gs;
    gs.LoanActive = true, gs.LoanMonths = -1, gs.LoanDebt = 12000.0, gs.Cash = 20000.0;
    CollectOnce(d);
    EXPECT_EQ(d.Cash(), 8000);
    EXPECT_FALSE(gs.LoanActive);
    EXPECT_EQ(gs.LoanMonths, 0);
}

// With cash at -300 the collector takes nothing, and the debt stays at 12000 rather than growing
// by the shortfall.
TEST(LoanCollector, ADebtIsNotRaisedByACashBelowZero) {
    Docked d;
    GameState& gs = d.gs;
    gs.LoanActive = true, gs.LoanMonths = -1, gs.LoanDebt = 12000.0, gs.Cash = -300.0;
    CollectOnce(d);
    EXPECT_EQ(d.Cash(), -300);
    EXPECT_EQ(gs.LoanDebt.value_or(0), 12000);
}

// LoanMonths 1 and 0 give the reminder in nine and eight lines, and neither takes any cash.
TEST(LoanCollector, RemindsTwoAndOneMonthsBefore) {
    for (int months : {1, 0}) {
        Docked d;
        d.gs.LoanActive = true, d.gs.LoanMonths = static_cast<int16_t>(months), d.gs.LoanDebt = 6000.0;
        CollectOnce(d);
        EXPECT_EQ(d.gs.TermLine(1), "JUST A FRIENDLY REMINDER:");
        EXPECT_EQ(d.gs.TermLineCount, months == 1 ? 9 : 8);
        EXPECT_EQ(d.Cash(), 50000);
    }
}

}  // namespace
}  // namespace qv::test
