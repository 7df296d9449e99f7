/*
 * Checks what SetUpNewGameResources builds on a PictureFolder: 215 counted loads in LoadMode 3
 * with the progress bar drawn, each picture slot from its file or left empty, and the start
 * values, face layout, planet sprite metrics, button table, tips and greetings. RandomGame adds
 * the quadrant backdrop as load 216 in the same batch. Running the set-up again over a played game
 * must give the same tables as a fresh one. A folder with no pictures must still count every load
 * and build every table.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "game/random_game.h"
#include "platform/headless/headless_platform.h"
#include "state/game.h"
#include "tests/resources/picture_folder.h"

namespace qv::test {
namespace {

// A bare game on the picture folder, with no start-up before it.
struct NewGame {
    // QuadNum is set before any set-up runs, and the seed 4242 can be changed per test.
    explicit NewGame(uint64_t seed = 4242) : platform(folder.Dir(), seed), game(platform) { game.gs.QuadNum = 1; }
    GameState& gs() { return game.gs; }
    uint16_t Shown(int x, int y) const { return platform.LastFrame().At(x, y); }

    PictureFolder folder;
    HeadlessPlatform platform;
    Game game;
};

TEST(NewGameResources, MakeTheirOwn215LoadsOfTheBatchAndShowTheBar) {
    NewGame n;
    SetUpNewGameResources(n.game);
    EXPECT_EQ(n.gs().LoadCount, 215);
    EXPECT_EQ(n.gs().LoadMode, 3);
    // The bar measures 215 loads against the new game's 360: Int(611 / 360 * 215) = 364 pixels from x 10.
    EXPECT_EQ(n.Shown(5, 420), PictureFolder::LoadingColour);
    EXPECT_EQ(n.Shown(10, 396), PictureFolder::BarColour);
    EXPECT_EQ(n.Shown(373, 441), PictureFolder::BarColour);
    EXPECT_EQ(n.Shown(374, 420), PictureFolder::LoadingColour);
    EXPECT_EQ(n.Shown(300, 442), PictureFolder::LoadingColour);
}

TEST(NewGameResources, RandomGameEndsWithTheFirstQuadrantInTheSameBatch) {
    NewGame n;
    RandomGame(n.game);
    // The quadrant's backdrop is the 216th load; the roster's 144 portraits follow.
    EXPECT_EQ(n.gs().LoadCount, 216);
    EXPECT_EQ(n.gs().LoadMode, 3);
    EXPECT_EQ(n.folder.FileOf(n.gs().QuadBackPic), "\\gfx\\back2.bmp");
}

TEST(NewGameResources, EachPictureComesFromItsFile) {
    NewGame n;
    SetUpNewGameResources(n.game);
    GameState& s = n.gs();
    // An empty name means the set-up leaves the slot without a picture. Slots just past each range
    // are listed this way, and so are the cursor and the backdrop, which only the start-up and
    // RandomGame load.
    const std::pair<const PicturePtr*, std::string> cases[] = {
        {&s.LoadingPic, "\\gfx\\loading\\loadingpic.bmp"},
        {&s.ProgressBarPic, "\\gfx\\loading\\progressbar.bmp"},
        {&s.StaticPic(1, 1), "\\gfx\\static\\static_big_1.bmp"},
        {&s.StaticPic(3, 5), "\\gfx\\static\\static_big2_5.bmp"},
        {&s.StaticPic(2, 1), ""},
        {&s.StaticPic(1, 0), ""},
        {&s.PodPic, "\\gfx\\misc\\cargo.bmp"},
        {&s.EnergyArrowPic(2), "\\gfx\\misc\\a_e_2.bmp"},
        {&s.EnergyArrowPic(3), ""},
        {&s.PanelPic(1), "\\gfx\\backs\\apilot.bmp"},
        {&s.PanelPic(17), "\\gfx\\backs\\unfitted.bmp"},
        {&s.PanelPic(18), ""},
        {&s.OfficerVacantFacePic(6), "\\gfx\\faces\\0_6.bmp"},
        {&s.OShipPic(0), "\\gfx\\ships\\0.bmp"},
        {&s.OShipPic(7), "\\gfx\\ships\\2_3.bmp"},
        {&s.OShipPic(11), "\\gfx\\ships\\3_4.bmp"},
        {&s.OShipPic(18), "\\gfx\\ships\\6_4.bmp"},
        {&s.OShipPic(19), ""},
        {&s.SmallDoorPic, "\\gfx\\small_slider.bmp"},
        {&s.ConsoleYesPic, "\\gfx\\yes.bmp"},
        {&s.PlanIconPic(6), "\\gfx\\planets\\gasgiant_icon.bmp"},
        {&s.PlanIconPic(11), "\\gfx\\planets\\station_icon.bmp"},
        {&s.OfficerFacePic(1), "\\gfx\\faces\\lik1.bmp"},
        {&s.OfficerSmallFacePic(6), "\\gfx\\faces\\lik6b.bmp"},
        {&s.ShipPic(0), "\\gfx\\ships\\shp_0.bmp"},
        {&s.ShipPic(4), ""},
        {&s.ConsoleFontPic, "\\gfx\\fonts\\font_sml.bmp"},
        {&s.SmallFontPic, "\\gfx\\fonts\\font_vsml.bmp"},
        {&s.BridgeBackPic, "\\gfx\\back.bmp"},
        {&s.NebPic(4), "\\gfx\\nebulas\\nebula_4.bmp"},
        {&s.AstPic, "\\gfx\\nebulas\\ast_field.bmp"},
        {&s.SensorRangePic(1), "\\gfx\\srange_vsmall.bmp"},
        {&s.SensorRangePic(5), "\\gfx\\srange_huge.bmp"},
        {&s.PlanPic(0), "\\gfx\\ukn.bmp"},
        {&s.PlanPic(100), "\\gfx\\uknfade.bmp"},
        {&s.PlanPic(101), "\\gfx\\sl.bmp"},
        {&s.PlanPic(5), "\\gfx\\planets\\gasgiant.bmp"},
        {&s.PlanPic(22), "\\gfx\\planets\\tundra_medium.bmp"},
        {&s.PlanPic(26), "\\gfx\\planets\\station_4.bmp"},
        {&s.PlanPic(27), ""},
        {&s.ButtPic(1, 4), "\\gfx\\nav\\04.bmp"},
        {&s.ButtPic(1, 10), "\\gfx\\bb.bmp"},
        {&s.ButtPic(2, 8), "\\gfx\\comm\\08.bmp"},
        {&s.ButtPic(3, 8), "\\gfx\\tac\\06.bmp"},
        {&s.ButtPic(3, 6), ""},
        {&s.ButtPic(6, 4), "\\gfx\\eng\\04.bmp"},
        {&s.ButtPic(6, 9), ""},
        {&s.GridPic, "\\gfx\\grid.bmp"},
        {&s.CursorPic, ""},
        {&s.QuadBackPic, ""},
    };
    for (const auto& [field, file] : cases) EXPECT_EQ(n.folder.FileOf(*field), file);
}

TEST(NewGameResources, SetTheStartValuesAndThePortraitLayout) {
    NewGame n;
    SetUpNewGameResources(n.game);
    const GameState& s = n.gs();
    EXPECT_EQ(s.SensorRange, 120);
    EXPECT_EQ(s.SensorRangeFrame, 0);
    EXPECT_EQ(s.QuadSize, 5000);
    EXPECT_EQ(s.SmallDoorPos, 65);
    EXPECT_EQ(s.SmallDoorMove, 0);
    EXPECT_EQ(s.BigDoorPos, 200);
    EXPECT_TRUE(s.OrbitOffer);
    // Left column NAV, COM, TAC; right column MED, SCI, ENG; rows 126 then 134 apart.
    const int faces[7][2] = {{0, 0}, {24, 29}, {24, 155}, {24, 289}, {538, 29}, {538, 155}, {538, 289}};
    for (int post = 1; post <= 6; ++post) {
        SCOPED_TRACE(post);
        EXPECT_EQ(s.OfficerFaceX(post), faces[post][0]);
        EXPECT_EQ(s.OfficerFaceY(post), faces[post][1]);
        EXPECT_EQ(s.OfficerFaceW(post), 80);
        EXPECT_EQ(s.OfficerFaceH(post), 100);
        EXPECT_EQ(s.OfficerFaceOpen(post), 0);
    }
    EXPECT_EQ(s.NewsIndex, 1);
}

TEST(PlanetSprites, SheetMetricsFollowTheSizeClass) {
    NewGame n;
    SetUpNewGameResources(n.game);
    const GameState& s = n.gs();
    // Very small 45, small 50, medium 58, large and huge (and every station) 64.
    const int width[27] = {0,  45, 50, 50, 45, 64, 58, 50, 58, 50, 58, 50, 45, 58,
                           50, 64, 64, 58, 50, 58, 50, 45, 58, 64, 64, 64, 64};
    for (int n26 = 1; n26 <= 26; ++n26) {
        SCOPED_TRACE(n26);
        EXPECT_EQ(s.PlanPicWidth(n26), width[n26]);
        EXPECT_EQ(s.PlanPicHeight(n26), width[n26]);
        EXPECT_EQ(s.PlanPicFramesPerRow(n26), 10);
        EXPECT_EQ(s.PlanPicLastFrame(n26), 89);
        EXPECT_EQ(s.PlanPicFrameStep(n26), 0.5);
    }
    // The markers have no values: the star map draws them with fixed cells,
    // and planet slot 0, which is no planet, is left alone.
    for (int marker : {0, 100}) {
        EXPECT_EQ(s.PlanPicWidth(marker), 0);
        EXPECT_EQ(s.PlanPicFramesPerRow(marker), 0);
        EXPECT_EQ(s.PlanPicFrameStep(marker), 0);
    }
    EXPECT_FALSE(s.PlanWidth(0) || s.PlanHeight(0) || s.PlanFramesPerRow(0) || s.PlanLastFrame(0) ||
                 s.PlanFrameStep(0));
}

// Which button fills each cell of an officer's bar, read back from the table:
// (140, 287) (201, 287) (262, 287) (323, 287) / (140, 351) (201, 351) (262, 351) (323, 351).
std::array<int, 8> Bar(const GameState& s, int officer) {
    // Maps each present button to its cell, row * 4 + col. For example x 323, y 351 gives col (323
    // - 140) / 61 = 3 and row (351 - 287) / 64 = 1, so cell 7. The exact-position checks catch a
    // button off the grid, and two present buttons in one cell fail.
    std::array<int, 8> cells{};
    for (int b = 0; b <= 15; ++b) {
        if (!s.ButtExists(officer, b)) continue;
        const int col = (s.ButtX(officer, b) - 140) / 61, row = (s.ButtY(officer, b) - 287) / 64;
        EXPECT_EQ(s.ButtX(officer, b), 140 + 61 * col);
        EXPECT_EQ(s.ButtY(officer, b), 287 + 64 * row);
        EXPECT_EQ(cells[row * 4 + col], 0) << "two present buttons share a cell";
        cells[row * 4 + col] = b;
    }
    return cells;
}

TEST(ButtonTable, BarsShowTheirButtonsInTheirCells) {
    NewGame n;
    SetUpNewGameResources(n.game);
    const GameState& s = n.gs();
    const std::array<int, 8> bars[7] = {{},
                                        {1, 2, 3, 5, 7, 8, 9, 10},
                                        {1, 3, 4, 8, 5, 6, 9, 7},
                                        {1, 2, 3, 4, 8, 9, 10, 5},
                                        {1, 2, 4, 5, 6, 7, 8, 3},
                                        {1, 2, 3, 4, 5, 7, 8, 6},
                                        {1, 2, 4, 5, 6, 7, 8, 3}};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(Bar(s, c), bars[c]) << "officer " << c;
    // The absent second buttons of the shared cells.
    const std::pair<int, int> absent[] = {{1, 4}, {1, 6}, {2, 2}};
    for (auto [c, b] : absent) {
        EXPECT_FALSE(s.ButtExists(c, b));
        EXPECT_EQ(s.ButtX(c, b), c == 2 ? 140 : b == 4 ? 262 : 323);
        EXPECT_EQ(s.ButtY(c, b), 287);
    }
    // Blanks: 8 frames in the last cell of NAV, COM, TAC and MED, otherwise 0.
    const std::tuple<int, int, int> frames[] = {{1, 10, 8}, {2, 7, 8}, {2, 9, 0}, {3, 5, 8}, {3, 9, 0}, {3, 10, 0},
                                                {4, 3, 8},  {4, 5, 0}, {4, 8, 0}, {6, 5, 0}, {6, 8, 0}, {5, 6, 8},
                                                {6, 3, 8},  {1, 1, 8}, {3, 8, 8}};
    for (auto [c, b, f] : frames) EXPECT_EQ(s.ButtFrames(c, b), f) << c << "," << b;
    int defined = 0;
    for (int c = 0; c <= 6; ++c) {
        for (int b = 0; b <= 15; ++b) {
            // Zero width marks an undefined button. Every defined one is 50 x 50, at speed 0.25,
            // on frame 0, hidden, with a picture.
            if (s.ButtW(c, b) == 0) continue;
            ++defined;
            EXPECT_EQ(s.ButtW(c, b), 50);
            EXPECT_EQ(s.ButtH(c, b), 50);
            EXPECT_EQ(s.ButtSpeed(c, b), 0.25);
            EXPECT_EQ(s.ButtFrame(c, b), 0);
            EXPECT_FALSE(s.ButtVisible(c, b));
            EXPECT_NE(s.ButtPic(c, b), nullptr);
        }
    }
    // Exactly 51 buttons across officers 0 to 6 get a width.
    EXPECT_EQ(defined, 51);
}

TEST(ButtonTexts, StatesTooltipsAndGreetings) {
    NewGame n;
    SetUpNewGameResources(n.game);
    const GameState& s = n.gs();
    for (int c = 0; c <= 6; ++c)
        for (int b = 0; b <= 15; ++b) EXPECT_EQ(s.ButtState(c, b), c == 3 && b == 8 ? 2 : 0) << c << "," << b;

    const std::tuple<int, int, std::string> tips[] = {
        {1, 3, "DOCK WITH SPACE STATION"}, {1, 4, "LAUNCH FROM SPACE STATION"}, {1, 10, ""},
        {2, 2, "BREAK COMMUNICATIONS"},    {2, 7, ""},                          {2, 8, "COMMUNICATION OPTIONS"},
        {3, 5, ""},                        {3, 8, "BACKUP GENERATOR CONTROL"},  {4, 3, ""},
        {4, 4, "MEDICAL TREATMENT"},       {5, 8, "GIULD MEMBERSHIP"},          {5, 9, ""},
        {6, 4, "UNFITTED COMPONENTS"},     {6, 5, ""},                          {3, 11, ""},
    };
    for (const auto& [c, b, tip] : tips) EXPECT_EQ(s.ButtTip(c, b), tip) << c << "," << b;
    int withTip = 0;
    for (int c = 0; c <= 6; ++c)
        for (int b = 0; b <= 15; ++b) withTip += !s.ButtTip(c, b).empty();
    // 36 buttons carry a tip, counting every officer and button index 0 to 15.
    EXPECT_EQ(withTip, 36);

    EXPECT_EQ(s.OfficerGreeting(1, 0), "NAVIGATION COMPUTER ONLINE.");
    EXPECT_EQ(s.OfficerGreeting(2, 0), "COMMUNICATION COMPUTER ONLINE.");
    EXPECT_EQ(s.OfficerGreeting(2, 1), "COMMUNICATIONS OFFICER REPORTING!");
    EXPECT_EQ(s.OfficerGreeting(6, 0), "ENGINEER COMPUTER ONLINE.");
    EXPECT_EQ(s.OfficerGreeting(6, 1), "CHIEF ENGINEER REPORTING!");
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(s.OfficerGreeting(c, 2), "AWAITING ORDERS, SIR.");
        EXPECT_EQ(s.OfficerGreeting(c, 3), "CAPTAIN?");
    }
}

// Everything of the bridge tables a new game builds, for comparing two games.
void ExpectSameBridgeTables(GameState& a, GameState& b, const PictureFolder& fa, const PictureFolder& fb) {
    // Compares everything a new game sets in the bridge tables: all button fields, open faces,
    // four greetings per officer, planet pictures 0 to 105 by file, widths 0 to 100, and the
    // sensor, door and orbit values.
    for (int c = 0; c <= 6; ++c) {
        for (int n = 0; n <= 15; ++n) {
            SCOPED_TRACE(testing::Message() << "button " << c << "," << n);
            EXPECT_EQ(fa.FileOf(a.ButtPic(c, n)), fb.FileOf(b.ButtPic(c, n)));
            EXPECT_EQ(a.ButtFrame(c, n), b.ButtFrame(c, n));
            EXPECT_EQ(a.ButtExists(c, n), b.ButtExists(c, n));
            EXPECT_EQ(a.ButtVisible(c, n), b.ButtVisible(c, n));
            EXPECT_EQ(a.ButtX(c, n), b.ButtX(c, n));
            EXPECT_EQ(a.ButtY(c, n), b.ButtY(c, n));
            EXPECT_EQ(a.ButtFrames(c, n), b.ButtFrames(c, n));
            EXPECT_EQ(a.ButtState(c, n), b.ButtState(c, n));
            EXPECT_EQ(a.ButtTip(c, n), b.ButtTip(c, n));
        }
        EXPECT_EQ(a.OfficerFaceOpen(c), b.OfficerFaceOpen(c));
        for (int k = 0; k <= 3; ++k) EXPECT_EQ(a.OfficerGreeting(c, k), b.OfficerGreeting(c, k));
    }
    for (int n = 0; n <= 105; ++n) EXPECT_EQ(fa.FileOf(a.PlanPic(n)), fb.FileOf(b.PlanPic(n))) << n;
    for (int n = 0; n <= 100; ++n) EXPECT_EQ(a.PlanPicWidth(n), b.PlanPicWidth(n)) << n;
    EXPECT_EQ(a.SensorRange, b.SensorRange);
    EXPECT_EQ(a.BigDoorPos, b.BigDoorPos);
    EXPECT_EQ(a.SmallDoorPos, b.SmallDoorPos);
    EXPECT_EQ(a.OrbitOffer, b.OrbitOffer);
}

TEST(NewGameResources, ASecondNewGameLeavesNothingOfTheFirst) {
    NewGame first, fresh;
    SetUpNewGameResources(first.game);
    GameState& s = first.gs();
    // Play left its marks: buttons switched, cells swapped, bars open,
    // doors moved, more asteroid fields than one game ever makes.
    s.ButtState(1, 1) = 1;
    s.ButtState(3, 8) = 0;
    s.ButtState(2, 12) = 1;
    s.ButtState(0, 0) = 2;
    s.ButtExists(1, 5) = false;
    s.ButtExists(1, 6) = true;
    s.ButtExists(2, 1) = false;
    s.ButtExists(2, 2) = true;
    s.ButtVisible(4, 1) = true;
    s.ButtFrame(5, 3) = 4.5;
    s.ButtExists(3, 6) = true;
    s.ButtPic(3, 6) = std::make_unique<Picture>(1, 1);
    s.ButtTip(3, 6) = "STALE";
    s.OfficerFaceOpen(4) = 1;
    s.BigDoorPos = 0;
    s.SmallDoorMove = 3;
    s.OrbitOffer = false;
    // 1500 fields is far above the 441 a set-up can make, so leftovers past the new count would
    // show.
    s.AstCount = 1500;
    s.AstX(1500) = 4000;
    s.AstY(900) = 250;

    // The played game is set up again and compared with one set up only once.
    SetUpNewGameResources(first.game);
    SetUpNewGameResources(fresh.game);
    ExpectSameBridgeTables(first.gs(), fresh.gs(), first.folder, fresh.folder);
    EXPECT_EQ(s.SmallDoorMove, 0);

    // The asteroid table is built from empty: nothing past its last field.
    const int count = static_cast<int>(s.AstCount.value_or(-1));
    EXPECT_GE(count, 0);
    EXPECT_LE(count, 441);
    // Slots up to 2000 are checked, well past the stale entries at 900 and 1500.
    for (int i = count + 1; i <= 2000; ++i) ASSERT_FALSE(s.AstX(i) || s.AstY(i)) << i;
    // The news moves on from where it stood.
    EXPECT_EQ(s.NewsIndex, 2);
}

TEST(NewGameResources, AMissingPictureStillCountsAndTheSetUpGoesOn) {
    // A folder that doesn't exist, so every picture load fails.
    HeadlessPlatform platform("/nonexistent/quorvane");
    Game game(platform);
    SetUpNewGameResources(game);
    // Failed loads still count toward 215, and the tables after them are still filled in.
    EXPECT_EQ(game.gs.LoadCount, 215);
    EXPECT_EQ(game.gs.LoadingPic, nullptr);
    EXPECT_EQ(game.gs.PlanPicWidth(26), 64);
    EXPECT_EQ(game.gs.ButtX(6, 8), 262);
    EXPECT_EQ(game.gs.ButtTip(1, 1), "NAVIGATE MODE");
}

}  // namespace
}  // namespace qv::test
