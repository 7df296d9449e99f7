#pragma once
// What the encounter screen's files share: the screen's layout, the answer
// bands, the stage picture and the ways an encounter ends.
#include "events/scripts/event_outcome.h"
#include "state/game.h"

namespace qv {

// Description line n stands at y 15 + 9(n - 1), answer line n at
// 410 + 9(n - 1); character j of a line at x 25 + 6j. A line holds at most
// 101 characters: the cell of a 102nd would cross the screen's edge.
inline constexpr int DescTop = 15;
inline constexpr int AnswerTop = 410;
inline constexpr int LineGap = 9;
inline constexpr int TextLeft = 25;
inline constexpr int LinesPerStage = 6;
inline constexpr size_t MaxLineChars = 101;

// The event on screen: the parameter of the encounter hand-over record.
int RunningEvent(const GameState& gs);

// Answer k of `stage` lies under screen row y: strictly between the top of
// its first line and the top of the line after its last (start entries
// past the sixth count as 0, and an answer whose end entry is 0 has no
// band). The cursor's x never matters.
bool InAnswerBand(const EventRec& rec, int stage, int k, int y);
// The answer 1..6 under row y, 0 for none.
int AnswerAt(const EventRec& rec, int stage, int y);

// Loads "\gfx\events\<event>\<stage>.bmp" into EventPic, releasing the
// picture it held.
void LoadStagePic(Game& g, int ev, int stage);

// The effects of a row, in their order.
void ApplyEffect(Game& g, const Effect& e);

// The ends of an encounter. Each sets the screen flags and returns: the
// top-level loop runs the next screen.
void EndEncounter(Game& g);          // over: experience, back to flight
void LoseShip(Game& g);              // the ship is lost: the main menu, no game
void RescueShip(Game& g, int32_t fee);  // towed to the nearest station and docked
// A fight against a ship of the given types; false (and nothing done) when
// the quadrant holds none.
bool StartFight(Game& g, Opponents opponents);

}  // namespace qv
