// The special components bought at the guilds: one button each, whose
// click starts an active phase; the fight timer runs it down and the
// cool-down after it.
#include <array>

#include "combat/combat.h"
#include "shell/sound.h"

namespace qv {

namespace {

struct SpecialSlot {
    bool MissionsFields::*owned;
    int16_t activeFor;  // the value a click sets
    int sound;
    int sourceTop, rows;
    int hoverTop, hoverBottom;  // the rows that answer the mouse, exclusive
};

// COUNTERMEASURE RACK, COMPUTER VIRUS, VIRUS PROTECTION SOFTWARE,
// ELECTRONIC COUNTERMEASURE, ELECTRONIC COUNTER-CM.
constexpr std::array<SpecialSlot, 6> Slots = {{
    {},
    {&MissionsFields::HasCmRack, 3, SndCountermeasure, 0, 24, 347, 367},
    {&MissionsFields::HasCompVirus, 7, SndSpecialStart, 24, 24, 371, 395},
    {&MissionsFields::HasVirusProtect, 21, SndSpecialStart, 48, 24, 395, 419},
    {&MissionsFields::HasEcm, 7, SndSpecialStart, 72, 24, 419, 443},
    {&MissionsFields::HasEccm, 7, SndSpecialStart, 96, 22, 443, 467},
}};

constexpr int ButtonX = 140, ButtonW = 88, ButtonTop = 347, SlotPitch = 24;
constexpr int LightX = 123, LightOffset = 5;
constexpr int HoverLeft = 135, HoverRight = 223;
constexpr int ClickLeft = 130, ClickRight = 230;
constexpr int PanelChannel = 3;

int SlotTop(int k) { return ButtonTop + SlotPitch * (k - 1); }
bool InSlotRows(int y, const SpecialSlot& s) { return s.hoverTop < y && y < s.hoverBottom; }

}  // namespace

void d_DrawSpecialComponents(Game& g) {
    const GameState& gs = g.gs;
    Picture& back = g.platform.BackBuffer();
    for (int k = 1; k <= 5; ++k) {
        const SpecialSlot& s = Slots[static_cast<size_t>(k)];
        if (!(gs.*s.owned)) continue;
        const Point at = GetCursorPos(g);
        int left = 0;
        if (HoverLeft < at.x && at.x < HoverRight && InSlotRows(at.y, s)) left = ButtonW;
        if (gs.SpecialState(k) > 0) left = 2 * ButtonW;
        BltFast(back, ButtonX, SlotTop(k), gs.SpecsPic.get(),
                SrcRect{left, s.sourceTop, left + ButtonW, s.sourceTop + s.rows}, BlitMode::Keyed);
        const int lit = gs.SpecialState(k) == 0 ? 6 : 0;
        BltFast(back, LightX, SlotTop(k) + LightOffset, gs.ReadyButtonPic.get(), SrcRect{lit, 0, lit + 6, 6},
                BlitMode::Keyed);
    }
}

void d_CheckSpecialSelection(Game& g) {
    GameState& gs = g.gs;
    const Point at = LastCursorPos(gs);  // as read for this click
    if (!(ClickLeft < at.x && at.x < ClickRight)) return;
    for (int k = 1; k <= 5; ++k) {
        const SpecialSlot& s = Slots[static_cast<size_t>(k)];
        if (!InSlotRows(at.y, s) || !(gs.*s.owned) || gs.SpecialState(k) != 0) continue;
        gs.SpecialState(k) = s.activeFor;
        PlaySoundEffect(g, s.sound, PanelChannel);
    }
}

}  // namespace qv
