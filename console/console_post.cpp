/*
 * Fills the console's three shown lines and the speaker, and sets the flags that DrawText and
 * CheckQuestion read. PagePending and QuestionOn make the console wait for a click; ConsoleTimer 0
 * starts a short message's countdown, and -1 holds it.
 */
#include <utility>

#include "console/console.h"

namespace qv {

namespace {

void SetLines(GameState& gs, int speaker, std::string l1, std::string l2, std::string l3) {
    gs.ConsoleLine(1) = std::move(l1);
    gs.ConsoleLine(2) = std::move(l2);
    gs.ConsoleLine(3) = std::move(l3);
    gs.Speaker = static_cast<int16_t>(speaker);
}

}  // namespace

void PostPage(GameState& gs, int speaker, std::string l1, std::string l2, std::string l3) {
    SetLines(gs, speaker, std::move(l1), std::move(l2), std::move(l3));
    gs.PagePending = true;
    gs.QuestionOn = false;
    gs.ConsoleTimer = -1;
}

void PostTwoPages(GameState& gs, int speaker, std::string l1, std::string l2, std::string l3, std::string l4,
                  std::string l5, std::string l6) {
    PostPage(gs, speaker, std::move(l1), std::move(l2), std::move(l3));
    gs.ConsoleLine(4) = "_" + std::move(l4);
    gs.ConsoleLine(5) = std::move(l5);
    gs.ConsoleLine(6) = std::move(l6);
}

void PostShortMessage(GameState& gs, int speaker, std::string l1, std::string l2, std::string l3) {
    if (gs.PagePending || gs.QuestionOn) return;
    SetLines(gs, speaker, std::move(l1), std::move(l2), std::move(l3));
    gs.ConsoleTimer = 0;
}

void PostQuestion(GameState& gs, int speaker, std::string l1, std::string l2, std::string l3) {
    SetLines(gs, speaker, std::move(l1), std::move(l2), std::move(l3));
    gs.QuestionOn = true;
    gs.PagePending = false;
}

}  // namespace qv
