#pragma once
// Posting a message on the bridge console. A message is three lines; a page
// waits for the Continue button and holds the bridge, a two-page message
// keeps its second page in lines 4..6 (marked by a leading "_"), a short
// message fades by itself and holds nothing, and a question waits for Yes or
// No. The speaker is the post 1..6 whose portrait is shown, 0 none. The
// caller plays its own sound.
#include <string>

#include "state/game_state.h"

namespace qv {

void PostPage(GameState& gs, int speaker, std::string l1, std::string l2 = {}, std::string l3 = {});
void PostTwoPages(GameState& gs, int speaker, std::string l1, std::string l2, std::string l3, std::string l4,
                  std::string l5, std::string l6);
void PostShortMessage(GameState& gs, int speaker, std::string l1, std::string l2 = {}, std::string l3 = {});
void PostQuestion(GameState& gs, int speaker, std::string l1, std::string l2 = {}, std::string l3 = {});

}  // namespace qv
