/*
 * Checks the bridge picture set loaded by LoadMainBitmaps and released by UnloadMainBitmaps. A
 * batch counts 191 loads, or 192 when the departure first puts the docking picture into
 * LoadingPic, and leaves the progress bar full. Every slot is reloaded from the same file a new
 * game uses. Releasing keeps only a fixed list of pictures that other screens still draw, and
 * neither step touches button state or layout. Bridge builds the game on a PictureFolder. Each
 * test frames a batch by zeroing LoadCount and holding LoadMode at 1 around the call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/picture_catalogue.h"
#include "game/random_game.h"
#include "platform/headless/headless_platform.h"
#include "shell/bridge_pictures.h"
#include "state/loader.h"
#include "shell/picture_release.h"
#include "tests/resources/picture_folder.h"
#include "world/quadrant.h"

namespace qv::test {
namespace {

// A new game on the picture folder, as far as the bridge set is concerned:
// its own pictures, the quadrant's backdrop and the start-up's cursor.
struct Bridge {
    // Members are built in declaration order: folder, then platform on its directory, then game on
    // the platform.
    Bridge() : platform(folder.Dir()), game(platform) {
        game.gs.QuadNum = 1;
        // The cursor is loaded before RandomGame, as the start-up does, so the set finds it
        // already in place.
        game.gs.CursorPic = LoadBitmapIntoDXS(game, "\\gfx\\cursor.bmp");
        RandomGame(game);
        // RandomGame leaves LoadMode set. It goes back to 0 so each test starts outside a batch.
        game.gs.LoadMode = 0;
    }
    // One batch of the bridge set, as the callers frame it.
    void LoadBatch() {
        // LoadCount restarts at 0 so the bar measures this batch alone.
        game.gs.LoadCount = 0;
        game.gs.LoadMode = 1;
        LoadMainBitmaps(game);
        game.gs.LoadMode = 0;
    }
    GameState& gs() { return game.gs; }
    // Reads the frame most recently flipped by the loader.
    uint16_t Shown(int x, int y) const { return platform.LastFrame().At(x, y); }

    PictureFolder folder;
    HeadlessPlatform platform;
    Game game;
};

TEST(BridgeSet, IsOneBatchOf191LoadsThatFillsTheBar) {
    Bridge b;
    b.LoadBatch();
    EXPECT_EQ(b.gs().LoadCount, 191);
    // A full bar: 611 pixels, x 10 to 620.
    EXPECT_EQ(b.Shown(620, 400), PictureFolder::BarColour);
    EXPECT_EQ(b.Shown(621, 400), PictureFolder::LoadingColour);
}

TEST(BridgeSet, DepartureShowsTheSetsOwnLoadingPictureAndCounts192) {
    Bridge b;
    UnloadMainBitmaps(b.game);
    // The departure loads the docking picture into LoadingPic first.
    b.gs().LoadCount = 0;
    b.gs().LoadMode = 1;
    // Under LoadMode 1 this load counts too, which is how the batch reaches 192.
    b.gs().LoadingPic = LoadBitmapIntoDXS(b.game, "\\gfx\\loading\\docking.bmp");
    LoadMainBitmaps(b.game);
    b.gs().LoadMode = 0;
    EXPECT_EQ(b.gs().LoadCount, 192);
    EXPECT_EQ(b.Shown(300, 100), PictureFolder::LoadingColour);
    // 192 of 191: the bar stays full, 611 pixels.
    EXPECT_EQ(b.Shown(620, 400), PictureFolder::BarColour);
    EXPECT_EQ(b.Shown(621, 400), PictureFolder::LoadingColour);
}

TEST(BridgeSet, ReloadsEachPictureFromItsNewGameFile) {
    Bridge b;
    UnloadMainBitmaps(b.game);
    b.LoadBatch();
    GameState& s = b.gs();
    // Each pair links a picture slot to the file it must have come from. FileOf maps a loaded
    // picture back to its file's name.
    const std::pair<const PicturePtr*, std::string> cases[] = {
        {&s.LoadingPic, "\\gfx\\loading\\loadingpic.bmp"},
        {&s.QuadBackPic, "\\gfx\\back2.bmp"},
        {&s.StaticPic(3, 5), "\\gfx\\static\\static_big2_5.bmp"},
        {&s.PanelPic(13), "\\gfx\\backs\\mission.bmp"},
        {&s.OShipPic(0), "\\gfx\\ships\\0.bmp"},
        {&s.OShipPic(11), "\\gfx\\ships\\3_4.bmp"},
        {&s.OfficerSmallFacePic(3), "\\gfx\\faces\\lik3b.bmp"},
        {&s.ShipPic(3), "\\gfx\\ships\\shp_3.bmp"},
        {&s.LedFontPic, "\\gfx\\fonts\\led.bmp"},
        {&s.SensorRangePic(3), "\\gfx\\srange_medium.bmp"},
        {&s.PlanPic(0), "\\gfx\\ukn.bmp"},
        {&s.PlanPic(100), "\\gfx\\uknfade.bmp"},
        {&s.PlanPic(13), "\\gfx\\planets\\swamp_medium.bmp"},
        {&s.ButtPic(3, 8), "\\gfx\\tac\\06.bmp"},
        {&s.ButtPic(4, 8), "\\gfx\\bb.bmp"},
        {&s.ButtPic(6, 3), "\\gfx\\eng\\03.bmp"},
        {&s.CursorPic, "\\gfx\\cursor.bmp"},
        {&s.GridPic, "\\gfx\\grid.bmp"},
    };
    for (const auto& [field, file] : cases) EXPECT_EQ(b.folder.FileOf(*field), file);
}

TEST(BridgeSet, ReleaseKeepsExactlyWhatOtherScreensStillDraw) {
    Bridge b;
    b.LoadBatch();
    // Only the address is kept, to show after two releases that the same picture object still sits
    // in the slot.
    const Picture* starlane = b.gs().PlanPic(101).get();
    UnloadMainBitmaps(b.game);
    UnloadMainBitmaps(b.game);  // a fight straight after a fight: nothing more to release

    // Pictures of the set that stay after release: the loading picture, two panels, the cursor,
    // and ship pictures 0 to 18.
    std::vector<PicSlot> kept = {{PicField::LoadingPic}, {PicField::PanelPic, 12}, {PicField::PanelPic, 13},
                                 {PicField::CursorPic}};
    for (int i = 0; i <= 18; ++i) kept.push_back({PicField::OShipPic, i});
    // Not part of the set: only a new game loads these.
    kept.insert(kept.end(), {{PicField::ProgressBarPic}, {PicField::ConsoleYesPic}, {PicField::ConsoleNoPic},
                             {PicField::UpgradePic}, {PicField::BridgeBackPic}, {PicField::AstPic},
                             {PicField::PlanPic, 101}});
    for (int i = 14; i <= 17; ++i) kept.push_back({PicField::PanelPic, i});
    for (int i = 1; i <= 11; ++i) kept.push_back({PicField::PlanIconPic, i});
    for (int i = 1; i <= 4; ++i) kept.push_back({PicField::NebPic, i});

    // Every slot is checked both ways: listed slots must still hold a picture and all others must
    // be empty.
    for (const PicSlot& slot : AllPictureSlots()) {
        const bool keep = std::find(kept.begin(), kept.end(), slot) != kept.end();
        EXPECT_EQ(SlotOf(b.gs(), slot) != nullptr, keep)
            << "field " << static_cast<int>(slot.field) << " (" << slot.i << ", " << slot.j << ")";
    }
    EXPECT_EQ(b.gs().PlanPic(101).get(), starlane);
}

TEST(BridgeSet, BatchesChangePicturesOnly) {
    Bridge b;
    GameState& s = b.gs();
    s.ButtState(1, 1) = 1;
    s.ButtExists(1, 5) = false;
    s.ButtExists(1, 6) = true;
    s.ButtFrame(2, 3) = 2.5;
    // Unloading must not change LoadMode either.
    const int16_t loadMode = s.LoadMode;
    UnloadMainBitmaps(b.game);
    EXPECT_EQ(s.LoadMode, loadMode);
    b.LoadBatch();
    EXPECT_EQ(s.ButtState(1, 1), 1);
    EXPECT_FALSE(s.ButtExists(1, 5));
    EXPECT_TRUE(s.ButtExists(1, 6));
    EXPECT_EQ(s.ButtFrame(2, 3), 2.5);
    // Layout values a new game set up must also survive the unload and reload.
    EXPECT_EQ(s.ButtX(5, 6), 323);
    EXPECT_EQ(s.PlanPicWidth(15), 64);
    EXPECT_EQ(s.ButtTip(5, 8), "GIULD MEMBERSHIP");
}

}  // namespace
}  // namespace qv::test
