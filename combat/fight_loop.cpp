// The fight screen: its set-up against one other ship, and its pass.
#include "combat/fight_loop.h"

#include "combat/combat.h"
#include "contacts/random_pick.h"
#include "shell/bridge_pictures.h"
#include "shell/cursor.h"
#include "shell/display.h"
#include "shell/do_events.h"
#include "shell/music.h"
#include "shell/picture_release.h"
#include "world/templates.h"

namespace qv {

namespace {

constexpr int FightTrack = 2;
constexpr int FightLoadMode = 4;
constexpr int MinFightableHull = 500;

// The set-up's start values of the combat state.
void ResetCombatState(GameState& gs) {
    gs.PlayerSurrenderCountdown = gs.OppSurrender = gs.AutodestructCountdown = gs.FleeCountdown = 0;
    for (int k = 1; k <= 5; ++k) gs.SpecialState(k) = 0;
    gs.SelectedWeapon = gs.SelectedTarget = 0;
    for (int i = 1; i <= 3; ++i) gs.FightText(i).clear();
    gs.OppHull = gs.OppWeapons = gs.OppShields = gs.OppSensors = gs.OppPower = gs.OppPropulsion = 0;
    gs.OppHullMax = gs.OppWeaponsMax = gs.OppShieldsMax = gs.OppSensorsMax = gs.OppPowerMax = gs.OppPropulsionMax = 0;
}

void ResetEnergyAndApproach(GameState& gs) {
    gs.FightWeaponsEnergy = gs.FightShieldsEnergy = 0;
    gs.FightWeaponsMax = gs.FightShieldsMax = 0;
    gs.ShipApproach = gs.OppApproach = gs.FightApproach = 0;
}

void IdleAnimations(GameState& gs) {
    gs.OppShieldFrame = gs.ShipShieldFrame = gs.MissileShotFrame = gs.BeamShotFrame = gs.ImpactFrame =
        gs.OppExploFrame = -1;
}

// The frame's drawing, back to front.
void DrawFightScreen(Game& g) {
    const GameState& gs = g.gs;
    d_DrawFightBack(g);
    d_DrawWarnings(g);
    d_DrawEnergy(g);
    d_DrawCrewHealth(g);
    d_DrawComponentStatus(g);
    d_DrawSpecialComponents(g);
    d_DrawShipWeapons(g);
    d_DrawTargets(g);
    if (gs.OppHull > 0 || gs.OppExploFrame == 0) d_DrawOtherShip(g);
    d_DrawSurrenderSelection(g);
    d_DrawWeapon(g);
    d_DrawOpponentGauges(g);
    d_DrawFightTxt(g);
    if (gs.ShipHull.value_or(0) <= gs.ShipHullMax / 5.0) d_DrawStatic(g);
    a_DrawCursor(g);
}

}  // namespace

bool FightableOpponent(const GameState& gs, int ship) {
    if (ship < 1 || ship > gs.OShipCount) return false;
    const int type = gs.OShipType(ship);
    const int race = OShipRace(type), cls = OShipClass(type);
    return race != 0 && cls != 0 && gs.HullPoints(race, cls) >= MinFightableHull;
}

int PickOpponent(Game& g, std::initializer_list<int> types) {
    const GameState& gs = g.gs;
    return PickOneOf(g, 1, gs.OShipCount, [&](int i) {
        for (int t : types)
            if (gs.OShipType(i) == t) return FightableOpponent(gs, i);
        return false;
    });
}

void d_FightLoop(Game& g) {
    GameState& gs = g.gs;
    // A fight needs a real opponent; without one the caller's screen goes on.
    if (!FightableOpponent(gs, gs.OppShip)) return;
    PlayTrack(g, FightTrack);
    ResetCombatState(gs);
    UnloadStationBitmaps(g);
    UnloadMainBitmaps(g);
    gs.FightLoopOn = true;
    d_OpponentsWeapons(g);
    d_CalculateOpponent(g);
    ResetEnergyAndApproach(gs);
    d_CalculateEnergyLevels(g);
    IdleAnimations(gs);
    gs.Timer1Enabled = false;
    gs.Timer2Enabled = true;
    // The weapon list comes first: one shot picture is loaded per row.
    d_DetermineWeapons(g);
    gs.LoadCount = 0;
    gs.LoadMode = FightLoadMode;
    d_LoadFightGfx(g);
    gs.SelectedWeapon = gs.SelectedTarget = 0;
    d_FightShipConfig(g);
}

void d_FightLoopPass(Game& g) {
    GameState& gs = g.gs;
    d_CheckOShipMovement(g);
    d_OShipMovement(g);
    d_CalculateProbabilities(g);
    d_CheckWeaponRange(g);
    d_UpdateEnergy(g);
    DrawFightScreen(g);
    d_AddToLetterCount(g);
    // An explosion that has run its course ended the fight while the frame
    // was drawn: the clicks waiting belong to the screen that comes next.
    if (gs.FightLoopOn) DoEvents(g);
    if (RunningScreen(gs) == Screen::MainMenu) {
        // The menu over the fight, or the lost game's: it draws next, on black.
        FillColour(g.platform.BackBuffer(), 0);
        return;
    }
    FlipBuffers(g);
    if (!gs.FightLoopOn) d_EndFight(g);
}

void d_FightShipConfig(Game& g) {
    GameState& gs = g.gs;
    gs.OppClass = static_cast<int16_t>(OShipClass(gs.OShipType(gs.OppShip)));
}

void d_DrawFightBack(Game& g) {
    BltFast(g.platform.BackBuffer(), 0, 0, g.gs.FightBackPic.get(), SrcRect{0, 0, ScreenWidth, ScreenHeight},
            BlitMode::Opaque);
}

}  // namespace qv
