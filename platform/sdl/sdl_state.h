#pragma once
// What the SDL backend holds between calls. Private to this folder.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.h"

namespace qv {

constexpr double FramePeriod = 1.0 / 60.0;

struct SdlPlatform::State {
    std::string gameDir;
    std::string error;

    // Clock
    Uint64 counterStart = 0;
    double counterFrequency = 1;

    // Display
    bool videoUp = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* screen = nullptr;  // the 640 x 480 back buffer's copy on the device
    bool cursorShown = true;
    bool vsyncOn = false;
    double nextFrameAt = -1;    // earliest time the next paced frame may be shown
    double lastPresentAt = -1;  // when a frame last went to the display
    // The game's frame that the window shows now: a flip whose frame is the
    // same leaves the window alone, so a still screen costs no display work.
    std::vector<uint16_t> shownFrame = std::vector<uint16_t>(static_cast<size_t>(ScreenWidth) * ScreenHeight);
    // The window must be sent the frame again, changed or not: it was
    // exposed, resized or shown again, the device lost its textures, a clip
    // had the window, or the last present failed. Set from SDL's event
    // watch, which may run on another thread.
    std::atomic<bool> presentDue{true};
    std::atomic<bool> rebuildDue{false};  // the device was reset: renderer and texture are gone
    long framesShown = 0;

    // Input
    bool quitPending = false;  // the window was closed while a clip held the game

    // Sound
    bool audioUp = false;
    struct Channel {
        Mix_Chunk* chunk = nullptr;
        std::vector<Uint8> pcm;  // the chunk's samples in the mixer's format
    };
    Channel channels[SoundChannels];

    // Music
    Mix_Music* music = nullptr;
    int track = 0;
};

// Set by the mixer's thread when a piece of music has played to its end;
// the game's thread starts the next track.
extern std::atomic<bool> MusicFinished;

// Builds the window, the renderer and the streaming texture of the back
// buffer; false (with SDL's reason in `error`) when no display can be had.
// The window shows black afterwards, so the next flip is sent whatever it holds.
bool CreateDisplay(SdlPlatform::State& s);
void DestroyDisplay(SdlPlatform::State& s);
// The renderer and the back buffer's texture on the open window.
bool CreateRendering(SdlPlatform::State& s);
// The device lost its textures (a driver reset): builds them again.
void RebuildDisplay(SdlPlatform::State& s);

// Shows `pixels` (RGB565, `w` x `h`) through `texture`, letterboxed.
bool PresentPixels(SdlPlatform::State& s, SDL_Texture* texture, const uint16_t* pixels, int w);

// Windows virtual-key code of an SDL key; 0 for keys the game has no use for.
int VirtualKeyOf(SDL_Keycode key);
// The game's mouse button number (1 left, 2 right, 3 middle, 4 and 5 extra).
int GameButtonOf(Uint8 sdlButton);

}  // namespace qv
