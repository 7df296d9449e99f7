#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/save_files.h"
#include "game/save_game.h"
#include "game/save_slot.h"
#include "tests/game/game_dir.h"
#include "tests/game/play.h"
#include "tests/harness/harness.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Values that only survive when the writer keeps 15 significant digits,
// writes no value as nothing, and the reader gives both back.
void GiveAwkwardValues(GameState& gs) {
    gs.Cash = 1234.56789012345;
    gs.ShipX = 0.1 + 0.2;
    gs.ShipVY.reset();
    gs.HardpointCond(3) = -0.000125;
    gs.LoanDebt = 1e20;
    gs.Person(5).Name = "A, B";  // a comma inside a quoted text
    gs.PlanName(349) = "";       // a name never given
}

TEST(SaveGame, SaveLoadSaveGivesTheSameFiles) {
    TempGameDir dir("roundtrip");
    Harness h(dir.str());
    NewGameInFlight(h);
    GameState& gs = h.gs();
    GiveAwkwardValues(gs);

    ASSERT_TRUE(SaveGame(h.game));
    EXPECT_EQ(gs.ConsoleLine(2), "GAME POSITION SAVED!");
    EXPECT_TRUE(gs.PagePending);
    const auto first = SlotOnDisk(dir.save());
    EXPECT_EQ(first, SlotBytes(gs));

    // Play on, then load: every saved field comes back.
    gs.Cash = 1.0, gs.ShipVY = 3.0, gs.Person(5).Name = "X", gs.QuadNum = 3;
    gs.ShipEvent(20).Active = true;  // an encounter of the game being left
    gs.ScreenMode = 3, gs.TimeStep = 0.1 / 60, gs.Timer1Enabled = false;
    ASSERT_TRUE(LoadGame(h.game));
    EXPECT_DOUBLE_EQ(gs.Cash.value_or(0), 1234.56789012345);
    EXPECT_EQ(gs.ShipX, 0.3);
    EXPECT_FALSE(gs.ShipVY.has_value());
    EXPECT_EQ(gs.Person(5).Name, "A, B");
    EXPECT_EQ(gs.QuadNum, 1);

    EXPECT_EQ(gs.ConsoleLine(2), "POSITION LOADED!");
    EXPECT_TRUE(gs.PagePending);
    EXPECT_EQ(gs.ScreenMode, 0);
    EXPECT_FALSE(gs.ShipEvent(20).Active);
    EXPECT_TRUE(gs.Timer1Enabled);
    EXPECT_EQ(gs.TimeStep, 0.1);

    ASSERT_TRUE(SaveGame(h.game));
    EXPECT_EQ(SlotOnDisk(dir.save()), first);
    EXPECT_FALSE(fs::exists(NewSetFolder(dir.save())));
    EXPECT_FALSE(fs::exists(OldSetFolder(dir.save())));
}

TEST(SaveGame, MenuLoadReplacesTheRunningGame) {
    TempGameDir dir("menuload");
    Harness h(dir.str());
    NewGameInFlight(h);
    GameState& gs = h.gs();
    gs.HeroPersonId = 8, gs.HeroPortrait = 2;
    ASSERT_TRUE(SaveGame(h.game));
    const auto saved = SlotOnDisk(dir.save());

    gs.Cash = 7.0;
    gs.HeroPersonId = 3;  // the hero of the game being left
    gs.ShipEvent(12).Active = true;  // a docking the load cancels
    h.Key(VkEscape);
    ASSERT_TRUE(gs.MainMenuOn);
    h.Click(MenuLoad.x, MenuLoad.y);

    EXPECT_FALSE(gs.MainMenuOn);
    EXPECT_TRUE(gs.RunLoopOn);
    EXPECT_FALSE(gs.ShipEvent(12).Active);
    EXPECT_EQ(gs.Cash.value_or(0), 50000);
    EXPECT_EQ(gs.ConsoleLine(2), "POSITION LOADED!");
    EXPECT_EQ(h.TracksPlayed().back(), 4);
    EXPECT_EQ(SlotBytes(gs), saved);
    // Both heroes' faces were read again, and the load still ends its batch.
    EXPECT_EQ(gs.LoadCount, 0);
    EXPECT_EQ(gs.LoadingPic, nullptr);
}

TEST(SaveGame, MenuLoadWithNoGameBuildsAGameAndLoadsIt) {
    TempGameDir dir("coldload");
    std::vector<std::string> saved;
    {
        Harness first(dir.str());
        NewGameInFlight(first);
        first.gs().Cash = 4321.0;
        first.gs().HeroPersonId = 8, first.gs().HeroPortrait = 1;  // a hero whose face the load reads
        ASSERT_TRUE(SaveGame(first.game));
        saved = SlotOnDisk(dir.save());
    }

    Harness h(dir.str(), 999);
    h.Boot();
    h.Pass(1);
    h.Click(MenuLoad.x, MenuLoad.y);  // no click needed: no story picture on this path
    GameState& gs = h.gs();
    EXPECT_EQ(h.platform.PendingEvents(), 0);
    EXPECT_EQ(gs.Cash.value_or(0), 4321);
    EXPECT_EQ(SlotBytes(gs), saved);
    EXPECT_FALSE(gs.ShipEvent(12).Active);
    EXPECT_FALSE(gs.LoadRequested);
    EXPECT_EQ(gs.LoadMode, 0);
    EXPECT_EQ(gs.LoadCount, 0);
    EXPECT_EQ(gs.LoadingPic, nullptr);
    EXPECT_NE(gs.Person(8).FacePic, nullptr);

    // The flight screen runs the loaded game.
    h.Pass(1);
    EXPECT_TRUE(gs.RunLoopOn);
    EXPECT_FALSE(gs.NoGameRunning);
}

