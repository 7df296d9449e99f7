// The fleet office's loans: five fixed loans at 20 % interest, the larger
// ones only for experienced captains, and the repayment of the one running.
#include <array>
#include <string>
#include <string_view>

#include "shell/sound.h"
#include "shell/text.h"
#include "station/fleet_office.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

// A loan offer and the experience it asks for: the row is drawn greyed
// below `greyBelow`, and can be chosen from `least` on (or only above it).
struct LoanOffer {
    std::string_view text;
    double amount;
    int16_t months;
    double debt;
    double greyBelow;
    double least;
    bool onlyAbove;
};
constexpr std::array<LoanOffer, 5> LoanOffers = {{
    {"  \x8A" "5000 (3 MONTHS)", 5000, 3, 6000, -1e300, 0, false},
    {" \x8A" "10000 (6 MONTHS)", 10000, 6, 12000, -1e300, 0, false},
    {" \x8A" "25000 (6 MONTHS)", 25000, 6, 30000, 1000, 2000, true},
    {" \x8A" "50000 (12 MONTHS)", 50000, 12, 60000, 2000, 4000, true},
    {"\x8A" "100000 (18 MONTHS)", 100000, 18, 120000, 4000, 4000, true},
}};
constexpr int ChosenBase = 100;

constexpr std::array<std::string_view, 6> OffersText = {
    "WELCOME TO THE TRUSTY LOANS & CO.", "WE HAVE ALREADY PREPARED SOME OF", "OUR MOST WANTED LOAN SELECTIONS",
    "FOR YOUR PERSONAL CONVINIENCE.",    "INTEREST RATE FOR ALL OUR LOANS",  "IS 20%"};
constexpr std::array<std::string_view, 6> RunningText = {
    "WELCOME TO TRUSTY LOANS & CO.", "THANK YOU FOR VISITING US AGAIN.", "IF YOU PERHAPS CAME TO REPAY",
    "YOUR LOAN WITH US THEN YOU ARE", "SO WELCOME TO DO IT.",            "HAVE A NICE DAY."};

bool Selectable(const LoanOffer& o, double experience) {
    return o.onlyAbove ? experience > o.least : experience >= o.least;
}

const LoanOffer* ChosenOffer(const GameState& gs) {
    const int row = gs.StationSubScreen - ChosenBase;
    return row >= 1 && row <= static_cast<int>(LoanOffers.size()) ? &LoanOffers[static_cast<size_t>(row - 1)] : nullptr;
}

}  // namespace

void a_DrawFedLoan(Game& g) {
    const GameState& gs = g.gs;
    const auto& text = gs.LoanActive ? RunningText : OffersText;
    for (int i = 1; i <= static_cast<int>(text.size()); ++i) DrawPageLine(g, i, text[static_cast<size_t>(i - 1)], i);
    const double experience = gs.Experience.value_or(0);
    if (!gs.LoanActive)
        for (int i = 1; i <= static_cast<int>(LoanOffers.size()); ++i) {
            const LoanOffer& o = LoanOffers[static_cast<size_t>(i - 1)];
            DrawListRow(g, i, o.text, gs.StationSubScreen == ChosenBase + i, experience < o.greyBelow);
        }
    const bool chosen = gs.StationSubScreen > ChosenBase && gs.StationSubScreen < ChosenBase + 10;
    if (gs.LoanActive && (gs.StationSubScreen == 2 || chosen))
        DrawAction(g, std::string("REPAY LOAN (") + CreditsSign + PlainNum(gs.LoanDebt.value_or(0)) + ")", 11);
    else if (chosen)
        DrawAction(g, "TAKE LOAN", 11);
}

void ChooseLoan(Game& g, int row) {
    if (row < 1 || row > static_cast<int>(LoanOffers.size())) return;
    if (!Selectable(LoanOffers[static_cast<size_t>(row - 1)], g.gs.Experience.value_or(0))) return;
    g.gs.StationSubScreen = static_cast<int16_t>(ChosenBase + row);
    PlaySoundEffect(g, SndClick, 1);
}

void ConfirmLoan(Game& g) {
    GameState& gs = g.gs;
    const double cash = gs.Cash.value_or(0);
    if (!gs.LoanActive) {
        PlaySoundEffect(g, SndClick, 1);
        const LoanOffer* o = ChosenOffer(gs);
        if (!o) return;
        gs.Cash = cash + o->amount;
        gs.LoanActive = true;
        gs.LoanMonths = o->months;
        gs.LoanDebt = o->debt;
        return;
    }
    const double debt = gs.LoanDebt.value_or(0);
    if (cash < debt) {
        PlaySoundEffect(g, SndNoMoney, 5);
        return;
    }
    PlaySoundEffect(g, SndClick, 1);
    gs.Cash = cash - debt;
    gs.LoanActive = false;
    gs.LoanMonths = 0;
    gs.LoanDebt = 0.0;
}

}  // namespace qv
