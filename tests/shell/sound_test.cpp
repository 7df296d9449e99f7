/*
 * Tests ReadWav, which accepts only well-formed PCM WAVE data, and PlaySoundEffect, which loads a
 * numbered sound into one of eight channels and plays it. The WAV cases start from a good PcmWav
 * buffer and overwrite or cut bytes at known offsets. The channel cases read the harness's
 * recorded stop, release and play calls to see which channel each request used. An explicit
 * channel cuts off what it holds, while -1 takes the lowest empty channel, then a finished one,
 * then a random sounding one.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/sound.h"
#include "shell/wav_reader.h"
#include "tests/shell/shell_game.h"

namespace qv::test {
namespace {

// --- The WAV reader -----------------------------------------------------

std::vector<uint8_t> WithBytes(std::vector<uint8_t> wav, size_t at, std::vector<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), wav.begin() + static_cast<long>(at));
    return wav;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> wav, size_t size) {
    wav.resize(size);
    return wav;
}

// A wave with an 18-byte format record (extra size 0) and a LIST chunk
// whose text holds "data" before the real samples.
std::vector<uint8_t> WavWithListBeforeData() {
    std::vector<uint8_t> w = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    // Format record: size 18, PCM tag 1, one channel, 8000 samples and 8000 bytes per second,
    // block align 1, 8 bits, and extra size 0.
    PutLe(w, 18, 4);
    PutLe(w, 1, 2);
    PutLe(w, 1, 2);
    PutLe(w, 8000, 4);
    PutLe(w, 8000, 4);
    PutLe(w, 1, 2);
    PutLe(w, 8, 2);
    PutLe(w, 0, 2);
    // The LIST chunk's size 5 is odd, so a pad byte follows; a reader must step over size plus pad
    // rather than search for the text "data".
    w.insert(w.end(), {'L', 'I', 'S', 'T', 5, 0, 0, 0, 'd', 'a', 't', 'a', '!', 0});  // odd size, padded
    w.insert(w.end(), {'d', 'a', 't', 'a', 3, 0, 0, 0, 7, 8, 9});
    return w;
}

struct WavCase {
    const char* name;
    std::vector<uint8_t> bytes;
    bool accepted;
    size_t samples;
};

TEST(WavReader, AcceptsProperPcmAndRefusesEverythingElse) {
    const std::vector<uint8_t> good = PcmWav(100);  // fmt at 12, data header at 36, samples at 44
    // Each broken case overwrites one field of good: offset 16 is the fmt size, 20 the format tag,
    // 32 the block align, 34 the bits per sample and 40 the data size.
    const WavCase cases[] = {
        {"plain 16-byte fmt", good, true, 100},
        {"16-bit stereo", PcmWav(400, 16, 2), true, 400},
        {"empty file", {}, false, 0},
        {"no RIFF header", WithBytes(good, 0, {'R', 'I', 'F', 'X'}), false, 0},
        {"no fmt chunk", WithBytes(good, 12, {'j', 'u', 'n', 'k'}), false, 0},
        {"no data chunk", WithBytes(good, 36, {'j', 'u', 'n', 'k'}), false, 0},
        {"FMT in capitals", WithBytes(good, 12, {'F', 'M', 'T', ' '}), false, 0},
        {"DATA in capitals", WithBytes(good, 36, {'D', 'A', 'T', 'A'}), false, 0},
        {"non-PCM format", WithBytes(good, 20, {2, 0}), false, 0},
        {"24-bit samples", WithBytes(WithBytes(good, 34, {24, 0}), 32, {3, 0}), false, 0},
        {"fmt shorter than a format record", WithBytes(good, 16, {12, 0, 0, 0}), false, 0},
        {"fmt size past the end", WithBytes(good, 16, {0xF0, 0xFF, 0xFF, 0x7F}), false, 0},
        {"file ends inside fmt", Cut(good, 30), false, 0},
        {"file ends inside the data header", Cut(good, 40), false, 0},
        {"data size past the end", WithBytes(good, 40, {0xFF, 0xFF, 0xFF, 0xFF}), false, 0},
        {"file cut inside the samples", Cut(good, 94), false, 0},
        {"a partial last sample frame is dropped", PcmWav(101, 16), true, 100},
        {"no samples", PcmWav(0), false, 0},
        {"data before fmt", WithBytes(WithBytes(good, 12, {'d', 'a', 't', 'a'}), 36, {'f', 'm', 't', ' '}), false, 0},
        {"text 'data' inside another chunk is not the samples", WavWithListBeforeData(), true, 3},
    };
    for (const WavCase& c : cases) {
        SoundData sound;
        EXPECT_EQ(ReadWav(c.bytes.data(), c.bytes.size(), sound), c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_EQ(sound.samples.size(), c.samples) << c.name;
        }
    }
}

TEST(WavReader, ReadsTheFormatRecord) {
    const std::vector<uint8_t> w = WavWithListBeforeData();
    SoundData sound;
    ASSERT_TRUE(ReadWav(w.data(), w.size(), sound));
    EXPECT_EQ(sound.formatTag, 1);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.samplesPerSec, 8000u);
    EXPECT_EQ(sound.bitsPerSample, 8);
    EXPECT_EQ(sound.samples, (std::vector<uint8_t>{7, 8, 9}));
}

// --- Channels ------------------------------------------------------------

int Count(const HeadlessPlatform& p, RecordedCall::Kind kind, int channel) {
    int n = 0;
    // Adds one for each recorded call of that kind whose value is the channel.
    for (const RecordedCall& c : p.calls) n += c.kind == kind && c.value == channel;
    return n;
}

TEST(SoundEffects, SameChannelCutsOffTheFirstSound) {
    ShellGame s;
    s.h.ClearCalls();
    EXPECT_TRUE(PlaySoundEffect(s.g(), 10, 3));
    // The second request on channel 3 stops and releases the first sound once before playing.
    EXPECT_TRUE(PlaySoundEffect(s.g(), 2, 3));
    EXPECT_EQ(s.h.SoundsPlayed(), (std::vector<std::pair<int, int>>{{10, 3}, {2, 3}}));
    EXPECT_EQ(Count(s.h.platform, RecordedCall::Kind::SoundStop, 3), 1);
    EXPECT_EQ(Count(s.h.platform, RecordedCall::Kind::SoundRelease, 3), 1);
    EXPECT_EQ(Count(s.h.platform, RecordedCall::Kind::SoundPlay, 3), 2);
    EXPECT_TRUE(s.h.platform.SoundIsPlaying(3));
}

TEST(SoundEffects, AnyChannelTakesTheLowestEmptyOneThenAFinishedOne) {
    ShellGame s;
    for (int c : {0, 1, 2, 4, 5, 6, 7}) PlaySoundEffect(s.g(), 4, c);
    s.h.ClearCalls();
    EXPECT_TRUE(PlaySoundEffect(s.g(), 6, -1));
    EXPECT_EQ(s.h.SoundsPlayed(), (std::vector<std::pair<int, int>>{{6, 3}}));

    // All eight hold a sound; only channel 5 has finished.
    s.h.platform.AdvanceTime(1.0);
    // After one second every sound has finished; refilling all channels but 5 leaves channel 5 as
    // the only finished one.
    for (int c : {0, 1, 2, 3, 4, 6, 7}) PlaySoundEffect(s.g(), 4, c);
    for (int n = 0; n < 20; ++n) {
        s.h.ClearCalls();
        PlaySoundEffect(s.g(), 6, -1);
        ASSERT_EQ(s.h.SoundsPlayed(), (std::vector<std::pair<int, int>>{{6, 5}})) << "request " << n;
        s.h.platform.AdvanceTime(1.0);  // let it finish again
        for (int c : {0, 1, 2, 3, 4, 6, 7}) PlaySoundEffect(s.g(), 4, c);
    }
    // All eight channels still hold a loaded buffer after the 20 rounds.
    EXPECT_EQ(s.h.platform.LoadedChannels(), 8);
}

TEST(SoundEffects, WithEveryChannelSoundingARandomOneIsCutOff) {
    ShellGame s;
    for (int c = 0; c < 8; ++c) PlaySoundEffect(s.g(), 4, c);
    std::set<int> taken;
    for (int n = 0; n < 64; ++n) {
        s.h.ClearCalls();
        PlaySoundEffect(s.g(), 6, -1);
        ASSERT_EQ(s.h.SoundsPlayed().size(), 1u);
        taken.insert(s.h.SoundsPlayed()[0].second);
    }
    // More than four distinct channels across 64 requests shows that the choice is not fixed.
    EXPECT_GT(taken.size(), 4u);
}

TEST(SoundEffects, BadRequestsTouchNoChannel) {
    ShellGame s;
    PlaySoundEffect(s.g(), 4, 1);
    s.h.ClearCalls();
    // Sound numbers 0, 34 and -1, and channels 8 and -2, are all refused before any platform call.
    const std::pair<int, int> bad[] = {{0, 1}, {34, 1}, {-1, 1}, {4, 8}, {4, -2}};
    for (auto [no, channel] : bad) EXPECT_FALSE(PlaySoundEffect(s.g(), no, channel)) << no << " on " << channel;
    EXPECT_TRUE(s.h.platform.calls.empty());
    EXPECT_TRUE(s.gs().SoundBuffer(1));
}

TEST(SoundEffects, AMissingOrBrokenFileFailsAndLeavesTheChannelEmpty) {
    // Private content, because this test removes and rewrites files.
    ShellGame s(true, Content::Private);
    s.dir.Remove("sounds/5.wav");
    // Offset 20 is the format tag; 0x55 makes the file non-PCM, so ReadWav refuses it.
    s.dir.WriteBytes("sounds/6.wav", WithBytes(PcmWav(100), 20, {0x55, 0}));
    PlaySoundEffect(s.g(), 4, 2);
    EXPECT_FALSE(PlaySoundEffect(s.g(), 5, 2));
    // The failed load also clears the sound 4 that channel 2 held.
    EXPECT_FALSE(s.gs().SoundBuffer(2));
    EXPECT_FALSE(s.h.platform.SoundIsPlaying(2));
    EXPECT_FALSE(PlaySoundEffect(s.g(), 6, -1));
    // A -1 request that fails to load leaves channel 0, the lowest empty one, without a buffer.
    EXPECT_FALSE(s.gs().SoundBuffer(0));
    EXPECT_EQ(s.h.platform.LoadedChannels(), 0);
}

TEST(SoundEffects, WithoutASoundDeviceTheGameRunsSilent) {
    ShellGame s(false);
    s.h.platform.SetSoundAvailable(false);
    s.h.Boot();
    // Boot succeeds with SoundDevice unset; sound requests fail, and the menu still opens on
    // Escape.
    EXPECT_FALSE(s.gs().SoundDevice);
    EXPECT_FALSE(PlaySoundEffect(s.g(), 4, 1));
    EXPECT_FALSE(s.gs().SoundBuffer(1));
    s.h.Key(VkEscape);
    EXPECT_TRUE(s.gs().MainMenuOn);
}

}  // namespace
}  // namespace qv::test
