#pragma once
// The fight screen's procedures, as its files share them. Other screens
// reach the fight through fight_loop.h and the timer through fight_timer.h.
#include <string>
#include <string_view>

#include "console/cursor_pos.h"  // GetCursorPos: the mouse position read afresh into CursorPos
#include "state/game.h"

namespace qv {

// Weapon codes of the player's list besides hardpoints.
inline constexpr int DragonBeamCode = 20;
inline constexpr int RapierMissileCode = 21;
inline constexpr int ShrikeMissileCode = 22;

// Targets of the player's shots.
enum FightTarget : int { TargetHull = 1, TargetPower = 2, TargetPropulsion = 3, TargetWeapons = 4, TargetSensors = 5 };

// A system value that marks a destroyed system already reported.
inline constexpr int16_t SystemReported = -10000;

// Set-up and the screen (fight_loop.cpp, fight_end.cpp).
void d_FightShipConfig(Game& g);
void d_DrawFightBack(Game& g);
// Carries out the end of a fight whose loop has ended: aftermath, the next
// fight, or the return to flight.
void d_EndFight(Game& g);
// The game is lost in the fight: the fight closes and the lost-game handler
// takes over. `reason` is the lost game's record parameter.
void d_LoseGame(Game& g, int reason);
// Reasons a fight loses the game: the hull destroyed or the ship destroyed
// by its own hand; no officer left.
inline constexpr int LostShip = 1;
inline constexpr int LostCrew = 2;

// Pictures (fight_pictures.cpp); the shell releases them (UnloadFightBitmaps).
void d_LoadFightGfx(Game& g);

// The opponent: whether the fight can be had at all.
// An opponent the fight can be had against: an existing ship of a type
// that has a race, a class and a hull of 500 points or more.
bool FightableOpponent(const GameState& gs, int ship);

// Surrender, flight and self-destruction (command_panel.cpp).
void d_DrawSurrenderSelection(Game& g);
void d_CheckSurrenderSelection(Game& g);

// Combat energy (combat_energy.cpp).
void d_CalculateEnergyLevels(Game& g);
void d_UpdateEnergy(Game& g);
void d_DrawEnergy(Game& g);
void d_CheckPowerDistribution(Game& g);

// Weapons, targets and firing (weapon_panel.cpp, firing.cpp).
void d_DetermineWeapons(Game& g);
void d_DrawShipWeapons(Game& g);
void d_DrawTargets(Game& g);
void d_CheckWeaponSelection(Game& g);
void d_CheckTargetSelection(Game& g);
// Top of weapon row r (1..count) on the screen, and the click band of the row.
int WeaponRowTop(int row, int count);
int WeaponRowPitch(int count);
// The target button (1..5) under a point, 0 none.
int TargetAt(Point at);

// Shots and explosions (shots.cpp).
void d_DrawWeapon(Game& g);

// Special components (specials.cpp).
void d_DrawSpecialComponents(Game& g);
void d_CheckSpecialSelection(Game& g);

// Crew and component status (status.cpp).
void d_DrawCrewHealth(Game& g);
void d_DrawComponentStatus(Game& g);

// Hit chances and weapon range (hit_chances.cpp).
void d_CalculateProbabilities(Game& g);
void d_CheckWeaponRange(Game& g);
// The range of the player's weapon in a row (0: none), and whether the
// opponent's weapon of range r reaches at the current approach.
int PlayerWeaponRange(const GameState& gs, int code);
bool OpponentReaches(const GameState& gs, int range);

// The opponent (opponent.cpp, approach.cpp, opponent_fire.cpp).
void d_CalculateOpponent(Game& g);
void d_DrawOtherShip(Game& g);
void d_DrawOpponentGauges(Game& g);
void d_CheckOShipMovement(Game& g);
void d_OShipMovement(Game& g);
void d_CheckShipMovement(Game& g);
void d_OpponentsWeapons(Game& g);
void d_OpponentFireWeapon(Game& g);
// Group and item of the opponent's weapon in row `row`.
int OppWeaponGroup(const GameState& gs, int row);
int OppWeaponItem(const GameState& gs, int row);
// The opponent is destroyed: its hull fell below 6.
bool OpponentDestroyed(const GameState& gs);

// Hits (player_hits.cpp, opponent_hits.cpp).
void d_CheckWeaponHit(Game& g, int Weapon);
void d_CheckDestroyedComponent(Game& g);
void d_CheckOpponentWeaponHit(Game& g, int Wpn);
// The request that removes every launcher without missiles left; any
// other value of Co is the hull (0) or a hardpoint.
inline constexpr int LauncherSweep = -1;
void d_CheckBlownComponent(Game& g, int Co);
void d_DamageCrewmember(Game& g, double Hit);

// Messages, warnings and static (messages.cpp).
void d_DrawFightTxt(Game& g);
void d_AddToLetterCount(Game& g);
void d_DrawWarnings(Game& g);
void d_DrawStatic(Game& g);
// Posts a message to the ticker; a later post of the same step replaces it.
void PostFightText(GameState& gs, std::string_view text);

// Drawing helpers.
// The text in the fight's 6 x 6 font, character j (from 1) at x0 + 6j,
// from the font's colour row at source y `rowY`.
void DrawFightGlyphs(Game& g, int x0, int y, std::string_view text, int rowY = 0);

}  // namespace qv
