/*
 * Shared pieces for the SDL tests. SdlTest points SDL at its dummy video and audio drivers before
 * each test builds an SdlPlatform. Tone builds PCM sound data, and WriteWav stores it as a WAV
 * file that the music player can load from disk.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.h"
#include "tests/harness/scratch_dir.h"

namespace qv::test {

// Every test runs on SDL's dummy drivers: no display or sound card needed.
class SdlTest : public ::testing::Test {
protected:
    // Overwrites any driver the caller's environment names. This must run before SdlPlatform opens
    // anything, which the fixture's SetUp ensures.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

// A PCM sound of `seconds` of a quiet square wave.
inline SoundData Tone(double seconds, uint16_t bits = 8, uint16_t channels = 1, uint32_t rate = 22050) {
    SoundData s;
    s.channels = channels;
    s.samplesPerSec = rate;
    s.bitsPerSample = bits;
    // Bytes per frame: 16-bit stereo gives 2 * 16 / 8 = 4.
    s.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    s.avgBytesPerSec = rate * s.blockAlign;
    // The fraction is cut off: 1.0 s at 22050 Hz gives 22050 frames, and Tone(0) gives no samples
    // at all.
    const size_t frames = static_cast<size_t>(seconds * rate);
    s.samples.resize(frames * s.blockAlign);
    // The bytes switch between two values every 64 bytes, whatever the sample width.
    for (size_t i = 0; i < s.samples.size(); ++i) s.samples[i] = (i / 64) % 2 ? 0x90 : 0x70;
    s.name = "tone";
    return s;
}

// Writes `sound` as a WAV file.
inline void WriteWav(const std::filesystem::path& path, const SoundData& s) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size counts everything after this field. That is "WAVE" (4), the fmt chunk header
    // and body (8 + 16) and the data header (8), so 36 plus the samples.
    u32(static_cast<uint32_t>(36 + s.samples.size()));
    f.write("WAVEfmt ", 8);
    u32(16);
    // formatTag comes from the SoundData as given, so a test can write an unusual format.
    u16(s.formatTag);
    u16(s.channels);
    u32(s.samplesPerSec);
    u32(s.avgBytesPerSec);
    u16(s.blockAlign);
    u16(s.bitsPerSample);
    f.write("data", 4);
    u32(static_cast<uint32_t>(s.samples.size()));
    f.write(reinterpret_cast<const char*>(s.samples.data()), static_cast<std::streamsize>(s.samples.size()));
}

}  // namespace qv::test
