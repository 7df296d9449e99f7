// The fight's pictures: the sizes and sheet layouts the fight cuts them by,
// an opaque background, a shape in every frame the fight shows, and the
// large sheets written with a palette so that a fight starts quickly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/picture.h"
#include "tests/assetgen/generated_folder.h"
#include "tests/harness/picture_cells.h"

namespace qv::test {
namespace {

// Paths are relative to the generated folder. A null result means the file did not load, so each
// test checks it with ASSERT_TRUE before use.
PicturePtr Load(const std::string& path) { return LoadBmpFile((GeneratedFolder() / path).string()); }

struct FightSheet {
    const char* path;
    // frameW and frameH give the size of one frame, and frames gives how many lie side by side in
    // one row.
    int frameW, frameH, frames, shown;  // `shown`: the frames the fight draws
    bool clearMiddle = false;           // keyed in the middle rather than at the top-right corner
};

// For example, explo.bmp has 50 frames of 200 by 195, so the sheet must be 10000 by 195, and only
// its first 49 frames are checked for content.
constexpr FightSheet kSheets[] = {
    {"gfx/fight/oship/1_1.bmp", 322, 144, 50, 50}, {"gfx/fight/oship/4_4.bmp", 322, 144, 50, 50},
    {"gfx/fight/oship/7_5.bmp", 322, 144, 50, 50}, {"gfx/fight/explo.bmp", 200, 195, 50, 49},
    {"gfx/fight/impact.bmp", 60, 60, 14, 14},       {"gfx/fight/oshield.bmp", 230, 120, 24, 24},
    {"gfx/fight/shield.bmp", 400, 240, 24, 24, true},     {"gfx/fight/wpns/l_1.bmp", 200, 140, 24, 13},
    {"gfx/fight/wpns/dragon.bmp", 200, 140, 24, 13}, {"gfx/fight/wpns/r_11.bmp", 270, 170, 48, 48},
    {"gfx/fight/wpns/shrike.bmp", 270, 170, 48, 48}, {"gfx/fight/enemy_icon.bmp", 25, 25, 8, 8},
};

TEST(AssetgenFightPictures, SheetsHaveTheFightsFramesEachWithAShapeOnBlack) {
    for (const FightSheet& s : kSheets) {
        const PicturePtr pic = Load(s.path);
        ASSERT_TRUE(pic) << s.path;
        // Frames lie in a single row, so the width is the frame width times the frame count, and
        // the height is one frame.
        EXPECT_EQ(pic->width, s.frameW * s.frames) << s.path;
        EXPECT_EQ(pic->height, s.frameH) << s.path;
        for (int k = 0; k < s.shown; ++k) {
            // Each shown frame needs more than 8 lit pixels, so no frame the fight draws is blank.
            EXPECT_GT(Lit(Cell(*pic, s.frameW * k, 0, s.frameW, s.frameH)), 8) << s.path << " frame " << k;
            // The probe sits at a frame's top-right pixel, or at its centre for clearMiddle:
            // shield.bmp frame 2 is probed at (1000, 120).
            const int x = s.frameW * k + (s.clearMiddle ? s.frameW / 2 : s.frameW - 1);
            EXPECT_EQ(pic->At(x, s.clearMiddle ? s.frameH / 2 : 0), 0) << s.path << " frame " << k << ": keyed";
        }
    }
}

TEST(AssetgenFightPictures, PanelsHaveTheSizesTheFightCutsThemBy) {
    struct Size { const char* path; int w, h; };
    constexpr Size kSizes[] = {
        {"gfx/fight/fight_back.bmp", 640, 480}, {"gfx/fight/surrender.bmp", 90, 18},
        {"gfx/fight/warnings.bmp", 95, 145},    {"gfx/fight/target_butt.bmp", 250, 40},
        {"gfx/fight/energy.bmp", 60, 100},      {"gfx/fight/energy_marker.bmp", 24, 6},
        {"gfx/fight/indi_small.bmp", 50, 24},   {"gfx/fight/indi_large.bmp", 65, 30},
        {"gfx/fight/comps.bmp", 25, 66},        {"gfx/fight/ready_button.bmp", 12, 6},
        {"gfx/fight/specs.bmp", 264, 118},
    };
    for (const Size& s : kSizes) {
        const PicturePtr pic = Load(s.path);
        ASSERT_TRUE(pic) << s.path;
        EXPECT_EQ(pic->width, s.w) << s.path;
        EXPECT_EQ(pic->height, s.h) << s.path;
    }
    const PicturePtr back = Load("gfx/fight/fight_back.bmp");
    // Every one of the 640 × 480 background pixels must be lit, because the background is drawn
    // without the colour key.
    EXPECT_EQ(Lit(back->pixels), 640 * 480) << "the background is drawn without the key";

    // Each bar shows its lowest row when empty; each state of a button differs.
    const PicturePtr bars = Load("gfx/fight/energy.bmp");
    // energy.bmp holds three bars 20 pixels wide, and the bottom row, y 99, of each must have more
    // than 10 of its 20 pixels lit.
    for (int bar = 0; bar < 3; ++bar) EXPECT_GT(Lit(Cell(*bars, 20 * bar, 99, 20, 1)), 10) << bar;
    const PicturePtr targets = Load("gfx/fight/target_butt.bmp");
    // Five target buttons 50 wide, each with two looks 20 high stacked; the top and bottom looks
    // of each must differ.
    for (int k = 0; k < 5; ++k) EXPECT_NE(Cell(*targets, 50 * k, 0, 50, 20), Cell(*targets, 50 * k, 20, 50, 20));
    const PicturePtr specs = Load("gfx/fight/specs.bmp");
    // specs.bmp has three cells 88 wide, and each neighbouring pair must differ; the first and
    // third are not compared.
    EXPECT_NE(Cell(*specs, 0, 0, 88, 24), Cell(*specs, 88, 0, 88, 24));
    EXPECT_NE(Cell(*specs, 88, 0, 88, 24), Cell(*specs, 176, 0, 88, 24));
    const PicturePtr lights = Load("gfx/fight/ready_button.bmp");
    // ready_button.bmp holds two 6 × 6 lights side by side that must differ.
    EXPECT_NE(Cell(*lights, 0, 0, 6, 6), Cell(*lights, 6, 0, 6, 6));
}

TEST(AssetgenFightPictures, LargeSheetsAreWrittenWithAPalette) {
    for (const char* path : {"gfx/fight/oship/3_4.bmp", "gfx/fight/explo.bmp", "gfx/fight/shield.bmp",
                             "gfx/fight/oshield.bmp", "gfx/fight/wpns/l_7.bmp", "gfx/fight/wpns/r_3.bmp",
                             "gfx/fight/wpns/rapier.bmp"}) {
        // The file must reach past byte 28, the low byte of the BMP header's bits-per-pixel field,
        // where 8 or 4 means a palette image.
        const std::vector<uint8_t> bytes = ReadBytes(GeneratedFolder() / path);
        ASSERT_GT(bytes.size(), 30u) << path;
        EXPECT_TRUE(bytes[28] == 8 || bytes[28] == 4) << path << ": bits per pixel " << int{bytes[28]};
    }
}

}  // namespace
}  // namespace qv::test
