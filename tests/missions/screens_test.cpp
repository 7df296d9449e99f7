// The mission screens as a player sees them: each is drawn, checked where
// its parts must show, and kept as a picture (missions_*.png) where the
// tests are asked for pictures.
#include <gtest/gtest.h>

#include <string>

#include "tests/missions/mission_fixture.h"
#include "tests/harness/pictures.h"

namespace qv::test {
namespace {

// Pixels in a rectangle that differ from the colour at its top-left corner.
int Marked(const Picture& f, int x0, int y0, int w, int h) {
    // The colour at (x0, y0) counts as the background, so an empty rectangle gives 0. Each pixel
    // of another colour adds 1, so drawn text or a picture scores high.
    const uint16_t ground = f.At(x0, y0);
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += f.At(x, y) != ground;
    return n;
}

// The name gets "missions_" in front, so "hall_mercenary" is kept as missions_hall_mercenary. It
// takes the platform's last frame, so call it only after frames have passed.
void Keep(Harness& h, const std::string& name) { KeepPicture(h.platform.LastFrame(), "missions_" + name); }

TEST(Screens, TheGuildHallsTheirPagesAndTheBriefing) {
    MissionDock d;
    // Experience and cash are set before the hall opens, so every later screen draws with these
    // values.
    d.gs.Experience = 16000.0;
    d.gs.Cash = 90000.0;
    d.Open("MERCENARY GUILD");
    d.h.Pass(90);
    Keep(d.h, "hall_mercenary");
    d.Click(ListRow(1));
    d.h.Pass(240);
    Keep(d.h, "join_mercenary");
    EXPECT_GT(Marked(d.h.platform.LastFrame(), 176, 285, 300, 8), 100) << "the join text";
    d.Click(ConfirmButton);
    // A full board: four guild missions, the second one briefed.
    DefineMissionSpecs(d.h.game);
    // s runs 1 to 4, so the four offers on the board are specs 73 to 76.
    for (int s = 1; s <= 4; ++s) d.Offer(4, s, 72 + s);  // types 34..37
    d.Click(HallOffer(2));
    // y = 98 + 28 + 4 = 130. The pointer rests on the row for offer index 2 while the 240 frames
    // pass.
    d.h.platform.MoveMouse(300, 98 + 14 * 2 + 4);
    d.h.Pass(240);
    ASSERT_EQ(d.gs.StationSubScreen, 101);
    Keep(d.h, "briefing_mercenary");
    const Picture& f = d.h.platform.LastFrame();
    EXPECT_GT(Marked(f, 176, 285, 300, 8), 100) << "the briefing's first line";
    EXPECT_GT(Marked(f, 58, 270, 80, 100), 200) << "the board's emblem";
    d.Click(ListRow(2));
    d.Click(PageRow(1));
    d.gs.HasEccm = true;
    // y = 270 + 45 + 4 = 319, the pointer held on the fourth row, counted from 0, of the equipment
    // page.
    d.h.platform.MoveMouse(450, 270 + 15 * 3 + 4);
    d.h.Pass(120);
    Keep(d.h, "equipment_mercenary");
    d.Click(CrewRow(1));
    d.h.Pass(120);
    Keep(d.h, "crew_card");

    // A second, fresh dock that never joins anything, so opening a row in the exploration hall has
    // to end on the refusal screen.
    MissionDock e;
    e.Open("EXPLORATION GUILD");
    e.Click(ListRow(3));
    e.h.Pass(120);
    ASSERT_EQ(e.gs.StationSubScreen, 201);
    Keep(e.h, "refusal_not_member");
    EXPECT_GT(Marked(e.h.platform.LastFrame(), 176, 300, 200, 8), 50) << "the refusal's line";
}

TEST(Screens, TheLoungeBoardAndTheBridgeWithTwoMissions) {
    MissionDock d;
    d.gs.CommodityPriceFood = 20.0, d.gs.CommodityPriceWater = 5.0, d.gs.CommodityPriceOre = 10.0;
    DefineMissionSpecs(d.h.game);
    a_StationMissionRandomize(d.h.game);
    d.Open("MEETING LOUNGE");
    d.Click(ListRow(4));
    d.h.Pass(240);
    Keep(d.h, "lounge_briefing");
    d.Click(ConfirmButton);

    Harness h;
    NewGameInFlightWithShip(h);
    GameState& gs = h.gs();
    // The ship's position, rounded to ints and 0 when unset. The patrol points and the trader
    // below are placed relative to it.
    const int x = static_cast<int>(gs.ShipX.value_or(0)), y = static_cast<int>(gs.ShipY.value_or(0));
    MissRec& patrol = gs.MissSpec(54);  // type 16
    patrol.Patrol(1) = {x + 120, y - 60}, patrol.Patrol(2) = {x - 140, y + 70};
    MissRec& trader = gs.MissSpec(44);  // type 6
    trader.X = x + 60, trader.Y = y + 80;
    // Slot 1 holds spec 54 and slot 2 spec 44. Only slot 1 gets a status, and both slots must
    // still show an objective.
    gs.MissCurrent(1) = 54, gs.MissCurrent(2) = 44, gs.MissStatus(1) = 1;
    gs.OfficerFaceOpen(5) = 1;
    gs.ButtState(5, 4) = 1;
    gs.OrbitOffer = false;
    gs.QuestionOn = gs.PagePending = false;
    h.Pass(3);
    Keep(h, "bridge_missions");
    const Picture& f = h.platform.LastFrame();
    // The two objective rectangles are the same size, 126 x 20, and lie 60 pixels apart (y 296 and
    // 356).
    EXPECT_GT(Marked(f, 383, 296, 126, 20), 40) << "slot 1's objective";
    EXPECT_GT(Marked(f, 383, 356, 126, 20), 40) << "slot 2's objective";
}

}  // namespace
}  // namespace qv::test
