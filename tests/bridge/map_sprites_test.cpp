#include <algorithm>

#include "tests/bridge/bridge_fixture.h"

namespace qv::test {
namespace {

constexpr uint16_t DebrisColour = Rgb565(200, 100, 0), PodColour = Rgb565(0, 100, 200);

// A sheet of `frames` cells of w x h, every pixel of cell k coloured k + 1
// plus `base`, so that a pixel tells which cell it came from.
PicturePtr Cells(int w, int h, int perRow, int rows, uint16_t base) {
    auto pic = std::make_unique<Picture>(w * perRow, h * rows);
    for (int y = 0; y < h * rows; ++y)
        for (int x = 0; x < w * perRow; ++x) pic->At(x, y) = static_cast<uint16_t>(base + (y / h) * perRow + x / w + 1);
    return pic;
}

struct MapBridge : Bridge {
    MapBridge() {
        gs.DebrisPic = Cells(20, 20, 24, 1, DebrisColour);
        gs.PodPic = Cells(20, 20, 24, 1, PodColour);
        gs.SelPic = Cells(50, 30, 6, 4, 0);
    }
    const Picture& Back() { return g.platform.BackBuffer(); }
    void ClearBack() { std::fill(g.platform.BackBuffer().pixels.begin(), g.platform.BackBuffer().pixels.end(), 0); }
    // Pixels of the map window holding a cell of `base`'s sheet.
    int Count(uint16_t base) {
        int n = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const int v = Back().At(x, y) - base;
                n += v >= 1 && v <= 24;
            }
        return n;
    }
};

TEST(DebrisOnTheMap, SeenOnlyInSensorRangeWithFullPowerOutsideNebulas) {
    MapBridge b;
    b.gs.DebrisX(1) = 1119;  // just inside the 120-unit range
    b.gs.DebrisY(1) = 1000;
    b.gs.DebrisActive(1) = true;
    b.gs.PodX(1) = 1000;  // exactly at the range's edge
    b.gs.PodY(1) = 880;
    b.gs.PodX(2) = 1000;
    b.gs.PodY(2) = 1050;
    b.gs.DebrisX(3) = 1050;  // in range but not placed by a fight
    b.gs.DebrisY(3) = 1050;
    DrawDebrisCargo(b.g);
    // Debris 1 at screen x 1119 - 1000 + 290 = 409; pod 2 fully drawn.
    EXPECT_EQ(b.Back().At(409, 115), DebrisColour + 1);
    EXPECT_EQ(b.Count(DebrisColour), 400);
    EXPECT_EQ(b.Count(PodColour), 400);
    EXPECT_EQ(b.Back().At(290, 165), PodColour + 1);

    for (auto blind : {+[](GameState& gs) { gs.EnergySensorLevel = 99.0; }, +[](GameState& gs) { gs.InNebula = true; }}) {
        MapBridge n;
        n.gs.PodX(2) = 1000;
        n.gs.PodY(2) = 1050;
        n.gs.SpriteFrame = 3;
        blind(n.gs);
        DrawDebrisCargo(n.g);
        EXPECT_EQ(n.Count(PodColour), 0);
        EXPECT_EQ(n.gs.SpriteFrame, 3.5);
    }
}

TEST(DebrisOnTheMap, SpritesAreCutToTheMapWindow) {
    MapBridge b;
    b.gs.SensorRange = 500;
    b.gs.PodX(1) = 1000 - 180;  // sprite at x 110..129: only 121..129 shows
    b.gs.PodY(1) = 1000;
    b.gs.PodX(2) = 1000 + 220;  // sprite at x 510..529: only 510..518 shows
    b.gs.PodY(2) = 1000;
    DrawDebrisCargo(b.g);
    EXPECT_EQ(b.Back().At(121, 120), PodColour + 1);
    EXPECT_EQ(b.Back().At(120, 120), 0);
    EXPECT_EQ(b.Back().At(518, 120), PodColour + 1);
    EXPECT_EQ(b.Back().At(519, 120), 0);
    EXPECT_EQ(b.Count(PodColour), 9 * 20 * 2);
}

TEST(DebrisOnTheMap, TheSharedPhaseShowsEachFrameForTwoPasses) {
    MapBridge b;
    b.gs.PodX(1) = 1000;
    b.gs.PodY(1) = 1000;
    b.gs.SpriteFrame = 22.5;
    for (int expected : {22, 23, 23}) {
        b.ClearBack();
        DrawDebrisCargo(b.g);
        EXPECT_EQ(b.Back().At(300, 125), PodColour + 1 + expected);
    }
    EXPECT_EQ(b.gs.SpriteFrame, 0);  // 23.5 + 0.5 wraps within the call
    b.ClearBack();
    DrawDebrisCargo(b.g);
    EXPECT_EQ(b.Back().At(300, 125), PodColour + 1);
}

TEST(SelectionMarker, ClosesInOnceThenPulses) {
    MapBridge b;
    std::vector<int> cells;
    for (int call = 0; call < 49; ++call) {
        b.ClearBack();
        DrawShipSelection(b.g, 211, 108);
        cells.push_back(b.Back().At(200, 100) - 1);  // the marker's corner at (211 - 11, 108 - 8)
    }
    const std::vector<int> first = {0, 0, 1, 2, 3, 4, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 12, 13, 14, 15,
                                    16, 16, 17, 18, 19, 20, 20, 21, 22};
    const std::vector<int> pulse = {7, 8, 9, 10, 11, 12, 12, 13, 14, 15, 16, 16, 17, 18, 19, 20, 20, 21, 22};
    EXPECT_EQ(std::vector<int>(cells.begin(), cells.begin() + 29), first);
    EXPECT_EQ(std::vector<int>(cells.begin() + 29, cells.begin() + 48), pulse);
    EXPECT_EQ(cells[48], 7);
    EXPECT_EQ(b.Back().At(199, 100), 0);
}

}  // namespace
}  // namespace qv::test
