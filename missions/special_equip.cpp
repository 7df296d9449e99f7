// The special-equipment pages: the pirate lounge's offer of three items.
// The guilds' own equipment is not offered yet.
#include <array>
#include <string_view>

#include "missions/station_missions.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

// Only page 5 draws anything here. Every other page returns at once.
constexpr int PirateLounge = 5;
constexpr int FirstItemState = 41;
constexpr std::array<std::string_view, 6> PirateOffer = {
    "HEY, FELLOW PIRATE MATE.", "WE HAVE SOME NICE GOODIES", "FOR YOUR DISPOSAL ON OUR",
    "STOCK. TAKE A LOOK-SEE AND", "SEE IF WE GOT ANYTHING YOU", "COULD USE..."};

}  // namespace

// The rows in list order. Each holds a name, a price, the GameState flag that records ownership,
// and a further number.
const std::array<PirateItem, 3> PirateItems = {{
    {"BLACK DECODER", 7000, &GameState::HasBlackDecoder, 6},
    {"SECRET CARGO CONTAINER", 5000, &GameState::HasSecretCargo, 1},
    {"SHRIKE BIOMISSILE", 1000, &GameState::HasShrikeMissile, 1},
}};

void a_DrawSpecialEquip(Game& g, int Guild) {
    if (Guild != PirateLounge) return;
    const GameState& gs = g.gs;
    for (int i = 1; i <= static_cast<int>(PirateOffer.size()); ++i)
        DrawPageLine(g, i, PirateOffer[static_cast<size_t>(i - 1)], i);
    for (int k = 1; k <= static_cast<int>(PirateItems.size()); ++k) {
        const PirateItem& item = PirateItems[static_cast<size_t>(k - 1)];
        // Row k is highlighted when BarState equals 40 + k, so rows 1..3 match states 41..43. The
        // owned flag is read through the member pointer.
        DrawListRow(g, k, item.name, gs.BarState == FirstItemState - 1 + k, gs.*item.owned);
    }
    // The purchase action shows for any BarState from 41 to 49, not only for the three row states.
    if (gs.BarState > 40 && gs.BarState < 50) DrawAction(g, "PURCHASE EQUIPMENT", 11);
}

}  // namespace qv
