/*
 * Draws terminal-font text letter by letter, each letter held back until its reveal counter passes
 * a threshold, and lays out the lobby terminal and the list, page and action layout shared by the
 * other facilities. PutOnTerminal stores lines from index 1, clears the screen and sets the line
 * count and prompt. a_DrawLogonText then draws those lines bottom-aligned and chooses its buttons
 * by the prompt. Every hit test uses strict rectangle bounds, and each drawing helper samples the
 * mouse through ReadCursor, which also stores it in CursorPos.
 */
#include "terminal/terminal.h"

#include "shell/text.h"

namespace qv {

namespace {

// The terminal block is bottom-aligned: its last line stands at y 152.
constexpr int TermX = 360;
constexpr int TermBottom = 152;
constexpr int TermLineGap = 9;

// The buttons, each a picture with its normal look at the left and the
// hovered look beside it; drawn without the colour key.
struct TermButton {
    // x and y give the top-left on screen; w is the width of one look, and the hovered look is
    // read from x w to 2w of the picture.
    int x, y, w, h;
};
constexpr TermButton NoButton{606, 103, 34, 30};
constexpr TermButton YesButton{606, 133, 34, 36};
constexpr TermButton ContinueButton{605, 126, 35, 42};

// Strict on all four sides: No spans y 103 to 133 and Yes 133 to 169, and both leave out y 133
// itself.
bool On(const TermButton& b, Point at) { return b.x < at.x && at.x < b.x + b.w && b.y < at.y && at.y < b.y + b.h; }

void DrawButton(Game& g, const TermButton& b, const Picture* pic, Point at) {
    // Under the mouse, the source rectangle shifts right by one button width to the hovered look.
    const int left = On(b, at) ? b.w : 0;
    BltFast(g.platform.BackBuffer(), b.x, b.y, pic, SrcRect{left, 0, left + b.w, b.h}, BlitMode::Opaque);
}

}  // namespace

int MarkedLook(bool hover, bool chosen, bool unavailable) {
    int look = Revealed;
    // Each later check overwrites the earlier one, so unavailable beats chosen and chosen beats
    // hover; with none set, the letters keep their reveal row.
    if (hover) look = HoverRow;
    if (chosen) look = ChosenRow;
    if (unavailable) look = UnavailableRow;
    return look;
}

void DrawTermText(Game& g, std::string_view text, int x, int y, int line, int look) {
    const Picture* font = g.gs.TermFontPic.get();
    Picture& back = g.platform.BackBuffer();
    // j starts at 1, so the first letter is drawn 6 pixels right of x and reads counter (line, 1).
    for (int j = 1; j <= static_cast<int>(text.size()); ++j) {
        const int cell = GlyphCell(text[static_cast<size_t>(j - 1)]);
        const double count = g.gs.LetterCount(line, j);
        // A letter with no glyph cell, or one whose counter has not passed RevealShownFrom, is
        // skipped, but it still takes its place because positions depend only on j.
        if (cell < 0 || count <= RevealShownFrom) continue;
        // A non-negative look is a fixed font row. Otherwise the row follows the counter's reveal
        // stage, moved down by LitOffset for RevealedLit.
        const int top = look >= 0 ? look : RevealTop(count) + (look == RevealedLit ? LitOffset : 0);
        BltFast(back, x + TermAdvance * j, y, font, SrcRect{TermCell * cell, top, TermCell * (cell + 1), top + TermCell},
                BlitMode::Keyed);
    }
}

void PutOnTerminal(Game& g, std::initializer_list<std::string_view> lines, int prompt) {
    GameState& gs = g.gs;
    int i = 0;
    // Old lines above the new count stay in TermLine but are not drawn, because TermLineCount
    // bounds the drawing loop.
    for (std::string_view line : lines) gs.TermLine(++i) = std::string(line);
    a_ClearTermScreen(g);
    gs.TermLineCount = static_cast<int16_t>(i);
    gs.TermPrompt = static_cast<int16_t>(prompt);
}

void a_DrawLogonText(Game& g) {
    GameState& gs = g.gs;
    for (int i = 1; i <= gs.TermLineCount; ++i) {
        gs.LetterCount(i, 0) = RevealFull;  // a line types even if nothing cleared it
        DrawTermText(g, gs.TermLine(i), TermX, TermBottom - TermLineGap * (gs.TermLineCount - i), i);
    }
    const int prompt = gs.TermPrompt;
    const Point at = ReadCursor(g);
    // Prompts 1 to 499 show No and Yes, and prompts above 500 show Continue; 0, a negative prompt
    // or exactly 500 shows no button.
    if (prompt > 0 && prompt < 500) {
        DrawButton(g, NoButton, gs.TermNoPic.get(), at);
        DrawButton(g, YesButton, gs.TermYesPic.get(), at);
    } else if (prompt > 500) {
        DrawButton(g, ContinueButton, gs.TermContinuePic.get(), at);
    }
}

namespace {
// Menu rows are 14 pixels apart and 9 tall: row 3 starts at y 98 and is hovered only for y
// strictly between 98 and 107.
constexpr int MenuX = 250, MenuTop = 70, MenuGap = 14, MenuHeight = 9, MenuRight = 400;
constexpr int PageTextX = 170, ListX = 430, PageTop = 270, PageLineGap = 15;
constexpr int ActionRight = 555, ActionTop = 373;
constexpr int ConfirmX = 570, ConfirmY = 367, ConfirmSize = 21;
}  // namespace

int MenuRowTop(int i) { return MenuTop + MenuGap * (i - 1); }

bool OnMenuRow(Point at, int i) {
    return MenuX < at.x && at.x < MenuRight && MenuRowTop(i) < at.y && at.y < MenuRowTop(i) + MenuHeight;
}

void DrawMenuRow(Game& g, int i, std::string_view text, bool chosen, int revealLine) {
    DrawTermText(g, text, MenuX, MenuRowTop(i), revealLine, MarkedLook(OnMenuRow(ReadCursor(g), i), chosen));
}

void DrawPageLine(Game& g, int i, std::string_view text, int revealLine) {
    DrawTermText(g, text, PageTextX, PageTop + PageLineGap * i, revealLine);
}

bool OnListRow(Point at, int i) {
    // Row i is hit for y strictly between 269 + 15i and 280 + 15i, so row 1 takes y 285 to 294.
    // There is no right bound past x 430.
    return at.x > ListX && PageTop - 1 + PageLineGap * i < at.y && at.y < PageTop + 10 + PageLineGap * i;
}

void DrawListRow(Game& g, int i, std::string_view text, bool chosen, bool unavailable) {
    const bool hover = OnListRow(ReadCursor(g), i);
    // Each list row reveals by its own row index, used as the letter-counter line.
    DrawTermText(g, text, ListX, PageTop + PageLineGap * i, i, MarkedLook(hover, chosen, unavailable));
}

bool OnConfirm(Point at) {
    return ConfirmX < at.x && at.x < ConfirmX + ConfirmSize && ConfirmY < at.y && at.y < ConfirmY + ConfirmSize;
}

void DrawAction(Game& g, std::string_view caption, int revealLine) {
    // Right alignment: a 7-letter caption starts at x 555 - 42 = 513, so its letters land at x 519
    // through 555.
    DrawTermText(g, caption, ActionRight - TermAdvance * static_cast<int>(caption.size()), ActionTop, revealLine);
    // Under the mouse, the confirm button's source shifts right by 21 to its hovered look.
    const int left = OnConfirm(ReadCursor(g)) ? ConfirmSize : 0;
    BltFast(g.platform.BackBuffer(), ConfirmX, ConfirmY, g.gs.TermConfirmPic.get(),
            SrcRect{left, 0, left + ConfirmSize, ConfirmSize}, BlitMode::Keyed);
}

bool OnTermNo(Point at) { return On(NoButton, at); }
bool OnTermYes(Point at) { return On(YesButton, at); }
bool OnTermContinue(Point at) { return On(ContinueButton, at); }

Point ReadCursor(Game& g) {
    const Point at = g.platform.CursorPos();
    // The position read here is also left in CursorPos, so CursorPos holds whatever the latest
    // drawing helper or caller sampled.
    g.gs.CursorPos = {at.x, at.y};
    return at;
}

}  // namespace qv
