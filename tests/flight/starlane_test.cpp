// Crossing a starlane: the story clips, a third of the hull, the next
// quadrant; from the fourth the end and the credits, and the program ends.
#include <gtest/gtest.h>

#include "tests/flight/bridge_scene.h"

namespace qv::test {
namespace {

// Marks the lane known and puts its entrance dx units east of the ship on the same row; the casts
// drop any fraction of the ship's position.
void LaneAtShip(GameState& gs, double dx) {
    gs.LaneKnown = true;
    gs.LaneX = static_cast<int32_t>(gs.ShipX.value_or(0) + dx);
    gs.LaneY = static_cast<int32_t>(gs.ShipY.value_or(0));
}

TEST(Starlane, CrossingFromQuadrantOneArrivesInANewQuadrantTwo) {
    Bridge b;
    GameState& gs = b.gs;
    LaneAtShip(gs, 20);  // 20 units off: not yet
    b.h.Pass(2);
    EXPECT_EQ(gs.QuadNum, 1);
    EXPECT_TRUE(b.h.ClipsPlayed().empty());

    // Hull, follow, opponent and charted state are set beforehand so the crossing's resets can be
    // seen: the hull of 100 ends at 66.
    gs.ShipHull = 100.0;
    gs.FollowMode = 1, gs.FollowShip = 4, gs.HailShip = 0, gs.OppShip = 7;
    for (int p = 1; p <= gs.PlanCount; ++p) gs.PlanCharted(p) = true;
    const double shipX = gs.ShipX.value_or(0);
    // 19 units off is close enough, so the crossing distance lies between the two placements; one
    // pass crosses.
    LaneAtShip(gs, 19);
    b.h.Pass(1);
    EXPECT_EQ(b.h.ClipsPlayed(), std::vector<std::string>{b.h.game.Path("\\anim\\star_lane.mpg")});
    EXPECT_EQ(gs.QuadNum, 2);
    EXPECT_FALSE(gs.LaneKnown);
    EXPECT_DOUBLE_EQ(gs.ShipHull.value_or(0), 66);
    EXPECT_EQ(gs.ShipX.value_or(0), shipX) << "the ship keeps its place";
    EXPECT_EQ(gs.FollowShip, 0);
    EXPECT_EQ(gs.FollowMode, 0);
    EXPECT_EQ(gs.OppShip, 0);
    bool charted = false;
    for (int p = 1; p <= gs.PlanCount; ++p) charted = charted || gs.PlanCharted(p);
    EXPECT_FALSE(charted) << "a new quadrant, none of it charted";
    bool stopped = false;
    // The music stop is looked for among every call the headless platform recorded, in any order.
    for (const RecordedCall& c : b.h.platform.calls) stopped = stopped || c.kind == RecordedCall::Kind::MusicStop;
    EXPECT_TRUE(stopped);

    // The bridge goes on in the new quadrant, its pictures all there.
    b.h.Pass(2);
    EXPECT_FALSE(b.h.Unloaded());
    EXPECT_NE(gs.QuadBackPic, nullptr);
    EXPECT_NE(gs.StarPic1, nullptr);
}

TEST(Starlane, EachStageHasItsClipsAndTheLastEndsTheProgram) {
    struct Case {
        int quad;
        std::vector<const char*> clips;
    };
    const Case cases[] = {
        {2, {"\\anim\\star_lane.mpg", "\\anim\\dees.mpg"}},
        {3, {"\\anim\\star_lane.mpg", "\\anim\\artefact.mpg"}},
        {4, {"\\anim\\end.mpg", "\\anim\\credits.mpg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quad);
        Bridge b;
        // Each case starts in its quadrant with the lane right on the ship, so one pass crosses;
        // from quadrant 4 the program unloads and the quadrant number is not checked.
        b.gs.QuadNum = static_cast<int16_t>(c.quad);
        LaneAtShip(b.gs, 0);
        b.h.Pass(1);
        std::vector<std::string> expected;
        for (const char* clip : c.clips) expected.push_back(b.h.game.Path(clip));
        EXPECT_EQ(b.h.ClipsPlayed(), expected);
        EXPECT_EQ(b.h.Unloaded(), c.quad == 4);
        if (c.quad < 4) {
            EXPECT_EQ(b.gs.QuadNum, c.quad + 1);
        }
    }
}

TEST(Starlane, TheMarkerTurnsAndShowsOnTheMap) {
    Bridge b;
    GameState& gs = b.gs;
    LaneAtShip(gs, 100);
    // PlanFrame(101) holds the marker's frame: from 88.5 one pass gives 89 and the next 0, so it
    // wraps after 89.
    gs.PlanFrame(101) = 88.5;
    b.h.Pass(1);
    EXPECT_EQ(gs.PlanFrame(101).value_or(-1), 89);
    b.h.Pass(1);
    EXPECT_EQ(gs.PlanFrame(101).value_or(-1), 0);
    // The marker is centred on the entrance; this pass draws frame 0.
    b.h.Pass(1);
    const Point at = b.OnScreen(gs.LaneX, gs.LaneY);
    bool drawn = false;
    // Searches a 41 by 41 square around the entrance for a nonzero pixel equal to the marker
    // picture's, taken with its centre at (32, 32); a zero match would also fit an empty screen,
    // so it does not count.
    for (int dy = -20; dy <= 20 && !drawn; ++dy)
        for (int dx = -20; dx <= 20 && !drawn; ++dx) {
            const uint16_t p = b.h.PixelShown(at.x + dx, at.y + dy);
            drawn = p != 0 && gs.PlanPic(101) && p == gs.PlanPic(101)->At(32 + dx, 32 + dy);
        }
    EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace qv::test
