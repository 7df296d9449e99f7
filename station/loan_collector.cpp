#include <array>
#include <string_view>

#include "shell/sound.h"
#include "station/arrival.h"
#include "station/loans.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

constexpr int CollectorPrompt = 511;

// Debt left after the cash is taken, and the components seized for it.
struct Seizure {
    double below;
    int components;
};
constexpr std::array<Seizure, 6> Seizures = {{
    {5000, 1}, {10000, 2}, {30000, 3}, {50000, 4}, {70000, 5}, {90000, 6},
}};
constexpr int SeizedAtMost = 10;

void EndLoan(GameState& gs) {
    gs.LoanActive = false;
    gs.LoanMonths = 0;
    gs.LoanDebt = 0.0;
}

// The lowest-numbered fitted hardpoints are freed, one a component seized.
void SeizeComponents(GameState& gs, int n) {
    for (int round = 0; round < n; ++round)
        for (int h = 1; h <= gs.ShipHardpoints; ++h)
            if (gs.HardpointComp(h, 1) != 0) {
                gs.HardpointComp(h, 1) = 0;
                break;
            }
}

void Collect(Game& g) {
    GameState& gs = g.gs;
    const double debt = gs.LoanDebt.value_or(0);
    if (gs.Cash.value_or(0) >= debt) {
        gs.Cash = gs.Cash.value_or(0) - debt;
        return EndLoan(gs);
    }
    const double left = debt - TakeFromCash(gs, gs.Cash.value_or(0));
    gs.LoanDebt = left;
    SeizeComponents(gs, ComponentsSeizedFor(left));
}

}  // namespace

int ComponentsSeizedFor(double debt) {
    for (const Seizure& s : Seizures)
        if (debt < s.below) return s.components;
    return SeizedAtMost;
}

void a_CheckLoanRepay(Game& g) {
    GameState& gs = g.gs;
    Randomize(g);
    bool told = false;
    if (Rnd(g) > 0.3 && gs.LoanActive && gs.LoanMonths == 1) {
        PlaySoundEffect(g, SndClick, 1);
        PutOnTerminal(g,
                      {"JUST A FRIENDLY REMINDER:", "", "  FROM TRUSTY LOANS & CO.", "", "CAPTAIN, YOU STILL HAVE TWO",
                       "MONTHS TO REPAY YOUR DEBT.", "WE HOPE OUR SERVICES ARE TO", "YOUR LIKEING AND OUR FUTURE",
                       "COOPERATION WILL BE AS GOOD."},
                      CollectorPrompt);
        told = true;
    }
    if (Rnd(g) > 0.6 && gs.LoanActive && gs.LoanMonths == 0) {
        PlaySoundEffect(g, SndClick, 1);
        PutOnTerminal(g,
                      {"JUST A FRIENDLY REMINDER:", "", "  FROM TRUSTY LOANS & CO.", "",
                       "CAPTAIN, THIS IS YOUR LAST MONTH", "TO REPAY YOUR DEBT TO US.", "FAILURE TO DO SO WILL INDUCE",
                       "AN OUTCOME NOT TO YOUR LIKEING!"},
                      CollectorPrompt);
        told = true;
    }
    if (Rnd(g) > 0.6 && gs.LoanActive && gs.LoanMonths == -1) {
        PlaySoundEffect(g, SndClick, 1);
        PutOnTerminal(g,
                      {"  FROM TRUSTY LOANS & CO.", "", "CAPTAIN, DUE TO YOUR ", "INABILITY TO COMPLY WITH YOUR",
                       "LOAN REPAYMENT WE NOTIFIED THE", "STATION AUTHORITIES AND TOOK THE",
                       "LIBERTY TO PART YOU WITH SOME", "OF YOUR POSSESIONS!"},
                      CollectorPrompt);
        Collect(g);
        told = true;
    }
    if (!told) a_Welcome(g);
}

}  // namespace qv
