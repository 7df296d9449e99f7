// Flying the ship: a click on the map sets the destination, the ship flies
// there at its drives' speed and stops within 5 units.
#include <gtest/gtest.h>

#include "ship/course.h"
#include "tests/flight/bridge_scene.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv::test {
namespace {

TEST(Flight, FliesToTheClickedPointAndStopsWithinFiveUnits) {
    struct Case {
        const char* what;
        Point click;
        double oldVX;  // left from an earlier course
    };
    const Case cases[] = {
        {"down and right", {450, 200}, 0},
        {"up and left", {180, 70}, 0},
        // Straight up from a ship the view follows: the destination's x is
        // the ship's own, and an old sideways speed must not carry it off.
        {"straight up", {302, 60}, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bridge b;
        b.ModeOn(1, 1);  // NAVIGATE MODE
        const double viewX = b.gs.ViewX.value_or(0);
        const int viewY = b.gs.ViewY;
        b.gs.ShipVX = c.oldVX;
        b.h.Click(c.click.x, c.click.y);
        EXPECT_EQ(b.gs.DestX.value_or(0), viewX + c.click.x - 302);
        EXPECT_EQ(b.gs.DestY.value_or(0), viewY + c.click.y - 133);
        EXPECT_EQ(b.gs.ConsoleLine(2), "DESTINATION COORDINATES SET. FULL AHEAD.");
        EXPECT_EQ(b.gs.Speaker, 1);
        EXPECT_EQ(b.Count({2, 2}), 1);
        const double start = b.DistanceToDestination();
        ASSERT_GT(start, 30);
        int passes = 0;
        while (b.DistanceToDestination() >= 5 && passes < 2000) {
            b.h.Pass(1);
            ++passes;
        }
        b.h.Pass(1);  // the pass after arrival stops the ship
        EXPECT_LT(b.DistanceToDestination(), 5);
        EXPECT_EQ(b.gs.ShipVX.value_or(-1), 0);
        EXPECT_EQ(b.gs.ShipVY.value_or(-1), 0);
        EXPECT_EQ(b.gs.ScreenMode, 0);
        // Four units a pass on the main axis at double drive power.
        EXPECT_LE(passes, start / 2 + 3);
    }
}

TEST(Flight, TheCourseFollowsDrivePowerOnTheMainAxis) {
    Bridge b;
    GameState& gs = b.gs;
    const double drive = CompSpecValue(gs, CompDrive, gs.HardpointComp(2, 2), 7);
    ASSERT_EQ(gs.HardpointComp(2, 1), CompDrive);
    ASSERT_GT(drive, 0);
    struct Case {
        double level, allot, dx, dy, vx, vy;
    };
    const Case cases[] = {
        {200, 200, 300, -100, drive * 0.5, -drive * 0.5 / 3},  // full speed, y a third of x
        {150, 200, 300, -100, drive * 0.25, -drive * 0.25 / 3},
        {200, 200, -50, 400, -drive * 0.5 / 8, drive * 0.5},    // y is the main axis
        {99, 200, 300, 0, 0, 0},                                 // under full power: no speed
        {200, 99, 300, 0, 0, 0},
        {200, 200, 0, 0, 0, 0},                                  // on the spot
    };
    for (const Case& c : cases) {
        gs.EnergyPropulsionLevel = c.level;
        gs.EnergyPropulsionAllot = c.allot;
        gs.ShipVX = 7.0;  // an old course
        gs.DestX = gs.ShipX.value_or(0) + c.dx;
        gs.DestY = gs.ShipY.value_or(0) + c.dy;
        CheckDirection(b.h.game);
        EXPECT_NEAR(gs.ShipVX.value_or(99), c.vx, 1e-12) << c.level << " " << c.dx << "," << c.dy;
        EXPECT_NEAR(gs.ShipVY.value_or(99), c.vy, 1e-12) << c.level << " " << c.dx << "," << c.dy;
        EXPECT_EQ(gs.ButtState(1, 9), c.dx == 0 && c.dy == 0 ? 2 : 0) << "ALL STOP";
    }
}

TEST(Flight, TheShipStaysInsideTheQuadrant) {
    struct Case {
        double x, y, vx, vy;
    };
    const Case cases[] = {{1, 2500, -3, 0}, {4999, 2500, 3, 0}, {2500, 1, 0, -3}, {2500, 4999, 0, 3}};
    for (const Case& c : cases) {
        Bridge b;
        b.gs.ShipX = c.x, b.gs.ShipY = c.y;
        b.gs.DestX = c.x + 1000 * c.vx, b.gs.DestY = c.y + 1000 * c.vy;
        b.gs.ShipVX = c.vx, b.gs.ShipVY = c.vy;
        for (int i = 0; i < 3; ++i) {
            b.h.Pass(1);
            b.gs.ShipVX = c.vx, b.gs.ShipVY = c.vy;
            EXPECT_GE(b.gs.ShipX.value_or(-1), 0);
            EXPECT_LE(b.gs.ShipX.value_or(-1), 5000);
            EXPECT_GE(b.gs.ShipY.value_or(-1), 0);
            EXPECT_LE(b.gs.ShipY.value_or(-1), 5000);
        }
    }
}

TEST(Flight, AClickWhileDragScrollingOrOutsideTheMapSetsNoCourse) {
    Bridge b;
    b.ModeOn(1, 1);
    const double destX = b.gs.DestX.value_or(0);
    b.gs.DragView = true;
    b.h.Click(400, 150);
    EXPECT_EQ(b.gs.DestX.value_or(0), destX);
    b.gs.DragView = false;
    b.h.Click(145, 150);  // on the left scroll strip, outside the inner map
    EXPECT_EQ(b.gs.DestX.value_or(0), destX);
    EXPECT_EQ(b.Count({2, 2}), 0);
}

}  // namespace
}  // namespace qv::test
