#include <SDL.h>

#include "app/main_loop.h"
#include "shell/startup.h"
#include "tests/harness/build_paths.h"
#include "tests/sdl/sdl_fixture.h"

namespace qv::test {
namespace {

using SdlFlip = SdlTest;

constexpr uint16_t Teal = Rgb565(0, 128, 128);

// Draws the same still frame and flips it, as a screen's pass does.
bool FlipStill(SdlPlatform& p, bool paced = true) {
    FillColour(p.BackBuffer(), Teal);
    p.BackBuffer().At(10, 10) = 0xFFFF;
    return p.Flip(paced);
}

// The still frame goes to the window once more, and only once.
void ExpectSentAgainOnce(SdlPlatform& p) {
    const long shown = p.FramesShown();
    EXPECT_TRUE(FlipStill(p));
    EXPECT_EQ(p.FramesShown(), shown + 1);
    EXPECT_TRUE(FlipStill(p));
    EXPECT_EQ(p.FramesShown(), shown + 1);
}

SDL_Event WindowEvent(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Event(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST_F(SdlFlip, AStillFrameIsSentOnceAndItsFlipsKeepThePace) {
    SdlPlatform p(".");
    ASSERT_TRUE(p.OpenDisplay()) << p.LastError();
    const long before = p.FramesShown();
    constexpr int Flips = 30;
    const double start = p.Now();
    for (int i = 0; i < Flips; ++i) {
        EXPECT_TRUE(FlipStill(p));
        EXPECT_EQ(p.BackBuffer().At(10, 10), 0);
        EXPECT_EQ(p.BackBuffer().At(320, 240), 0);
    }
    const double seconds = p.Now() - start;
    EXPECT_EQ(p.FramesShown(), before + 1);
    // A frame that is not sent still waits out its 1/60 s: the first flip
    // starts the rhythm, each one after it waits for its step.
    EXPECT_GE(seconds, (Flips - 1) / 60.0 - 0.001);

    // One pixel makes a new frame, and going back is another.
    FillColour(p.BackBuffer(), Teal);
    p.BackBuffer().At(10, 10) = 0xFFFF;
    p.BackBuffer().At(639, 479) = 1;
    EXPECT_TRUE(p.Flip(true));
    EXPECT_EQ(p.FramesShown(), before + 2);
    EXPECT_TRUE(FlipStill(p));
    EXPECT_EQ(p.FramesShown(), before + 3);
    // A loading screen's flips, unpaced, leave a still frame alone too.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(FlipStill(p, false));
    EXPECT_EQ(p.FramesShown(), before + 3);
}

TEST_F(SdlFlip, TheSameFrameIsSentAgainWhenTheWindowHasLostIt) {
    SdlPlatform p(".");
    ASSERT_TRUE(p.OpenDisplay()) << p.LastError();
    struct Case {
        const char* what;
        SDL_Event event;
    };
    const Case cases[] = {
        {"exposed", WindowEvent(SDL_WINDOWEVENT_EXPOSED)},
        {"shown", WindowEvent(SDL_WINDOWEVENT_SHOWN)},
        {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED)},
        {"maximized", WindowEvent(SDL_WINDOWEVENT_MAXIMIZED)},
        {"resized", WindowEvent(SDL_WINDOWEVENT_RESIZED)},
        {"size changed", WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)},
        {"moved to another display", WindowEvent(SDL_WINDOWEVENT_DISPLAY_CHANGED)},
        {"display changed", Event(SDL_DISPLAYEVENT)},
        {"render targets reset", Event(SDL_RENDER_TARGETS_RESET)},
        {"render device reset", Event(SDL_RENDER_DEVICE_RESET)},
    };
    FlipStill(p);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Event e = c.event;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        // No message step in between, as in a loading batch: the flip
        // notices all the same.
        ExpectSentAgainOnce(p);
    }
    // The rebuilt renderer still maps the cursor through the scaling.
    p.SetCursorPos(639, 1);
    EXPECT_EQ(p.CursorPos().x, 639);
    EXPECT_EQ(p.CursorPos().y, 1);
    // What the window told us is no input for the game.
    InputEvent ev;
    EXPECT_FALSE(p.PollEvent(ev));
    // A window event the picture survives sends nothing.
    SDL_Event moved = WindowEvent(SDL_WINDOWEVENT_MOVED);
    SDL_PushEvent(&moved);
    const long shown = p.FramesShown();
    EXPECT_TRUE(FlipStill(p));
    EXPECT_EQ(p.FramesShown(), shown);
}

TEST_F(SdlFlip, AfterAClipTheGamesFrameIsSentAgainAtItsOwnSize) {
    SdlPlatform p(".");
    ASSERT_TRUE(p.OpenDisplay()) << p.LastError();
    FlipStill(p);
    EXPECT_FALSE(p.PlayClip("missing.mpg"));  // a moment of black at 320 x 240
    ExpectSentAgainOnce(p);
    p.SetCursorPos(639, 479);
    EXPECT_EQ(p.CursorPos().x, 639);
    EXPECT_EQ(p.CursorPos().y, 479);
}

TEST_F(SdlFlip, TheStillMainMenuIsSentOnceAndTheCursorIsFollowedEveryPass) {
    SdlPlatform platform(BuiltGameDir());
    ASSERT_TRUE(platform.OpenDisplay()) << platform.LastError();
    Game g(platform);
    Form_Load(g);
    platform.SetCursorPos(320, 60);
    RunPass(g);
    ASSERT_TRUE(g.gs.MainMenuOn);
    long shown = platform.FramesShown();
    for (int i = 0; i < 60; ++i) RunPass(g);
    EXPECT_EQ(platform.FramesShown(), shown) << "a still menu is sent again";

    // Over the title, onto a button (it lights up), along it, and off.
    const Point path[] = {{321, 60}, {330, 70}, {330, 150}, {331, 150}, {600, 151}, {600, 470}, {0, 0}};
    for (const Point& at : path) {
        platform.SetCursorPos(at.x, at.y);
        RunPass(g);
        EXPECT_EQ(platform.FramesShown(), ++shown) << "cursor at " << at.x << ", " << at.y;
    }
    for (int i = 0; i < 10; ++i) RunPass(g);
    EXPECT_EQ(platform.FramesShown(), shown);
}

}  // namespace
}  // namespace qv::test
