#pragma once
// The game's view of the machine. Game code sees only this interface; the
// SDL backend and the headless backend implement it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace qv {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr int SoundChannels = 8;

struct Point {
    int x = 0, y = 0;
};

// Windows virtual-key codes, as the game's key handler reads them.
enum VirtualKey : int { VkShift = 16, VkEscape = 27, VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40 };

struct InputEvent {
    enum class Kind { MouseDown, KeyDown, Quit };
    Kind kind = Kind::MouseDown;
    int button = 1;  // mouse: 1 left, 2 right, 3 middle
    int key = 0;     // key: virtual-key code
};

// Samples of one sound, read from a WAV file: the wave format record and
// the PCM bytes. `name` is the file it came from (for recordings and logs).
struct SoundData {
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t samplesPerSec = 22050;
    uint32_t avgBytesPerSec = 22050;
    uint16_t blockAlign = 1;
    uint16_t bitsPerSample = 8;
    std::vector<uint8_t> samples;
    std::string name;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Folder of the game: content (gfx/, sounds/, anim/, music/) and save/.
    virtual std::string GameDir() const = 0;

    // --- Display -------------------------------------------------------
    // Takes the display (640 x 480, letterboxed full screen). False when
    // no display can be had.
    virtual bool OpenDisplay() = 0;
    virtual void CloseDisplay() = 0;
    Picture& BackBuffer() { return backBuffer_; }
    // Shows the back buffer and clears it black. A paced flip waits for
    // the next 1/60 s step; a loading screen's flip does not. Returns false
    // when the frame could not be shown (the game just goes on).
    virtual bool Flip(bool paced) = 0;

    // --- Clock -----------------------------------------------------------
    // Seconds since the platform started; the game's timers run on it.
    virtual double Now() const = 0;
    // A value from the wall clock for seeding the random generator.
    virtual uint64_t ClockSeed() const = 0;

    // --- Input -----------------------------------------------------------
    // Takes the next pending event, if any.
    virtual bool PollEvent(InputEvent& ev) = 0;
    // Cursor position in 640 x 480 coordinates, read afresh each call.
    virtual Point CursorPos() const = 0;
    virtual void SetCursorPos(int x, int y) = 0;
    virtual void ShowSystemCursor(bool show) = 0;

    // --- Sound: eight channels, each holding at most one sound -----------
    virtual bool OpenSound() = 0;
    virtual void CloseSound() = 0;
    // Puts a sound into a channel (releasing what it held). False when the
    // device refuses it; the channel is then empty.
    virtual bool SoundLoad(int channel, const SoundData& sound) = 0;
    virtual void SoundPlay(int channel) = 0;
    virtual void SoundStop(int channel) = 0;
    virtual void SoundRelease(int channel) = 0;
    virtual bool SoundIsPlaying(int channel) const = 0;

    // --- Music: tracks 2 to 5 --------------------------------------------
    // Plays track N from its start, going on to the next at its end.
    virtual void MusicPlay(int track) = 0;
    virtual void MusicStop() = 0;

    // --- Clips -------------------------------------------------------------
    // Plays an MPEG clip at 320 x 240 to its end, blocking. False when the
    // clip could not be played (after a moment of black).
    virtual bool PlayClip(const std::string& path) = 0;

protected:
    Picture backBuffer_{ScreenWidth, ScreenHeight};
};

}  // namespace qv
