// The power distribution panel: each system's level, allotment and state,
// and below them the generators, the spare power, the load and the heat.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "ship/allotment.h"
#include "ship/components.h"
#include "ship/energy.h"
#include "ship/panel.h"
#include "ship/panel_clicks.h"
#include "ship/ship_systems.h"
#include "shell/text.h"
#include "world/catalogue.h"

namespace qv {

namespace {

// Rows in panel order: name at y, state text 6 below, bar 9 below. The
// click band spans the state text and the bar.
struct PowerRow {
    EnergySystemIndex system;
    std::string_view name;
    int nameY;
};
// Rows stand 16 pixels apart, so the click bands of two rows never overlap.
constexpr std::array<PowerRow, 5> PowerRows = {{
    {SysWeapons, "WEAPONS", 296},
    {SysShields, "SHIELDS", 312},
    {SysPropulsion, "PROPULSION", 328},
    {SysSensor, "SENSOR", 344},
    {SysLifeSupport, "LIFE SUPPORT", 360},
}};
// A row's click band runs from nameY + 6 to nameY + 12 inclusive, which takes in its bar at nameY
// + 9.
constexpr int StateBelow = 6, BarBelow = 9, BandHeight = 6;
constexpr int StateRight = 504;
// The 100 % mark stays at a fixed column whatever the allotment.
constexpr int HundredMarkX = 437, MarkW = 3, MarkH = 2;
constexpr int SummaryCentre = 440, HeatY = 387, GeneratorY = 395;

// Maps the 0..200 % scale onto 105 pixels: 200 gives 105, and 100 gives rint(52.5), which is 52
// under the default round-to-nearest-even mode.
int PowerPixels(double percent) { return static_cast<int>(std::rint(percent / 2 * 1.05)); }

// " ON" is padded to the width of "OFF".
std::string OnOff(double level) { return level < 100 ? "OFF" : " ON"; }

// Below 100 the drive is off; 100 up to under 133 reads LOW, 133 up to under 166 reads MED, and
// anything higher reads HI.
std::string PropulsionWord(double level) {
    if (level < 100) return "OFF";
    if (level < 133) return "LOW";
    if (level < 166) return "MED";
    return " HI";
}

// The state words read the actual level, never the allotment.
std::string StateText(EnergySystemIndex s, double level) {
    switch (s) {
        // Shields show the level rounded down with a percent sign.
        case SysShields: return Str(std::floor(level)) + "%";
        case SysPropulsion: return PropulsionWord(level);
        default: return OnOff(level);
    }
}

void DrawPowerRow(Game& g, const PowerRow& row) {
    GameState& gs = g.gs;
    const EnergySystem& sys = EnergySystemTable[row.system];
    const double level = (gs.*sys.level).value_or(0), allot = (gs.*sys.allot).value_or(0);
    const int barY = row.nameY + BarBelow;
    Picture& dst = g.platform.BackBuffer();
    DrawPanelBar(g, barY, 0);
    BltFast(dst, HundredMarkX, barY, gs.EnergyArrowPic(1).get(), SrcRect{0, 0, MarkW, MarkH}, BlitMode::Keyed);
    // The allotment marker moves along the bar by the allotment's pixel width.
    BltFast(dst, PanelBarX + PowerPixels(allot), barY, gs.EnergyArrowPic(2).get(), SrcRect{0, 0, MarkW, MarkH},
            BlitMode::Keyed);
    // The weapons fill rounds; the others round down.
    const int fill = row.system == SysWeapons ? PowerPixels(level) : static_cast<int>(std::floor(level / 2 * 1.05));
    // At a level of 99 the weapons bar fills rint(51.975) = 52 pixels, and the other bars fill 51.
    DrawPanelBarFill(g, barY, fill);
    DrawPanelText(g, row.name, PanelBarX, row.nameY, RowText);
    const std::string state = StateText(row.system, level);
    DrawPanelText(g, state, RightAlignedX0(StateRight, state), row.nameY + StateBelow, RowText);
}

void DrawSummary(Game& g) {
    const GameState& gs = g.gs;
    const double output = GeneratorOutput(gs), spare = gs.EnergySpare.value_or(0);
    // Without a generator nothing is in use.
    const double used = output != 0 ? std::floor((output - spare) / output * 100) : 0;
    const std::string heat = "USED:" + PlainNum(used) + "%  HEAT:" + PlainNum(std::floor(gs.GeneratorHeat)) + "%";
    // The line is marked once more than 90 % is used or the heat passes 100.
    DrawPanelText(g, heat, CentredX0(SummaryCentre, heat), HeatY,
                  used > 90 || gs.GeneratorHeat > 100 ? RowMarked : RowText);
    const std::string gen =
        "GEN:" + PlainNum(FittedCount(gs, CompPowerPlant)) + "  SPARE.:" + PlainNum(std::floor(spare));
    DrawPanelText(g, gen, CentredX0(SummaryCentre, gen), GeneratorY, RowText);
}

}  // namespace

void DrawEnergyList(Game& g) {
    DrawPanelBack(g, BackEnergy);
    for (const PowerRow& row : PowerRows) DrawPowerRow(g, row);
    DrawSummary(g);
}

void ClickPowerBars(Game& g) {
    GameState& gs = g.gs;
    const int x = gs.CursorPos.X, y = gs.CursorPos.Y;
    // A click outside columns 386..489 changes nothing.
    if (!OnBar(x)) return;
    for (const PowerRow& row : PowerRows) {
        const EnergySystem& sys = EnergySystemTable[row.system];
        const int top = row.nameY + StateBelow;
        // Life support has no missing flag, so its row is never skipped.
        if (y < top || y > top + BandHeight || (sys.missing && gs.*sys.missing)) continue;
        // The asked value runs from 1 at x 386 (floor(1 / 1.05 * 2)) to 198 at x 489.
        AllotPower(g, sys, BarPower(x));
    }
}

}  // namespace qv
