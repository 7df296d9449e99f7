// The pictures load through the game's own reader at the sizes and sheet
// layouts the game cuts them by, opaque where the game shows them whole and
// on a transparent black where it keys them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "tests/assetgen/generated_folder.h"
#include "tests/harness/picture_cells.h"

namespace qv::test {
namespace {

PicturePtr Load(const std::string& path) { return LoadBmpFile((GeneratedFolder() / path).string()); }

TEST(AssetgenPictures, SizesTheGameCutsThemBy) {
    struct Size { const char* path; int w, h; };
    constexpr Size kSizes[] = {
        {"gfx/main/0.bmp", 640, 120},              // title strip
        {"gfx/main/6.bmp", 640, 120},              // a button: rest and highlight halves
        {"gfx/credits/story_0.bmp", 640, 480},
        {"gfx/loading/fight.bmp", 640, 480},
        {"gfx/loading/progressbar.bmp", 640, 46},  // a full bar takes 611 columns
        {"gfx/cursor.bmp", 207, 23},               // the up arrow is read from x 183
        {"gfx/planets/barren_vsmall.bmp", 450, 405},
        {"gfx/planets/gasgiant.bmp", 640, 576},
        {"gfx/ukn.bmp", 640, 576},
        {"gfx/uknfade.bmp", 512, 64},
        {"gfx/nav/03.bmp", 400, 50},               // eight 50 × 50 frames
        {"gfx/bb.bmp", 400, 50},
        {"gfx/buttstate.bmp", 180, 60},            // three 60 × 60 state frames
        {"gfx/faces/1.bmp", 160, 100},             // two 80 × 100 frames
        {"gfx/faces/144.bmp", 160, 100},
        {"gfx/faces/lik6b.bmp", 34, 42},
        {"gfx/back2.bmp", 1000, 1000},             // the parallax window reaches 976 × 981
        {"gfx/grid.bmp", 400, 240},
        {"gfx/srange_huge.bmp", 2160, 240},        // nine frames of twice the radius 120
        {"gfx/nebulas/ast_field.bmp", 7200, 200},  // 36 frames of 200 × 200
        {"gfx/fonts/font_vsml.bmp", 300, 48},
        {"gfx/fonts/font_sml.bmp", 256, 408},
        {"gfx/fonts/led.bmp", 232, 11},
    };
    for (const Size& s : kSizes) {
        const PicturePtr pic = Load(s.path);
        ASSERT_TRUE(pic) << s.path;
        EXPECT_EQ(pic->width, s.w) << s.path;
        EXPECT_EQ(pic->height, s.h) << s.path;
    }
}

TEST(AssetgenPictures, PicturesShownWholeHaveNoTransparentPixel) {
    // Black, and every colour that becomes 0 in 16 bits, would be a hole.
    for (const char* path : {"gfx/main/0.bmp", "gfx/main/1.bmp", "gfx/main/6.bmp", "gfx/credits/death.bmp",
                             "gfx/loading/loadingpic.bmp", "gfx/loading/progressbar.bmp", "gfx/backs/apilot.bmp",
                             "gfx/backs/unfitted.bmp", "gfx/nav/01.bmp", "gfx/bb.bmp", "gfx/faces/77.bmp",
                             "gfx/slider.bmp", "gfx/static/static_big2_3.bmp", "gfx/yes.bmp", "gfx/mask.bmp",
                             "gfx/health2.bmp", "gfx/misc/maint_slider2.bmp"}) {
        const PicturePtr pic = Load(path);
        ASSERT_TRUE(pic) << path;
        EXPECT_EQ(Lit(pic->pixels), pic->width * pic->height) << path;
    }
}

TEST(AssetgenPictures, SpriteSheetsHoldAShapeInEveryFrameOnBlack) {
    struct Sheet { const char* path; int frameW, frameH, frames; };
    constexpr Sheet kSheets[] = {
        {"gfx/planets/terran_medium.bmp", 58, 58, 90}, {"gfx/planets/station_2.bmp", 64, 64, 90},
        {"gfx/ukn.bmp", 64, 64, 90}, {"gfx/sl.bmp", 64, 64, 90}, {"gfx/ships/shp_0.bmp", 35, 35, 24},
        {"gfx/dest.bmp", 34, 34, 25}, {"gfx/misc/debris.bmp", 20, 20, 24}, {"gfx/ships/sel.bmp", 50, 30, 24},
        {"gfx/srange_vsmall.bmp", 60, 60, 9}, {"gfx/nebulas/ast_field.bmp", 200, 200, 36},
    };
    for (const Sheet& s : kSheets) {
        const PicturePtr pic = Load(s.path);
        ASSERT_TRUE(pic) << s.path;
        const int perRow = pic->width / s.frameW;
        for (int k = 0; k < s.frames; ++k) {
            const int x = s.frameW * (k % perRow), y = s.frameH * (k / perRow);
            EXPECT_GT(Lit(Cell(*pic, x, y, s.frameW, s.frameH)), 8) << s.path << " frame " << k;
            // The keyed background shows at the frame's top-right corner.
            EXPECT_EQ(pic->At(x + s.frameW - 1, y), 0) << s.path << " frame " << k;
        }
    }
}

TEST(AssetgenPictures, AnimatedFramesDiffer) {
    // A planet turns: its frames are not all one picture.
    const PicturePtr planet = Load("gfx/planets/ocean_small.bmp");
    ASSERT_TRUE(planet);
    std::set<std::vector<uint16_t>> frames;
    for (int k = 0; k < 90; ++k) frames.insert(Cell(*planet, 50 * (k % 10), 50 * (k / 10), 50, 50));
    EXPECT_EQ(frames.size(), 90u);

    // The portrait's second frame is the lit one.
    const PicturePtr face = Load("gfx/faces/12.bmp");
    ASSERT_TRUE(face);
    EXPECT_NE(Cell(*face, 0, 0, 80, 100), Cell(*face, 80, 0, 80, 100));

    // A menu button's highlighted half differs from its resting half.
    const PicturePtr button = Load("gfx/main/3.bmp");
    ASSERT_TRUE(button);
    EXPECT_NE(Cell(*button, 0, 0, 640, 60), Cell(*button, 0, 60, 640, 60));
}

TEST(AssetgenPictures, FontCellsFollowTheGlyphOrder) {
    // Panel font: 49 glyphs from the digit 1 to '/', one cell each, all
    // different, in each colour row; the trailing blank's cell stays empty.
    const PicturePtr small = Load("gfx/fonts/font_vsml.bmp");
    ASSERT_TRUE(small);
    for (int row = 0; row < 5; ++row) {
        std::set<std::vector<uint16_t>> glyphs;
        for (int c = 0; c < 49; ++c) {
            const std::vector<uint16_t> cell = Cell(*small, 6 * c, 6 * row, 6, 6);
            EXPECT_GT(Lit(cell), 0) << "row " << row << " cell " << c;
            glyphs.insert(cell);
        }
        EXPECT_EQ(glyphs.size(), 49u) << "row " << row;
        EXPECT_EQ(Lit(Cell(*small, 6 * 49, 6 * row, 6, 6)), 0);
    }
    // '1' (cell 0) is narrower than 'M' (cell 22): the order starts where the game expects.
    EXPECT_LT(Lit(Cell(*small, 0, 0, 6, 6)), Lit(Cell(*small, 6 * 22, 0, 6, 6)));

    // Console font: glyph g on row g, the blank first; brightness 0 is
    // transparent and brightness 15 lit, in both colour ramps.
    const PicturePtr console = Load("gfx/fonts/font_sml.bmp");
    ASSERT_TRUE(console);
    EXPECT_EQ(Lit(Cell(*console, 0, 0, 256, 8)), 0);
    EXPECT_EQ(Lit(Cell(*console, 0, 8 * 50, 256, 8)), 0);
    for (int g = 1; g <= 49; ++g)
        for (int ramp = 0; ramp < 2; ++ramp) {
            EXPECT_EQ(Lit(Cell(*console, 128 * ramp, 8 * g, 8, 8)), 0) << "glyph " << g;
            EXPECT_GT(Lit(Cell(*console, 128 * ramp + 8 * 15, 8 * g, 8, 8)), 0) << "glyph " << g;
        }

    // Clock font: 29 cells of 8 × 11, digit 1 to 'Y', all different.
    const PicturePtr led = Load("gfx/fonts/led.bmp");
    ASSERT_TRUE(led);
    std::set<std::vector<uint16_t>> digits;
    for (int c = 0; c < 29; ++c) digits.insert(Cell(*led, 8 * c, 0, 8, 11));
    EXPECT_EQ(digits.size(), 29u);
}

}  // namespace
}  // namespace qv::test
