#pragma once
// Fields of the officer console and the bridge orders.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct BridgeFields {
    // Officer portraits by post 1 NAV .. 6 ENG (entry 0 unused): the
    // rectangle the console draws and hit-tests, and whether the post's
    // button bar is open (1) or closed (0).
    Table<int32_t, 0, 6> OfficerFaceX, OfficerFaceY, OfficerFaceW;
    Table<int16_t, 0, 6> OfficerFaceH, OfficerFaceOpen;

    // The bridge button table, indexed (officer 0..6, button 0..15). The
    // strips themselves are ButtPic, with the other bridge pictures.
    Table2<double, 0, 6, 0, 15> ButtFrame;   // frame drawn = integer part
    Table2<bool, 0, 6, 0, 15> ButtExists;    // occupies its cell now (saved)
    Table2<bool, 0, 6, 0, 15> ButtVisible;   // shown: its officer is open (saved)
    Table2<int32_t, 0, 6, 0, 15> ButtX, ButtY, ButtW, ButtH;
    Table2<int32_t, 0, 6, 0, 15> ButtFrames;  // frames in the strip; 0 never animates
    Table2<double, 0, 6, 0, 15> ButtSpeed;    // hover step is twice this
    Table2<int16_t, 0, 6, 0, 15> ButtState;   // 0 idle, 1 on, 2 disabled (saved)

    // Not saved: the selection marker's phase, a scan waiting to be shown,
    // and which equipment groups have no component fitted.
    double SelFrame = 0;
    bool ScanPending = false;
    bool MissingWeapon = false, MissingShield = false, MissingPropulsion = false, MissingSensor = false,
         MissingComputer = false;

    // The ship carries its lander.
    bool LanderOnBoard = false;
    // Ore units the last landing brought back (the survey's text tells it).
    int16_t LanderOreMined = 0;

    // Texts of the console: button tooltips, and the greetings of each
    // post (0 while the post is vacant, 1..3 said by its officer).
    Table2<std::string, 0, 6, 0, 15> ButtTip;
    Table2<std::string, 0, 6, 0, 3> OfficerGreeting;
};

}  // namespace qv
