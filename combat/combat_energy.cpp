// Combat energy: a weapons charge that shots spend and a shields charge
// that the opponent's hits drain, each refilled every frame towards its
// allotment. The set-up derives capacities and allotments from the fitted
// components and the bridge's power settings; the player moves units
// between the allotments on the energy panel.
#include <algorithm>

#include "combat/combat.h"
#include "shell/sound.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv {

namespace {

constexpr int BarsBottom = 446;  // the line under the bars' lowest row
constexpr int BarsTop = 346;
constexpr int BarW = 20, BarH = 100;
constexpr int FreeBarX = 446, WeaponsBarX = 473, ShieldsBarX = 500;
constexpr int WeaponsMarkerX = 470, ShieldsMarkerX = 497;
constexpr int MarkerW = 24, MarkerH = 6;
constexpr int BaseCapacity = 10;
constexpr int ClickChannel = 1;

double Num(const VarNum& v) { return v.value_or(0); }

// The capacity of one side: the energy values of its fitted components.
int16_t Capacity(const GameState& gs, int group, int field) {
    int16_t max = 0;
    for (int i = 1; i <= gs.ShipHardpoints; ++i)
        if (gs.HardpointComp(i, 1) == group) Add(max, CompSpecValue(gs, group, gs.HardpointComp(i, 2), field));
    Add(max, BaseCapacity);
    return max;
}

// A charge above its allotment drops to it; otherwise it grows by one step
// and never past the capacity.
void Refill(double& charge, int allot, int capacity, float step) {
    if (charge > allot) {
        charge = allot;
        return;
    }
    charge += step;
    if (charge > capacity) charge = capacity;
}

// The first row of a bar's picture shown: the bar grows upwards from the
// bottom and always shows a row at least.
int BarTop(double fraction) { return std::clamp(100 - static_cast<int>(IntPart(fraction * 100)), 0, 99); }

void DrawBar(Game& g, int x, int column, int top) {
    BltFast(g.platform.BackBuffer(), x, BarsTop + top, g.gs.FightEnergyPic.get(),
            SrcRect{column * BarW, top, column * BarW + BarW, BarH}, BlitMode::Keyed);
}

// The line of an allotment on its bar (single precision, as it is drawn).
float AllotLine(int allot, int capacity) {
    return static_cast<float>(BarsBottom) - static_cast<float>(allot) / static_cast<float>(capacity) * 100.0f;
}

void DrawMarker(Game& g, int x, int allot, int capacity) {
    const double line = allot <= capacity ? AllotLine(allot, capacity) : BarsTop;
    int y = 0;
    Store(y, line - 4);
    BltFast(g.platform.BackBuffer(), x, y, g.gs.EnergyMarkerPic.get(), SrcRect{0, 0, MarkerW, MarkerH},
            BlitMode::Keyed);
}

bool InBar(Point at, int x) { return x < at.x && at.x < x + BarW && BarsTop < at.y && at.y < BarsBottom; }

// A click on a bar moves the allotment's line to the clicked row: units
// come from the free count or go back to it. What the free units cannot
// pay for is not given, and no unit is made on the way.
void MoveAllotment(int16_t& allot, int16_t& free, int capacity, int y) {
    const double D = (AllotLine(allot, capacity) - y) / 100.0 * capacity;
    if (D < 0 || free > D) {
        int16_t target = allot;
        if (!Store(target, allot + D)) return;
        free = static_cast<int16_t>(free - (target - allot));
        allot = target;
    } else {
        allot = static_cast<int16_t>(allot + free);
        free = 0;
    }
}

// The receiver's allotment grows by a fifth of the giver's, up to its
// capacity, and the giver's shrinks by what the receiver gained.
void TransferAllotment(int16_t& giver, int16_t& receiver, int receiverCapacity) {
    const double A = giver * 0.2;
    const int16_t before = receiver;
    if (receiver + A <= receiverCapacity)
        Store(receiver, receiver + A);
    else
        receiver = static_cast<int16_t>(receiverCapacity);
    giver = static_cast<int16_t>(giver - std::max(0, receiver - before));
}

// The receiving charge moves a fifth of the way to its allotment, with no
// more than the giving charge holds.
double ChargeGain(double charge, int allot, double giverCharge) {
    return std::min((allot - charge) / 5, giverCharge);
}

}  // namespace

