#pragma once
// The sixteen files of the save slot: their names, in the order both saving
// and loading handle them, and the items each holds.
#include <span>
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

}  // namespace qv
