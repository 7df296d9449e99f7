#include "game/save_game.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "game/save_check.h"
#include "game/save_files.h"
#include "world/stations.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// No save file comes near this; a larger one is not ours.
constexpr std::uintmax_t MaxSaveFileBytes = 4u << 20;

// The bridge console message of a save or a load: line 2 alone, waiting
// for the continue click.
void PostMessage(GameState& gs, const char* text) {
    gs.ConsoleLine(1).clear();
    gs.ConsoleLine(2) = text;
    gs.ConsoleLine(3).clear();
    gs.PagePending = true;
    gs.QuestionOn = false;
    gs.ConsoleTimer = -1;
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

bool ReadFile(const fs::path& path, std::string& bytes) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > MaxSaveFileBytes) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    return static_cast<std::uintmax_t>(in.gcount()) == size;
}

fs::path TempName(const fs::path& path) { return fs::path(path.string() + ".tmp"); }

// Writes every file under a temporary name first; only when all sixteen are
// written are they renamed over the old set, so a failure keeps the old save.
bool WriteSlot(const fs::path& dir, GameState& gs) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) return false;

    std::vector<fs::path> written;
    bool ok = true;
    for (const SaveFileDef& file : SaveFiles()) {
        SaveWriter w;
        file.items(w, gs);
        const fs::path tmp = TempName(dir / file.name);
        written.push_back(tmp);
        if (!WriteFile(tmp, w.Bytes())) {
            ok = false;
            break;
        }
    }
    if (ok) {
        for (const SaveFileDef& file : SaveFiles()) {
            fs::rename(TempName(dir / file.name), dir / file.name, ec);
            if (ec) {
                ok = false;
                break;
            }
        }
    }
    if (!ok)
        for (const fs::path& tmp : written) fs::remove(tmp, ec);
    return ok;
}

}  // namespace

std::string SaveDir(const Game& g) { return g.platform.GameDir() + "/save"; }

bool SaveGame(Game& g) {
    GameState& gs = g.gs;
    if (!WriteSlot(SaveDir(g), gs)) {
        PostMessage(gs, "GAME POSITION NOT SAVED!");
        return false;
    }
    PostMessage(gs, "GAME POSITION SAVED!");
    gs.RunLoopOn = true;
    return true;
}

bool LoadGame(Game& g) {
    GameState& gs = g.gs;
    // The loading screen the caller opened ends here, whatever the outcome.
    gs.LoadCount = 0;
    gs.LoadingPic.reset();

    // Every file is read and checked into a state of its own first: the
    // running game changes only when the whole set is good.
    std::vector<std::string> files;
    bool ok = true;
    for (const SaveFileDef& file : SaveFiles()) {
        files.emplace_back();
        if (!ReadFile(fs::path(SaveDir(g)) / file.name, files.back())) {
            ok = false;
            break;
        }
    }
    if (ok) {
        auto loaded = std::make_unique<GameState>();
        ok = ReadSavedGame(files, *loaded) && SavedGameValid(*loaded, gs);
    }
    if (!ok) {
        PostMessage(gs, "POSITION NOT LOADED!");
        return false;
    }

    // The same bytes read the same way: this cannot fail now.
    ReadSavedGame(files, gs);
    StationStockSpecs(g);
    PostMessage(gs, "POSITION LOADED!");
    gs.ScreenMode = 0;
    gs.MainMenuOn = false;

    // Nothing of the game that was running carries over into the loaded
    // one: no encounter of the old game fires, the clock runs, and with
    // the viewer back on space the clock step is the one of open space.
    gs.ShipEvent(EvEncounter).Active = false;
    gs.GeneratorHeat = 0;
    gs.OverheatWarned = false;
    gs.VirusAboard = false;
    gs.Timer1Enabled = true;
    gs.TimeStep = 0.1;
    return true;
}

}  // namespace qv
