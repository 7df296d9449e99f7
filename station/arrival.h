#pragma once
// The arrival checks that docking runs on the lobby terminal, one step per
// Continue: hostility, infection, contraband, lander, salaries, then the
// mission payment and the loan collector, and the welcome text that ends
// the chain and opens the facility menu. Each check that has something to
// tell puts it on the terminal with the prompt whose Continue runs the next
// check; a check with nothing to tell runs the next one at once.
#include "state/cash.h"
#include "state/game.h"
#include "terminal/sections.h"

namespace qv {

void a_CheckHostility(Game& g);
void a_CheckMedical(Game& g);
void a_CheckContraband(Game& g);
void a_CheckLander(Game& g);
void a_SallaryCheck(Game& g);
// The mission payment, then the loan collector once it has no page to show.
void a_MissionAndLoanCheck(Game& g);
// Story milestones on docking: each threshold of experience passed shows
// its story picture, one click each.
void a_CheckStoryPass(Game& g);

}  // namespace qv
