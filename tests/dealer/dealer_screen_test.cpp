// The dealer's screen: tabs and selection, the stock by quadrant and race,
// and what the player sees of it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "tests/dealer/dealer_scene.h"
#include "tests/harness/pictures.h"
#include "trade/ship_dealer.h"

namespace qv::test {
namespace {

TEST(DealerScreen, AFirstVisitStartsWithNothingChosenAndClicksChooseAsTheyShould) {
    AtDealer d;
    GameState& gs = d.gs;
    EXPECT_EQ(gs.DealerGroup, 0);
    EXPECT_EQ(gs.DealerSel, 0);

    // Without a hull the hull line is not to be had; a list row without a
    // tab clicks and chooses nothing.
    d.NewSounds();
    d.Click(HullLine);
    EXPECT_TRUE(d.NewSounds().empty());
    d.Click(StockRow(1));
    EXPECT_EQ(d.NewSounds(), (Sounds{{SndClick, 1}}));
    EXPECT_EQ(gs.DealerSel, 0);

    // The weapons tab lists one offer: row 1 is chosen, row 2 is empty.
    d.Click(TabPoint(CompWeapon));
    EXPECT_EQ(gs.DealerGroup, CompWeapon);
    d.Click(StockRow(1));
    EXPECT_EQ(gs.DealerSel, 21);
    ASSERT_TRUE(gs.CompPic);
    EXPECT_EQ(gs.CompPic->width, 7200);
    d.NewSounds();
    d.Click(StockRow(1));
    EXPECT_TRUE(d.NewSounds().empty()) << "the chosen row again: nothing";
    d.Click(StockRow(2));
    EXPECT_EQ(gs.DealerSel, 0);
    d.Click(StockRow(1));
    d.Click(TabPoint(CompWeapon));
    EXPECT_EQ(gs.DealerSel, 0) << "the open tab again clears the choice";

    // The hull tab lists the HUMAN race's four hulls.
    d.Choose(10, 4);
    EXPECT_EQ(gs.DealerSel, 24);
    d.Click(StockRow(5));
    EXPECT_EQ(gs.DealerSel, 0);
}

TEST(DealerScreen, EachStationSellsWhatItsQuadrantAndRaceMake) {
    struct Case {
        int quad, race;
        std::array<std::array<int, 3>, 7> stock;
    };
    const Case cases[] = {
        {1, 1, {{{1}, {1}, {1, 3}, {1}, {1}, {1}, {1}}}},
        {1, 2, {{{3, 4}, {2}, {4}, {2}, {3, 4}, {2}, {3}}}},
        {3, 1, {{{1, 2}, {1}, {1, 2, 3}, {1}, {1, 2}, {1}, {1, 2}}}},
        {2, 2, {{{3, 4}, {2}, {4, 5}, {2, 3}, {3}, {2}, {3}}}},
        {4, 4, {{{6, 7}, {4}, {7, 8}, {5}, {6}, {3}, {7}}}},
        {4, 6, {{{10, 11}, {6}, {10, 11}, {6}, {7}, {5}, {9, 10}}}},
        {2, 7, {{{8}, {}, {9}, {7}, {8}, {}, {6}}}},
        {3, 6, {}},  // the WOOT-AM of the third quadrant sell hulls only
        {1, 0, {}},
    };
    AtDealer d;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quadrant " << c.quad << " race " << c.race);
        d.gs.QuadNum = static_cast<int16_t>(c.quad);
        d.gs.PlanRace(HomeStation) = static_cast<int16_t>(c.race);
        a_DetermineStationEquip(d.h.game);
        for (int g = 1; g <= 7; ++g)
            for (int s = 1; s <= 3; ++s) EXPECT_EQ(d.gs.StationEquip(g, s), c.stock[g - 1][s - 1]) << g << "," << s;
    }
}

// Pixels of the frame last shown that differ between two frames, in a box.
int Changed(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += a.At(x, y) != b.At(x, y);
    return n;
}

TEST(DealerScreen, TheChosenHullTurnsInTheShowcaseWithItsDataBeside) {
    AtDealer d;
    GameState& gs = d.gs;
    FitShip(d.h.game, 1, 1, {{CompPowerPlant, 1}, {CompDrive, 1}});
    d.h.Pass(20);
    const Picture before = d.h.platform.LastFrame();
    KeepPicture(before, "dealer_empty");

    d.Choose(10, Warrior);
    d.h.Pass(30);
    const Picture chosen = d.h.platform.LastFrame();
    KeepPicture(chosen, "dealer_hull");
    EXPECT_GT(Changed(before, chosen, 14, 20, 214, 220), 2000) << "the hull in the showcase";
    EXPECT_GT(Changed(before, chosen, 278, 56, 640, 130), 200) << "its data typed in";
    EXPECT_GT(Changed(before, chosen, 236, 169, 358, 183), 20) << "the hull tab lit";
    d.h.Pass(1);
    EXPECT_GT(Changed(chosen, d.h.platform.LastFrame(), 14, 20, 214, 220), 50) << "turning";

    // A fitted component chosen from the ship's list.
    d.Click(TabPoint(CompPowerPlant));
    d.Click(HardpointRow(1));
    d.h.Pass(40);
    KeepPicture(d.h.platform.LastFrame(), "dealer_component");
    EXPECT_EQ(gs.DealerSel, 1);
}

}  // namespace
}  // namespace qv::test
