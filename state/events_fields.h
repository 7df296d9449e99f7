#pragma once
// Fields of the encounter engine and its scripts.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

// One encounter event: the stage on screen and, stage by stage (1..20), six
// description lines, six answer lines and the start entries that group the
// answer lines into answers (answer k covers lines RespStart(s, k) to
// RespStart(s, k + 1) - 1; after the last answer its closing entry, then 0).
// Index 0 of every dimension stays empty.
struct EventRec {
    int16_t Stage = 0;
    Table2<std::string, 0, 20, 0, 6> Desc;
    Table2<std::string, 0, 20, 0, 6> Resp;
    Table2<int16_t, 0, 20, 0, 6> RespStart;
};

struct EventsFields {
    bool EventLoopOn = false;

    // Pictures of the encounter screen: the background and the stage's.
    PicturePtr EventBackPic, EventPic;
    // Countdown to the next encounter check, and the next slot 1..11.
    VarNum EventCountdown;
    int16_t EventSlot = 0;

    // The eighteen events (1..18), refilled from the scripts at every entry;
    // not saved.
    Table<EventRec, 0, 50> EventDef;

    // The story's flags, fresh in a new game and kept with a saved game:
    // event 3 comes once, the character (1..44) chosen as the story's
    // hero, 0 until the story first needs one, and the portrait (1 or 2)
    // he wears once he has joined the crew, 0 before.
    bool Event3Done = false;
    int16_t HeroPersonId = 0;
    int16_t HeroPortrait = 0;
};

}  // namespace qv
