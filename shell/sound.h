#pragma once
#include <string>

#include "state/game.h"

namespace qv {

// Sound effects 1..33, one WAV file each under \sounds\.
constexpr int SoundEffectCount = 33;

// The sound effects by their role. 18 and 30 have files but no use.
enum SoundEffect : int {
    SndDisabled = 1,         // a disabled officer button; a merchant hails the player
    SndReport = 2,           // an officer's report or question; Escape to the menu
    SndJettison = 3,         // food to chemicals thrown out of the hold
    SndClick = 4,            // the ordinary click
    SndCargoMove = 5,        // computers to alcohol thrown out; debris or a pod tractored aboard
    SndStatic = 6,           // static on the viewer or over the fight
    SndHalt = 7,             // engines stopped; communications broken off
    SndNegative = 8,         // refusal or bad news
    SndAsteroidHit = 9,      // an asteroid hits the ship
    SndOrbit = 10,           // entering or leaving orbit
    SndScan = 11,            // a scan; the backup generator switched
    SndCombatMode = 12,      // combat mode on or off
    SndNoMoney = 13,
    SndHoldFull = 14,
    SndNoHardpoint = 15,
    SndTooHeavy = 16,
    SndNoCargoRoom = 17,
    SndMembersOnly = 19,
    SndCountermeasure = 20,  // the countermeasure rack started
    SndSpecialStart = 21,    // another special fight component started
    SndBeamFire = 22,        // 22..24 at random for the player's beams
    SndBeamFire2 = 23,
    SndBeamFire3 = 24,
    SndMissileLaunch = 25,   // 25 or 26 at random for the player's missiles
    SndMissileLaunch2 = 26,
    SndHit = 27,             // the player's shot hits
    SndShipHit = 28,         // the player's hull is hit; a component destroyed
    SndDamage = 29,          // severe damage, either side
    SndMiss = 31,            // a shot misses, either side
    SndShieldHit = 32,       // the player's shields take a hit
    SndExplosion = 33,       // the opponent's ship explodes
};

// The channel argument that asks for any channel.
constexpr int AnyChannel = -1;

// Builds the file names of the 33 sound effects.
void LoadSoundBank(Game& g);

// Plays sound effect SoundNo (1..33) on Channel (0..7, or -1 for any).
// Returns false when the request failed.
bool PlaySoundEffect(Game& g, int SoundNo, int Channel);

// Reads the WAV file FName into sound channel Ldsb (not playing). False
// when the file cannot be read or is not a PCM wave; the channel is then
// empty.
bool LoadWAVIntoDSB(Game& g, const std::string& FName, int Ldsb);

// The sound device around start-up and shutdown.
void OpenSoundDevice(Game& g);
void ReleaseSoundDevice(Game& g);

}  // namespace qv
