#include "console/console.h"

#include <algorithm>
#include <cmath>

#include "console/cursor_pos.h"
#include "shell/letter_reveal.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "shell/viewer_pictures.h"

namespace qv {

namespace {

constexpr int Lines = 3;
constexpr int Columns = 200;        // the reveal table's width
constexpr int ShortMessagePasses = 150;
constexpr int FullBright = 15;      // the last of the font's 16 brightness steps
constexpr int TextX = 60, TextY = 422, LineStep = 15, Cell = 8;
constexpr int OtherPartyRamp = 128; // the second colour ramp of the console font
constexpr Point YesButton{490, 420}, NoButton{560, 420}, SpeakerFace{17, 420};
constexpr int ButtonSize = 40, FaceW = 34, FaceH = 42;

bool InButton(Point at, Point button) {
    return button.x < at.x && at.x < button.x + ButtonSize && button.y < at.y && at.y < button.y + ButtonSize;
}

void ClearShownLines(GameState& gs) {
    for (int k = 1; k <= Lines; ++k) gs.ConsoleLine(k).clear();
}

// An answer lets the clock run at the pace the viewer sets: an hour a
// second in space, a minute a second in orbit and during a hail.
void ResumeClock(GameState& gs) {
    switch (gs.ScreenMode) {
        case 3: case 4: case 6: case 7: break;
        default: gs.TimeStep = 0.1;
    }
}

// One line: each letter starts brightening once its left neighbour is past
// step 4, and climbs three steps a pass.
void DrawLine(Game& g, int k) {
    GameState& gs = g.gs;
    const std::string& line = gs.ConsoleLine(k);
    const bool otherParty = !line.empty() && line[0] == ' ';
    const bool indented = !line.empty() && line[0] == '_';
    gs.LetterCount(k, 0) = FullBright;
    for (int j = 1; j <= static_cast<int>(line.size()); ++j) {
        if (gs.LetterCount(k, j - 1) > 4) gs.LetterCount(k, j) = std::min<double>(gs.LetterCount(k, j) + 3, FullBright);
        const int cell = GlyphCell(line[static_cast<size_t>(j - 1)]);
        if (cell == GlyphAbsent) continue;
        const int glyph = cell + 1;  // the console font's rows start with the blank
        const int left = static_cast<int>(gs.LetterCount(k, j)) * Cell + (otherParty ? OtherPartyRamp : 0);
        const int column = indented ? j : j - 1;
        BltFast(g.platform.BackBuffer(), TextX + Cell * column, TextY + LineStep * (k - 1), gs.ConsoleFontPic.get(),
                SrcRect{left, glyph * Cell, left + Cell, glyph * Cell + Cell}, BlitMode::Keyed);
    }
}

void DrawButton(Game& g, const Picture* pic, Point at) {
    BltFast(g.platform.BackBuffer(), at.x, at.y, pic, SrcRect{0, 0, ButtonSize, ButtonSize}, BlitMode::Keyed);
}

void AnswerQuestion(Game& g, Point at) {
    GameState& gs = g.gs;
    if (InButton(at, YesButton)) {
        PlaySoundEffect(g, SndClick, 1);
        ClearShownLines(gs);
        ResumeClock(gs);
        if (gs.ScreenMode == 1) {
            gs.ScreenMode = 2;  // the doors carry the ship into orbit
            LoadOrbitPic(g);
            gs.FollowMode = 0;
            gs.FollowShip = 0;
        }
        gs.OrbitOffer = false;
        gs.QuestionOn = false;
    }
    if (InButton(at, NoButton)) {
        PlaySoundEffect(g, SndNegative, 1);
        gs.QuestionOn = false;
        ClearShownLines(gs);
        gs.OrbitOffer = false;
        ResumeClock(gs);
    }
}

void TurnPage(Game& g) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndClick, 1);
    gs.ScanPending = false;
    const std::string& next = gs.ConsoleLine(4);
    if (!next.empty() && next[0] == '_') {
        for (int k = 1; k <= Lines; ++k) {
            gs.ConsoleLine(k) = gs.ConsoleLine(k + Lines);
            gs.ConsoleLine(k + Lines).clear();
        }
        gs.PagePending = true;
        gs.QuestionOn = false;
        gs.ConsoleTimer = -1;
    } else {
        ClearShownLines(gs);
        gs.PagePending = false;
    }
    ResumeClock(gs);
    a_ClearTermScreen(g);  // the next page types in afresh
    // The page that told of a lost game leads to the main menu.
    if (gs.ShipEvent(EvGameLost).Active && gs.ShipEvent(EvGameLost).Param == 1) gs.MainMenuOn = true;
}

}  // namespace

void DrawText(Game& g) {
    GameState& gs = g.gs;
    if (!gs.PagePending && !gs.QuestionOn) gs.ConsoleTimer += 1;
    if (gs.ConsoleTimer == ShortMessagePasses) {
        ClearShownLines(gs);
        gs.ConsoleTimer = 0;
        gs.Speaker = 0;
    }
    for (int k = 1; k <= Lines; ++k) DrawLine(g, k);
    if (gs.PagePending) {
        gs.DragView = false;
        DrawButton(g, gs.ConsoleYesPic.get(), NoButton);  // Continue
    }
    if (gs.QuestionOn) {
        gs.DragView = false;
        DrawButton(g, gs.ConsoleNoPic.get(), NoButton);
        DrawButton(g, gs.ConsoleYesPic.get(), YesButton);
    }
    if (gs.Speaker >= 1 && gs.Speaker <= 6)
        BltFast(g.platform.BackBuffer(), SpeakerFace.x, SpeakerFace.y, gs.OfficerSmallFacePic(gs.Speaker).get(),
                SrcRect{0, 0, FaceW, FaceH}, BlitMode::Keyed);
}

void CheckQuestion(Game& g) {
    GameState& gs = g.gs;
    if (gs.QuestionOn) AnswerQuestion(g, LastCursorPos(gs));
    if (gs.PagePending && InButton(GetCursorPos(g), NoButton)) TurnPage(g);
}

void ClearConsoleForClick(GameState& gs) {
    for (int k = 1; k <= Lines; ++k) {
        for (int j = 1; j <= Columns; ++j) gs.LetterCount(k, j) = 0;
        gs.LetterCount(k, 0) = FullBright;
    }
    ClearShownLines(gs);
    gs.Speaker = 0;
}

}  // namespace qv
