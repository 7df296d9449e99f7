/*
 * Clearing zeroes every letter and sets each line's column-0 seed to full, so every first letter
 * can start at once.
 */
#include "shell/letter_reveal.h"

#include "state/numeric.h"

namespace qv {

namespace {
constexpr int Lines = 20;
constexpr int Columns = 200;
}  // namespace

void a_ClearTermScreen(Game& g) {
    for (int line = 1; line <= Lines; ++line) {
        for (int i = 1; i <= Columns; ++i) g.gs.LetterCount(line, i) = 0;
        g.gs.LetterCount(line, 0) = RevealFull;
    }
}

void AddToLetterCount(Game& g, double step) {
    auto& count = g.gs.LetterCount;
    for (int line = 1; line <= Lines; ++line)
        for (int j = 1; j <= Columns; ++j) {
            // Column j-1 was already stepped this pass. With step 0.3 it holds exactly 0.3 after
            // its first step, which does not pass this test, so letters start two passes apart.
            if (count(line, j - 1) <= RevealStep) continue;
            double& c = count(line, j);
            c += step;
            if (c > RevealFull) c = RevealFull;
        }
}

void a_AddToLetterCount(Game& g) { AddToLetterCount(g, RevealStep); }

// A count of 3 gives Round(2 * 8) = 16, and a count of 1 gives 0.
int RevealTop(double count) { return static_cast<int>(Round((count - 1) * TermCell)); }

}  // namespace qv
