// Captions beside the cursor, and the help switch that turns them off.
#include <gtest/gtest.h>

#include "shell/text.h"
#include "tests/flight/bridge_scene.h"

namespace qv::test {
namespace {

// The caption's glyphs as the small font draws them, found on the frame.
bool CaptionShown(Bridge& b, const std::string& text, int tx, int ty) {
    const Picture& font = *b.gs.SmallFontPic;
    int glyphs = 0;
    for (size_t j = 0; j < text.size(); ++j) {
        const int cell = GlyphCell(text[j]);
        if (cell < 0) continue;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                const uint16_t p = font.At(6 * cell + x, y);
                if (p != 0 && b.h.PixelShown(tx + 6 * static_cast<int>(j + 1) + x, ty + y) != p) return false;
            }
        ++glyphs;
    }
    return glyphs > 0;
}

TEST(Tooltips, TheScannerIconShowsItsCaptionUntilHelpIsSwitchedOff) {
    Bridge b;
    ASSERT_NE(b.gs.SmallFontPic, nullptr);
    b.h.platform.MoveMouse(380, 10);
    b.h.Pass(1);
    EXPECT_EQ(b.gs.TooltipText, "SCANNER RANGE");
    EXPECT_FALSE(b.gs.TooltipPending) << "drawn and done";
    EXPECT_TRUE(CaptionShown(b, "SCANNER RANGE", 395, 25));

    // Off the icon, the caption is gone in the next pass.
    b.h.platform.MoveMouse(380, 18);
    b.h.Pass(1);
    EXPECT_FALSE(CaptionShown(b, "SCANNER RANGE", 395, 33));

    // The help switch.
    b.h.Click(520, 270);
    EXPECT_FALSE(b.gs.TooltipsOn);
    EXPECT_EQ(b.Count({2, 2}), 1);
    b.h.platform.MoveMouse(380, 10);
    b.h.Pass(1);
    EXPECT_FALSE(CaptionShown(b, "SCANNER RANGE", 395, 25));
    b.h.Click(520, 270);
    EXPECT_TRUE(b.gs.TooltipsOn);
}

TEST(Tooltips, ACaptionThatWouldLeaveTheScreenEndsAtItsEdge) {
    Bridge b;
    b.h.platform.MoveMouse(600, 100);  // over the medical officer's portrait
    b.h.Pass(1);
    EXPECT_EQ(b.gs.TooltipText, "MEDICAL OFFICER");
    EXPECT_TRUE(CaptionShown(b, "MEDICAL OFFICER", 640 - 96, 115));
}

}  // namespace
}  // namespace qv::test
