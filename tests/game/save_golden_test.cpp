/*
 * Pins the bytes of a save to golden files kept with the test data. KnownPosition sets a small
 * position in a fresh state. The first test saves it through a headless platform and compares each
 * file that SaveFiles lists with its golden copy. The other two tests copy the golden files into
 * an empty save folder and load them; DefineShipSpecs must run before LoadGame. Setting
 * QV_UPDATE_GOLDEN rewrites the golden files from what was just written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/save_files.h"
#include "game/save_game.h"
#include "platform/headless/headless_platform.h"
#include "tests/game/game_dir.h"
#include "tests/game/play.h"
#include "tests/harness/build_paths.h"
#include "world/ship_specs.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Holds one file for each SaveFiles entry, under the same names a save uses.
const fs::path Golden = fs::path(TestDataDir()) / "save" / "golden";

// One small known position: a few of every kind of item, the rest as a
// fresh state holds it.
void KnownPosition(GameState& gs) {
    gs.QuadNum = 2;
    gs.ShipHullId(1) = 1, gs.ShipHullId(2) = 2;
    gs.StoryPass(1) = true;
    gs.Translator(1) = gs.Translator(7) = true;
    gs.LoanActive = true, gs.LoanMonths = 6, gs.LoanDebt = 1500.25;
    gs.EventCountdown = 9999.8, gs.EventSlot = 3;
    gs.GuildMember(2) = true;
    // These values test the number format when the file loads back: 0.1 + 0.2 is read as exactly
    // 0.3, and 1/3 is read as 0.333333333333333.
    gs.ShipX = 2500.5, gs.ShipY = 0.1 + 0.2, gs.ShipVX = -0.25;  // ShipVY holds no value
    gs.RunLoopOn = true, gs.GridOn = true;
    gs.DestX = 2600.0, gs.DestY = 1.0 / 3;
    gs.ViewX = 2300.0, gs.ViewY = 2380;
    // Races 1 to 7 get relations 41 to 47.
    for (int r = 1; r <= 7; ++r) gs.RaceRelation(r) = static_cast<int16_t>(40 + r);
    gs.Cash = 50000.0, gs.Experience = 12.0, gs.GameHours = 31.7, gs.TimeStep = 0.1;
    gs.GeneralReserved2 = 1, gs.LaneKnown = true;

    gs.NebCount = 1.0, gs.AstCount = 2.0, gs.PlanCount = 2;
    gs.PlanName(1) = "ALPHA", gs.PlanName(2) = "BETA";

    // These values and the debris and pod items below make the first two lines of debris.sav,
    // which are checked byte for byte when the file loads back.
    gs.LaneX = 4100, gs.LaneY = -20;
    gs.DebrisX(1) = 512, gs.DebrisY(1) = 640, gs.PodX(1) = 100, gs.PodY(1) = 200, gs.PodVirus(1) = true;

    gs.PlanX(1) = 800.0, gs.PlanY(1) = 900.0, gs.PlanFrame(1) = 12.5, gs.PlanPicNo(1) = 17.0;
    gs.PlanLastFrame(1) = 89.0, gs.PlanFrameStep(1) = 0.5, gs.PlanHeight(1) = 58.0, gs.PlanWidth(1) = 58.0;
    gs.PlanFramesPerRow(1) = 10.0, gs.PlanCharted(1) = true, gs.PlanType(1) = 7, gs.PlanSize(1) = 3;
    // PlanRace(1) is written to two files, and the stations file's copy is the one the load keeps.
    gs.PlanRace(1) = 1, gs.PlanSociety(1) = 4, gs.PlanLandable(1) = true, gs.PlanOre(1) = 250;
    gs.NebX(1) = 1200.0, gs.NebY(1) = 1300.0, gs.NebType(1) = 2.0, gs.AstX(1) = 500.0, gs.AstY(1) = 750.0;
    gs.PlanStation(1) = 1.0;

    gs.HasEcm = true;
    gs.HardpointUpgrade(1) = UpgradeRec{true, 100.0, 12.5, false};
    gs.ButtExists(1, 1) = gs.ButtVisible(1, 1) = true, gs.ButtState(1, 1) = 2;
    gs.Officer(1).Health = 100.0, gs.Officer(1).PersonId = 3, gs.Officer(1).SalaryDue = true;

    gs.LanderOnBoard = true, gs.ShipHullMax = 300, gs.ShipHull = 287.5, gs.ShipCarryFree = 150;
    gs.ShipHardpoints = 4, gs.CargoFree = 20;
    gs.HardpointComp(1, 1) = 4, gs.HardpointComp(1, 2) = 1, gs.HardpointCond(1) = 95.5, gs.HardpointRepair(1) = 5;
    gs.RepairPool = 155, gs.OfficerTreatment(1) = 0.0, gs.CargoWater = 12, gs.CargoAlcohol = 3;
    gs.EnergyPropulsionLevel = gs.EnergyPropulsionAllot = 200.0, gs.EnergySpare = -100.0;
    gs.Unfitted(1, 1) = 1, gs.Unfitted(1, 2) = 2;

    gs.Person(1).Name = "ZED KORRO", gs.Person(1).Role = 1, gs.Person(1).Skill = 4, gs.Person(1).Salary = 900;
    MissRec& m = gs.MissSpec(1);
    m.PlanetClass(1) = 2, m.Name = "DELIVERY", m.Type = 100, m.Level = 1, m.Board = 2, m.Commodity = 2;
    m.Amount = 30, m.X = 4000, m.Y = -1, m.TargetStation = 1, m.Reward = 70000, m.Exp = 5;
    m.Patrol(3).X = 1, m.Patrol(3).Y = 2;
    gs.MissCurrent(1) = 1, gs.MissStatus(1) = 2;

    // With one other ship of type 4, oships.sav begins "1\r\n4\r\n".
    gs.OShipCount = 1;
    gs.OShipType(1) = 4, gs.OShipX(1) = 1000.0, gs.OShipY(1) = 1100.75, gs.OShipState(1) = true;
    gs.OShipDestX(1) = 1200, gs.OShipDestY(1) = 1300, gs.OShipHomeX(1) = 1000, gs.OShipHomeY(1) = 1100;
    gs.OShipVX(1) = 0.5, gs.OShipVY(1) = -1.5, gs.OShipGreeted(1) = gs.OShipScanned(1) = true;
}

TEST(SaveGolden, AKnownPositionIsWrittenExactly) {
    TempGameDir dir("golden");
    HeadlessPlatform platform(dir.str());
    Game g(platform);
    KnownPosition(g.gs);
    ASSERT_TRUE(SaveGame(g));

    const bool update = std::getenv("QV_UPDATE_GOLDEN") != nullptr;
    if (update) fs::create_directories(Golden);
    for (const SaveFileDef& file : SaveFiles()) {
        const std::string written = ReadBytes(dir.save() / file.name);
        // The golden file is written before the comparison, so in update mode each comparison
        // reads back what was just written and passes.
        if (update) WriteBytes(Golden / file.name, written);
        EXPECT_EQ(written, ReadBytes(Golden / file.name)) << file.name;
    }
}

TEST(SaveGolden, TheKnownPositionLoadsBack) {
    TempGameDir dir("golden_load");
    fs::create_directories(dir.save());
    // fs::copy_file throws if a golden file is missing, which fails the test.
    for (const SaveFileDef& file : SaveFiles()) fs::copy_file(Golden / file.name, dir.save() / file.name);

    HeadlessPlatform platform(dir.str());
    Game g(platform);
    DefineShipSpecs(g);  // the catalogue the fitted power plant indexes
    ASSERT_TRUE(LoadGame(g));
    GameState& gs = g.gs;
    EXPECT_EQ(gs.QuadNum, 2);
    EXPECT_EQ(gs.ShipY, 0.3);
    EXPECT_FALSE(gs.ShipVY.has_value());
    // DestY is optional, and value_or(0) turns a missing value into a mismatch.
    EXPECT_EQ(gs.DestY.value_or(0), 0.333333333333333);
    EXPECT_EQ(gs.PlanName(2), "BETA");
    // A planet name that was never given loads back as the empty string.
    EXPECT_EQ(gs.PlanName(3), "");
    EXPECT_EQ(gs.PlanRace(1), 1);
    // PlanStation(2) was never set and comes back with no value, not 0.
    EXPECT_FALSE(gs.PlanStation(2).has_value());
    EXPECT_EQ(gs.Person(1).Name, "ZED KORRO");
    EXPECT_EQ(gs.MissSpec(1).Reward, 70000);
    EXPECT_EQ(gs.OShipCount, 1);
    EXPECT_EQ(gs.OShipY(1), 1100.75);
    EXPECT_EQ(gs.HardpointComp(1, 1), 4);

    // The first lines of three files, byte for byte: CRLF line ends, flags
    // as #TRUE# and #FALSE#, and an empty item for a value that is not set.
    const std::string debris = ReadBytes(Golden / "debris.sav");
    // The first line, "4100,-20\r\n", is 10 bytes. Searching from offset 11 therefore finds the
    // CRLF that ends the second line, and + 2 keeps it.
    EXPECT_EQ(debris.substr(0, debris.find("\r\n", 11) + 2), "4100,-20\r\n512,640,#FALSE#,100,200,#TRUE#,#FALSE#\r\n");
    const std::string stations = ReadBytes(Golden / "stations.sav");
    // These 11 bytes are "1,1\r\n" (5), ",0\r\n" (4) and ",0" (2). The empty first items are
    // values that are not set.
    EXPECT_EQ(stations.substr(0, 11), "1,1\r\n,0\r\n,0");
    EXPECT_EQ(ReadBytes(Golden / "oships.sav").substr(0, 6), "1\r\n4\r\n");
}

// PlanRace is saved twice; the later copy, in the stations' file, is the one that stays.
TEST(SaveGolden, PlanRaceComesBackFromTheStationsFile) {
    TempGameDir dir("golden_race");
    fs::create_directories(dir.save());
    for (const SaveFileDef& file : SaveFiles()) fs::copy_file(Golden / file.name, dir.save() / file.name);
    std::string stations = ReadBytes(dir.save() / "stations.sav");
    // Changes only the second item of the stations file's first line, the copy of PlanRace(1),
    // from 1 to 5. The other file still says 1.
    stations.replace(0, 3, "1,5");
    WriteBytes(dir.save() / "stations.sav", stations);

    HeadlessPlatform platform(dir.str());
    Game g(platform);
    DefineShipSpecs(g);
    ASSERT_TRUE(LoadGame(g));
    // Getting 5 back shows that the stations file is read after the other copy and overwrites it.
    EXPECT_EQ(g.gs.PlanRace(1), 5);
}

}  // namespace
}  // namespace qv::test
