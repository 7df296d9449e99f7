#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_state.h"

namespace qv {

namespace {

struct KeyCode {
    SDL_Keycode sdl;
    int vk;
};

// The keys with a Windows virtual-key code of their own. Letters and digits
// are mapped by rule below.
constexpr KeyCode KeyCodes[] = {
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},       {SDLK_RETURN, 13},    {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, VkShift}, {SDLK_RSHIFT, VkShift}, {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},     {SDLK_RALT, 18},     {SDLK_PAUSE, 19},     {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, VkEscape}, {SDLK_SPACE, 32}, {SDLK_PAGEUP, 33},   {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},      {SDLK_HOME, 36},     {SDLK_LEFT, VkLeft},  {SDLK_UP, VkUp},
    {SDLK_RIGHT, VkRight}, {SDLK_DOWN, VkDown}, {SDLK_INSERT, 45},  {SDLK_DELETE, 46},
    {SDLK_F1, 112},      {SDLK_F2, 113},      {SDLK_F3, 114},       {SDLK_F4, 115},
    {SDLK_F5, 116},      {SDLK_F6, 117},      {SDLK_F7, 118},       {SDLK_F8, 119},
    {SDLK_F9, 120},      {SDLK_F10, 121},     {SDLK_F11, 122},      {SDLK_F12, 123},
};

}  // namespace

int VirtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
    if (key == SDLK_KP_0) return 96;
    for (const KeyCode& k : KeyCodes)
        if (k.sdl == key) return k.vk;
    return 0;
}

int GameButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 3;
        case SDL_BUTTON_X1: return 4;
        default: return 5;
    }
}

namespace {

bool Translate(const SDL_Event& e, InputEvent& ev) {
    switch (e.type) {
        case SDL_QUIT:
            ev = {};
            ev.kind = InputEvent::Kind::Quit;
            return true;
        case SDL_KEYDOWN:  // auto-repeats too: a held arrow keeps scrolling
            ev = {};
            ev.kind = InputEvent::Kind::KeyDown;
            ev.key = VirtualKeyOf(e.key.keysym.sym);
            return true;
        case SDL_MOUSEBUTTONDOWN:
            ev = {};
            ev.kind = InputEvent::Kind::MouseDown;
            ev.button = GameButtonOf(e.button.button);
            return true;
        default:
            return false;
    }
}

}  // namespace

bool SdlPlatform::PollEvent(InputEvent& ev) {
    ContinueMusic();
    if (s_->quitPending) {
        s_->quitPending = false;
        ev = {};
        ev.kind = InputEvent::Kind::Quit;
        return true;
    }
    if (!s_->videoUp) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (Translate(e, ev)) return true;
    return false;
}

Point SdlPlatform::CursorPos() const {
    int wx = 0, wy = 0;
    if (s_->videoUp) {
        SDL_PumpEvents();  // the position as it is now, not as of the last poll
        SDL_GetMouseState(&wx, &wy);
    }
    float lx = static_cast<float>(wx), ly = static_cast<float>(wy);
    if (s_->renderer) SDL_RenderWindowToLogical(s_->renderer, wx, wy, &lx, &ly);
    // Over the black bars of the letterbox the cursor stays on the screen's edge.
    return {std::clamp(static_cast<int>(std::floor(lx)), 0, ScreenWidth - 1),
            std::clamp(static_cast<int>(std::floor(ly)), 0, ScreenHeight - 1)};
}

void SdlPlatform::SetCursorPos(int x, int y) {
    if (!s_->window || !s_->renderer) return;
    x = std::clamp(x, 0, ScreenWidth - 1);
    y = std::clamp(y, 0, ScreenHeight - 1);
    // Aim at the middle of the game pixel so that reading it back gives x, y.
    int wx = 0, wy = 0;
    SDL_RenderLogicalToWindow(s_->renderer, x + 0.5f, y + 0.5f, &wx, &wy);
    SDL_WarpMouseInWindow(s_->window, wx, wy);
}

void SdlPlatform::ShowSystemCursor(bool show) {
    s_->cursorShown = show;
    if (s_->videoUp) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace qv
