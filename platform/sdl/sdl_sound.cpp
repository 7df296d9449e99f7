/*
 * Turns PCM sounds into the mixer's own format for numbered channels and streams numbered music
 * tracks from the game folder. Each channel keeps its converted samples in State, because the
 * mixer's chunk plays them from that buffer without a copy. Music files reach the mixer through a
 * read-only SDL_RWops over a ContentFile. When a track ends, the mixer's thread only raises
 * MusicFinished, and ContinueMusic on the game's thread starts the next one. OpenSound must
 * succeed before loads or music do anything, and CloseSound frees music and every channel before
 * it shuts the mixer.
 */
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/content_file.h"
#include "platform/sdl/sdl_state.h"

namespace qv {

// Raised by OnMusicFinished, cleared by FreeMusic and MusicPlay, and consumed once by
// ContinueMusic.
std::atomic<bool> MusicFinished{false};

namespace {

constexpr int MixRate = 44100;
constexpr int MixChunkBytes = 1024;

// Every channel call checks this before it indexes State's channel array.
bool ValidChannel(int channel) { return channel >= 0 && channel < SoundChannels; }

// The SDL sample format of a PCM WAV; 0 for what the mixer cannot take.
SDL_AudioFormat PcmFormat(const SoundData& sound) {
    // Format tag 1 is plain integer PCM; 8-bit WAV samples are unsigned and wider ones signed
    // little-endian, so 24-bit and compressed sounds are refused.
    if (sound.formatTag != 1) return 0;
    switch (sound.bitsPerSample) {
        case 8: return AUDIO_U8;
        case 16: return AUDIO_S16LSB;
        case 32: return AUDIO_S32LSB;
        default: return 0;
    }
}

// Converts the sound's samples to the format the mixer was opened with.
bool ConvertForMixer(const SoundData& sound, std::vector<Uint8>& out) {
    const SDL_AudioFormat from = PcmFormat(sound);
    if (!from || sound.channels == 0 || sound.channels > 8 || sound.samplesPerSec == 0) return false;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return false;

    // Only whole sample frames: a file cut short loses its last partial frame.
    const size_t frame = static_cast<size_t>(sound.channels) * (sound.bitsPerSample / 8);
    // For example, stereo 16-bit gives 4-byte frames, so 1001 bytes keep 1000.
    const size_t bytes = sound.samples.size() / frame * frame;
    // Keeps cvt.len, an int, in range with room left for the conversion's growth.
    if (bytes == 0 || bytes > static_cast<size_t>(INT32_MAX / 64)) return false;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(sound.channels), static_cast<int>(sound.samplesPerSec),
                          format, static_cast<Uint8>(channels), rate) < 0)
        return false;
    cvt.len = static_cast<int>(bytes);
    // SDL converts in place and may need len_mult times the input, so the buffer is sized for the
    // worst case first.
    out.assign(bytes * static_cast<size_t>(cvt.len_mult), 0);
    std::memcpy(out.data(), sound.samples.data(), bytes);
    cvt.buf = out.data();
    if (cvt.needed) {
        if (SDL_ConvertAudio(&cvt) != 0) return false;
        // len_cvt is the converted length; without a conversion the copy already has the right
        // size.
        out.resize(static_cast<size_t>(cvt.len_cvt));
    }
    return !out.empty();
}

void OnMusicFinished() { MusicFinished = true; }

void FreeMusic(SdlPlatform::State& s) {
    if (s.music) {
        Mix_HaltMusic();
        Mix_FreeMusic(s.music);
    }
    s.music = nullptr;
    s.track = 0;
    MusicFinished = false;  // halting reports an end too: it is not one
}

}  // namespace

bool SdlPlatform::OpenSound() {
    State& s = *s_;
    if (s.audioUp) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        s.error = SDL_GetError();
        return false;
    }
    // 44.1 kHz stereo with 1024-byte chunks; the conversions above aim at whatever the mixer
    // actually opened.
    if (Mix_OpenAudio(MixRate, MIX_DEFAULT_FORMAT, 2, MixChunkBytes) != 0) {
        s.error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Mixer channel numbers then match the indices of State's channels.
    Mix_AllocateChannels(SoundChannels);
    Mix_HookMusicFinished(OnMusicFinished);
    s.audioUp = true;
    return true;
}

