#include "shell/sound.h"

#include "shell/wav_reader.h"

namespace qv {

namespace {

bool ValidChannel(int c) { return c >= 0 && c < SoundChannels; }

// Stops and releases what the channel holds, leaving it empty.
void ReleaseChannel(Game& g, int c) {
    if (!g.gs.SoundBuffer(c)) return;
    g.platform.SoundStop(c);
    g.platform.SoundRelease(c);
    g.gs.SoundBuffer(c) = false;
}

// The channel for a request that takes any: the first empty one; with all
// eight in use, a random one, passed over for the next channel whose sound
// has finished when its own still plays, so that a sound is cut off only
// when every channel is sounding.
int ChooseChannel(Game& g) {
    for (int c = 0; c < SoundChannels; ++c)
        if (!g.gs.SoundBuffer(c)) return c;
    const int drawn = static_cast<int>(IntPart(SoundChannels * Rnd(g)));
    for (int k = 0; k < SoundChannels; ++k) {
        const int c = (drawn + k) % SoundChannels;
        if (!g.platform.SoundIsPlaying(c)) return c;
    }
    return drawn;
}

}  // namespace

void LoadSoundBank(Game& g) {
    for (int i = 1; i <= SoundEffectCount; ++i) g.gs.SoundName(i) = std::to_string(i) + ".wav";
}

bool LoadWAVIntoDSB(Game& g, const std::string& FName, int Ldsb) {
    SoundData sound;
    sound.name = FName;
    if (!ReadWavFile(FName, sound)) return false;
    g.gs.SoundBuffer(Ldsb) = g.platform.SoundLoad(Ldsb, sound);
    return g.gs.SoundBuffer(Ldsb);
}

bool PlaySoundEffect(Game& g, int SoundNo, int Channel) {
    if (SoundNo < 1 || SoundNo > SoundEffectCount) return false;
    if (Channel != AnyChannel && !ValidChannel(Channel)) return false;
    const int c = Channel == AnyChannel ? ChooseChannel(g) : Channel;
    ReleaseChannel(g, c);
    if (!LoadWAVIntoDSB(g, g.Path("\\sounds\\" + g.gs.SoundName(SoundNo)), c)) return false;
    g.platform.SoundPlay(c);
    return true;
}

void OpenSoundDevice(Game& g) { g.gs.SoundDevice = g.platform.OpenSound(); }

void ReleaseSoundDevice(Game& g) {
    for (int c = 0; c < SoundChannels; ++c) {
        g.platform.SoundRelease(c);
        g.gs.SoundBuffer(c) = false;
    }
    g.platform.CloseSound();
    g.gs.SoundDevice = false;
}

}  // namespace qv
