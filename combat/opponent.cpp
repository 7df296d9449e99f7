// The opponent: its six systems set from its type's loadout at the start
// of the fight, its picture by the approach with the range marker beside
// it, and the gauges of what is left of each system.
#include <algorithm>
#include <array>

#include "combat/combat.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"
#include "world/templates.h"

namespace qv {

namespace {

// The opponent's picture holds 50 frames of 322 by 144 side by side, one for each whole step of
// approach; frame f starts at x = 322 * f.
constexpr int ShipFrameW = 322, ShipFrameH = 144, ShipX = 152, ShipY = 104;
// The range marker has 8 frames of 25 pixels. Advancing 0.2 per draw, each frame shows for five
// draws and a full cycle takes 40. It moves down 6.2 pixels per approach step: frame 49 puts it at
// 55 + IntPart(303.8) = 358.
constexpr int MarkerSize = 25, MarkerX = 565, MarkerTop = 55, MarkerFrames = 8;
constexpr double MarkerStep = 0.2, MarkerPitch = 6.2;
constexpr int IconW = 25, IconH = 11;
constexpr int GaugeW = 50, GaugeH = 12;

// Ties one system's current and maximum fields to where its icon and its gauge are drawn.
struct OppGauge {
    int16_t CombatFields::*now;
    int16_t CombatFields::*max;
    int iconX, iconY, gaugeX, gaugeY;
};

// Hull, shields, power, propulsion, weapons, sensors: icon k of the icon
// picture each.
constexpr std::array<OppGauge, 6> Gauges = {{
    {&CombatFields::OppHull, &CombatFields::OppHullMax, 148, 10, 176, 9},
    {&CombatFields::OppShields, &CombatFields::OppShieldsMax, 148, 28, 176, 26},
    {&CombatFields::OppPower, &CombatFields::OppPowerMax, 280, 10, 308, 9},
    {&CombatFields::OppPropulsion, &CombatFields::OppPropulsionMax, 280, 28, 308, 26},
    {&CombatFields::OppWeapons, &CombatFields::OppWeaponsMax, 412, 10, 440, 9},
    {&CombatFields::OppSensors, &CombatFields::OppSensorsMax, 412, 28, 440, 26},
}};

// Which system the components of a group add to, and the catalogue field
// of their maximum condition.
struct SystemOfGroup {
    int group;
    int16_t CombatFields::*max;
    int field;
};
// Weapons and launchers both add to the weapons maximum. A group found in no row adds to no
// system.
constexpr SystemOfGroup Systems[] = {
    {CompWeapon, &CombatFields::OppWeaponsMax, 5},     {CompLauncher, &CombatFields::OppWeaponsMax, 5},
    {CompPowerPlant, &CombatFields::OppPowerMax, 5},   {CompDrive, &CombatFields::OppPropulsionMax, 6},
    {CompScanner, &CombatFields::OppSensorsMax, 6},    {CompShield, &CombatFields::OppShieldsMax, 5},
};

}  // namespace

// OppWeaponList holds template slot numbers. Column 1 of that slot is the group, and column 2,
// read by OppWeaponItem, is the item.
int OppWeaponGroup(const GameState& gs, int row) {
    return gs.OShipSpec(gs.OShipType(gs.OppShip), gs.OppWeaponList(row), 1);
}

int OppWeaponItem(const GameState& gs, int row) {
    return gs.OShipSpec(gs.OShipType(gs.OppShip), gs.OppWeaponList(row), 2);
}

void d_CalculateOpponent(Game& g) {
    GameState& gs = g.gs;
    const int type = gs.OShipType(gs.OppShip);
    // Slot 0 of the template carries the class. Together with the race it picks the hull points.
    const int race = OShipRace(type), cls = gs.OShipSpec(type, 0, 1);
    gs.OppHullMax = gs.HullPoints(race, cls);
    for (int slot = 1; slot <= 16; ++slot) {
        const int group = gs.OShipSpec(type, slot, 1), item = gs.OShipSpec(type, slot, 2);
        for (const SystemOfGroup& s : Systems)
            if (s.group == group) Add(gs.*s.max, CompSpecValue(gs, group, item, s.field));
    }
    // Every maximum is at least 1; each system starts whole.
    for (const OppGauge& k : Gauges) {
        Add(gs.*k.max, 1);
        gs.*k.now = gs.*k.max;
    }
}

void d_DrawOtherShip(Game& g) {
    GameState& gs = g.gs;
    Picture& back = g.platform.BackBuffer();
    // The approach is truncated and clamped to 0..49 to pick the frame, so an approach of 12.7 or
    // -12.7 both show frame 12.
    const int f = std::clamp(static_cast<int>(IntPart(std::abs(gs.FightApproach))), 0, 49);
    BltFast(back, ShipX, ShipY, gs.OppShipPic.get(), SrcRect{ShipFrameW * f, 0, ShipFrameW * (f + 1), ShipFrameH},
            BlitMode::Keyed);
    const int m = static_cast<int>(IntPart(gs.EnemyIconFrame));
    BltFast(back, MarkerX, MarkerTop + static_cast<int>(IntPart(MarkerPitch * f)), gs.EnemyIconPic.get(),
            SrcRect{MarkerSize * m, 0, MarkerSize * (m + 1), MarkerSize}, BlitMode::Keyed);
    gs.EnemyIconFrame += MarkerStep;
    if (gs.EnemyIconFrame >= MarkerFrames) gs.EnemyIconFrame = 0;
}

void d_DrawOpponentGauges(Game& g) {
    const GameState& gs = g.gs;
    Picture& back = g.platform.BackBuffer();
    const Picture* gauge = gs.IndiSmallPic.get();
    // Icon k is row k of the icon sheet, 11 pixels down per system in the order of Gauges.
    for (size_t k = 0; k < Gauges.size(); ++k) {
        const int top = IconH * static_cast<int>(k);
        BltFast(back, Gauges[k].iconX, Gauges[k].iconY, gs.FightCompsPic.get(), SrcRect{0, top, IconW, top + IconH},
                BlitMode::Keyed);
    }
    // The upper strip of the gauge picture is the empty gauge. The lower strip, drawn next, is the
    // fill.
    for (const OppGauge& k : Gauges)
        BltFast(back, k.gaugeX, k.gaugeY, gauge, SrcRect{0, 0, GaugeW, GaugeH}, BlitMode::Keyed);
    for (const OppGauge& k : Gauges) {
        const int max = gs.*k.max;
        // A zero maximum gives a ratio of 0 rather than a division. Either way, the fill below is
        // clamped to at least one pixel. For example, 30 of 61 gives IntPart(24.59) = 24 pixels.
        const float ratio = max != 0 ? static_cast<float>(gs.*k.now) / static_cast<float>(max) : 0.0f;
        const int w = std::clamp(static_cast<int>(IntPart(ratio * 50.0f)), 1, GaugeW);
        BltFast(back, k.gaugeX, k.gaugeY, gauge, SrcRect{0, GaugeH, w, 2 * GaugeH}, BlitMode::Keyed);
    }
}

}  // namespace qv
