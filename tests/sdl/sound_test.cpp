/*
 * Exercises SdlPlatform's sound channels and its music player on the dummy audio driver. Channels
 * are loaded from SoundData, then played, stopped, reloaded and released, and bad data or bad
 * channel numbers are refused. Music is read from WAV tracks under music/ in the game folder. It
 * moves on to the next track number as each one ends, and only while the platform is being polled.
 */
#include <chrono>
#include <thread>

#include "tests/sdl/sdl_fixture.h"

namespace qv::test {
namespace {

using SdlSound = SdlTest;

TEST_F(SdlSound, ChannelsLoadPlayStopAndRelease) {
    SdlPlatform p(".");
    ASSERT_TRUE(p.OpenSound()) << p.LastError();
    struct Format {
        uint16_t bits, channels;
        uint32_t rate;
    };
    // Each format goes into its own channel, starting at 0.
    const Format formats[] = {{8, 1, 22050}, {16, 2, 44100}, {16, 1, 11025}, {8, 2, 8000}, {32, 1, 48000}};
    int channel = 0;
    for (const Format& f : formats) {
        SCOPED_TRACE(testing::Message() << f.bits << " bits, " << f.channels << " ch, " << f.rate << " Hz");
        // A loaded sound is not playing until SoundPlay.
        ASSERT_TRUE(p.SoundLoad(channel, Tone(2.0, f.bits, f.channels, f.rate)));
        EXPECT_FALSE(p.SoundIsPlaying(channel));
        p.SoundPlay(channel);
        EXPECT_TRUE(p.SoundIsPlaying(channel));
        ++channel;
    }
    // Eight channels sound together; stopping one leaves the others.
    for (; channel < SoundChannels; ++channel) {
        ASSERT_TRUE(p.SoundLoad(channel, Tone(2.0)));
        p.SoundPlay(channel);
    }
    // Every channel, 0 to SoundChannels - 1, is playing at once.
    for (int c = 0; c < SoundChannels; ++c) EXPECT_TRUE(p.SoundIsPlaying(c)) << c;
    p.SoundStop(3);
    EXPECT_FALSE(p.SoundIsPlaying(3));
    EXPECT_TRUE(p.SoundIsPlaying(4));
    // A stopped sound stays in its channel and can be played again.
    p.SoundPlay(3);
    EXPECT_TRUE(p.SoundIsPlaying(3));
    // Loading over a playing sound cuts it off.
    ASSERT_TRUE(p.SoundLoad(4, Tone(1.0)));
    EXPECT_FALSE(p.SoundIsPlaying(4));
    p.SoundRelease(5);
    EXPECT_FALSE(p.SoundIsPlaying(5));
    p.SoundPlay(5);  // an empty channel plays nothing
    EXPECT_FALSE(p.SoundIsPlaying(5));
    // Closing the device silences every channel.
    p.CloseSound();
    EXPECT_FALSE(p.SoundIsPlaying(0));
}

TEST_F(SdlSound, ASoundPlaysOnceToItsEnd) {
    SdlPlatform p(".");
    ASSERT_TRUE(p.OpenSound()) << p.LastError();
    ASSERT_TRUE(p.SoundLoad(0, Tone(0.05)));
    p.SoundPlay(0);
    // Waits at most 300 × 10 ms = 3 s for a 0.05 s sound to end by itself.
    for (int i = 0; i < 300 && p.SoundIsPlaying(0); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(p.SoundIsPlaying(0));
}

TEST_F(SdlSound, RefusesWhatItCannotPlayAndLeavesTheChannelEmpty) {
    SdlPlatform p(".");
    // SoundLoad fails before OpenSound.
    ASSERT_FALSE(p.SoundLoad(0, Tone(0.1))) << "no device open yet";
    ASSERT_TRUE(p.OpenSound()) << p.LastError();
    SoundData compressed = Tone(0.1);
    compressed.formatTag = 2;
    SoundData noChannels = Tone(0.1);
    noChannels.channels = 0;
    SoundData noRate = Tone(0.1);
    noRate.samplesPerSec = 0;
    // 16-bit stereo needs 4 bytes a frame, so 3 bytes hold not even one.
    SoundData lessThanAFrame = Tone(0.1, 16, 2);
    lessThanAFrame.samples.resize(3);
    // The refused list has seven entries: format tag 2, 24-bit and 12-bit samples, zero channels,
    // zero rate, no samples, and less than a frame.
    const SoundData refused[] = {compressed, Tone(0.1, 24), Tone(0.1, 12), noChannels, noRate, Tone(0), lessThanAFrame};
    for (const SoundData& s : refused) {
        // A good sound goes in first each time, so the failed load must also empty the channel,
        // not just leave the old sound there.
        ASSERT_TRUE(p.SoundLoad(2, Tone(1.0)));
        EXPECT_FALSE(p.SoundLoad(2, s));
        p.SoundPlay(2);
        EXPECT_FALSE(p.SoundIsPlaying(2));
    }
    // -1, 8 and 100 fall outside the channels used above. Every call on them is a no-op, and none
    // reports playing.
    for (int bad : {-1, 8, 100}) {
        EXPECT_FALSE(p.SoundLoad(bad, Tone(0.1)));
        p.SoundPlay(bad);
        p.SoundStop(bad);
        p.SoundRelease(bad);
        EXPECT_FALSE(p.SoundIsPlaying(bad));
    }
}

using SdlMusic = SdlTest;

// Polls the platform as the game does between frames, until `done` or
// `polls` rounds 10 ms apart have passed.
template <class Done>
void PollUntil(SdlPlatform& p, Done done, int polls = 500) {
    // Each round empties the event queue before checking, since the music moves on while the
    // platform is polled. The default of 500 rounds is about 5 s.
    for (int i = 0; i < polls && !done(); ++i) {
        InputEvent ev;
        while (p.PollEvent(ev)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST_F(SdlMusic, GoesOnToTheNextTrackAndEndsAfterTheLast) {
    const ScratchDir dir("sdl-music");
    // Tracks 2 and 3 of 0.1 s each, with no track 4.
    WriteWav(dir / "music" / "track02.wav", Tone(0.1));
    WriteWav(dir / "music" / "track03.wav", Tone(0.1));
    SdlPlatform p(dir.str());
    ASSERT_TRUE(p.OpenSound()) << p.LastError();
    p.MusicPlay(2);
    EXPECT_EQ(p.MusicTrack(), 2);
    PollUntil(p, [&] { return p.MusicTrack() != 2; });
    EXPECT_EQ(p.MusicTrack(), 3);
    PollUntil(p, [&] { return p.MusicTrack() != 3; });
    EXPECT_EQ(p.MusicTrack(), 0) << "no track 4: the music ends";
}

TEST_F(SdlMusic, StopIsNotTakenForTheEndOfATrack) {
    const ScratchDir dir("sdl-music-stop");
    // 5 s tracks, so neither ends by itself during the test.
    WriteWav(dir / "music" / "track02.wav", Tone(5.0));
    WriteWav(dir / "music" / "track03.wav", Tone(5.0));
    SdlPlatform p(dir.str());
    ASSERT_TRUE(p.OpenSound()) << p.LastError();
    p.MusicPlay(2);
    ASSERT_EQ(p.MusicTrack(), 2);
    p.MusicPlay(2);  // the same track again starts from its beginning
    EXPECT_EQ(p.MusicTrack(), 2);
    p.MusicStop();
    EXPECT_EQ(p.MusicTrack(), 0);
    // About 0.3 s of polling. A stop taken for a track's end would bring on track 3 here.
    PollUntil(p, [&] { return p.MusicTrack() != 0; }, 30);
    EXPECT_EQ(p.MusicTrack(), 0);
}

TEST_F(SdlMusic, NoFilesNoMusic) {
    const ScratchDir dir("sdl-music-none");
    SdlPlatform p(dir.str());
    ASSERT_TRUE(p.OpenSound()) << p.LastError();
    // Tracks with no file, including 0, a negative number and a large one, all leave MusicTrack at
    // 0.
    for (int track : {2, 5, 0, -1, 1000}) {
        p.MusicPlay(track);
        EXPECT_EQ(p.MusicTrack(), 0);
    }
    p.MusicStop();
    EXPECT_EQ(p.MusicTrack(), 0);
}

}  // namespace
}  // namespace qv::test
