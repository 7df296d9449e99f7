#pragma once
#include <string>

#include "shell/game.h"

namespace qv {

// Sound effects 1..33, one WAV file each under \sounds\.
constexpr int SoundEffectCount = 33;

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
