#pragma once
// The letter reveal that types texts out letter by letter: the station
// terminal's, the bridge console's pages and the encounters'.
//
// Each text line i has its counters LetterCount(i, 1..200): a letter starts
// once its left neighbour (the first letter: the line's seed in column 0)
// has passed 0.3, grows 0.3 a pass up to 3, shows from above 1, and is drawn
// from its 8 x 8 font cell at a source row that slides down with its counter
// until it settles.
#include "state/game.h"

namespace qv {

// Letters of the terminal font are 8 x 8 cells.
inline constexpr int TermCell = 8;

inline constexpr double RevealStep = 0.3;
inline constexpr double RevealFull = 3;
inline constexpr double RevealShownFrom = 1;  // a letter shows once its counter is above this

// Restarts the letter reveal of every line.
void a_ClearTermScreen(Game& g);
// One step of the reveal, once a pass.
void a_AddToLetterCount(Game& g);
// The same step with letters growing by `step` instead of 0.3 (a letter
// still starts once its neighbour has passed 0.3).
void AddToLetterCount(Game& g, double step);
// Source row of a letter whose counter is `count`.
int RevealTop(double count);

}  // namespace qv
