#pragma once
// The bridge console: three lines of text typed in letter by letter, the
// portrait of the officer who speaks, and Continue or Yes and No.
//
// Posting a message. A page waits for the Continue button and holds the
// bridge; a two-page message keeps its second page in lines 4..6 (marked by
// a leading "_"); a short message fades by itself after 149 passes and holds
// nothing; a question waits for Yes or No. The speaker is the post 1..6 whose
// portrait is shown, 0 none. The caller plays its own sound. A line that
// begins with a blank is the other party's words, shown in a second colour.
#include <string>

#include "state/game.h"
#include "state/game_state.h"

namespace qv {

void PostPage(GameState& gs, int speaker, std::string l1, std::string l2 = {}, std::string l3 = {});
void PostTwoPages(GameState& gs, int speaker, std::string l1, std::string l2, std::string l3, std::string l4,
                  std::string l5, std::string l6);
// A short message never takes the place of a page or question that waits
// for an answer: posted meanwhile, it is dropped.
void PostShortMessage(GameState& gs, int speaker, std::string l1, std::string l2 = {}, std::string l3 = {});
void PostQuestion(GameState& gs, int speaker, std::string l1, std::string l2 = {}, std::string l3 = {});

// Something holds the bridge: a page, a question, or a hailed ship.
inline bool ModalPromptUp(const GameState& gs) { return gs.QuestionOn || gs.PagePending || gs.HailShip != 0; }

// The flight pass draws the console (and lets a short message expire).
void DrawText(Game& g);
// A click on Continue, Yes or No.
void CheckQuestion(Game& g);
// A bridge click with nothing waiting clears the console first.
void ClearConsoleForClick(GameState& gs);

}  // namespace qv