TEST(SaveGame, MenuLoadWithNoSaveStartsTheNewGameDocked) {
    TempGameDir dir("nosave");
    Harness h(dir.str());
    h.Boot();
    h.Pass(1);
    h.Click(MenuLoad.x, MenuLoad.y);
    GameState& gs = h.gs();
    EXPECT_EQ(gs.ConsoleLine(2), "POSITION NOT LOADED!");
    EXPECT_TRUE(gs.ShipEvent(12).Active);
    EXPECT_EQ(gs.Cash.value_or(0), 50000);

    // Dismissing the message lets the start station take the ship in.
    h.Click(580, 440, 1, 2);  // Continue
    EXPECT_TRUE(gs.StationLoopOn);
}

TEST(SaveGame, CreatesTheMissingFolder) {
    TempGameDir dir("newfolder");
    Harness h(dir.str());
    NewGameInFlight(h);
    ASSERT_FALSE(fs::exists(dir.save()));
    ASSERT_TRUE(SaveGame(h.game));
    EXPECT_EQ(SlotOnDisk(dir.save()), SlotBytes(h.gs()));
}

// A save replaces the sixteen files and nothing else: what else the player
// keeps in the save folder, folders and all, is there after every save,
// with or without a file system that swaps two folders in one step.
TEST(SaveGame, ASaveKeepsWhatElseThePlayerKeepsInTheFolder) {
    TempGameDir dir("keeps");
    Harness h(dir.str());
    NewGameInFlight(h);
    GameState& gs = h.gs();
    ASSERT_TRUE(SaveGame(h.game));
    KeepPlayersOwnFiles(dir.save());
    const auto own = PlayersOwnFiles(dir.save());
    ASSERT_EQ(own.size(), 6u);

    const SlotFaultHook noExchange = [](SlotStep step, int) { return step != SlotStep::Exchange; };
    for (const SlotFaultHook& faults : {SlotFaultHook{}, noExchange, SlotFaultHook{}}) {
        gs.Cash = gs.Cash.value_or(0) + 1;
        ASSERT_TRUE(SaveGame(h.game, faults));
        EXPECT_EQ(SlotOnDisk(dir.save()), SlotBytes(gs));
        EXPECT_EQ(PlayersOwnFiles(dir.save()), own);
        EXPECT_FALSE(fs::exists(NewSetFolder(dir.save())));
        EXPECT_FALSE(fs::exists(OldSetFolder(dir.save())));
    }
    const auto saved = SlotBytes(gs);
    gs.Cash = 1.0;
    ASSERT_TRUE(LoadGame(h.game));
    EXPECT_EQ(SlotBytes(gs), saved);
    EXPECT_EQ(PlayersOwnFiles(dir.save()), own);
}

TEST(SaveGame, AFailedSaveKeepsTheOldSaveWhole) {
    TempGameDir dir("failsave");
    Harness h(dir.str());
    NewGameInFlight(h);
    GameState& gs = h.gs();
    gs.Speaker = 4;
    ASSERT_TRUE(SaveGame(h.game));
    const auto old = SlotOnDisk(dir.save());

    // The disk refuses the new files.
    gs.Cash = 99.0;
    gs.PagePending = false;
    EXPECT_FALSE(SaveGame(h.game, [](SlotStep step, int) { return step != SlotStep::WriteFile; }));
    EXPECT_EQ(SlotOnDisk(dir.save()), old);
    EXPECT_FALSE(fs::exists(NewSetFolder(dir.save())));
    EXPECT_EQ(gs.ConsoleLine(2), "GAME POSITION NOT SAVED!");
    EXPECT_EQ(gs.Speaker, 4);
    EXPECT_TRUE(gs.PagePending);
    EXPECT_EQ(gs.Cash.value_or(0), 99);

    // A save folder that is a file cannot be made either.
    TempGameDir blocked("blocked");
    WriteBytes(blocked.save(), "not a folder");
    Harness b(blocked.str());
    NewGameInFlight(b);
    EXPECT_FALSE(SaveGame(b.game));
    EXPECT_EQ(ReadBytes(blocked.save()), "not a folder");
    EXPECT_EQ(b.gs().ConsoleLine(2), "GAME POSITION NOT SAVED!");
}

}  // namespace
}  // namespace qv::test
