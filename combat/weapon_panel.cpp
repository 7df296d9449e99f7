// The weapon panel: the player's weapons of this fight, one row each with
// its ready light, the selected row's missiles, and the five target
// buttons beside it.
#include <algorithm>
#include <string>

#include "combat/combat.h"
#include "shell/sound.h"
#include "ship/components.h"
#include "world/catalogue.h"

namespace qv {

namespace {

// Builds the fight's weapon list into WeaponList: slot 0 holds the count, and slots 1 and up hold
// codes. A code is either a hardpoint index for a fitted weapon or launcher, or a special weapon
// code. Drawing and clicking share WeaponRowTop and WeaponRowPitch, so row positions agree, and
// SelectedWeapon holds the chosen row, 0 for none.
constexpr int ListTop = 350;
constexpr int ListBottom = ScreenHeight - 2;  // the last row must still show whole
constexpr int RowPitch = 11;
constexpr int NameX0 = 260, NameRight = 365;
constexpr int LightX = 254;
constexpr int AmmoX0 = 265, AmmoY = 450;
constexpr int ClickLeft = 254, ClickRight = 360, ClickTopOffset = 2;
constexpr int TargetX = 376, TargetTop = 346, TargetW = 50, TargetH = 20, TargetPitch = 23;
constexpr int ClickChannel = 1;
constexpr int SelectedRowY = 6, HoverRowY = 18;

// Any code from 1 up to below DragonBeamCode is read as a hardpoint index; 0 and the special
// weapon codes are not.
bool IsHardpoint(int code) { return code >= 1 && code < DragonBeamCode; }

std::string RowName(const GameState& gs, int code) {
    switch (code) {
        case DragonBeamCode: return "DRAGON ION BEAM";
        case RapierMissileCode: return "RAPIER MISSILE";
        case ShrikeMissileCode: return "SHRIKE BIOMISSILE";
        default: break;
    }
    // A hardpoint whose component was destroyed or thrown away shows nothing.
    if (!IsHardpoint(code) || gs.HardpointComp(code, 1) == 0) return {};
    return HardpointName(gs, code);
}

// The row's weapon may be chosen: a fitted component, or a special weapon
// still owned.
bool Selectable(const GameState& gs, int code) {
    switch (code) {
        case DragonBeamCode: return gs.HasDragonBeam;
        case RapierMissileCode: return gs.HasRapierMissile;
        case ShrikeMissileCode: return gs.HasShrikeMissile;
        default: return IsHardpoint(code) && gs.HardpointComp(code, 1) != 0;
    }
}

// The hit band is TargetPitch tall, not TargetH, so the gap under a drawn button still counts as
// that button: button 2 starts at 346 + 23 = 369 and answers for y from 370 to 391.
bool InTarget(Point at, int k) {
    const int top = TargetTop + TargetPitch * (k - 1);
    return TargetX < at.x && at.x < TargetX + TargetW && top < at.y && at.y < top + TargetPitch;
}

}  // namespace

// Up to ten rows keep the 11-pixel pitch; more rows share the span from ListTop to ListBottom by
// integer division, never wider than 11.
int WeaponRowPitch(int count) { return count <= 10 ? RowPitch : std::min(RowPitch, (ListBottom - ListTop) / count); }

// Rows count from 1: row 3 at full pitch has its top at 350 + 11 * 2 = 372.
int WeaponRowTop(int row, int count) { return ListTop + WeaponRowPitch(count) * (row - 1); }

void d_DetermineWeapons(Game& g) {
    GameState& gs = g.gs;
    int n = 0;
    const auto append = [&](int code) {
        // Codes beyond WeaponRowsMax are dropped without notice.
        if (n < WeaponRowsMax) gs.WeaponList(++n) = static_cast<int16_t>(code);
    };
    for (int i = 1; i <= gs.ShipHardpoints; ++i)
        if (gs.HardpointComp(i, 1) == CompWeapon || gs.HardpointComp(i, 1) == CompLauncher) append(i);
    if (gs.HasDragonBeam) append(DragonBeamCode);
    if (gs.HasRapierMissile) append(RapierMissileCode);
    if (gs.HasShrikeMissile) append(ShrikeMissileCode);
    // Slots past the count may keep stale codes, so every reader stops at this count.
    gs.WeaponList(0) = static_cast<int16_t>(n);
    // No weapon is ready before the timer's first tick.
    for (int row = 1; row <= n; ++row) gs.WeaponReload(row) = 0;
}

void d_DrawShipWeapons(Game& g) {
    const GameState& gs = g.gs;
    const int count = gs.WeaponList(0);
    const int pitch = WeaponRowPitch(count);
    const Point at = GetCursorPos(g);
    for (int row = 1; row <= count; ++row) {
        const int top = WeaponRowTop(row, count);
        int rowY = 0;
        if (NameX0 < at.x && at.x < NameRight && top < at.y && at.y < top + pitch) rowY = HoverRowY;
        // Selection is applied after hover, so the selected row keeps its own style while the
        // cursor is over it.
        if (row == gs.SelectedWeapon) rowY = SelectedRowY;
        DrawFightGlyphs(g, NameX0, top, RowName(gs, gs.WeaponList(row)), rowY);
    }
    for (int row = 1; row <= count; ++row) {
        // A negative reload picks the second 6-pixel column of the light sheet; zero or above
        // picks the first.
        const int lit = gs.WeaponReload(row) < 0 ? 6 : 0;
        BltFast(g.platform.BackBuffer(), LightX, WeaponRowTop(row, count), gs.ReadyButtonPic.get(),
                SrcRect{lit, 0, lit + 6, 6}, BlitMode::Keyed);
    }
    if (gs.SelectedWeapon == 0) return;
    const int code = gs.WeaponList(gs.SelectedWeapon);
    // A launcher shows its hardpoint's ammo; a one-shot missile always shows 1, because
    // MissileFlight zeroes its code once it strikes.
    if (IsHardpoint(code) && gs.HardpointComp(code, 1) == CompLauncher)
        DrawFightGlyphs(g, AmmoX0, AmmoY, "AMMO: " + std::to_string(gs.HardpointAmmo(code)));
    else if (code == RapierMissileCode || code == ShrikeMissileCode)
        DrawFightGlyphs(g, AmmoX0, AmmoY, "AMMO: 1");
}

void d_DrawTargets(Game& g) {
    const GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    for (int k = 1; k <= 5; ++k) {
        const int left = TargetW * (k - 1);
        const int top = InTarget(at, k) ? 0 : TargetH;  // the upper row is the lit button
        BltFast(g.platform.BackBuffer(), TargetX, TargetTop + TargetPitch * (k - 1), gs.TargetButtPic.get(),
                SrcRect{left, top, left + TargetW, top + TargetH}, BlitMode::Keyed);
    }
}

void d_CheckWeaponSelection(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    const int count = gs.WeaponList(0);
    const int pitch = WeaponRowPitch(count);
    for (int row = 1; row <= count; ++row) {
        // The click band sits ClickTopOffset pixels above the drawn row and spans ClickLeft to
        // ClickRight, which differs from the hover band used when drawing.
        const int top = WeaponRowTop(row, count) - ClickTopOffset;
        if (!(ClickLeft < at.x && at.x < ClickRight && top < at.y && at.y < top + pitch)) continue;
        if (Selectable(gs, gs.WeaponList(row))) {
            gs.SelectedWeapon = static_cast<int16_t>(row);
            PlaySoundEffect(g, SndClick, ClickChannel);
        }
        // The first row whose band holds the cursor ends the search, even if its weapon can't be
        // chosen; that click selects nothing and plays no sound.
        return;
    }
}

// Returns the first button 1..5 under the point, or 0 over none.
int TargetAt(Point at) {
    for (int k = 1; k <= 5; ++k)
        if (InTarget(at, k)) return k;
    return 0;
}

}  // namespace qv
