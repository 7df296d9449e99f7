// The rules tied to days of the calendar.
#include <string>

#include "console/console.h"
#include "shell/sound.h"
#include "ship/clock.h"
#include "ship/crew.h"
#include "terminal/news.h"

namespace qv {

namespace {

constexpr int VirusDraws = 100;
constexpr int PayDueDay = 31;  // only seven months have one: pay day comes seven times a year
constexpr int PayDay = 1;

// On an even day a virus aboard passes to one more officer; each odd day
// looks again whether anyone aboard carries it.
void SpreadVirus(Game& g, int day) {
    GameState& gs = g.gs;
    if (day % 2 != 0) {
        gs.VirusAboard = false;
        for (int p = 1; p <= PostCount; ++p)
            if (gs.Officer(p).Infected) gs.VirusAboard = true;
        return;
    }
    if (!gs.VirusAboard) return;
    // The search gives up at its hundredth draw, whatever that draw finds.
    for (int n = 1; n <= VirusDraws; ++n) {
        const int p = static_cast<int>(IntPart(Rnd(g) * PostCount)) + 1;
        if (n == VirusDraws || !Occupied(gs, p) || gs.Officer(p).Infected) continue;
        PlaySoundEffect(g, SndReport, 2);
        gs.Officer(p).Infected = true;
        PostPage(gs, PostMed, "DUE TO A VIRUS INFECTION AND SPREAD, " + PostName(gs, p),
                 "HAS BEEN INFECTED. MAYBE A QUARANTINE SEPARATION", "WOULD BE IN ORDER, CAPTAIN!");
        gs.VirusAboard = false;
        return;
    }
}

void FallDue(GameState& gs) {
    gs.LoanMonthFlag = false;
    for (int p = 1; p <= PostCount; ++p) gs.Officer(p).SalaryDue = true;
}

void MoveNews(Game& g, int day) {
    if (day == g.gs.NewsDay) return;
    a_ChangeNewsText(g);
    g.gs.NewsDay = static_cast<int16_t>(day);
}

void CountLoanMonth(GameState& gs) {
    if (gs.LoanMonthFlag || !gs.LoanActive) return;
    Add(gs.LoanMonths, -1);
    gs.LoanMonthFlag = true;
}

// Each post whose salary is due is paid in post order. A salary the cash
// cannot cover is owed for one more month, with a word to the captain, and
// the posts after it wait for the next pass.
void PaySalaries(Game& g) {
    GameState& gs = g.gs;
    for (int p = 1; p <= PostCount; ++p) {
        OfficerRec& o = gs.Officer(p);
        if (!o.SalaryDue) continue;
        o.SalaryDue = false;
        // Nobody to pay: nothing is owed.
        if (!Occupied(gs, p)) continue;
        const double salary = gs.Person(o.PersonId).Salary;
        if (gs.Cash.value_or(0) >= salary) {
            gs.Cash = gs.Cash.value_or(0) - salary;
            if (o.UnpaidMonths > 0) --o.UnpaidMonths;
            continue;
        }
        PlaySoundEffect(g, SndReport, 2);
        const bool question = gs.QuestionOn;
        PostPage(gs, PostSci, "YOU ARE UNABLE TO PAY SALARIES TO ALL OF YOUR CREW",
                 "MEMBERS. HOWEVER THEY ARE WILLING TO CONTINUE THEIR WORK",
                 "ONE MORE MONTH PROVIDING THEY GET PAID AFTERWARDS.");
        gs.QuestionOn = question;
        Add(o.UnpaidMonths, 1);
        return;
    }
}

}  // namespace

void ApplyDayRules(Game& g, const GameDate& date) {
    SpreadVirus(g, date.day);
    if (date.day == PayDueDay) FallDue(g.gs);
    MoveNews(g, date.day);
    if (date.day == PayDay) {
        CountLoanMonth(g.gs);
        PaySalaries(g);
    }
}

}  // namespace qv
