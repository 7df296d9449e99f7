#pragma once
// The encounter screen: its entry, its pass and its click handling, the
// choice of the next encounter by the countdown's slots, and the story's
// hero.
#include "state/game.h"

namespace qv {

// Starts the encounter pending in ShipEvent(20) (the flight screen has set
// EventLoopOn): refills the event table, puts the event at stage 1, loads
// the screen's pictures, restarts the letter reveal and returns.
void c_EnterEvent(Game& g);
// One pass of the encounter screen: background, stage picture, texts, the
// cursor, one step of the reveal, messages, the flip.
void c_EventLoopPass(Game& g);
// The encounter screen's click handling: the answer under the cursor moves
// the encounter on.
void c_CheckEventMouseDown(Game& g);
inline void c_CheckMouseDown(Game& g) { c_CheckEventMouseDown(g); }

// Lets the encounter of slot NE (1..11) become pending when its officers
// are aboard and a scanner is fitted.
void CheckNextEvent(Game& g, int NE);
// Chooses the story's hero: a character 1..44 who holds no post, made a
// medical, science or engineering officer of good or excellent skill.
void DefineHero(Game& g);
// Refills the eighteen events' texts and answer layouts from the scripts.
void DefineEventTextAndTemplate(Game& g);

}  // namespace qv