void SdlPlatform::CloseSound() {
    State& s = *s_;
    if (!s.audioUp) return;
    FreeMusic(s);
    for (int c = 0; c < SoundChannels; ++c) SoundRelease(c);
    // Unhooked before the mixer closes, so no end is reported afterwards.
    Mix_HookMusicFinished(nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.audioUp = false;
}

// --- Channels ------------------------------------------------------------------

bool SdlPlatform::SoundLoad(int channel, const SoundData& sound) {
    if (!ValidChannel(channel)) return false;
    // Freeing the old sound first leaves the channel empty when the new one fails.
    SoundRelease(channel);
    State::Channel& c = s_->channels[channel];
    if (!s_->audioUp || !ConvertForMixer(sound, c.pcm)) {
        c.pcm.clear();
        return false;
    }
    // The chunk points into c.pcm, so pcm must not change while the chunk exists.
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    if (!c.chunk) c.pcm.clear();
    return c.chunk != nullptr;
}

void SdlPlatform::SoundPlay(int channel) {
    if (!ValidChannel(channel) || !s_->channels[channel].chunk) return;
    // Zero loops: the sound plays once.
    Mix_PlayChannel(channel, s_->channels[channel].chunk, 0);
}

void SdlPlatform::SoundStop(int channel) {
    if (ValidChannel(channel) && s_->audioUp) Mix_HaltChannel(channel);
}

void SdlPlatform::SoundRelease(int channel) {
    if (!ValidChannel(channel)) return;
    State::Channel& c = s_->channels[channel];
    if (c.chunk) {
        // Halted before freeing, so the mixer no longer reads the chunk.
        Mix_HaltChannel(channel);
        Mix_FreeChunk(c.chunk);  // the samples are ours, freed below
    }
    c.chunk = nullptr;
    c.pcm.clear();
    // clear alone would keep the old capacity.
    c.pcm.shrink_to_fit();
}

bool SdlPlatform::SoundIsPlaying(int channel) const {
    return ValidChannel(channel) && s_->channels[channel].chunk && Mix_Playing(channel);
}

// --- Music ---------------------------------------------------------------------

namespace {

// The mixer reads a music file through this: only the regular file opened,
// and never past the size it had then.
struct MusicFile {
    ContentFile file;
    // The read position, advanced by MusicRead and set by MusicSeek.
    Sint64 at = 0;
};

// data1 holds the MusicFile that OpenTrack allocated.
MusicFile& Of(SDL_RWops* rw) { return *static_cast<MusicFile*>(rw->hidden.unknown.data1); }

Sint64 MusicSize(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).file.Size()); }

Sint64 MusicSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MusicFile& m = Of(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? m.at : static_cast<Sint64>(m.file.Size());
    if (whence != RW_SEEK_SET && whence != RW_SEEK_CUR && whence != RW_SEEK_END) return SDL_SetError("bad seek");
    const Sint64 to = base + offset;
    if (to < 0) return SDL_SetError("seek before the start");
    return m.at = to;
}

size_t MusicRead(SDL_RWops* rw, void* into, size_t size, size_t count) {
    MusicFile& m = Of(rw);
    // Refuses a size times count that would overflow.
    if (size == 0 || count > SIZE_MAX / size) return 0;
    const size_t got = m.file.ReadAt(static_cast<uint64_t>(m.at), into, size * count);
    m.at += static_cast<Sint64>(got);
    return got / size;
}

// Writing is refused: the file is read-only to the mixer.
size_t MusicWrite(SDL_RWops*, const void*, size_t, size_t) { return 0; }

// Called by the mixer, which owns the RWops; frees the MusicFile and then the RWops.
int MusicClose(SDL_RWops* rw) {
    delete &Of(rw);
    SDL_FreeRW(rw);
    return 0;
}

// The file of track n: music/trackNN with the first extension that names a
// readable regular file; null when there is none.
SDL_RWops* OpenTrack(const std::string& gameDir, int track) {
    static constexpr const char* Extensions[] = {".ogg", ".flac", ".mp3", ".wav"};
    char name[32];
    // Track 7 becomes "track07".
    std::snprintf(name, sizeof name, "track%02d", track);
    for (const char* ext : Extensions) {
        ContentFile file(gameDir + "/music/" + name + ext, MaxMusicFileBytes);
        if (!file.Ok()) continue;
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->size = MusicSize;
        rw->seek = MusicSeek;
        rw->read = MusicRead;
        rw->write = MusicWrite;
        rw->close = MusicClose;
        rw->hidden.unknown.data1 = new MusicFile{std::move(file)};
        return rw;
    }
    return nullptr;
}

}  // namespace

void SdlPlatform::MusicPlay(int track) {
    State& s = *s_;
    FreeMusic(s);
    // Freeing first stops any earlier track even when the new one cannot start.
    if (!s.audioUp || track < 1 || track > 99) return;
    SDL_RWops* file = OpenTrack(s.gameDir, track);
    if (!file) return;
    s.music = Mix_LoadMUS_RW(file, 1);  // the music owns the file from here, whatever the outcome
    if (!s.music) return;
    // One loop: the track plays once and then fires the finish hook.
    if (Mix_PlayMusic(s.music, 1) != 0) {
        Mix_FreeMusic(s.music);
        s.music = nullptr;
        return;
    }
    s.track = track;
    MusicFinished = false;
}

void SdlPlatform::MusicStop() { FreeMusic(*s_); }

int SdlPlatform::MusicTrack() const { return s_->track; }

void SdlPlatform::ContinueMusic() {
    if (!MusicFinished.exchange(false)) return;
    // Track 12 ending starts 13; if 13 has no file, track stays 0 and the music stops, and after
    // 99 the range check ends it.
    if (s_->track > 0 && !Mix_PlayingMusic()) MusicPlay(s_->track + 1);
}

}  // namespace qv
