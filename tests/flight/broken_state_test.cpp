// A saved game can bring numbers out of all measure into the map's tables;
// the bridge draws what it can and goes on.
#include <gtest/gtest.h>

#include <limits>

#include "tests/flight/bridge_scene.h"

namespace qv::test {
namespace {

TEST(BrokenState, NumbersOutOfAllMeasureDrawNothingAndHarmNothing) {
    Bridge b;
    GameState& gs = b.gs;
    gs.PlanCharted(1) = gs.PlanCharted(2) = true;
    gs.PlanX(1) = 1e300, gs.PlanFrame(1) = -1e300, gs.PlanWidth(1) = 1e9;
    gs.PlanX(2) = gs.ShipX.value_or(0) + 20, gs.PlanY(2) = gs.ShipY.value_or(0), gs.PlanFrame(2) = 1e300;
    gs.PlanFramesPerRow(2) = 0.0;
    gs.NebCount = 1e12, gs.NebX(1) = -1e300, gs.NebType(1) = 1e300;
    gs.AstCount = 1.0, gs.AstX(1) = 1e300, gs.AstY(1) = 0.0;
    gs.LaneKnown = true, gs.LaneX = std::numeric_limits<int32_t>::max(), gs.LaneY = std::numeric_limits<int32_t>::min();
    gs.PlanFrame(101) = 1e300;
    gs.DestX = 1e300, gs.DestY = -1e300;
    gs.SensorRangeOn = true;
    b.h.Pass(3);
    EXPECT_EQ(gs.DestX.value_or(0), gs.QuadSize) << "the destination is held in the quadrant";
    EXPECT_EQ(gs.DestY.value_or(-1), 0);
    EXPECT_TRUE(gs.RunLoopOn);
}

}  // namespace
}  // namespace qv::test
