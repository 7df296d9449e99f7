// The world as a new game started from the main menu leaves it: the first
// quadrant around a HUMAN start station, the roster with its portraits from
// the game folder, and the catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tests/harness/build_paths.h"
#include "tests/harness/harness.h"
#include "world/stations.h"

namespace qv::test {
namespace {

TEST(NewGameWorld, FirstQuadrantRosterAndCatalogueFromTheMenu) {
    Harness h;
    h.Boot();
    h.Pass(1);
    h.platform.QueueClick(320, 150);  // New game
    h.platform.QueueClick(600, 20);   // ends the first story picture
    h.Pass(1);
    const GameState& gs = h.gs();

    ASSERT_GE(gs.PlanCount, 50);
    ASSERT_LE(gs.PlanCount, 70);
    int start = 0;
    for (int p = 1; p <= gs.PlanCount && !start; ++p)
        if (gs.PlanX(p) == gs.ShipX && gs.PlanY(p) == gs.ShipY) start = p;
    ASSERT_NE(start, 0) << "the ship starts at a planet's centre";
    EXPECT_EQ(gs.PlanRace(start), 1);
    EXPECT_EQ(gs.PlanStation(start).value_or(0), 1);
    // Planet sprites take their frame size from the new game's sprite table.
    const int sprite = static_cast<int>(gs.PlanPicNo(start).value_or(0));
    EXPECT_GT(gs.PlanPicWidth(sprite), 0);
    EXPECT_EQ(gs.PlanWidth(start).value_or(0), gs.PlanPicWidth(sprite));
    for (int slot : {1, 2}) {
        const int who = gs.StationPeople(start, slot);
        EXPECT_TRUE(who >= 1 && who <= 48) << "two people of quadrant 1 at the start station: " << who;
    }
    for (int k = 1; k <= 14; ++k) {
        EXPECT_EQ(gs.StationPrice(start).Of(k),
                  std::floor(CommodityBasePrice(gs, k) * StationPriceFactor(gs.PlanType(start), false, k)))
            << "commodity " << k;
    }
    EXPECT_EQ(CommodityBasePrice(gs, 12), 80) << "the base prices are the new game's";

    const std::filesystem::path dir = BuiltGameDir();
    if (std::filesystem::exists(dir / "gfx/back2.bmp")) {
        EXPECT_NE(gs.QuadBackPic, nullptr);
    }
    for (int i : {1, 77, 144}) {
        EXPECT_FALSE(gs.Person(i).Name.empty());
        if (std::filesystem::exists(dir / ("gfx/faces/" + std::to_string(i) + ".bmp"))) {
            ASSERT_NE(gs.Person(i).FacePic, nullptr) << i;
            EXPECT_GE(gs.Person(i).FacePic->width, 160);
            EXPECT_GE(gs.Person(i).FacePic->height, 100);
        }
    }
    EXPECT_EQ(gs.HullName(1, 1), "EXPLORER");
    EXPECT_EQ(gs.CompSpec(3, 9, 1), "JX-3 weasel");
    EXPECT_EQ(gs.OShipSpec(4, 10, 1), 7);
}

}  // namespace
}  // namespace qv::test
