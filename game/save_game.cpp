#include "game/save_game.h"

#include <memory>
#include <vector>

#include "console/console.h"
#include "game/save_check.h"
#include "game/save_files.h"
#include "game/save_format.h"
#include "world/roster.h"
#include "world/stations.h"

namespace qv {

namespace {

// The bridge console message of a save or a load: line 2 alone, waiting
// for the continue click, beside whoever was speaking.
void PostMessage(GameState& gs, const char* text) { PostPage(gs, gs.Speaker, "", text, ""); }

}  // namespace

std::string SaveDir(const Game& g) { return g.platform.GameDir() + "/save"; }

bool SaveGame(Game& g, const SlotFaultHook& faults) {
    GameState& gs = g.gs;
    std::vector<std::string> files;
    for (const SaveFileDef& file : SaveFiles()) {
        SaveWriter w;
        file.items(w, gs);
        files.push_back(w.Bytes());
    }
    if (!WriteSlot(SaveDir(g), files, faults)) {
        PostMessage(gs, "GAME POSITION NOT SAVED!");
        return false;
    }
    PostMessage(gs, "GAME POSITION SAVED!");
    gs.RunLoopOn = true;
    return true;
}

bool LoadGame(Game& g) {
    GameState& gs = g.gs;
    std::vector<std::string> files;
    const bool read = ReadSlot(SaveDir(g), files);
    if (!read) PostMessage(gs, "POSITION NOT LOADED!");
    const bool loaded = read && LoadSavedFiles(g, files);
    // The loading screen the caller opened ends here, whatever the outcome,
    // after the last picture of the load (the heroes' faces).
    gs.LoadCount = 0;
    gs.LoadingPic.reset();
    return loaded;
}

bool LoadSavedFiles(Game& g, std::span<const std::string> files) {
    GameState& gs = g.gs;
    // Every file is read and checked into a state of its own first: the
    // running game changes only when the whole set is good.
    auto loaded = std::make_unique<GameState>();
    if (!ReadSavedGame(files, *loaded) || !SavedGameValid(*loaded, gs)) {
        PostMessage(gs, "POSITION NOT LOADED!");
        return false;
    }

    // The same bytes read the same way: this cannot fail now.
    const int formerHero = gs.HeroPersonId;
    ReadSavedGame(files, gs);
    // Portraits are not saved: the hero of the game that was running takes
    // his own face back, and the loaded game's hero wears his portrait.
    if (formerHero != 0 && formerHero != gs.HeroPersonId) LoadPersonFace(g, formerHero);
    if (gs.HeroPersonId != 0) LoadPersonFace(g, gs.HeroPersonId);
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
