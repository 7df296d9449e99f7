// The station's pictures as the content generator makes them: the sizes
// and sheets the station cuts them by, whole where they are copied whole.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "shell/text.h"
#include "tests/harness/build_paths.h"
#include "tests/harness/picture_cells.h"

namespace qv::test {
namespace {

PicturePtr Load(const std::string& rel) { return LoadBmpFile(BuiltGameDir() + "/gfx/station/" + rel); }

TEST(StationPictures, SizesAndOpaqueness) {
    struct Size {
        const char* path;
        int w, h;
        bool whole;  // copied without the colour key: no transparent pixel
    };
    const Size sizes[] = {
        {"a_backs/terminal_1.bmp", 640, 480, true}, {"a_backs/terminal_4.bmp", 640, 480, true},
        {"a_backs/bar.bmp", 640, 480, true},        {"a_backs/commodity.bmp", 640, 480, true},
        {"a_backs/fleet_office.bmp", 640, 480, true}, {"a_backs/mercenary.bmp", 640, 480, true},
        {"a_backs/ship_dealer.bmp", 640, 480, true},
        {"small/_denied.bmp", 100, 100, true},      {"small/_merchant.bmp", 100, 100, true},
        {"a_misc/yes.bmp", 68, 36, true},           {"a_misc/no.bmp", 68, 30, true},
        {"a_misc/yes2.bmp", 70, 42, true},          {"a_misc/news.bmp", 560, 200, true},
        {"a_misc/dealer_butts.bmp", 80, 300, true}, {"a_misc/yes3.bmp", 42, 21, false},
        {"a_misc/marker.bmp", 480, 45, false},      {"a_misc/marker2.bmp", 320, 30, false},
        {"a_misc/guilds.bmp", 400, 100, false},     {"a_misc/select.bmp", 122, 14, false},
        {"a_fonts/ocr.bmp", 392, 80, false},        {"a_fonts/stat_font_imp.bmp", 588, 14, false},
    };
    for (const Size& s : sizes) {
        const PicturePtr pic = Load(s.path);
        ASSERT_TRUE(pic) << s.path;
        EXPECT_EQ(pic->width, s.w) << s.path;
        EXPECT_EQ(pic->height, s.h) << s.path;
        if (s.whole) {
            EXPECT_EQ(Lit(pic->pixels), s.w * s.h) << s.path;
        }
    }
}

TEST(StationPictures, TheTerminalFontHoldsEveryGlyphInEveryLook) {
    const PicturePtr font = Load("a_fonts/ocr.bmp");
    ASSERT_TRUE(font);
    // The settled look, the lit one, the chosen one and the one not to be had.
    for (int top : {16, 32, 48, 64, 72}) {
        std::set<std::vector<uint16_t>> glyphs;
        for (int g = 0; g < 49; ++g) {
            const auto cell = Cell(*font, 8 * g, top, 8, 8);
            EXPECT_GT(Lit(cell), 0) << "glyph " << g << " row " << top;
            glyphs.insert(cell);
        }
        EXPECT_EQ(glyphs.size(), 49u) << "row " << top;
    }
    // The looks differ in colour: a letter is seen to type in, and to light up.
    EXPECT_NE(Cell(*font, 8 * 10, 16, 8, 8), Cell(*font, 8 * 10, 32, 8, 8));
    EXPECT_NE(Cell(*font, 8 * 10, 0, 8, 8), Cell(*font, 8 * 10, 16, 8, 8));
    // The station font: the credits sign has its cell.
    const PicturePtr figures = Load("a_fonts/stat_font_imp.bmp");
    ASSERT_TRUE(figures);
    EXPECT_GT(Lit(Cell(*figures, 12 * GlyphCell(CreditsSign), 0, 12, 14)), 0);
}

TEST(StationPictures, EveryMarkerFrameHoldsAShape) {
    for (const auto& [path, w, h] : {std::tuple{"a_misc/marker.bmp", 60, 45}, std::tuple{"a_misc/marker2.bmp", 40, 30}}) {
        const PicturePtr pic = Load(path);
        ASSERT_TRUE(pic);
        std::set<std::vector<uint16_t>> frames;
        for (int f = 0; f < 8; ++f) {
            const auto cell = Cell(*pic, w * f, 0, w, h);
            EXPECT_GT(Lit(cell), 0) << path << " frame " << f;
            frames.insert(cell);
        }
        EXPECT_GT(frames.size(), 3u) << path;
    }
}

}  // namespace
}  // namespace qv::test
