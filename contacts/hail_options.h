#pragma once
// What the player can say to the hailed ship, and where the option rows lie
// on the side panel.
#include <string_view>

#include "contacts/ship_traits.h"
#include "state/game.h"

namespace qv {

// The option rows of the hail panel are 11 pixels apart; row k (from 1) has
// its text at y = 286 + 11k and answers the cursor on that band.
constexpr int HailRowY(int k) { return 286 + 11 * k; }
constexpr bool OnHailRow(const CursorPoint& at, int k) {
    const int y = HailRowY(k);
    return at.X >= 397 && at.X < 460 && at.Y > y - 2 && at.Y < y + 9;
}

// The hailed ship's race (0 when its type has none) and group.
int HailRace(const GameState& gs);
ShipGroup HailGroup(const GameState& gs);

// Writes the option list for the hailed ship into PanelLine(1..n) and
// empties the rows below it; a list that leaves the player a single answer
// also disables BREAK COMMUNICATIONS. Returns n.
int BuildHailOptions(GameState& gs);

// The word for the standing r, and its font colour row.
struct RelationWord {
    std::string_view Word;
    int Row;
};
RelationWord HailRelationWord(int r);

}  // namespace qv
