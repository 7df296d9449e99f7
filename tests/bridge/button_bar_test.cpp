#include <algorithm>

#include "state/loader.h"
#include "tests/bridge/bridge_fixture.h"

namespace qv::test {
namespace {

struct BarBridge : Bridge {
    BarBridge() {
        OfficerConsole();
        gs.ButtStatePic = LoadBitmapIntoDXS(g, "\\gfx\\buttstate.bmp");
    }
    void HoverAt(int x, int y) {
        h.platform.MoveMouse(x, y);
        CheckMouseOverButton(g);
    }
    void Hover(int post, int b) {
        const Point c = ButtonCentre(gs, post, b);
        HoverAt(c.x, c.y);
    }
    bool BarAreaBlank() {
        const Picture& back = g.platform.BackBuffer();
        for (int y = 279; y < 401; ++y)
            for (int x = 132; x < 375; ++x)
                if (back.At(x, y) != 0) return false;
        return true;
    }
};

TEST(ButtonBar, NothingShowsWhileNoBarIsOpen) {
    BarBridge b;
    b.gs.ButtVisible(1, 1) = true;
    b.gs.ButtState(1, 1) = 1;
    DrawButtons(b.g);
    b.Hover(1, 1);
    EXPECT_TRUE(b.BarAreaBlank());
    EXPECT_FALSE(b.gs.TooltipPending);
    EXPECT_EQ(b.gs.ButtFrame(1, 1), 0);
}

TEST(ButtonBar, DrawsTheOpenBarsButtonsWithTheirStateFrames) {
    BarBridge b;
    b.OpenBar(1);
    b.gs.ButtState(1, 9) = 2;
    b.gs.ButtVisible(1, 4) = true;  // visible but absent: LAUNCH stays unseen
    DrawButtons(b.g);
    const Picture& back = b.g.platform.BackBuffer();
    // Each present button shows frame 0 of its own strip (a disabled one is
    // screened over).
    for (int n : {1, 3, 7}) {
        ASSERT_NE(b.gs.ButtPic(1, n), nullptr);
        const Picture& strip = *b.gs.ButtPic(1, n);
        const int x = b.gs.ButtX(1, n), y = b.gs.ButtY(1, n);
        EXPECT_EQ(back.At(x + 25, y + 25), strip.At(25, 25)) << n;
    }
    // The state frame: cell 2 round a disabled button, cell 0 round an idle
    // one, both 8 pixels out to the left and above.
    ASSERT_NE(b.gs.ButtStatePic, nullptr);
    const Picture& state = *b.gs.ButtStatePic;
    auto rimMatches = [&](int n, int cell) {
        const int x = b.gs.ButtX(1, n) - 8, y = b.gs.ButtY(1, n) - 8;
        for (int dy = 0; dy < 60; ++dy)
            for (int dx = 0; dx < 8; ++dx) {
                const uint16_t want = state.At(60 * cell + dx, dy);
                if (want != 0 && back.At(x + dx, y + dy) != want) return false;
            }
        return true;
    };
    EXPECT_TRUE(rimMatches(9, 2));
    EXPECT_TRUE(rimMatches(1, 0));
    EXPECT_FALSE(rimMatches(1, 2));
}

TEST(ButtonBar, AHoveredButtonRunsItsCycleInSixteenPassesAndShowsItsTooltip) {
    BarBridge b;
    b.OpenBar(2);
    b.gs.ButtState(2, 4) = 2;  // disabled buttons animate too
    for (int pass = 1; pass <= 16; ++pass) {
        b.Hover(2, 4);
        EXPECT_EQ(b.gs.ButtFrame(2, 4), pass == 16 ? 0 : 0.5 * pass);
    }
    EXPECT_TRUE(b.gs.TooltipPending);
    EXPECT_EQ(b.gs.TooltipText, "SHIP SCANNER");

    // A blank cell gives an empty tooltip, still pending.
    b.gs.TooltipText = "OLD";
    b.gs.TooltipPending = false;
    b.Hover(2, 7);
    EXPECT_TRUE(b.gs.TooltipPending);
    EXPECT_EQ(b.gs.TooltipText, "");
    // A blank without frames never moves.
    b.Hover(2, 9);
    EXPECT_EQ(b.gs.ButtFrame(2, 9), 0);
}

TEST(ButtonBar, TheCellsEdgeIsNotHovered) {
    BarBridge b;
    b.OpenBar(6);
    const int x = b.gs.ButtX(6, 1), y = b.gs.ButtY(6, 1);
    for (Point p : {Point{x, y + 20}, Point{x + 50, y + 20}, Point{x + 20, y}, Point{x + 20, y + 50}}) b.HoverAt(p.x, p.y);
    EXPECT_EQ(b.gs.ButtFrame(6, 1), 0);
    EXPECT_FALSE(b.gs.TooltipPending);
}

TEST(ButtonBar, ALeftButtonPlaysOnToRestAndALitOneKeepsAnimating) {
    BarBridge b;
    b.OpenBar(5);
    b.gs.ButtFrame(5, 3) = 3.5;
    int passes = 0;
    while (b.gs.ButtFrame(5, 3) != 0 && passes < 20) {
        b.HoverAt(600, 450);
        ++passes;
    }
    EXPECT_EQ(passes, 9);  // 4.0 .. 7.5, then 8 wraps to 0

    // A button that is on runs at 0.3 a pass while drawn: 27 passes a cycle,
    // 0.8 a pass while hovered as well; the hover leaves it to the drawing.
    b.gs.ButtState(5, 3) = 1;
    for (int pass = 1; pass <= 27; ++pass) {
        DrawButtons(b.g);
        b.HoverAt(600, 450);
    }
    EXPECT_EQ(b.gs.ButtFrame(5, 3), 0);
    DrawButtons(b.g);
    b.Hover(5, 3);
    EXPECT_NEAR(b.gs.ButtFrame(5, 3), 0.8, 1e-9);
}

}  // namespace
}  // namespace qv::test
