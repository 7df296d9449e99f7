#pragma once
// The sixteen files of the save slot: their names, in the order both saving
// and loading handle them, and the items each holds.
#include <span>
#include <string>
#include <string_view>

#include "game/save_format.h"
#include "state/game_state.h"

namespace qv {

struct SaveFileDef {
    std::string_view name;
    // Walks the file's items in order over the given state.
    void (*items)(SaveIo& io, GameState& gs);
};

std::span<const SaveFileDef> SaveFiles();

// Reads the contents of the sixteen files, in slot order, into `into`;
// false at the first file that is missing or ends before its last item, or
// holds an item its field cannot take. What was read so far stays in `into`.
bool ReadSavedGame(std::span<const std::string> files, GameState& into);

}  // namespace qv
