// The special equipment of the guild halls and of a pirate station's
// lounge: the tables of what each sells, the page that lists it, and the
// purchase. The page shows no prices; an owned item's row is greyed and
// cannot be chosen again.
#include <array>
#include <string_view>

#include "missions/special_items.h"
#include "missions/station_missions.h"
#include "shell/sound.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

using G = GameState;

constexpr std::array<SpecialItem, 2> ExplorationItems = {{
    {"COUNTERMEASURE RACK", &G::HasCmRack, 2000, 6, true, false, 0},
    {"COMPUTER VIRUS", &G::HasCompVirus, 7000, 5, true, false, 0},
}};
constexpr std::array<SpecialItem, 3> MerchantItems = {{
    {"EXTRA CARGO CONTAINER", &G::HasExtraCargo, 3000, 5, true, true, 1000},
    {"VIRUS PROTECTION SOFTWARE", &G::HasVirusProtect, 10000, 5, true, true, 0},
    {"AUTOMATIC REPAIR UNIT", &G::HasAutoRepair, 10000, 5, true, true, 0},
}};
constexpr std::array<SpecialItem, 5> MercenaryItems = {{
    {"ELECTRONIC COUNTERMEASURE", &G::HasEcm, 6000, 5, true, true, 0},
    {"ELECTRONIC COUNTER-CM", &G::HasEccm, 8000, 5, true, true, 0},
    {"RAPIER MISSILE", &G::HasRapierMissile, 500, 6, true, true, 0},
    {"DRAGON ION BEAM", &G::HasDragonBeam, 10000, 5, true, true, 0},
    {"TARGETING COMPUTER", &G::HasTargetComp, 10000, 5, false, true, 0},
}};
constexpr std::array<SpecialItem, 3> PirateItems = {{
    {"BLACK DECODER", &G::HasBlackDecoder, 7000, 6, true, true, 0},
    {"SECRET CARGO CONTAINER", &G::HasSecretCargo, 5000, 1, true, true, 0},
    {"SHRIKE BIOMISSILE", &G::HasShrikeMissile, 1000, 1, true, true, 0},
}};

constexpr std::array<std::string_view, 6> GuildWelcome = {
    "", "WE HAVE SOME SPECIAL EQUIPMENT", "OFFERS FOR OUR PERMANENT MEMBERS!",
    "FOR YOU WE HAVE PREPARED A", "SELECTION OF THIS EQUPMENT", "THAT IS AVAILABLE FOR SELECTION."};
constexpr std::array<std::string_view, 3> GuildGreeting = {
    "WELCOME TO EXPLORATION GUILD!", "WELCOME TO MERCHANT GUILD!", "WELCOME TO MERCENARY GUILD!"};
constexpr std::array<std::string_view, 6> PirateWelcome = {
    "HEY, FELLOW PIRATE MATE.", "WE HAVE SOME NICE GOODIES", "FOR YOUR DISPOSAL ON OUR",
    "STOCK. TAKE A LOOK-SEE AND", "SEE IF WE GOT ANYTHING YOU", "COULD USE..."};

constexpr int PiratePage = 5;
constexpr int PurchaseRevealLine = 11;

std::string_view WelcomeLine(int Guild, int i) {
    if (Guild == PiratePage) return PirateWelcome[static_cast<size_t>(i - 1)];
    return i == 1 ? GuildGreeting[static_cast<size_t>(Guild - 2)] : GuildWelcome[static_cast<size_t>(i - 1)];
}

// The row chosen: StationSubScreen 300 + i in a hall, BarState 40 + i in the lounge.
bool Chosen(const GameState& gs, int i) { return gs.StationSubScreen == 300 + i || gs.BarState == 40 + i; }

}  // namespace

std::span<const SpecialItem> SpecialItemsOf(int Guild) {
    switch (Guild) {
        case 2: return ExplorationItems;
        case 3: return MerchantItems;
        case 4: return MercenaryItems;
        case 5: return PirateItems;
        default: return {};
    }
}

bool BuySpecialItem(Game& g, int Guild, int row) {
    GameState& gs = g.gs;
    const auto items = SpecialItemsOf(Guild);
    if (row < 1 || row > static_cast<int>(items.size())) return false;
    const SpecialItem& item = items[static_cast<size_t>(row - 1)];
    if (gs.*item.owned) return false;
    if (gs.Cash.value_or(0) < item.price) {
        PlaySoundEffect(g, SndNoMoney, item.noMoneyChannel);
        return false;
    }
    if (item.clickOnPurchase) PlaySoundEffect(g, SndClick, 1);
    gs.Cash = gs.Cash.value_or(0) - item.price;
    gs.*item.owned = true;
    // A hold past the field's top keeps the hold it had.
    if (item.extraHold != 0) Add(gs.CargoFree, item.extraHold);
    return true;
}

void a_DrawSpecialEquip(Game& g, int Guild) {
    const GameState& gs = g.gs;
    const auto items = SpecialItemsOf(Guild);
    if (items.empty()) return;
    for (int i = 1; i <= 6; ++i) DrawPageLine(g, i, WelcomeLine(Guild, i), i);
    for (int i = 1; i <= static_cast<int>(items.size()); ++i) {
        const SpecialItem& item = items[static_cast<size_t>(i - 1)];
        DrawListRow(g, i, item.name, Chosen(gs, i), gs.*item.owned);
    }
    const bool chosen = (gs.StationSubScreen > 300 && gs.StationSubScreen < 350) || (gs.BarState > 40 && gs.BarState < 50);
    if (chosen) DrawAction(g, "PURCHASE EQUIPMENT", PurchaseRevealLine);
}

}  // namespace qv
