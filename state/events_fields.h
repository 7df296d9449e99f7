#pragma once
// Fields of the encounter engine and its scripts.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct EventsFields {
    bool EventLoopOn = false;

    // Pictures of the encounter screen.
    PicturePtr EventBackPic, EventPic;
    // Countdown to the next encounter check, and the next slot 1..11.
    VarNum EventCountdown;
    int16_t EventSlot = 0;
};

}  // namespace qv
