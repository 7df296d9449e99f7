#pragma once
// Fields of the fight screen. Every fight's set-up gives them their start
// values again (but for the few that run on from fight to fight); none of
// them is saved, except the launchers' missiles, which belong to the ship.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

// Rows of the player's weapon list: every hardpoint of the largest hull
// (16) may hold a weapon, and three special weapons come on top.
inline constexpr int WeaponRowsMax = 19;
// Rows of the opponent's weapon list (its templates hold four at most).
inline constexpr int OppWeaponRowsMax = 10;

struct CombatFields {
    bool FightLoopOn = false;
    int16_t OppShip = 0;   // the other-ship slot of the opponent
    int16_t OppClass = 0;  // 1 SCOUT .. 5 PIRATE
    // A bridge order or a ship opening fire asks for a fight against OppShip;
    // the bridge screen starts it in the same click or pass.
    bool FightRequested = false;

    // The opponent's systems, now and at most. -10000 marks a system
    // destroyed and reported, -9999..0 destroyed and not yet reported.
    int16_t OppHull = 0, OppWeapons = 0, OppShields = 0, OppSensors = 0, OppPower = 0, OppPropulsion = 0;
    int16_t OppHullMax = 0, OppWeaponsMax = 0, OppShieldsMax = 0, OppSensorsMax = 0, OppPowerMax = 0,
            OppPropulsionMax = 0;
    // The opponent's weapons: row 0 the count, rows 1.. the template slot;
    // the missiles left per row, and the ticks until each row may fire
    // again (its shot strikes when the count reaches 1).
    Table<int16_t, 0, OppWeaponRowsMax> OppWeaponList, OppMissileAmmo, OppShotTimer;
    int16_t OppSurrender = 0;  // 3 while the opponent offers its surrender

    // The five special components: 0 ready, above 0 active, below 0 cooling.
    Table<int16_t, 0, 5> SpecialState;

    // The player's weapons: row 0 the count; rows hold a hardpoint 1..16,
    // 20 DRAGON ION BEAM, 21 RAPIER MISSILE, 22 SHRIKE BIOMISSILE, 0 spent.
    // A row is ready while its reload count is below 0.
    Table<int16_t, 0, WeaponRowsMax> WeaponList, WeaponReload;
    int16_t SelectedWeapon = 0;  // a row, 0 none
    int16_t SelectedTarget = 0;  // 1 hull, 2 power, 3 propulsion, 4 weapons, 5 sensors

    // The ticker: 1 the upper line, 2 the lower, 3 where a message is posted.
    Table<std::string, 0, 3> FightText;

    // The approach, 0 the far end .. 50 the closest, and each side's wish.
    double ShipApproach = 0, OppApproach = 0, FightApproach = 0;

    // Combat energy: the two charges, their capacities and allotments, the
    // units allotted to neither, and the full scale of the free bar.
    double FightWeaponsEnergy = 0, FightShieldsEnergy = 0;
    int16_t FightWeaponsMax = 0, FightShieldsMax = 0;
    int16_t FightWeaponsAllot = 0, FightShieldsAllot = 0, FightEnergyFree = 0, FightEnergyTotal = 0;

    // Animation counters, -1 while idle.
    double ImpactFrame = -1, MissileShotFrame = -1, BeamShotFrame = -1, ShipShieldFrame = -1, OppShieldFrame = -1,
           OppExploFrame = -1;

    // The command panel's countdowns, in ticks of the fight timer; 0 idle.
    int16_t PlayerSurrenderCountdown = 0, FleeCountdown = 0, AutodestructCountdown = 0;
    // Ticks left to show each warning light 1..5; runs on across fights.
    Table<int16_t, 0, 5> FightWarningTimer;
    // The range marker's animation, 0 <= value < 8; runs on across fights.
    double EnemyIconFrame = 0;
    // Worked out afresh in every fight frame; on the hit rolls' own scale.
    int16_t BeamHitChance = 0, MissileHitChance = 0, OppBeamHitChance = 0, OppMissileHitChance = 0;

    // Pictures of the fight screen, loaded when a fight starts.
    PicturePtr FightBackPic, OppShipPic, FightExploPic, ImpactPic, OppShieldPic, ShipShieldPic;
    PicturePtr EnemyIconPic, SurrenderPic, WarningsPic, TargetButtPic, FightEnergyPic, EnergyMarkerPic;
    PicturePtr ReadyButtonPic, SpecsPic, IndiSmallPic, IndiLargePic, FightCompsPic, FightFontPic;
    // The player's shot, by weapon row.
    Table<PicturePtr, 0, WeaponRowsMax> FightWeaponPic;

    // Missiles left in the launcher on each hardpoint 1..20 (saved).
    Table<int16_t, 0, 20> HardpointAmmo;
};

}  // namespace qv
