#include "platform/sdl/sdl_platform.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/sdl/sdl_state.h"

namespace qv {

SdlPlatform::SdlPlatform(std::string gameDir) : s_(std::make_unique<State>()) {
    s_->gameDir = std::move(gameDir);
    s_->counterStart = SDL_GetPerformanceCounter();
    s_->counterFrequency = static_cast<double>(SDL_GetPerformanceFrequency());
}

SdlPlatform::~SdlPlatform() {
    CloseSound();
    CloseDisplay();
    SDL_Quit();
}

std::string SdlPlatform::ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return ".";
    std::string dir = base;
    SDL_free(base);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

const std::string& SdlPlatform::LastError() const { return s_->error; }

std::string SdlPlatform::GameDir() const { return s_->gameDir; }

// --- Clock -------------------------------------------------------------------

double SdlPlatform::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - s_->counterStart) / s_->counterFrequency;
}

uint64_t SdlPlatform::ClockSeed() const {
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count());
}

// --- Display -----------------------------------------------------------------

namespace {

// With no screen SDL falls back to drivers that show nothing; the game
// takes one of those only when it was asked for by name (tests, CI).
bool ScreenIsReal() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");  // may be a list: "x11,dummy"
    std::string list = asked ? asked : "";
    for (size_t at = 0; at <= list.size();) {
        const size_t comma = std::min(list.find(',', at), list.size());
        if (SDL_strcasecmp(list.substr(at, comma - at).c_str(), driver) == 0) return true;
        at = comma + 1;
    }
    return false;
}

// What happens to the window that leaves it without the game's frame.
constexpr SDL_WindowEventID RepaintingWindowEvents[] = {
    SDL_WINDOWEVENT_SHOWN,        SDL_WINDOWEVENT_EXPOSED,   SDL_WINDOWEVENT_RESIZED,
    SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED,
    SDL_WINDOWEVENT_DISPLAY_CHANGED,
};

bool WindowLostItsPicture(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            return std::find(std::begin(RepaintingWindowEvents), std::end(RepaintingWindowEvents),
                             e.window.event) != std::end(RepaintingWindowEvents);
        case SDL_DISPLAYEVENT:  // a display's mode or orientation changed, or one came or went
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: return true;
        default: return false;
    }
}

// Sees every event as SDL queues it, whoever takes it off the queue later:
// the game's message step, a clip's wait, or nobody during a loading batch.
int WatchDisplay(void* state, SDL_Event* e) {
    auto& s = *static_cast<SdlPlatform::State*>(state);
    if (WindowLostItsPicture(*e)) s.presentDue = true;
    if (e->type == SDL_RENDER_DEVICE_RESET) s.rebuildDue = true;
    return 1;
}

}  // namespace

bool CreateRendering(SdlPlatform::State& s) {
    if (!s.renderer) {
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, 0);
        if (!s.renderer) return false;
        SDL_RenderSetLogicalSize(s.renderer, ScreenWidth, ScreenHeight);
        s.vsyncOn = true;
    }
    if (!s.screen) {
        s.screen = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                     ScreenWidth, ScreenHeight);
    }
    return s.screen != nullptr;
}

