/*
 * Runs the main viewer's transitions as a state machine on ScreenMode. Each pass, DrawBigDoors
 * moves BigDoorPos by BigDoorMove, and when the doors are fully open again EndCycle applies the
 * orbit or hail change to the clock, the mode and the bridge buttons. On each step DrawBehindDoors
 * paints the view being entered or left, and DrawDoorsOrNoise lays the doors (orbit changes) or
 * full static (hail changes) over it. The small doors are a separate clamped counter that moves
 * only while SmallDoorMove is set.
 */
#include "flight/viewer.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "flight/map_window.h"
#include "shell/sound.h"
#include "state/nearby.h"

namespace qv {

namespace {

constexpr int ViewerW = 400, ViewerH = 240;
constexpr int DoorsOpen = 200, DoorStep = 10, DoorHalf = 200;
constexpr int SmallDoorsClosed = 65, SmallDoorStep = 3;
constexpr int NoiseBand = 1, FullNoise = 3, NoiseFrames = 5, MaxBand = 60;

enum Post : int { Nav = 1, Com = 2, Tac = 3, Med = 4, Sci = 5, Eng = 6 };

struct Button {
    int post, button;
};

// What a hail takes off the bridge while it lasts (blank cells included).
constexpr Button HailHeld[] = {
    {Nav, 1}, {Nav, 4}, {Nav, 5}, {Nav, 6}, {Nav, 9}, {Nav, 10}, {Com, 3}, {Com, 5},
    {Com, 7}, {Tac, 5}, {Med, 2}, {Med, 3}, {Sci, 1}, {Sci, 6},  {Eng, 3},
};

constexpr double SpaceStep = 0.1;         // an hour of game time a second
constexpr double SlowStep = 0.1 / 60;     // a minute a second: orbit and hail

// The pairs are applied in order, so a button listed twice keeps the last state given.
void SetState(GameState& gs, std::initializer_list<std::pair<Button, int16_t>> states) {
    for (const auto& [b, s] : states) gs.ButtState(b.post, b.button) = s;
}

void EnterOrbit(GameState& gs) {
    gs.TimeStep = SlowStep;
    gs.ScreenMode = 3;
    SetState(gs, {{{Nav, 1}, 2}, {{Com, 1}, 2}, {{Med, 2}, 0}, {{Tac, 4}, 2}, {{Sci, 1}, 0}, {{Nav, 7}, 0}});
    // The cell of ORBIT PLANET now holds LEAVE ORBIT.
    gs.ButtExists(Nav, 5) = false;
    gs.ButtExists(Nav, 6) = true;
    SetState(gs, {{{Nav, 6}, 0}, {{Nav, 5}, 2}, {{Nav, 9}, 2}});
    // The two buttons are made visible only while the navigator's portrait is open; otherwise only
    // their existence flags change.
    if (gs.OfficerFaceOpen(Nav) == 1) gs.ButtVisible(Nav, 6) = gs.ButtVisible(Nav, 5) = true;
    gs.OrbitOffer = true;
    // Whatever the ship orbits is charted.
    for (int j = 1; j <= gs.PlanCount; ++j)
        if (ShipDistanceToPlanet(gs, j) < gs.PlanWidth(j).value_or(0)) gs.PlanCharted(j) = true;
}

void OpenHail(GameState& gs) {
    gs.TimeStep = SlowStep;
    for (const Button& b : HailHeld) gs.ButtState(b.post, b.button) = 2;
    // This sets the small doors moving toward 0, 3 a step: from 65 the position reaches -1 after
    // 22 steps and is clamped to 0.
    gs.SmallDoorMove = -1;
    gs.ScreenMode = 6;
    // The cell of HAIL now holds BREAK COMMUNICATIONS.
    SetState(gs, {{{Com, 1}, 0}, {{Com, 2}, 0}});
    gs.ButtExists(Com, 1) = false;
    gs.ButtExists(Com, 2) = true;
    gs.ButtVisible(Com, 1) = false;
    gs.ButtVisible(Com, 2) = true;
}

void LeaveOrbit(GameState& gs) {
    // With the destination on the ship, no earlier course is resumed once the viewer shows the map
    // again.
    gs.DestX = gs.ShipX;
    gs.DestY = gs.ShipY;
    gs.TimeStep = SpaceStep;
    gs.ScreenMode = 1;
    SetState(gs, {{{Com, 1}, 0}, {{Tac, 4}, 0}, {{Com, 3}, 1}, {{Nav, 1}, 0}, {{Nav, 2}, 0}});
    gs.ButtExists(Nav, 5) = true;
    gs.ButtExists(Nav, 6) = false;
    SetState(gs, {{{Nav, 6}, 2}, {{Nav, 5}, 0}, {{Med, 2}, 0}, {{Sci, 1}, 2}});
    if (gs.OfficerFaceOpen(Nav) == 1) gs.ButtVisible(Nav, 6) = gs.ButtVisible(Nav, 5) = true;
    gs.OrbitOffer = false;  // not asked again at once for the planet just left
}

void CloseHail(GameState& gs) {
    gs.DestX = gs.ShipX;
    gs.DestY = gs.ShipY;
    // Every held button goes back to state 0, whatever state it had before the hail.
    for (const Button& b : HailHeld) gs.ButtState(b.post, b.button) = 0;
    gs.ScreenMode = 0;
    SetState(gs, {{{Com, 1}, 0}, {{Com, 2}, 0}});
    gs.ButtExists(Com, 1) = true;
    gs.ButtExists(Com, 2) = false;
    if (gs.OfficerFaceOpen(Com) == 1) {
        gs.ButtVisible(Com, 1) = true;
        gs.ButtVisible(Com, 2) = false;
    }
    // Back in open space the clock runs at its flight pace again.
    gs.TimeStep = SpaceStep;
}

void EndCycle(GameState& gs) {
    switch (gs.ScreenMode) {
        case 2: EnterOrbit(gs); break;
        case 5: OpenHail(gs); break;
        case 4: LeaveOrbit(gs); break;
        case 7: CloseHail(gs); break;
        default: break;
    }
}

// DrawBigDoors starts a new cycle from rest only in these four transition modes.
bool InCycle(int mode) { return mode == 2 || mode == 4 || mode == 5 || mode == 7; }

void DrawViewer(Game& g, const Picture* pic, BlitMode mode) {
    BltFast(g.platform.BackBuffer(), MapLeft, MapTop, pic, SrcRect{0, 0, ViewerW, ViewerH}, mode);
}

// What the viewer shows behind the doors or the static.
void DrawBehindDoors(Game& g) {
    GameState& gs = g.gs;
    // A view being entered appears only once the doors start opening (move 1). A view being left
    // stays behind the closing doors (move -1), and the star map drawn earlier shows once they
    // reopen.
    if (gs.BigDoorMove == 1 && gs.ScreenMode == 2) DrawOrbitView(g);
    if (gs.BigDoorMove == 1 && gs.ScreenMode == 5) DrawHailView(g);
    if (gs.BigDoorMove == -1 && gs.ScreenMode == 4) DrawOrbitView(g);
    if (gs.BigDoorMove == -1 && gs.ScreenMode == 7) {
        gs.ButtVisible(Com, 1) = true;
        gs.ButtVisible(Com, 2) = false;
        DrawHailView(g);
    }
}

void DrawDoorsOrNoise(Game& g) {
    GameState& gs = g.gs;
    Picture& back = g.platform.BackBuffer();
    if (gs.ScreenMode == 2 || gs.ScreenMode == 4) {
        // The doors meet at x 321 when closed and slide out past the viewer's edges.
        BltFast(back, MapLeft, MapTop, gs.BigDoorPic.get(), SrcRect{gs.BigDoorPos, 0, DoorHalf, ViewerH},
                BlitMode::Opaque);
        // At position p each door is 200 - p wide, the left one from the viewer's left edge and
        // the right one ending at its right edge. That leaves a 2p gap, and at 200 neither door is
        // drawn.
        BltFast(back, MapLeft + DoorHalf + gs.BigDoorPos, MapTop, gs.BigDoorPic.get(),
                SrcRect{DoorHalf, 0, ViewerW - gs.BigDoorPos, ViewerH}, BlitMode::Opaque);
    } else if (gs.StaticOn && (gs.ScreenMode == 5 || gs.ScreenMode == 7)) {
        const int k = static_cast<int>(Rnd(g) * NoiseFrames) + 1;
        DrawViewer(g, gs.StaticPic(FullNoise, k).get(), BlitMode::Opaque);
    }
}

}  // namespace

void DrawOrbitView(Game& g) { DrawViewer(g, g.gs.OrbitPic.get(), BlitMode::Opaque); }

void DrawHailView(Game& g) {
    GameState& gs = g.gs;
    DrawViewer(g, gs.HailPic.get(), BlitMode::Opaque);
    if (!gs.StaticOn) return;
    if (Rnd(g) < 0.1) PlaySoundEffect(g, SndStatic, 7);
    const int h = static_cast<int>(Rnd(g) * MaxBand) + 1;
    BltFast(g.platform.BackBuffer(), MapLeft, gs.StaticY, gs.StaticPic(NoiseBand, gs.StaticFrame).get(),
            SrcRect{0, 0, ViewerW, h}, BlitMode::Keyed);
}

// From rest at 200 with no motion, this step sets 199 and closing; 199 rather than 200 keeps the
// open test below from ending the cycle at once. Later steps take 10 off (189 down to 9), -1
// clamps to 0 and reverses, then steps of 10 reach 200, where the doors stop and EndCycle runs.
void DrawBigDoors(Game& g) {
    GameState& gs = g.gs;
    Add(gs.BigDoorPos, DoorStep * gs.BigDoorMove);
    if (gs.BigDoorPos == DoorsOpen && gs.BigDoorMove == 0 && InCycle(gs.ScreenMode)) {
        gs.BigDoorMove = -1;
        gs.BigDoorPos = DoorsOpen - 1;
    }
    if (gs.BigDoorPos < 0) {
        gs.BigDoorPos = 0;
        gs.BigDoorMove = 1;
    }
    if (gs.BigDoorPos >= DoorsOpen) {
        gs.BigDoorPos = DoorsOpen;
        gs.BigDoorMove = 0;
        EndCycle(gs);
    }
    DrawBehindDoors(g);
    DrawDoorsOrNoise(g);
}

// The position is held in 0..65, and reaching either end stops the motion, so each movement needs
// SmallDoorMove set anew.
void DrawSmallDoors(Game& g) {
    GameState& gs = g.gs;
    Add(gs.SmallDoorPos, SmallDoorStep * gs.SmallDoorMove);
    if (gs.SmallDoorPos < 0) {
        gs.SmallDoorPos = 0;
        gs.SmallDoorMove = 0;
    }
    if (gs.SmallDoorPos > SmallDoorsClosed) {
        gs.SmallDoorPos = SmallDoorsClosed;
        gs.SmallDoorMove = 0;
    }
}

}  // namespace qv
