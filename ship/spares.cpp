// Spare components: up to four carried unfitted, from debris pulled aboard.
#include "ship/components.h"
#include "ship/panel.h"
#include "ship/ship_systems.h"
#include "shell/sound.h"

namespace qv {

namespace {

// Slots are numbered 1..SpareSlots in Unfitted; a slot whose first entry is 0 is free.
constexpr int SpareSlots = 4;
constexpr int SpareDraws = 100;
constexpr int Groups = 7;
constexpr int RowPitch = 7, ListTop = 286;
constexpr int ArrowX = 499, ArrowSize = 6;
constexpr int DiscardArrow = 2;

// Row k of the list sits at 286 + 7k, so slot 1 is at y 293 and slot 4 at y 314.
int RowY(int k) { return ListTop + RowPitch * k; }

}  // namespace

void AddDebris(Game& g) {
    GameState& gs = g.gs;
    // Finds the first free slot; with all four taken the debris is lost.
    int k = 1;
    while (k <= SpareSlots && gs.Unfitted(k, 1) != 0) ++k;
    if (k > SpareSlots) return;
    for (int n = 0; n < SpareDraws; ++n) {
        // Rnd is below 1, so the integer part of Rnd * 7 is 0..6 and the group 1..7; Rnd 0.99
        // gives 6.93, group 7.
        const int group = static_cast<int>(IntPart(Rnd(g) * Groups)) + 1;
        const double weight = CompWeight(gs, group, 1);
        // A group heavier than the free carrying capacity is drawn again; when all 100 draws fail,
        // nothing is added.
        if (weight > gs.ShipCarryFree) continue;
        Add(gs.ShipCarryFree, -weight);
        gs.Unfitted(k, 1) = static_cast<int16_t>(group);
        gs.Unfitted(k, 2) = 1;
        return;
    }
}

void DrawUnfitted(Game& g) {
    GameState& gs = g.gs;
    DrawPanelBack(g, BackUnfitted);
    for (int k = 1; k <= SpareSlots; ++k) {
        const std::string name = CompName(gs, gs.Unfitted(k, 1), gs.Unfitted(k, 2));
        // Slots without a name get no text and no discard arrow.
        if (name.empty()) continue;
        DrawPanelText(g, name, PanelX, RowY(k), RowText);
        BltFast(g.platform.BackBuffer(), ArrowX, RowY(k), gs.ArrowPic(DiscardArrow).get(),
                SrcRect{0, 0, ArrowSize, ArrowSize}, BlitMode::Keyed);
    }
}

// A click on a spare's arrow throws it away, and its weight with it.
void CheckUnfitted(Game& g) {
    GameState& gs = g.gs;
    // Clicks count only while bridge button (6, 4) is on.
    if (gs.ButtState(6, 4) != 1) return;
    const int x = gs.CursorPos.X, y = gs.CursorPos.Y;
    for (int k = 1; k <= SpareSlots; ++k) {
        // The arrow's hit box is open on every side: for slot 1, x 500..506 and y 294..298.
        if (x <= ArrowX || x >= ArrowX + 8 || y <= RowY(k) || y >= RowY(k) + ArrowSize) continue;
        PlaySoundEffect(g, SndCargoMove, 1);
        // The weight is read before the slot is cleared, since CompWeight works from the slot's
        // two entries.
        Add(gs.ShipCarryFree, CompWeight(gs, gs.Unfitted(k, 1), gs.Unfitted(k, 2)));
        gs.Unfitted(k, 1) = gs.Unfitted(k, 2) = 0;
    }
}

}  // namespace qv
