#pragma once
// The fuzz targets' entries: each takes one input and drives the game's own
// code with it. They must never read or write out of bounds, leak, hang or
// throw, whatever the input. The libFuzzer targets (clang) and the
// regression test over the corpus (every build) call the same entries.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/new_game.h"
#include "game/save_game.h"
#include "platform/headless/headless_platform.h"
#include "platform/picture.h"
#include "shell/wav_reader.h"
#include "state/game.h"

namespace qv::fuzz {

// A save slot input is the sixteen files' contents in slot order, separated
// by the byte 0x1E.
constexpr char FileSeparator = '\x1E';

inline std::vector<std::string> SplitSlot(std::string_view input) {
    std::vector<std::string> files;
    size_t start = 0;
    for (size_t sep; (sep = input.find(FileSeparator, start)) != std::string_view::npos; start = sep + 1)
        files.emplace_back(input.substr(start, sep - start));
    files.emplace_back(input.substr(start));
    return files;
}

// A running game, as the menu's Load finds it: a new game started in a
// folder without content (its pictures are missing, which costs nothing).
// A load that succeeds overwrites every saved field and works the station
// stock out again from them and the random generator, which is seeded
// afresh for each input: what an input does never depends on the inputs
// before it, so the one game serves them all.
inline Game& RunningGame() {
    static HeadlessPlatform platform("/nonexistent-game-folder");
    static const std::unique_ptr<Game> game = [] {
        auto g = std::make_unique<Game>(platform);
        platform.QueueClick(600, 20);  // ends the first story picture
        EraseInfo(*g);
        StartNew(*g);
        return g;
    }();
    return *game;
}

// Loads the slot into the running game the whole way a load goes: read
// and checked into a state of its own, then applied to the running game and
// the station stock worked out again. True when the game took it.
inline bool LoadSlot(const uint8_t* data, size_t size) {
    const auto files = SplitSlot(std::string_view(reinterpret_cast<const char*>(data), size));
    Game& g = RunningGame();
    Randomize(g, 1);
    return LoadSavedFiles(g, files);
}

// Decodes a picture file.
inline bool DecodePicture(const uint8_t* data, size_t size) {
    const PicturePtr pic = DecodeBmp(data, size);
    return pic && pic->pixels.size() == static_cast<size_t>(pic->width) * pic->height;
}

// Reads a sound file.
inline bool ReadSound(const uint8_t* data, size_t size) {
    SoundData sound;
    return ReadWav(data, size, sound) && !sound.samples.empty() && sound.samples.size() % sound.blockAlign == 0;
}

}  // namespace qv::fuzz
