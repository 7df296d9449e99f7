/*
 * Checks that a broken or out-of-range save set is refused without touching the running game, and
 * that changes of layout alone still load. The fixture saves a new game in flight once and keeps
 * each file's bytes in `valid`; PutSet copies that map, applies one Mutation and rewrites the save
 * folder from scratch, so every case is the valid set plus exactly one change. ReplaceItem and Pad
 * find an item by counting CRLF line ends and then commas, so they need CRLF files with no quoted
 * comma before the target. The first test compares the state after a refused load with a SlotBytes
 * snapshot; the second expects the load to rebuild the saved state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "game/save_files.h"
#include "game/save_game.h"
#include "tests/game/game_dir.h"
#include "tests/game/play.h"
#include "tests/harness/harness.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Replaces item `item` of line `line` (both from 1) of a file without quoted commas.
std::string ReplaceItem(const std::string& file, int line, int item, const std::string& text) {
    size_t start = 0;
    for (int l = 1; l < line; ++l) start = file.find("\r\n", start) + 2;
    const size_t end = file.find("\r\n", start);
    // The comma search is not bounded by the line, so the item must really exist on that line.
    for (int i = 1; i < item; ++i) start = file.find(',', start) + 1;
    size_t itemEnd = file.find(',', start);
    // The last item of a line has no comma of its own; the next comma is then on a later line or
    // absent, so the item stops at the CRLF. For "5,7\r\n", item 2 replaces only "7".
    if (itemEnd == std::string::npos || itemEnd > end) itemEnd = end;
    return file.substr(0, start) + text + file.substr(itemEnd);
}

// Puts blanks around item `item` of line `line`.
std::string Pad(const std::string& file, int line, int item) {
    size_t start = 0;
    for (int l = 1; l < line; ++l) start = file.find("\r\n", start) + 2;
    for (int i = 1; i < item; ++i) start = file.find(',', start) + 1;
    // The item ends at its comma or at the line's CR, so "12" becomes "  12  " and the separators
    // stay put.
    const size_t end = file.find_first_of(",\r", start);
    return ReplaceItem(file, line, item, "  " + file.substr(start, end - start) + "  ");
}

using Mutation = std::function<void(std::map<std::string, std::string>&)>;

Mutation Set(const char* file, int line, int item, const char* text) {
    // Arguments are captured by value so the case table can be built first and applied later by
    // PutSet.
    return [=](auto& files) { files[file] = ReplaceItem(files[file], line, item, text); };
}

class LoadRobustness : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<Harness>(dir.str());
        NewGameInFlight(*h);
        ASSERT_TRUE(SaveGame(h->game));
        // The bytes are read back from disk after a real save, so every mutation starts from what
        // the game itself writes.
        for (const SaveFileDef& file : SaveFiles()) valid[std::string(file.name)] = ReadBytes(dir.save() / file.name);
    }

    // Puts a mutated copy of the valid set in the slot.
    void PutSet(const Mutation& mutate) {
        std::map<std::string, std::string> files = valid;
        mutate(files);
        // Clearing the folder first makes a "<missing>" file really absent instead of left over
        // from the previous case.
        fs::remove_all(dir.save());
        fs::create_directories(dir.save());
        for (const auto& [name, bytes] : files)
            if (bytes != "<missing>") WriteBytes(dir.save() / name, bytes);
    }

    // Declared before `h`, so the folder exists when the Harness is built from dir.str().
    TempGameDir dir{"robust"};
    std::unique_ptr<Harness> h;
    std::map<std::string, std::string> valid;
};

TEST_F(LoadRobustness, ABrokenSetLeavesTheRunningGameUntouched) {
    const struct {
        const char* what;
        Mutation mutate;
    } cases[] = {
        {"a file missing", [](auto& f) { f["crew.sav"] = "<missing>"; }},
        {"a file cut in half", [](auto& f) { f["missions.sav"].resize(f["missions.sav"].size() / 2); }},
        {"an empty file", [](auto& f) { f["general.sav"].clear(); }},
        {"the last file ends one item early",
         [](auto& f) { f["stations.sav"].resize(f["stations.sav"].rfind(',')); }},
        {"quadrant 9", Set("general.sav", 1, 1, "9")},
        {"hull race 8", Set("general.sav", 2, 1, "8")},
        {"hull class without race", Set("general.sav", 2, 2, "3")},
        {"loan months beyond 16 bits", Set("general.sav", 25, 1, "40000")},
        {"a cash figure no number holds", Set("general.sav", 49, 1, "1E999")},
        {"a letter for a number", Set("general.sav", 28, 1, "LOTS")},
        {"encounter slot 12", Set("general.sav", 29, 1, "12")},
        {"saved with no game running", Set("general.sav", 30, 1, "#TRUE#")},
        {"flight loop off", Set("general.sav", 36, 1, "#FALSE#")},
        {"station loop on", Set("general.sav", 37, 1, "#TRUE#")},
        {"251 planets", Set("quadrants.sav", 3, 1, "251")},
        {"2001 asteroid fields", Set("quadrants.sav", 2, 1, "2001")},
        {"planet society 10", Set("planets.sav", 1, 15, "10")},
        {"planet type 11", Set("planets.sav", 250, 12, "11")},
        {"sprite 106", Set("planets.sav", 1, 4, "106")},
        {"nebula picture 5", Set("planets.sav", 2, 24, "5")},
        {"station race -1", Set("stations.sav", 1, 2, "-1")},
        {"button state 3", Set("buttons.sav", 3, 1, "3")},
        {"officer is character 145", Set("crew.sav", 2, 1, "145")},
        {"21 hardpoints", Set("sinfo1.sav", 7, 1, "21")},
        {"component group 8", Set("sinfo2.sav", 61, 1, "8")},
        {"no such power plant",
         [](auto& f) { f["sinfo2.sav"] = ReplaceItem(ReplaceItem(f["sinfo2.sav"], 61, 1, "4"), 62, 1, "12"); }},
        {"spare component group 9", Set("sinfo4.sav", 12, 1, "9")},
        {"character role 7", Set("characters.sav", 2, 1, "7")},
        {"a name that never ends", Set("characters.sav", 1, 1, "\"ZED")},
        {"mission 501 accepted", Set("missions.sav", 13001, 1, "501")},
        {"mission progress 4", Set("missions.sav", 13002, 1, "4")},
        {"mission commodity 15", Set("missions.sav", 10, 1, "15")},
        {"mission target planet 251", Set("missions.sav", 15, 1, "251")},
        {"501 other ships", Set("oships.sav", 1, 1, "501")},
        {"-1 other ships", Set("oships.sav", 1, 1, "-1")},
        {"other ships beyond 16 bits", Set("oships.sav", 1, 1, "99999")},
        {"more ships than the file holds", Set("oships.sav", 1, 1, "500")},
        {"ship type 20", Set("oships.sav", 2, 1, "20")},
        {"research progress unreadable", Set("upgrade.sav", 2, 1, "#MAYBE#")},
    };
    GameState& gs = h->gs();
    for (const auto& c : cases) {
        PutSet(c.mutate);
        // These values differ from what the set would load; if a refused load touched the state,
        // the snapshot and the checks below would show it.
        gs.Cash = 777.0;
        gs.ShipEvent(20).Active = true;
        gs.ScreenMode = 3;
        gs.Timer1Enabled = false;
        gs.PagePending = false;
        // Taken after the changes above, so Cash of 777 is part of what must survive.
        const auto before = SlotBytes(gs);

        EXPECT_FALSE(LoadGame(h->game)) << c.what;
        EXPECT_TRUE(SlotBytes(gs) == before) << c.what;
        EXPECT_TRUE(gs.ShipEvent(20).Active) << c.what;
        EXPECT_EQ(gs.ScreenMode, 3) << c.what;
        EXPECT_FALSE(gs.Timer1Enabled) << c.what;
        EXPECT_EQ(gs.ConsoleLine(2), "POSITION NOT LOADED!") << c.what;
        // PagePending was cleared before the load, so this shows the refusal raised it along with
        // its console message.
        EXPECT_TRUE(gs.PagePending) << c.what;
    }
}

TEST_F(LoadRobustness, TheReaderLooksAtItemsNotLines) {
    auto oneLine = [](std::string s) {
        // Turning every CRLF into a comma leaves the items in order, which is all the reader
        // needs.
        for (size_t p; (p = s.find("\r\n")) != std::string::npos;) s.replace(p, 2, ",");
        return s;
    };
    const struct {
        const char* what;
        Mutation mutate;
    } cases[] = {
        {"a file on one line", [&](auto& f) { f["general.sav"] = oneLine(f["general.sav"]); }},
        {"items after the last", [](auto& f) { f["sinfo3.sav"] += "1,2,\"THREE\"\r\n"; }},
        {"blanks around items", [](auto& f) { f["general.sav"] = Pad(f["general.sav"], 34, 1); }},
        {"LF line ends", [](auto& f) {
             std::string& s = f["crew.sav"];
             // Erasing one byte at each CRLF drops the CR and keeps the LF.
             for (size_t p; (p = s.find("\r\n")) != std::string::npos;) s.erase(p, 1);
         }},
    };
    GameState& gs = h->gs();
    // Taken once, since each successful case reloads the same state; a load must bring Cash back
    // from 777 to the saved value.
    const auto saved = SlotBytes(gs);
    for (const auto& c : cases) {
        PutSet(c.mutate);
        gs.Cash = 777.0;
        EXPECT_TRUE(LoadGame(h->game)) << c.what;
        EXPECT_TRUE(SlotBytes(gs) == saved) << c.what;
    }
}

}  // namespace
}  // namespace qv::test
