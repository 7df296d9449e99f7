#include "shell/startup.h"

#include "shell/clips.h"
#include "shell/display.h"
#include "shell/music.h"
#include "shell/picture_release.h"
#include "shell/sound.h"
#include "state/loader.h"

namespace qv {

namespace {

// The pictures the main menu and the full-screen pictures need, in load
// order. They load without a loading screen.
struct StartupPicture {
    enum Field { Cursor, Menu, Story } field;
    int index;
    const char* file;
};

constexpr StartupPicture StartupPictures[] = {
    {StartupPicture::Cursor, 0, "\\gfx\\cursor.bmp"},
    {StartupPicture::Menu, 0, "\\gfx\\main\\0.bmp"},
    {StartupPicture::Menu, 1, "\\gfx\\main\\1.bmp"},
    {StartupPicture::Menu, 2, "\\gfx\\main\\2.bmp"},
    {StartupPicture::Menu, 3, "\\gfx\\main\\3.bmp"},
    {StartupPicture::Menu, 4, "\\gfx\\main\\4.bmp"},
    {StartupPicture::Menu, 5, "\\gfx\\main\\5.bmp"},
    {StartupPicture::Menu, 6, "\\gfx\\main\\6.bmp"},
    {StartupPicture::Story, 2, "\\gfx\\credits\\story_0.bmp"},
    {StartupPicture::Story, 3, "\\gfx\\credits\\story_1.bmp"},
    {StartupPicture::Story, 4, "\\gfx\\credits\\story_2.bmp"},
    {StartupPicture::Story, 5, "\\gfx\\credits\\story_3.bmp"},
    {StartupPicture::Story, 6, "\\gfx\\credits\\story_4.bmp"},
    {StartupPicture::Story, 7, "\\gfx\\credits\\story_5.bmp"},
    {StartupPicture::Story, 8, "\\gfx\\credits\\death.bmp"},
};

PicturePtr& StartupField(GameState& gs, const StartupPicture& p) {
    switch (p.field) {
        case StartupPicture::Cursor: return gs.CursorPic;
        case StartupPicture::Menu: return gs.MenuPic(p.index);
        case StartupPicture::Story: break;
    }
    return gs.StoryPic(p.index);
}

// How far one arrow key moves the star-map view, in world units.
constexpr int ViewStep = 7;

void MoveViewX(GameState& gs, int delta) { gs.ViewX = gs.ViewX.value_or(0) + delta; }
// ViewY is 16 bits: a step past its limit leaves it where it is.
void MoveViewY(GameState& gs, int delta) { Add(gs.ViewY, delta); }

}  // namespace

void Form_Load(Game& g) {
    GameState& gs = g.gs;
    g.platform.ShowSystemCursor(false);  // every screen draws the game's own pointer
    Tessivar(g);
    LoadSoundBank(g);
    InicializeDirectDraw(g);
    PlayTrack(g, 2);
    gs.MainMenuOn = true;
    gs.NoGameRunning = true;
    gs.TooltipsOn = true;
    for (const StartupPicture& p : StartupPictures) StartupField(gs, p) = LoadBitmapIntoDXS(g, p.file);
    // The top-level loop runs the main menu from here: MainMenuOn is set.
}

void Form_KeyDown(Game& g, int keyCode) {
    GameState& gs = g.gs;
    switch (keyCode) {
        case VkEscape:
            PlaySoundEffect(g, SndReport, 1);
            PlayTrack(g, 2);
            // The screen below is suspended, not ended: its flags stay as
            // they are for Resume, and the menu stops the game's timers.
            gs.MainMenuOn = true;
            break;
        case VkLeft: MoveViewX(gs, -ViewStep); break;
        case VkRight: MoveViewX(gs, ViewStep); break;
        case VkUp: MoveViewY(gs, -ViewStep); break;
        case VkDown: MoveViewY(gs, ViewStep); break;
        default: break;
    }
}

void Form_Unload(Game& g) {
    Kraj(g);  // every picture of every screen, before the display goes
    StopTrack(g);
    g.platform.CloseDisplay();
    ReleaseSoundDevice(g);
    g.platform.ShowSystemCursor(true);
    g.quit = true;
    throw GameUnloaded{};
}

}  // namespace qv
