#pragma once
// Fields of the flight screen: star map, viewer, console, click dispatch.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct FlightFields {
    bool RunLoopOn = false;
    bool MouseClicked = false;

    // --- Bridge and star map: values a new game starts from ----------------
    int16_t SensorRange = 0;      // radius of the ship's scanner, world units
    double SensorRangeFrame = 0;  // animation phase of the sensor-range circle
    int16_t SmallDoorPos = 0;     // small doors, 0..65
    int16_t SmallDoorMove = 0;    // 0 at rest
    int16_t BigDoorPos = 0;       // viewer doors, 0 closed .. 200 fully open
    bool OrbitOffer = false;      // the viewer may offer to enter orbit

    // --- Planet sprite table: sheets by sprite number (0 and 100 uncharted
    // markers, 1..26 planets and stations, 101 starlane) and the frame
    // metrics of sprites 1..26 ----------------------------------------------
    Table<PicturePtr, 0, 105> PlanPic;
    Table<int16_t, 0, 100> PlanPicWidth, PlanPicHeight, PlanPicFramesPerRow, PlanPicLastFrame;
    Table<double, 0, 100> PlanPicFrameStep;

    // --- Pictures of the bridge and of space --------------------------------
    PicturePtr BridgeBackPic, GridPic, MaskPic, UpgradePic, StationMarkPic, LandingPic, SelPic;
    PicturePtr StarPic1, StarPic2, DestPic;
    PicturePtr DebrisPic, PodPic, PodMarkerPic;
    PicturePtr OrbitPic, HailPic;  // loaded on demand: the orbit view, the hailed ship
    PicturePtr SmallDoorPic, BigDoorPic;
    PicturePtr HeartPic, RedCrossPic, HealthBarPic, HealthBarBackPic;
    PicturePtr ConsoleYesPic, ConsoleNoPic, ScrollUpPic, ScrollDownPic;
    PicturePtr MaintSliderPic, MaintSlider2Pic, ButtStatePic;
    PicturePtr AddFontPic, ConsoleFontPic, SmallFontPic, LedFontPic;
    Table2<PicturePtr, 0, 3, 0, 5> StaticPic;  // viewer noise: series 1 and 3, frames 1..5
    Table<PicturePtr, 0, 15> PlanIconPic;      // autopilot list: 1..10 planet type, 11 station
    Table<PicturePtr, 0, 10> ShipPic;          // the player's ship on the map, 0..3
    Table<PicturePtr, 0, 35> OShipPic;         // other ships by type 1..18; 0 unidentified
    Table<PicturePtr, 0, 10> SensorRangePic;   // circles 1..5
    Table<PicturePtr, 0, 10> ToolIconPic;
    Table<PicturePtr, 0, 50> PanelPic;         // side-panel backgrounds 1..17
    Table<PicturePtr, 0, 5> ArrowPic, EnergyArrowPic;
    Table<PicturePtr, 0, 2> QuarantinePic, TreatmentPic;  // 1 up, 2 pressed
    Table<PicturePtr, 0, 6> OfficerFacePic, OfficerSmallFacePic, OfficerVacantFacePic;  // by post
    Table2<PicturePtr, 0, 6, 0, 15> ButtPic;   // strip of button (officer, button)

    // --- Ship and view: where the ship is, where it flies, what is shown ----
    VarNum ShipX, ShipY;      // position in world units
    VarNum DestX, DestY;      // destination
    VarNum ShipVX, ShipVY;    // velocity
    int16_t ViewMode = 0;     // 0 the map follows the ship, 1 free view
    int16_t ScrollHover = 0;  // frames the cursor has rested on a scroll strip
    int16_t ScreenMode = 0;   // main viewer: 0 space, 3 in orbit, ..
    bool GridOn = false;      // coordinate grid on the star map
    int16_t HailShip = 0;     // the other ship being hailed, 0 none

    // --- Bridge console: lines 1..3 shown, 4..6 the next page -----------------
    Table<std::string, 0, 50> ConsoleLine;
    bool PagePending = false;  // the message waits for the continue click
    bool QuestionOn = false;   // a yes/no question is up
    double ConsoleTimer = 0;   // frames the message has been up; -1 a new message
    int16_t Speaker = 0;       // post 1..6 whose portrait shows beside the message, 0 none

    // --- Not saved: the map's shared animation phase, drag scrolling,
    // following another ship, the sensor circle, the viewer's static band
    // and the viewer doors' motion --------------------------------------------
    double SpriteFrame = 0;        // frame of debris, pods, the ship and mission markers
    bool DragView = false;         // drag scrolling of the map is on
    int16_t FollowMode = 0;        // 1: the destination follows FollowShip
    int16_t FollowShip = 0;
    bool SensorRangeOn = false;    // the sensor-range circle is shown
    bool StaticOn = false;         // the static band shows on the viewer
    int16_t StaticY = 0, StaticFrame = 0, StaticTimer = 0;
    int16_t BigDoorMove = 0;

    // Star-map view position in world units (the arrow keys move it) and
    // the bridge's tooltip switch.
    VarNum ViewX;
    int16_t ViewY = 0;
    bool TooltipsOn = false;

    // --- Not saved: the destination marker's animation, the caption a
    // hover test set this pass, and the autopilot list (planet numbers in
    // entries 1..AutopilotCount, the entry shown in its first row) ---------
    double DestMarkFrame = 0;
    std::string TooltipText;
    bool TooltipPending = false;
    Table<int16_t, 0, 100> AutopilotList;
    int16_t AutopilotCount = 0;
    int32_t AutopilotTop = 1;
};

}  // namespace qv
