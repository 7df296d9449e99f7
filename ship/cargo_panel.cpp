// The cargo hold panel: the goods aboard with their jettison arrows, the
// mission cargo, and the free room of the hold.
#include <array>
#include <string_view>

#include "state/player_fields.h"
#include "ship/panel.h"
#include "ship/ship_systems.h"
#include "shell/sound.h"
#include "shell/text.h"

namespace qv {

namespace {

// Row texts of the fourteen commodities, in commodity order; the first
// seven sound one way when thrown out, the rest another.
constexpr std::array<std::string_view, 14> CargoCaption = {
    "FOOD",      "WATER",     "ORE",   "SLAVES",   "FIRE ARMS", "RADIOACT.", "CHEMICAL",
    "COMPUTERS", "MACHINERY", "DRUGS", "MEDICALS", "GEMS",      "PLASTICS",  "ALCOHOL",
};
constexpr int LightGoods = 7;
constexpr std::string_view MissionCargo = "MISSION CARGO";

constexpr int ListTop = 286, RowPitch = 7, CaptionX0 = 393, AmountRight = 480;
constexpr int OneArrowX = 489, TenArrowX = 499, ArrowSize = 6;
constexpr int SpaceY = 395, SpaceCentre = 439;

int RowY(int row) { return ListTop + RowPitch * row; }

// Mission types that carry trade goods in the hold.
bool CarriesGoods(int type) { return (type >= 1 && type <= 5) || (type >= 25 && type <= 28); }

bool MissionCargoAboard(const GameState& gs) {
    for (int k = 1; k <= 2; ++k)
        if (gs.MissCurrent(k) != 0 && CarriesGoods(gs.MissSpec(gs.MissCurrent(k)).Type)) return true;
    return false;
}

void DrawCargoList2(Game& g, int row, std::string_view caption, int quantity) {
    const int y = RowY(row);
    DrawPanelText(g, caption, CaptionX0, y, RowText);
    if (caption == MissionCargo) return;
    const std::string amount = Str(quantity);
    DrawPanelText(g, amount, RightAlignedX0(AmountRight, amount), y, RowText);
    Picture& dst = g.platform.BackBuffer();
    const SrcRect cell{0, 0, ArrowSize, ArrowSize};
    BltFast(dst, OneArrowX, y, g.gs.ArrowPic(1).get(), cell, BlitMode::Keyed);
    BltFast(dst, TenArrowX, y, g.gs.ArrowPic(2).get(), cell, BlitMode::Keyed);
}

bool InBand(int y, int row) { return y > RowY(row) && y < RowY(row) + ArrowSize; }

}  // namespace

void DrawCargoList(Game& g) {
    GameState& gs = g.gs;
    DrawPanelBack(g, BackCargo);
    int row = 0;
    for (size_t k = 0; k < CargoHold.size(); ++k) {
        const int16_t n = gs.*CargoHold[k];
        if (n > 0) DrawCargoList2(g, row++, CargoCaption[k], n);
    }
    // One empty row between the goods and the mission cargo.
    if (MissionCargoAboard(gs)) DrawCargoList2(g, ++row, MissionCargo, 0);
    const std::string space = "SPACE " + Str(gs.CargoFree);
    DrawPanelText(g, space, CentredX0(SpaceCentre, space), SpaceY, RowText);
}

// A click on the hold: every listed row sounds (the last one is heard), and
// an arrow throws one unit, or ten (or the rest), overboard. Rows keep the
// places they had on screen even when this click empties one.
void Jettison(Game& g) {
    GameState& gs = g.gs;
    const int x = gs.CursorPos.X, y = gs.CursorPos.Y;
    int row = 0;
    for (size_t k = 0; k < CargoHold.size(); ++k) {
        int16_t& n = gs.*CargoHold[k];
        if (n <= 0) continue;
        PlaySoundEffect(g, k < LightGoods ? SndJettison : SndCargoMove, 1);
        if (InBand(y, row) && x > OneArrowX && x < OneArrowX + 9) {
            --n;
            Add(gs.CargoFree, 1);
        }
        if (InBand(y, row) && x > TenArrowX && x < TenArrowX + 8) {
            const int16_t thrown = n >= 10 ? int16_t{10} : n;
            n = static_cast<int16_t>(n - thrown);
            Add(gs.CargoFree, thrown);
        }
        ++row;
    }
}

}  // namespace qv
