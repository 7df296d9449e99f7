// The lobby's clicks: the money spot, the exit, the terminal's Continue,
// Yes and No through the arrival and departure dialogue, and the menu.
#include <array>

#include "shell/sound.h"
#include "shell/text.h"
#include "state/loader.h"
#include "station/arrival.h"
#include "station/loans.h"
#include "station/lobby.h"
#include "station/station_loop.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

constexpr int TreatmentPrompt = 2;

struct Zone {
    int left, top, right, bottom;  // open bounds
    bool Has(Point at) const { return left < at.x && at.x < right && top < at.y && at.y < bottom; }
};
constexpr Zone MoneySpot{45, 45, 50, 50};
constexpr Zone LobbyExit{39, 396, 293, 440};

constexpr int MenuLeft = 370;
constexpr int MenuTop = 208;
constexpr int MenuRowGap = 18;
constexpr int MenuRowHeight = 15;

// What Continue runs on each prompt. The first two leave the prompt at 0
// before their step; the others leave it to the step they run.
struct ContinueStep {
    int prompt;
    bool clearsPrompt;
    void (*run)(Game&);
};
constexpr std::array<ContinueStep, 12> ContinueSteps = {{
    {501, true, a_CheckHostility},
    {502, true, a_ExitStation},
    {503, false, a_CheckContraband},
    {504, false, a_CheckLander},
    {505, false, a_SallaryCheck},
    {506, false, a_MissionAndLoanCheck},
    {507, false, a_Welcome},
    {508, false, a_Welcome},
    {509, false, a_Welcome},
    {510, false, a_CheckLoanRepay},
    {511, false, a_Welcome},
    {512, false, a_Welcome},
}};

constexpr double TreatmentBase = 400;
constexpr double TreatmentSpread = 300;

// Yes on the infection offer: every infected officer is cured, each for
// 400 to 699 credits. Only filled posts are treated and charged.
void TreatInfectedCrew(Game& g) {
    GameState& gs = g.gs;
    int cured = 0;
    double sum = 0;
    for (int i = 1; i <= 6; ++i) {
        OfficerRec& o = gs.Officer(i);
        if (!o.Infected || o.PersonId == 0) continue;
        o.Infected = o.Quarantined = o.InTreatment = false;
        sum += TreatmentBase + IntPart(TreatmentSpread * Rnd(g));
        ++cured;
    }
    TakeFromCash(gs, sum);
    PutOnTerminal(g,
                  {Str(cured) + " OF YOUR CREWMEMBERS", "HAVE BEEN INFECTED WITH A VIRUS!", "",
                   "WE HAVE MANAGED TO TREAT THEM", "IN OUR ADVANCED MEDICAL LAB",
                   "AND WE HAVE DEDUCTED A SMALL AMOUNT", "OF CREDITS IN EXCHANGE FOR OUR SERVICES!", "",
                   "YOUR CREW IS NOW HEALTHY!"},
                  503);
}

void OpenFacility(Game& g, const Facility& f) {
    GameState& gs = g.gs;
    a_ClearTermScreen(g);
    gs.ShipEvent(EvStationVisit).Param = static_cast<int16_t>(f.section);
    gs.StationBackPic = LoadBitmapIntoDXS(g, std::string(f.picture));
    if (f.section == SectionDealer) gs.DealerSelectPic = LoadBitmapIntoDXS(g, "\\gfx\\station\\a_misc\\select.bmp");
}

}  // namespace

void a_CheckMouseDown1(Game& g) {
    GameState& gs = g.gs;
    const Point at = ReadCursor(g);
    bool stepTaken = false;

    // A hidden spot of the lobby picture multiplies the player's money.
    if (MoneySpot.Has(at)) gs.Cash = 10 * gs.Cash.value_or(0);

    // The exit is open at every point of the dialogue.
    if (LobbyExit.Has(at)) {
        a_ExitStation(g);
        if (!gs.StationLoopOn) return;  // the ship has left
    }

    if (gs.TermPrompt > 500) {
        PlaySoundEffect(g, SndClick, 1);
        if (OnTermContinue(at))
            for (const ContinueStep& s : ContinueSteps) {
                if (gs.TermPrompt != s.prompt) continue;
                stepTaken = true;
                if (s.clearsPrompt) gs.TermPrompt = 0;
                s.run(g);
                if (!gs.StationLoopOn) return;
                break;
            }
    }

    if (gs.TermPrompt > 0 && gs.TermPrompt < 500) {
        if (OnTermNo(at) && gs.TermPrompt == TreatmentPrompt && !stepTaken) {
            PlaySoundEffect(g, SndNegative, 2);
            stepTaken = true;
            gs.TermPrompt = 0;
            a_ExitStation(g);
            if (!gs.StationLoopOn) return;
        }
        if (OnTermYes(at)) {
            PlaySoundEffect(g, SndClick, 1);
            if (gs.TermPrompt == TreatmentPrompt && !stepTaken) {
                stepTaken = true;
                TreatInfectedCrew(g);
            }
        }
    }

    if (!gs.StationMenuOn) return;
    for (int k = 1; k <= 10; ++k) {
        const int top = MenuTop + MenuRowGap * (k - 1);
        if (!(at.x > MenuLeft && top < at.y && at.y < top + MenuRowHeight)) continue;
        const std::string& name = gs.StationComps(k);
        if (name.empty()) break;
        if (const Facility* f = FacilityNamed(name)) OpenFacility(g, *f);
    }
}

}  // namespace qv
