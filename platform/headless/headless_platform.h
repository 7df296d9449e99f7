#pragma once
// Backend for tests, benchmarks and scripted runs: a virtual clock that
// advances 1/60 s per paced flip, injected input, a readable back buffer and
// recorded sound, music and clip calls.
#include <deque>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace qv {

struct RecordedCall {
    enum class Kind { SoundLoad, SoundPlay, SoundStop, SoundRelease, MusicPlay, MusicStop, Clip };
    Kind kind;
    int value = 0;     // channel or track
    std::string name;  // sound file or clip path
    double time = 0;   // virtual time of the call
};

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(std::string gameDir, uint64_t seed = 12345);

    std::string GameDir() const override { return gameDir_; }

    bool OpenDisplay() override { return displayOpen_ = true; }
    void CloseDisplay() override { displayOpen_ = false; }
    bool Flip(bool paced) override;

    double Now() const override { return now_; }
    uint64_t ClockSeed() const override { return seed_ + seedCalls_++; }

    bool PollEvent(InputEvent& ev) override;
    Point CursorPos() const override { return cursor_; }
    void SetCursorPos(int x, int y) override { cursor_ = {x, y}; }
    void ShowSystemCursor(bool show) override { systemCursorShown_ = show; }

    bool OpenSound() override { return soundOpen_ = soundAvailable_; }
    void CloseSound() override { soundOpen_ = false; }
    bool SoundLoad(int channel, const SoundData& sound) override;
    void SoundPlay(int channel) override;
    void SoundStop(int channel) override;
    void SoundRelease(int channel) override;
    bool SoundIsPlaying(int channel) const override;

    void MusicPlay(int track) override;
    void MusicStop() override;

    bool PlayClip(const std::string& path) override;

    // --- Test controls ---------------------------------------------------
    void MoveMouse(int x, int y) { cursor_ = {x, y}; }
    // Moves the cursor to (x, y) and queues a press there; when the press is
    // delivered the cursor is put back at (x, y), so several clicks can be
    // queued ahead and each is read where it was made.
    void QueueClick(int x, int y, int button = 1);
    void QueueKey(int key);
    void QueueQuit();
    void AdvanceTime(double seconds) { now_ += seconds; }
    void FailNextFlips(int n) { failFlips_ = n; }
    void SetSoundAvailable(bool on) { soundAvailable_ = on; }
    // A safety net for scripted runs: after this many flips in a row with no
    // input taken, the window is closed (a Quit event), so that a wait for a
    // click that a script never gives ends instead of hanging. 0: never.
    void SetIdleQuitAfter(int flips) { idleQuitAfter_ = flips; }

    // --- What happened -----------------------------------------------------
    const Picture& LastFrame() const { return lastFrame_; }  // the frame the last flip showed
    int FlipCount() const { return flips_; }
    int PacedFlipCount() const { return pacedFlips_; }
    bool SystemCursorShown() const { return systemCursorShown_; }
    bool DisplayOpen() const { return displayOpen_; }
    bool SoundOpen() const { return soundOpen_; }
    int PendingEvents() const { return static_cast<int>(events_.size()); }
    std::vector<RecordedCall> calls;
    int LoadedChannels() const;  // channels that hold a sound

private:
    std::string gameDir_;
    uint64_t seed_;
    mutable uint64_t seedCalls_ = 0;
    double now_ = 0;
    Point cursor_{320, 240};
    struct Queued {
        InputEvent ev;
        Point at;
    };
    std::deque<Queued> events_;
    Picture lastFrame_{ScreenWidth, ScreenHeight};
    int flips_ = 0, pacedFlips_ = 0, failFlips_ = 0;
    int idleQuitAfter_ = 0, idleFlips_ = 0;
    bool displayOpen_ = false, soundOpen_ = false, soundAvailable_ = true, systemCursorShown_ = true;
    struct Channel {
        bool loaded = false;
        double endsAt = -1;  // virtual time the sound finishes playing
        double length = 0;   // seconds of sound
    };
    Channel channels_[SoundChannels];
};

// Writes a picture as a PNG file (for looking at frames a test produced).
bool SavePng(const Picture& pic, const std::string& path);

}  // namespace qv
