#pragma once
// Playing the start of a game through the menu, and reading the save slot.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/save_files.h"
#include "game/save_format.h"
#include "platform/platform.h"
#include "tests/harness/harness.h"
#include "tests/harness/scenes.h"

namespace qv::test {

// The main menu's buttons, by a point inside each band.
constexpr Point MenuNewGame = MenuNewGamePoint;
constexpr Point MenuResume{320, 210};
constexpr Point MenuLoad{320, 270};

// The new game as a departure leaves it: in flight, a game running, with a
// crew (a ship without one is lost in its first flight pass).
inline void NewGameInFlight(Harness& h) {
    h.Boot();
    h.Pass(1);
    NewGameFromMenu(h);
    h.gs().ShipEvent(12).Active = false;
    HireCrew(h.game);
    h.Pass(1);
}

// The sixteen files as a save of this state would write them.
inline std::vector<std::string> SlotBytes(GameState& gs) {
    std::vector<std::string> files;
    for (const SaveFileDef& file : SaveFiles()) {
        SaveWriter w;
        file.items(w, gs);
        files.push_back(w.Bytes());
    }
    return files;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The sixteen files of a save folder, in slot order.
inline std::vector<std::string> SlotOnDisk(const std::filesystem::path& dir) {
    std::vector<std::string> files;
    for (const SaveFileDef& file : SaveFiles()) files.push_back(ReadBytes(dir / file.name));
    return files;
}

// What else a save folder holds besides the sixteen files, all the way
// down: each path with what it is ("file:" and the bytes, "folder",
// "link:" and the target).
inline std::map<std::string, std::string> PlayersOwnFiles(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> found;
    auto isSaveFile = [&](const fs::path& p) {
        for (const SaveFileDef& file : SaveFiles())
            if (p == dir / file.name) return true;
        return false;
    };
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& p = it->path();
        if (isSaveFile(p)) continue;
        const std::string at = p.lexically_relative(dir).string();
        if (it->is_symlink()) {
            found[at] = "link:" + fs::read_symlink(p).string();
        } else if (it->is_directory()) {
            found[at] = "folder";
        } else {
            found[at] = "file:" + ReadBytes(p);
        }
    }
    return found;
}

// Puts files and folders of the player's own into a save folder.
inline void KeepPlayersOwnFiles(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    WriteBytes(dir / "notes.txt", "where I left the freighter");
    fs::create_directories(dir / "backups" / "before the war");
    WriteBytes(dir / "backups" / "before the war" / "general.sav", "an older game");
    fs::create_directory(dir / "empty");
    fs::create_symlink("backups", dir / "latest");
}

}  // namespace qv::test
