#include "shell/display.h"

#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/timers.h"

namespace qv {

namespace {

constexpr SrcRect FullScreen{0, 0, ScreenWidth, ScreenHeight};

// The message step of a full-screen picture's wait: the first mouse press
// ends it and is used up here, so it reaches no screen; events after it
// stay queued for the screen that follows.
void WaitForClickStep(Game& g) {
    GameState& gs = g.gs;
    InputEvent ev;
    while (!gs.MouseClicked && g.platform.PollEvent(ev)) {
        switch (ev.kind) {
            case InputEvent::Kind::MouseDown: gs.MouseClicked = true; break;
            case InputEvent::Kind::KeyDown: Form_KeyDown(g, ev.key); break;
            case InputEvent::Kind::Quit: Form_Unload(g); break;
        }
    }
    RunTimers(g);
}

}  // namespace

void InicializeDirectDraw(Game& g) {
    OpenSoundDevice(g);
    g.platform.OpenDisplay();
}

void FlipBuffers(Game& g) { g.platform.Flip(true); }

void DrawSingle(Game& g, int Pic) {
    GameState& gs = g.gs;
    gs.MouseClicked = false;
    while (!gs.MouseClicked) {
        BltFast(g.platform.BackBuffer(), 0, 0, gs.StoryPic(Pic).get(), FullScreen, BlitMode::Opaque);
        FlipBuffers(g);
        g.platform.SetCursorPos(0, 0);
        WaitForClickStep(g);
    }
}

}  // namespace qv
