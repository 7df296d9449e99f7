/*
 * Tests the loading screen that LoadBitmapIntoDXS draws while a batch of pictures loads. It covers
 * the progress bar's width, which loads draw it, input held back during a batch, the saturating
 * load count, missing files and pictures, and black as the transparent colour. Batch puts the
 * loading picture, the bar picture, LoadMode and LoadCount on a booted game, and each LoadOne adds
 * one load to that count.
 */
#include <gtest/gtest.h>

#include "state/loader.h"
#include "tests/shell/shell_game.h"

namespace qv::test {
namespace {

// The bar's screen rectangle starts at column 10 and spans rows 396 through 441, which is 46 rows.
constexpr int BarX = 10, BarTop = 396, BarBottom = 441;

// A booted game with the loading picture and the bar in place, in the
// middle of batch `mode` with `done` loads made.
struct Batch : ShellGame {
    Batch(int mode, int done) {
        gs().LoadingPic = LoadBmpFile(dir.File("gfx/loading/loadingpic.bmp"));
        gs().ProgressBarPic = LoadBmpFile(dir.File("gfx/loading/progressbar.bmp"));
        gs().LoadMode = static_cast<int16_t>(mode);
        gs().LoadCount = static_cast<int16_t>(done);
    }
    PicturePtr LoadOne(const char* file = "\\gfx\\cursor.bmp") { return LoadBitmapIntoDXS(g(), file); }
};

struct BarCase {
    int mode;
    int load;  // the load of the batch that draws the bar
    // Width in pixels; 611 is a full bar.
    int width;
};

TEST(LoadingScreen, BarWidthOnTheScreen) {
    const BarCase cases[] = {
        {1, 6, 19},   {1, 191, 611}, {1, 192, 611},  // bridge set; a station exit makes 192, still full
        {2, 6, 174},  {2, 21, 611},                  // station set
        {3, 6, 10},   {3, 360, 611},                 // new game
        {4, 6, 104},  {4, 35, 611},                  // fight with eleven weapon rows
        {4, 34, 593}, {4, 24, 418},                  // fight with ten usable weapons, with none
        {4, 36, 611}, {4, 43, 611},                  // more rows: full, not past its picture
    };
    for (const BarCase& c : cases) {
        // Starting the count at load-1 makes LoadOne perform exactly load number `load`.
        Batch b(c.mode, c.load - 1);
        const int flipsBefore = b.h.platform.FlipCount();
        b.LoadOne();
        const std::string what = "mode " + std::to_string(c.mode) + " load " + std::to_string(c.load);
        EXPECT_EQ(b.gs().LoadCount, c.load) << what;
        EXPECT_EQ(ProgressBarWidth(c.mode, c.load), c.width) << what;
        ASSERT_EQ(b.h.platform.FlipCount(), flipsBefore + 1) << what;
        EXPECT_EQ(b.h.platform.PacedFlipCount(), 0) << what << ": the loading screen does not wait for the pace";
        const uint16_t bar = fixture::Bar.Pixel(), back = fixture::LoadingScreen.Pixel();
        EXPECT_EQ(b.h.PixelShown(BarX, BarTop), bar) << what;
        // The probes check both corners inside the bar and one pixel past each edge; with width 19
        // the bar covers columns 10..28 and column 29 shows the background.
        EXPECT_EQ(b.h.PixelShown(BarX + c.width - 1, BarBottom), bar) << what;
        EXPECT_EQ(b.h.PixelShown(BarX + c.width, BarTop), back) << what;
        EXPECT_EQ(b.h.PixelShown(BarX - 1, BarTop), back) << what;
        EXPECT_EQ(b.h.PixelShown(BarX, BarTop - 1), back) << what;
        EXPECT_EQ(b.h.PixelShown(BarX, BarBottom + 1), back) << what;
        EXPECT_EQ(b.h.platform.BackBuffer().At(BarX, BarTop), 0) << what << ": the back buffer is left black";
    }
}

TEST(LoadingScreen, FirstFiveLoadsOfABatchShowNothing) {
    Batch b(3, 0);
    for (int i = 1; i <= 5; ++i) b.LoadOne();
    EXPECT_EQ(b.h.platform.FlipCount(), 0);
    // In mode 3, load 6 has width 10 in the table above, so column 19 is bar and column 20 is
    // background.
    b.LoadOne();
    EXPECT_EQ(b.h.platform.FlipCount(), 1);
    EXPECT_EQ(b.h.PixelShown(BarX + 9, BarTop), fixture::Bar.Pixel());
    EXPECT_EQ(b.h.PixelShown(BarX + 10, BarTop), fixture::LoadingScreen.Pixel());
}

TEST(LoadingScreen, InputWaitsUntilTheBatchIsLoaded) {
    Batch b(1, 0);
    b.h.platform.QueueKey(VkEscape);
    // MenuButtonY(6) is 450, in the Quit band.
    b.h.platform.QueueClick(320, MenuButtonY(6));  // Quit, were it handled now
    for (int i = 0; i < 20; ++i) b.LoadOne();
    EXPECT_EQ(b.h.platform.PendingEvents(), 2);
    EXPECT_FALSE(b.h.Unloaded());
    EXPECT_TRUE(b.h.SoundsPlayed().empty());
}

TEST(LoadingScreen, WithoutABatchNoLoadDrawsAnything) {
    // Mode 0 means no batch: the count still rises by one per load, but no frame is shown.
    Batch b(0, 1000);
    for (int i = 0; i < 10; ++i) b.LoadOne();
    EXPECT_EQ(b.gs().LoadCount, 1010);
    EXPECT_EQ(b.h.platform.FlipCount(), 0);
}

TEST(LoadingScreen, CountStopsAt32767) {
    Batch b(0, 32766);
    // LoadCount is an int16_t; the second load would pass 32767, so the count stays there.
    b.LoadOne();
    b.LoadOne();
    EXPECT_EQ(b.gs().LoadCount, 32767);
}

TEST(LoadingScreen, AMissingFileCountsAndTheBatchGoesOn) {
    Batch b(1, 9);
    EXPECT_EQ(b.LoadOne("\\gfx\\nothing\\here.bmp"), nullptr);
    EXPECT_EQ(b.gs().LoadCount, 10);
    // Load 10 of batch 1 still draws the bar even though its file was missing.
    EXPECT_EQ(b.h.platform.FlipCount(), 1);
    EXPECT_EQ(b.h.PixelShown(BarX, BarTop), fixture::Bar.Pixel());
    PicturePtr next = b.LoadOne("\\GFX\\Cursor.BMP");  // the game's paths are read in lower case
    ASSERT_TRUE(next);
    EXPECT_EQ(next->width, 23);
    EXPECT_EQ(b.gs().LoadCount, 11);
}

TEST(LoadingScreen, MissingLoadingPictureOrBarShowWhatIsThere) {
    // Without a loading picture the rest of the screen stays black, while the bar is still drawn.
    Batch noBack(1, 50);
    noBack.gs().LoadingPic = nullptr;
    noBack.LoadOne();
    EXPECT_EQ(noBack.h.PixelShown(5, 5), 0);
    EXPECT_EQ(noBack.h.PixelShown(BarX, BarTop), fixture::Bar.Pixel());

    Batch noBar(1, 50);
    noBar.gs().ProgressBarPic = nullptr;
    noBar.LoadOne();
    EXPECT_EQ(noBar.h.PixelShown(BarX, BarTop), fixture::LoadingScreen.Pixel());

    // A bar picture narrower than the bar: that frame shows no bar at all.
    Batch narrow(1, 191);
    // Batch(1,191) makes load 192, whose bar is 611 wide, more than this picture's 600 columns.
    narrow.gs().ProgressBarPic = std::make_unique<Picture>(600, 46);
    FillColour(*narrow.gs().ProgressBarPic, fixture::Bar.Pixel());
    narrow.LoadOne();
    EXPECT_EQ(narrow.h.PixelShown(BarX, BarTop), fixture::LoadingScreen.Pixel());
}

TEST(LoadingScreen, BlackInAPictureIsTransparent) {
    ShellGame s;
    s.dir.WriteBytes("gfx/dark.bmp", TwoToneBmp(4, 4, {7, 3, 7}, {8, 4, 8}, 2));
    PicturePtr pic = LoadBitmapIntoDXS(s.g(), "\\gfx\\dark.bmp");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->At(0, 0), 0) << "too dark for 16 bits: becomes black";
    EXPECT_NE(pic->At(0, 3), 0);
    Picture dst(4, 4);
    FillColour(dst, 0x1234);
    // Keyed mode skips source pixels equal to 0, so the black corner leaves the destination's
    // 0x1234.
    BltFast(dst, 0, 0, pic.get(), SrcRect{0, 0, 4, 4}, BlitMode::Keyed);
    EXPECT_EQ(dst.At(0, 0), 0x1234);
    EXPECT_EQ(dst.At(0, 3), pic->At(0, 3));
}

}  // namespace
}  // namespace qv::test
