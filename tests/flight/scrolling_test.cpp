// Moving the view over the star map: the edge strips, right-button drag
// scrolling, and the view clamp.
#include <gtest/gtest.h>

#include "tests/flight/bridge_scene.h"

namespace qv::test {
namespace {

TEST(Scrolling, TheTenthPassOnAnEdgeStripStartsScrollingFasterTowardsTheEdge) {
    struct Case {
        const char* strip;
        Point at;
        double dx;
        int dy;
    };
    const Case cases[] = {
        {"top", {300, 26}, 0, -25},   // the top strip counts from 51
        {"top, inner edge", {300, 49}, 0, -2},
        {"bottom", {300, 264}, 0, 24},
        {"left", {121, 150}, -24, 0},
        {"right", {519, 150}, 24, 0},
    };
    Bridge b;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip);
        b.PlaceShip(2500, 2500);  // the view back on the ship, the count restarted
        b.h.platform.MoveMouse(c.at.x, c.at.y);
        b.h.Pass(9);
        EXPECT_EQ(b.gs.ViewMode, 0) << "nine passes on a strip do not scroll";
        const double x0 = b.gs.ViewX.value_or(0);
        const int y0 = b.gs.ViewY;
        b.h.Pass(1);
        EXPECT_EQ(b.gs.ViewMode, 1);
        EXPECT_EQ(b.gs.ViewX.value_or(0), x0 + c.dx);
        EXPECT_EQ(b.gs.ViewY, y0 + c.dy);
        b.h.Pass(1);
        EXPECT_EQ(b.gs.ViewX.value_or(0), x0 + 2 * c.dx) << "and goes on while the cursor stays";
        EXPECT_EQ(b.gs.ViewY, y0 + 2 * c.dy);
    }
}

TEST(Scrolling, LeavingTheStripsForOnePassRestartsTheCount) {
    Bridge b;
    b.PlaceShip(2500, 2500);
    b.h.platform.MoveMouse(300, 30);
    b.h.Pass(8);
    b.h.platform.MoveMouse(130, 35);  // a corner outside all four strips
    b.h.Pass(1);
    b.h.platform.MoveMouse(300, 30);
    b.h.Pass(9);
    EXPECT_EQ(b.gs.ViewMode, 0);
    b.h.Pass(1);
    EXPECT_EQ(b.gs.ViewMode, 1);
}

TEST(Scrolling, RightButtonDragsTheViewByHalfTheMouseMove) {
    Bridge b;
    b.PlaceShip(2500, 2500);
    b.h.Click(400, 150, 2);
    ASSERT_TRUE(b.gs.DragView);
    EXPECT_EQ(b.h.platform.CursorPos().x, 320);
    EXPECT_EQ(b.h.platform.CursorPos().y, 145);
    const double x0 = b.gs.ViewX.value_or(0);
    const int y0 = b.gs.ViewY;

    b.h.platform.MoveMouse(330, 141);
    b.h.Pass(1);
    EXPECT_EQ(b.gs.ViewMode, 1);
    EXPECT_EQ(b.gs.ViewX.value_or(0), x0 + 5);
    EXPECT_EQ(b.gs.ViewY, y0 - 2);
    EXPECT_EQ(b.h.platform.CursorPos().x, 320) << "the cursor is parked again";
    EXPECT_EQ(b.h.platform.CursorPos().y, 145);

    // While dragging no destination is set, and the cursor is not drawn.
    b.ModeOn(1, 1);
    const double destX = b.gs.DestX.value_or(0);
    b.h.Click(400, 150);
    EXPECT_EQ(b.gs.DestX.value_or(0), destX);

    // A second right click in the map ends it.
    b.h.Click(400, 150, 2);
    EXPECT_FALSE(b.gs.DragView);
}

TEST(Scrolling, RightClickOutsideTheMapOrWithAPromptUpDoesNotDrag) {
    Bridge b;
    b.h.Click(300, 10, 2);  // above the map
    EXPECT_FALSE(b.gs.DragView);
    PostPage(b.gs, 1, "", "A PAGE", "");
    b.h.Click(400, 150, 2);
    EXPECT_FALSE(b.gs.DragView);
    b.gs.PagePending = false;
    b.gs.ScreenMode = 3;  // in orbit
    b.h.Click(400, 150, 2);
    EXPECT_FALSE(b.gs.DragView);
}

TEST(Scrolling, TheViewStaysInsideTheQuadrant) {
    Bridge b;
    b.PlaceShip(10, 10);
    EXPECT_EQ(b.gs.ViewX.value_or(0), 200);
    EXPECT_EQ(b.gs.ViewY, 120);
    b.gs.ViewMode = 1;
    b.gs.ViewX = 9000.0;
    b.gs.ViewY = 9000;
    b.h.Pass(1);
    EXPECT_EQ(b.gs.ViewX.value_or(0), 4800);
    EXPECT_EQ(b.gs.ViewY, 4880);
}

}  // namespace
}  // namespace qv::test
