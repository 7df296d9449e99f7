// The fleet office's translators: one model a race of the quadrant, 10000 each.
#include <array>
#include <string_view>

#include "shell/sound.h"
#include "station/fleet_office.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

// Checked against Cash before any other test, and subtracted on purchase.
constexpr double TranslatorPrice = 10000;
// Indexed by race number 1 to 6; slot 0 is empty.
constexpr std::array<std::string_view, 7> Models = {
    "", "TERRA11 HUMAN TRANSLATOR", "HOLOM-A HAGEL TRANSLATOR", "LA-ETHO LAGEW TRANSLATOR",
    "JT-A1 JAYTEES TRANSLATOR", "MK-77 MARKEEN TRANSLATOR", "W1-A4 WOOT-AM TRANSLATOR"};
constexpr std::array<std::string_view, 7> PageText = {
    "FLEET TECHNOLOGY GIVES YOU THE ", "POSSIBILITY TO COMMUNICATE  ", "WITH OTHER SPECIES IN THE  ",
    "UNIVERSE USING OUR UNIVERSAL ",   "TRANSLATOR MODELS FOR EACH ",  "LANGUAGE IN THE QUADRANT.",
    "EACH MODEL COSTS \x8A" "10000."};
// StationSubScreen 51 to 59 marks list row 1 to 9 as chosen. ChosenRace maps it back, so 53 gives
// QuadRace(QuadNum, 3).
constexpr int ChosenBase = 50;

int ChosenRace(const GameState& gs) { return QuadRace(gs.QuadNum, gs.StationSubScreen - ChosenBase); }

}  // namespace

void a_DrawFedTrans(Game& g) {
    const GameState& gs = g.gs;
    for (int i = 1; i <= 10; ++i) {
        // The seven page lines run beside the rows, and a row is drawn only where QuadRace gives a
        // nonzero race.
        if (i <= static_cast<int>(PageText.size())) DrawPageLine(g, i, PageText[static_cast<size_t>(i - 1)], i);
        const int race = QuadRace(gs.QuadNum, i);
        if (race != 0)
            DrawListRow(g, i, Models[static_cast<size_t>(race)], gs.StationSubScreen == ChosenBase + i,
                        gs.Translator(race));
    }
    // The purchase action appears only for a chosen row whose translator is not owned yet.
    const bool offered = gs.StationSubScreen > ChosenBase && gs.StationSubScreen < ChosenBase + 10 &&
                         !gs.Translator(ChosenRace(gs));
    if (offered) DrawAction(g, "PURCHASE TRANSLATOR", 11);
}

void ChooseTranslator(Game& g, int row) {
    PlaySoundEffect(g, SndClick, 1);
    g.gs.StationSubScreen = static_cast<int16_t>(ChosenBase + row);
}

void BuyTranslator(Game& g) {
    GameState& gs = g.gs;
    // Cash is tested first, so a short purse plays the no-money sound even for a row already
    // owned.
    if (gs.Cash.value_or(0) < TranslatorPrice) {
        PlaySoundEffect(g, SndNoMoney, 5);
        return;
    }
    const int race = ChosenRace(gs);
    // A row with no race, or a translator already owned, is neither charged nor sounded.
    if (race == 0 || gs.Translator(race)) return;
    PlaySoundEffect(g, SndClick, 1);
    gs.Translator(race) = true;
    gs.Cash = gs.Cash.value_or(0) - TranslatorPrice;
    // Back to page 1 of the fleet office with no row chosen.
    gs.StationSubScreen = 1;
}

}  // namespace qv
