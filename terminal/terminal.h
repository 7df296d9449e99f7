#pragma once
// Station text typed out letter by letter, and the lobby terminal with its
// Continue, Yes and No buttons.
#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/letter_reveal.h"
#include "state/game.h"

namespace qv {

// Letters of the terminal font are 8 x 8 cells, set 6 pixels apart.
inline constexpr int TermAdvance = 6;

// Rows of the terminal font besides the reveal: the look under the mouse,
// the chosen look and the look of what cannot be had; and the offset of the
// lit version of every reveal stage.
inline constexpr int HoverRow = 32;
inline constexpr int ChosenRow = 64;
inline constexpr int UnavailableRow = 72;
inline constexpr int LitOffset = 32;

// The look a letter is drawn with: its reveal row, the reveal row lit, or
// a fixed row of the font.
inline constexpr int Revealed = -1;
inline constexpr int RevealedLit = -2;
// The look of a list row under the mouse, chosen or not to be had: the
// later wins; none leaves the letters to their reveal.
int MarkedLook(bool hover, bool chosen, bool unavailable = false);

// Draws `text` letter by letter from the terminal font, letter j (from 1)
// at (x + 6j, y), each only once its counter LetterCount(line, j) has
// passed 1, keyed, in the given look.
void DrawTermText(Game& g, std::string_view text, int x, int y, int line, int look = Revealed);

// Puts lines on the terminal, restarts the reveal and sets the count and
// the prompt (no sound: the caller plays its own).
void PutOnTerminal(Game& g, std::initializer_list<std::string_view> lines, int prompt);

// The lobby terminal: the lines and, by the prompt, its buttons.
void a_DrawLogonText(Game& g);

// The terminal's buttons, as drawn and as clicked: the hover zones are the
// click zones. No and Yes share their edge at y 133, which is neither's.
bool OnTermNo(Point at);
bool OnTermYes(Point at);
bool OnTermContinue(Point at);

// The list at the top left of the lounge, the fleet office and the guild
// halls: row i (from 1) at top y 70 + 14(i - 1), letters from x 256, under
// the mouse between x 250 and 400 and within the row's nine lines.
int MenuRowTop(int i);
bool OnMenuRow(Point at, int i);
// Draws list row i, revealed by line `revealLine`, in the hover look under
// the mouse and in the chosen look while chosen.
void DrawMenuRow(Game& g, int i, std::string_view text, bool chosen, int revealLine);

// The pages of the lounge, the fleet office and the guild halls share one
// layout: a text column (line i at top y 270 + 15i, letters from x 176), a
// list column beside it (row i at the same height, letters from x 436,
// clickable right of x 430), and an action: a caption right-aligned to end
// at x 555 on y 373 with the confirm button at (570, 367).
void DrawPageLine(Game& g, int i, std::string_view text, int revealLine);
void DrawListRow(Game& g, int i, std::string_view text, bool chosen, bool unavailable = false);
bool OnListRow(Point at, int i);
void DrawAction(Game& g, std::string_view caption, int revealLine);
bool OnConfirm(Point at);

// Reads the mouse position afresh into CursorPos.
Point ReadCursor(Game& g);

}  // namespace qv
