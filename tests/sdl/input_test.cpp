/*
 * Pushes made-up SDL events straight into SDL's queue and reads them back through
 * SdlPlatform::PollEvent. Keys arrive as the game's key codes, with repeats kept. Any button press
 * is a click, while releases and motion give nothing. The cursor survives a round trip through the
 * window's scaling in game coordinates. Each test pushes everything first and then polls, so the
 * order in which events come out is checked too.
 */
#include <SDL.h>

#include "tests/sdl/sdl_fixture.h"

namespace qv::test {
namespace {

using SdlInput = SdlTest;

// The keydown is queued without being delivered. With repeat set it stands for a key held down.
void PushKey(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
}

// Presses by default; pass SDL_MOUSEBUTTONUP for a release.
void PushButton(Uint8 button, Uint32 type = SDL_MOUSEBUTTONDOWN) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    SDL_PushEvent(&e);
}

TEST_F(SdlInput, KeysArriveAsVirtualKeyCodesWithRepeats) {
    SdlPlatform p(".");
    ASSERT_TRUE(p.OpenDisplay()) << p.LastError();
    struct Case {
        SDL_Keycode sdl;
        bool repeat;
        int vk;
    };
    // Each SDL key with the code PollEvent must report. Both shift keys give 16, and letters and
    // digits give their upper-case characters.
    const Case cases[] = {
        {SDLK_ESCAPE, false, 27}, {SDLK_LEFT, false, 37}, {SDLK_LEFT, true, 37}, {SDLK_UP, false, 38},
        {SDLK_RIGHT, true, 39},   {SDLK_DOWN, false, 40}, {SDLK_LSHIFT, false, 16}, {SDLK_RSHIFT, false, 16},
        {SDLK_a, false, 'A'},     {SDLK_z, false, 'Z'},   {SDLK_0, false, '0'},     {SDLK_9, false, '9'},
        {SDLK_RETURN, false, 13}, {SDLK_F1, false, 112},
    };
    for (const Case& c : cases) PushKey(c.sdl, c.repeat);
    // Queued after the whole table, so it comes out last.
    PushKey(SDLK_SCROLLLOCK);
    for (const Case& c : cases) {
        InputEvent ev;
        ASSERT_TRUE(p.PollEvent(ev)) << SDL_GetKeyName(c.sdl);
        EXPECT_EQ(ev.kind, InputEvent::Kind::KeyDown) << SDL_GetKeyName(c.sdl);
        EXPECT_EQ(ev.key, c.vk) << SDL_GetKeyName(c.sdl);
    }
    // A key the game has no code for must not pass for one it uses.
    InputEvent ev;
    // The key without a code still comes through as an event. Only its code must differ from those
    // the game reacts to.
    ASSERT_TRUE(p.PollEvent(ev));
    for (int used : {16, 27, 37, 38, 39, 40}) EXPECT_NE(ev.key, used);
    EXPECT_FALSE(p.PollEvent(ev));
}

TEST_F(SdlInput, AnyButtonPressIsAClickAndOnlyPressesCount) {
    SdlPlatform p(".");
    ASSERT_TRUE(p.OpenDisplay()) << p.LastError();
    // The release goes first and must not come out as a click.
    PushButton(SDL_BUTTON_LEFT, SDL_MOUSEBUTTONUP);
    PushButton(SDL_BUTTON_LEFT);
    PushButton(SDL_BUTTON_RIGHT);
    PushButton(SDL_BUTTON_MIDDLE);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&motion);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    InputEvent ev;
    // Pushed as left, right, middle, the clicks come out as 1, 2, 3. The right button is reported
    // as 2 and the middle as 3.
    for (int button : {1, 2, 3}) {
        ASSERT_TRUE(p.PollEvent(ev));
        EXPECT_EQ(ev.kind, InputEvent::Kind::MouseDown);
        EXPECT_EQ(ev.button, button);
    }
    // The motion event in between yields nothing, so Quit follows the middle click directly.
    ASSERT_TRUE(p.PollEvent(ev));
    EXPECT_EQ(ev.kind, InputEvent::Kind::Quit);
    EXPECT_FALSE(p.PollEvent(ev));
}

TEST_F(SdlInput, CursorIsReadInGameCoordinatesThroughTheScaling) {
    SdlPlatform p(".");
    ASSERT_TRUE(p.OpenDisplay()) << p.LastError();
    // The corners, the centre and points off the centre, each read back exactly.
    const Point points[] = {{0, 0}, {639, 479}, {320, 240}, {1, 478}, {121, 25}, {521, 265}};
    for (const Point& at : points) {
        p.SetCursorPos(at.x, at.y);
        const Point read = p.CursorPos();
        EXPECT_EQ(read.x, at.x);
        EXPECT_EQ(read.y, at.y);
    }
    // Beyond the screen: clamped to its edge.
    p.SetCursorPos(-50, 900);
    // -50 clamps to 0 and 900 to 479, the last row of the 640 x 480 screen.
    EXPECT_EQ(p.CursorPos().x, 0);
    EXPECT_EQ(p.CursorPos().y, 479);
}

}  // namespace
}  // namespace qv::test