bool CreateDisplay(SdlPlatform::State& s) {
    if (s.screen) return true;
    if (!s.videoUp) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            s.error = SDL_GetError();
            return false;
        }
        s.videoUp = true;
        SDL_AddEventWatch(WatchDisplay, &s);
        if (!ScreenIsReal()) {
            const char* driver = SDL_GetCurrentVideoDriver();
            s.error = std::string("no screen: SDL could only start its ") + (driver ? driver : "no") +
                      " video driver";
            DestroyDisplay(s);
            return false;
        }
    }
    if (!s.window) {
        // Scaled pixel art reads better smoothed than with uneven doubled rows.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // As large as the desktop from the start: where no window manager
        // takes the window full screen, it covers the screen all the same.
        SDL_DisplayMode desktop{};
        if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) {
            desktop.w = ScreenWidth;
            desktop.h = ScreenHeight;
        }
        s.window = SDL_CreateWindow("Quorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desktop.w,
                                    desktop.h, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    if (!s.window || !CreateRendering(s)) {
        s.error = SDL_GetError();
        DestroyDisplay(s);
        return false;
    }
    SDL_ShowCursor(s.cursorShown ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderPresent(s.renderer);
    s.presentDue = true;
    s.nextFrameAt = -1;
    return true;
}

void DestroyDisplay(SdlPlatform::State& s) {
    if (s.screen) SDL_DestroyTexture(s.screen);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    s.screen = nullptr;
    s.renderer = nullptr;
    s.window = nullptr;
    if (s.videoUp) {
        SDL_DelEventWatch(WatchDisplay, &s);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    s.videoUp = false;
}

void RebuildDisplay(SdlPlatform::State& s) {
    if (s.screen) SDL_DestroyTexture(s.screen);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    s.screen = nullptr;
    s.renderer = nullptr;
    if (s.window) CreateRendering(s);
}

bool PresentPixels(SdlPlatform::State& s, SDL_Texture* texture, const uint16_t* pixels, int w) {
    if (!s.renderer || !texture) return false;
    if (SDL_UpdateTexture(texture, nullptr, pixels, w * static_cast<int>(sizeof(uint16_t))) != 0) return false;
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    if (SDL_RenderClear(s.renderer) != 0) return false;
    if (SDL_RenderCopy(s.renderer, texture, nullptr, nullptr) != 0) return false;
    SDL_RenderPresent(s.renderer);
    return true;
}

bool SdlPlatform::OpenDisplay() { return CreateDisplay(*s_); }

void SdlPlatform::CloseDisplay() { DestroyDisplay(*s_); }

namespace {

void SleepUntil(const SdlPlatform& p, double t) {
    const double wait = t - p.Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// A loading screen's frames must not wait for the display's refresh.
void SetVsync(SdlPlatform::State& s, bool on) {
    if (!s.renderer || s.vsyncOn == on) return;
    SDL_RenderSetVSync(s.renderer, on ? 1 : 0);
    s.vsyncOn = on;
}

// Sends the game's frame to the window when it differs from the one shown,
// or when the window needs it again. An unchanged frame is already on the
// screen, so it counts as shown.
bool ShowFrame(SdlPlatform& p, SdlPlatform::State& s, std::vector<uint16_t>& frame) {
    if (!s.presentDue.exchange(false) && frame == s.shownFrame) return true;
    if (!PresentPixels(s, s.screen, frame.data(), ScreenWidth)) {
        s.presentDue = true;  // tried again on the next flip, changed or not
        return false;
    }
    s.lastPresentAt = p.Now();
    ++s.framesShown;
    s.shownFrame.swap(frame);  // the flip clears what it gets back
    return true;
}

}  // namespace

long SdlPlatform::FramesShown() const { return s_->framesShown; }

bool SdlPlatform::Flip(bool paced) {
    ContinueMusic();
    State& s = *s_;
    bool shown = true;
    const double now = Now();
    if (s.rebuildDue.exchange(false)) RebuildDisplay(s);
    SetVsync(s, paced);
    if (paced) {
        // Vsync alone is not enough: a display may refresh at 120 Hz, or not
        // wait at all. A frame that is late by more than a whole period starts
        // the rhythm afresh instead of rushing to catch up. The wait comes
        // before the present, so a frame that is not sent keeps the pace too.
        if (s.nextFrameAt < 0 || now - s.nextFrameAt > FramePeriod) s.nextFrameAt = now;
        SleepUntil(*this, s.nextFrameAt);
        s.nextFrameAt += FramePeriod;
        shown = ShowFrame(*this, s, backBuffer_.pixels);
    } else if (s.lastPresentAt < 0 || now - s.lastPresentAt >= FramePeriod) {
        // A loading screen shows at most one frame per refresh, so that a
        // batch of loads never waits for the display.
        shown = ShowFrame(*this, s, backBuffer_.pixels);
    }
    FillColour(backBuffer_, 0);
    return shown;
}

}  // namespace qv
