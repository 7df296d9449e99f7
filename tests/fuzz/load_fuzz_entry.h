#pragma once
// One fuzz input is a whole save slot: the sixteen files' contents in slot
// order, separated by the byte 0x1E. The loader must read it, check it and
// refuse what it cannot use, without ever reading or writing out of bounds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/save_check.h"
#include "game/save_files.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"
#include "world/ship_specs.h"

namespace qv::fuzz {

constexpr char FileSeparator = '\x1E';

inline std::vector<std::string> SplitSlot(std::string_view input) {
    std::vector<std::string> files;
    size_t start = 0;
    for (size_t sep; (sep = input.find(FileSeparator, start)) != std::string_view::npos; start = sep + 1)
        files.emplace_back(input.substr(start, sep - start));
    files.emplace_back(input.substr(start));
    return files;
}

// A running game's catalogue, which the components of a save index.
inline const GameState& RunningGame() {
    static HeadlessPlatform platform(".");
    static const std::unique_ptr<Game> game = [] {
        auto g = std::make_unique<Game>(platform);
        DefineShipSpecs(*g);
        return g;
    }();
    return game->gs;
}

// Reads and checks the slot; true when the loader would accept it.
inline bool LoadSlot(const uint8_t* data, size_t size) {
    const auto files = SplitSlot(std::string_view(reinterpret_cast<const char*>(data), size));
    auto loaded = std::make_unique<GameState>();
    return ReadSavedGame(files, *loaded) && SavedGameValid(*loaded, RunningGame());
}

}  // namespace qv::fuzz
