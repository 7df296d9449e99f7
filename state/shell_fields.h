#pragma once
// Fields of the shell: display, pictures loaded at start-up, loader, sound, music.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

// The mouse position as the game last read it, in screen pixels.
struct CursorPoint {
    int32_t X = 0;
    int32_t Y = 0;
};

struct ShellFields {
    // Window timers: 100 ms (Timer1) and 1000 ms (Timer2); off at start.
    bool Timer1Enabled = false;
    bool Timer2Enabled = false;

    // Loading batches: loads since the batch began, and which batch loads.
    int16_t LoadCount = 0;
    int16_t LoadMode = 0;
    PicturePtr LoadingPic;
    PicturePtr ProgressBarPic;

    // Pictures of the start-up: the game's own mouse pointer, the main
    // menu's title (0) and six buttons (1..6), the full-screen story and
    // death pictures (2..8 filled).
    PicturePtr CursorPic;
    Table<PicturePtr, 0, 6> MenuPic;
    Table<PicturePtr, 0, 10> StoryPic;

    CursorPoint CursorPos;

    // Sound: the file names of effects 1..33, whether the device opened, and
    // which of the eight channels hold a sound (a channel keeps its sound
    // after it has played; it is empty only before its first request, after
    // a failed load, and after shutdown).
    Table<std::string, 0, 100> SoundName;
    bool SoundDevice = false;
    Table<bool, 0, 7> SoundBuffer;
};

}  // namespace qv