void d_CalculateEnergyLevels(Game& g) {
    GameState& gs = g.gs;
    gs.FightWeaponsMax = Capacity(gs, CompWeapon, 7);
    Store(gs.FightWeaponsAllot, gs.FightWeaponsMax * (Num(gs.EnergyWeaponsAllot) / 100));
    gs.FightWeaponsEnergy = gs.FightWeaponsMax * (Num(gs.EnergyWeaponsLevel) / 100);
    gs.FightShieldsMax = Capacity(gs, CompShield, 6);
    Store(gs.FightShieldsAllot, gs.FightShieldsMax * (Num(gs.EnergyShieldsAllot) / 100));
    gs.FightShieldsEnergy = gs.FightShieldsMax * (Num(gs.EnergyShieldsLevel) / 100);
    Store(gs.FightEnergyTotal, gs.FightWeaponsAllot + gs.FightShieldsAllot + 1);
    gs.FightEnergyFree = 1;
}

void d_UpdateEnergy(Game& g) {
    GameState& gs = g.gs;
    // The shields refill fifty times more slowly than the weapons.
    Refill(gs.FightShieldsEnergy, gs.FightShieldsAllot, gs.FightShieldsMax,
           static_cast<float>(gs.FightShieldsMax) / 5000.0f);
    Refill(gs.FightWeaponsEnergy, gs.FightWeaponsAllot, gs.FightWeaponsMax,
           static_cast<float>(gs.FightWeaponsMax) / 100.0f);
}

void d_DrawEnergy(Game& g) {
    const GameState& gs = g.gs;
    int freeTop = 0;
    if (gs.FightEnergyTotal > 0 && gs.FightEnergyFree <= gs.FightEnergyTotal)
        freeTop = BarTop(static_cast<float>(gs.FightEnergyFree) / static_cast<float>(gs.FightEnergyTotal));
    if (gs.FightEnergyFree < 5) freeTop = 99;
    DrawBar(g, FreeBarX, 0, std::clamp(freeTop, 0, 99));
    if (gs.FightWeaponsMax > 0) DrawBar(g, WeaponsBarX, 1, BarTop(gs.FightWeaponsEnergy / gs.FightWeaponsMax));
    if (gs.FightShieldsMax > 0) DrawBar(g, ShieldsBarX, 2, BarTop(gs.FightShieldsEnergy / gs.FightShieldsMax));
    if (gs.FightWeaponsMax > 0) DrawMarker(g, WeaponsMarkerX, gs.FightWeaponsAllot, gs.FightWeaponsMax);
    if (gs.FightShieldsMax > 0) DrawMarker(g, ShieldsMarkerX, gs.FightShieldsAllot, gs.FightShieldsMax);
}

void d_CheckPowerDistribution(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    const auto click = [&] { PlaySoundEffect(g, SndClick, ClickChannel); };
    if (gs.FightEnergyTotal > 5 && gs.FightWeaponsMax > BaseCapacity && InBar(at, WeaponsBarX)) {
        click();
        MoveAllotment(gs.FightWeaponsAllot, gs.FightEnergyFree, gs.FightWeaponsMax, at.y);
    }
    if (gs.FightEnergyTotal > 5 && gs.FightShieldsMax > BaseCapacity && InBar(at, ShieldsBarX)) {
        click();
        MoveAllotment(gs.FightShieldsAllot, gs.FightEnergyFree, gs.FightShieldsMax, at.y);
    }
    // Weapons to shields: the weapons charge goes into the shields.
    if (gs.FightWeaponsAllot > 5 && 474 < at.x && at.x < 494 && 449 < at.y && at.y < 463) {
        click();
        TransferAllotment(gs.FightWeaponsAllot, gs.FightShieldsAllot, gs.FightShieldsMax);
        gs.FightShieldsEnergy += ChargeGain(gs.FightShieldsEnergy, gs.FightShieldsAllot, gs.FightWeaponsEnergy);
        gs.FightWeaponsEnergy = 0;
    }
    // Shields to weapons: the shields charge pays for what the weapons gain.
    if (gs.FightShieldsAllot > 5 && 499 < at.x && at.x < 519 && 449 < at.y && at.y < 463) {
        click();
        TransferAllotment(gs.FightShieldsAllot, gs.FightWeaponsAllot, gs.FightWeaponsMax);
        const double gain = ChargeGain(gs.FightWeaponsEnergy, gs.FightWeaponsAllot, gs.FightShieldsEnergy);
        gs.FightWeaponsEnergy += gain;
        gs.FightShieldsEnergy = std::max(0.0, gs.FightShieldsEnergy - gain);
    }
}

}  // namespace qv
