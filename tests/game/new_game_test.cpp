#include <gtest/gtest.h>

#include <algorithm>

#include "game/save_files.h"
#include "tests/game/game_dir.h"
#include "tests/game/play.h"
#include "tests/harness/build_paths.h"
#include "tests/harness/harness.h"

namespace qv::test {
namespace {

constexpr int NewGameLoads = 360;  // bridge and new-game pictures, backdrop, 144 portraits

TEST(NewGame, FromTheMenuStartsDockedWithTheStartValues) {
    Harness h;
    h.Boot();
    h.Pass(1);
    const int unpacedBefore = h.platform.FlipCount() - h.platform.PacedFlipCount();
    NewGameFromMenu(h);
    GameState& gs = h.gs();

    // The first story picture was shown, and the click that ended it went nowhere else.
    const Picture* story = gs.StoryPic(2).get();
    ASSERT_NE(story, nullptr);
    for (Point p : {Point{5, 5}, Point{320, 240}, Point{630, 470}})
        EXPECT_EQ(h.PixelShown(p.x, p.y), story->At(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_EQ(h.platform.PendingEvents(), 0);

    // The whole new-game batch loaded behind the loading screen's bar.
    EXPECT_EQ(gs.LoadCount, NewGameLoads);
    EXPECT_GE(h.platform.FlipCount() - h.platform.PacedFlipCount() - unpacedBefore, NewGameLoads - 5);
    EXPECT_EQ(gs.LoadMode, 0);

    const struct {
        const char* name;
        double actual, expected;
    } starts[] = {
        {"Cash", gs.Cash.value_or(-1), 50000},
        {"QuadNum", double(gs.QuadNum), 1},
        {"ScreenMode", double(gs.ScreenMode), 3},
        {"EventCountdown", gs.EventCountdown.value_or(-1), 10000},
        {"EventSlot", double(gs.EventSlot), 1},
        {"Experience", gs.Experience.value_or(-1), 0},
        {"GameHours", gs.GameHours.value_or(-1), 0},
        {"TimeStep", gs.TimeStep.value_or(-1), 0.1},
        {"EnergyPropulsionLevel", gs.EnergyPropulsionLevel.value_or(-1), 200},
        {"EnergySensorAllot", gs.EnergySensorAllot.value_or(-1), 100},
        {"EnergyLifeSupportLevel", gs.EnergyLifeSupportLevel.value_or(-1), 100},
        {"EnergyWeaponsLevel", gs.EnergyWeaponsLevel.value_or(-1), 0},
        {"EnergySpare", gs.EnergySpare.value_or(-1), -100},  // no component fitted
        {"RepairPool", double(gs.RepairPool), 0},
        {"GeneralReserved2", double(gs.GeneralReserved2), 1},
        {"ShipHullId(1)", double(gs.ShipHullId(1)), 0},
        {"SensorRange", double(gs.SensorRange), 120},
        {"QuadSize", double(gs.QuadSize), 5000},
    };
    for (const auto& s : starts) EXPECT_EQ(s.actual, s.expected) << s.name;

    const double basePrices[] = {20, 5, 10, 50, 60, 25, 30, 60, 40, 50, 30, 80, 15, 30};
    const VarNum* prices[] = {&gs.CommodityPriceFood,      &gs.CommodityPriceWater,     &gs.CommodityPriceOre,
                              &gs.CommodityPriceSlaves,    &gs.CommodityPriceFireArms,  &gs.CommodityPriceRadioactive,
                              &gs.CommodityPriceChemicals, &gs.CommodityPriceComputers, &gs.CommodityPriceMachinery,
                              &gs.CommodityPriceDrugs,     &gs.CommodityPriceMedicals,   &gs.CommodityPriceGems,
                              &gs.CommodityPricePlastics,   &gs.CommodityPriceAlcohol};
    for (int k = 0; k < 14; ++k) EXPECT_EQ(prices[k]->value_or(-1), basePrices[k]) << "commodity " << k + 1;
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(gs.RaceRelation(r), 50) << "race " << r;
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(gs.Translator(r), r == 1 || r == 7) << "race " << r;
    for (int i = 0; i <= 30; ++i) EXPECT_EQ(gs.ShipEvent(i).Active, i == 12) << "record " << i;
    EXPECT_EQ(gs.ShipEvent(12).Param, 0);
    EXPECT_TRUE(gs.LanderOnBoard);
    EXPECT_TRUE(gs.GridOn);
    EXPECT_TRUE(gs.Timer1Enabled);
    EXPECT_TRUE(gs.RunLoopOn);
    EXPECT_FALSE(gs.MainMenuOn);
    EXPECT_GE(gs.PlanCount, 50);

    // The menu's click sound, then the first flight pass docks at the start station.
    const auto sounds = h.SoundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), std::pair{4, 1}), sounds.end());
    h.Pass(2);
    EXPECT_TRUE(gs.StationLoopOn);
    EXPECT_FALSE(gs.RunLoopOn);
    EXPECT_TRUE(gs.ShipEvent(12).Active);
    EXPECT_EQ(gs.ShipEvent(12).Param, 1);
    EXPECT_FALSE(gs.NoGameRunning);
}

// Leaves behind what a played game would: a ship with components, an
// officer, a console message, a hail, asteroid fields, used ship slots,
// hand-over records and a loading batch.
void PlayAWhile(GameState& gs) {
    gs.ShipHullId(1) = 2, gs.ShipHullId(2) = 3;
    gs.ShipHull = 120.0, gs.ShipHullMax = 300, gs.ShipHardpoints = 6, gs.ShipCarryFree = 40, gs.CargoFree = 12;
    gs.HardpointComp(1, 1) = 4, gs.HardpointComp(1, 2) = 1;  // a power plant
    gs.HardpointComp(2, 1) = 2, gs.HardpointComp(2, 2) = 1;  // a computer
    gs.HardpointCond(1) = 55.0, gs.HardpointAmmo(3) = 4, gs.HardpointRepair(5) = 9;
    gs.Officer(1).PersonId = 5, gs.Officer(1).Health = 80.0, gs.MedicalPool = 30;
    gs.ConsoleLine(2) = "DOCKING GRANTED", gs.ConsoleLine(5) = "_MORE", gs.PagePending = true;
    gs.QuestionOn = true, gs.HailShip = 3;
    gs.AstCount = 1999.0, gs.AstX(1500) = 7.0, gs.AstY(3) = 9.0;
    gs.OShipScanned(7) = gs.OShipTechHelped(9) = gs.OShipTradeOffer(400) = true;
    gs.ShipEvent(13).Active = true, gs.ShipEvent(13).Param = 1;
    gs.ShipEvent(25).Active = true, gs.ShipEvent(3).Param = 1;
    gs.StoryPass(3) = true, gs.LoadMode = 2, gs.Cash = 1.0, gs.HeroPersonId = 8;
    gs.Event3Done = true;
    gs.LoadRequested = true;
}

// The second game of a run starts as the first game of another run would:
// through New game, or through Load with no game running after a lost
// game when there is no save to load (that game is built without the
// menu's erase and is then the player's).
TEST(NewGame, ASecondNewGameStartsAsTheFirstOfARun) {
    // How many seeds the start-up draws before any new game.
    Harness probe(BuiltGameDir(), 0);
    probe.Boot();
    const uint64_t bootSeeds = probe.platform.ClockSeed();

    const struct {
        const char* how;
        bool afterLoss;
    } ways[] = {{"new game", false}, {"load with no save after a lost game", true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        TempGameDir dir("second");  // no save in the slot
        Harness a(dir.str());
        a.Boot();
        a.Pass(1);
        NewGameFromMenu(a);
        a.Pass(3);
        PlayAWhile(a.gs());
        a.Key(VkEscape);
        ASSERT_TRUE(a.gs().MainMenuOn);
        a.gs().NoGameRunning = way.afterLoss;  // as the lost-game handler leaves it
        const uint64_t next = a.platform.ClockSeed();  // the next game draws from next + 1 on
        if (way.afterLoss)
            a.Click(MenuLoad.x, MenuLoad.y);
        else
            NewGameFromMenu(a);

        // A run whose first new game draws the same seeds, the same way.
        Harness b(dir.str(), next + 1 - bootSeeds);
        b.Boot();
        b.Pass(1);
        if (way.afterLoss)
            b.Click(MenuLoad.x, MenuLoad.y);
        else
            NewGameFromMenu(b);

        GameState& ga = a.gs();
        GameState& gb = b.gs();
        if (way.afterLoss) {
            EXPECT_EQ(ga.ConsoleLine(2), "POSITION NOT LOADED!");
            EXPECT_EQ(gb.ConsoleLine(2), "POSITION NOT LOADED!");
            // Continue: the start station takes the ship in.
            a.Click(580, 440, 1, 2);
            b.Click(580, 440, 1, 2);
        } else {
            a.Pass(2);
            b.Pass(2);
        }
        EXPECT_TRUE(ga.StationLoopOn);
        EXPECT_TRUE(gb.StationLoopOn);

        const auto filesA = SlotBytes(ga), filesB = SlotBytes(gb);
        for (size_t f = 0; f < filesA.size(); ++f) EXPECT_EQ(filesA[f], filesB[f]) << SaveFiles()[f].name;

        // And what the save files do not hold.
        for (int i = 0; i <= 30; ++i) {
            EXPECT_EQ(ga.ShipEvent(i).Active, gb.ShipEvent(i).Active) << "record " << i;
            EXPECT_EQ(ga.ShipEvent(i).Param, gb.ShipEvent(i).Param) << "record " << i;
        }
        EXPECT_EQ(ga.HailShip, gb.HailShip);
        EXPECT_EQ(ga.LoadRequested, gb.LoadRequested);
        EXPECT_EQ(ga.LoadMode, gb.LoadMode);
        EXPECT_EQ(ga.AstCount, gb.AstCount);
        for (int i = 251; i <= 2000; ++i) EXPECT_EQ(ga.AstX(i), gb.AstX(i)) << "field " << i;
        EXPECT_EQ(ga.EnergySpare.value_or(0), -100);
        for (int i = 0; i <= 50; ++i) EXPECT_EQ(ga.ConsoleLine(i), gb.ConsoleLine(i)) << "line " << i;
        EXPECT_EQ(ga.PagePending, gb.PagePending);
        EXPECT_EQ(ga.QuestionOn, gb.QuestionOn);
    }
}

}  // namespace
}  // namespace qv::test
