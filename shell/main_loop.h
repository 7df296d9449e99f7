#pragma once
#include "shell/game.h"

namespace qv {

// Starts the game (the window's load) and runs the top-level loop until the
// window unloads.
void RunGame(Game& g);

// One iteration of the top-level loop: one pass of the running screen.
void RunPass(Game& g);

// Which screen runs now, by the screen flags.
enum class Screen { MainMenu, Fight, Encounter, Station, Flight, None };
Screen RunningScreen(const GameState& gs);

// Lets the window handle its pending messages: mouse and key events, then
// the timer ticks that fell due. Delivery stops after an event that changes
// the running screen, so the new screen sees nothing meant for the old one.
void DoEvents(Game& g);

}  // namespace qv
