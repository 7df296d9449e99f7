#pragma once
// Fields of the shell: display, pictures loaded at start-up, loader, sound, music.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct ShellFields {
    // Window timers: 100 ms (Timer1) and 1000 ms (Timer2); off at start.
    bool Timer1Enabled = false;
    bool Timer2Enabled = false;

    // Loading batches: loads since the batch began, and which batch loads.
    int16_t LoadCount = 0;
    int16_t LoadMode = 0;
    PicturePtr LoadingPic;
    PicturePtr ProgressBarPic;
};

}  // namespace qv
