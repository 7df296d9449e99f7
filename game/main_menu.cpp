#include "game/main_menu.h"

#include <array>

#include "game/new_game.h"
#include "game/save_game.h"
#include "shell/bridge_pictures.h"
#include "shell/clips.h"
#include "shell/cursor.h"
#include "shell/display.h"
#include "shell/do_events.h"
#include "shell/music.h"
#include "shell/picture_release.h"
#include "shell/sound.h"
#include "shell/startup.h"

namespace qv {

namespace {

constexpr int TitleHeight = 120;
constexpr int ButtonHeight = 60;
constexpr int ButtonCount = 6;

int ButtonTop(int i) { return TitleHeight + ButtonHeight * (i - 1); }

void ClickSound(Game& g) { PlaySoundEffect(g, SndClick, 1); }

// A fight the menu leaves for another game is over: its timer and pictures go.
void CloseFight(Game& g) {
    g.gs.Timer2Enabled = false;
    g.gs.FightLoopOn = false;
    UnloadFightBitmaps(g);
}

// New game and Load leave the screen below for good: a fight closes and no
// screen flag of the old game is left to take the clicks.
void LeaveScreenBelow(Game& g) {
    GameState& gs = g.gs;
    CloseFight(g);
    gs.StationLoopOn = false;
    gs.EventLoopOn = false;
}

void b_NewGame(Game& g) {
    GameState& gs = g.gs;
    LeaveScreenBelow(g);
    EraseInfo(g);
    ClickSound(g);
    gs.MainMenuOn = false;
    StartNew(g);
}

// Resume continues the screen the menu was opened over, tested in this
// order: a station visit, an encounter already entered, flight, a fight.
void b_Resume(Game& g) {
    GameState& gs = g.gs;
    if (gs.NoGameRunning) return;
    ClickSound(g);
    gs.MainMenuOn = false;
    // A docking granted whose station is not entered yet (its message still
    // waits on the bridge) is not a visit: the station screen runs only
    // after its own entry, which flight makes once the message is read.
    if (gs.ShipEvent(12).Active && gs.StationLoopOn) {
        gs.FightLoopOn = false;
        PlayTrack(g, 3);
        return;
    }
    // An encounter that waits to be entered waits on below a fight as well.
    if (gs.ShipEvent(20).Active && !gs.FightLoopOn) {
        PlayTrack(g, 3);
        if (gs.EventLoopOn) return;
        // A pending encounter that was not entered yet: the tests go on.
    }
    if (gs.RunLoopOn && !gs.FightLoopOn) {
        gs.FightLoopOn = false;
        PlayTrack(g, 4);
        return;
    }
    if (gs.FightLoopOn) {
        gs.RunLoopOn = false;
        PlayTrack(g, 2);
        return;
    }
    // No screen to go back to (an encounter ended in death): the menu stays.
    gs.MainMenuOn = true;
}

void LoadIntoRunningGame(Game& g) {
    GameState& gs = g.gs;
    const bool fighting = gs.FightLoopOn;
    CloseFight(g);
    ClickSound(g);
    gs.ShipEvent(12).Active = false;
    gs.ShipEvent(30).Active = false;
    // Docked or fighting, the bridge pictures were released: load them again.
    if (!gs.RunLoopOn || fighting) {
        gs.LoadCount = 0;
        gs.LoadMode = 1;
        LoadMainBitmaps(g);
        gs.LoadMode = 0;
    }
    gs.MainMenuOn = false;
    gs.RunLoopOn = true;
    if (fighting) gs.Timer1Enabled = true;  // flight's clock, stopped by the fight
    // A save that cannot be read leaves the running game as it was, and
    // flight runs next all the same: the station visit or encounter below
    // has been left (a pending encounter is entered again from flight).
    if (!LoadGame(g)) gs.StationLoopOn = gs.EventLoopOn = false;
    PlayTrack(g, 4);
}

void LoadWithNoGame(Game& g) {
    GameState& gs = g.gs;
    LeaveScreenBelow(g);
    ClickSound(g);
    gs.MainMenuOn = false;
    gs.LoadRequested = true;
    StartNew(g);
}

void b_Load(Game& g) {
    if (g.gs.NoGameRunning)
        LoadWithNoGame(g);
    else
        LoadIntoRunningGame(g);
}

void b_Intro(Game& g) {
    StopTrack(g);
    PlayIntro(g);
    PlayTrack(g, 2);
}

void b_Credits(Game& g) {
    StopTrack(g);
    PlayCredits(g);
    PlayTrack(g, 2);
}

void b_Quit(Game& g) {
    StopTrack(g);
    Form_Unload(g);
}

// The choices, by button: 1 New game, 2 Resume, 3 Load, 4 Intro,
// 5 Credits, 6 Quit.
constexpr std::array<void (*)(Game&), ButtonCount + 1> MenuChoice = {
    nullptr, b_NewGame, b_Resume, b_Load, b_Intro, b_Credits, b_Quit,
};

}  // namespace

int MenuButtonAt(int y) {
    for (int i = 1; i <= ButtonCount; ++i)
        if (ButtonTop(i) < y && y < ButtonTop(i) + ButtonHeight) return i;
    return 0;
}

void b_DrawMainMenu(Game& g) {
    GameState& gs = g.gs;
    const Point at = g.platform.CursorPos();
    gs.CursorPos = {at.x, at.y};
    Picture& back = g.platform.BackBuffer();
    BltFast(back, 0, 0, gs.MenuPic(0).get(), SrcRect{0, 0, ScreenWidth, TitleHeight}, BlitMode::Opaque);
    const int lit = MenuButtonAt(gs.CursorPos.Y);
    for (int i = 1; i <= ButtonCount; ++i) {
        const int top = i == lit ? ButtonHeight : 0;  // the lower half is the lit button
        BltFast(back, 0, ButtonTop(i), gs.MenuPic(i).get(), SrcRect{0, top, ScreenWidth, top + ButtonHeight},
                BlitMode::Opaque);
    }
}

void CheckMenuMouseDown(Game& g) {
    GameState& gs = g.gs;
    const Point at = g.platform.CursorPos();
    gs.CursorPos = {at.x, at.y};
    if (const int chosen = MenuButtonAt(gs.CursorPos.Y)) MenuChoice[chosen](g);
}

void b_MainMenuPass(Game& g) {
    if (!g.gs.MainMenuOn) return;
    b_DrawMainMenu(g);
    a_DrawCursor(g);
    DoEvents(g);
    if (RunningScreen(g.gs) == Screen::MainMenu)
        FlipBuffers(g);
    else
        FillColour(g.platform.BackBuffer(), 0);  // handed over: the next screen draws on black
}

}  // namespace qv
