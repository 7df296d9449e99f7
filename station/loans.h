#pragma once
// The loan collector of the arrival checks: a reminder two and one months
// before the end of a loan, and in the month after it the collection of
// the debt, from the cash and, when that is short, from the ship's fitted
// components.
#include "state/game.h"

namespace qv {

void a_CheckLoanRepay(Game& g);
// The components seized for a debt left after the cash is taken.
int ComponentsSeizedFor(double debt);

}  // namespace qv
