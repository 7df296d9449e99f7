// The game, run on a freshly generated folder, finds every picture its own
// tables name, at the sheet sizes those tables cut them by, and shows them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "shell/button_table.h"
#include "shell/picture_catalogue.h"
#include "shell/planet_sprites.h"
#include "platform/picture.h"
#include "tests/assetgen/generated_folder.h"
#include "tests/harness/harness.h"

namespace qv::test {
namespace {

// "\gfx\ships\0.bmp" as the game writes it, read from the generated folder.
PicturePtr LoadGameFile(std::string_view gamePath) {
    std::string relative;
    for (char c : gamePath.substr(1)) relative += c == '\\' ? '/' : c;
    return LoadBmpFile((GeneratedFolder() / relative).string());
}

TEST(AssetgenGameContent, EveryPictureOfTheNewGameAndBridgeTablesLoads) {
    for (const PicFile& p : NewGamePictures) EXPECT_TRUE(LoadGameFile(p.file)) << p.file;
    for (const PicFile& p : BorrowedPictures) EXPECT_TRUE(LoadGameFile(p.file)) << p.file;
    EXPECT_TRUE(LoadGameFile(GridPicture.file));

    for (const PlanetSprite& s : PlanetSprites) {
        const PicturePtr sheet = LoadGameFile(s.file);
        ASSERT_TRUE(sheet) << s.file;
        EXPECT_EQ(sheet->width, SpriteFramesPerRow * s.size) << s.file;
        EXPECT_EQ(sheet->height, (SpriteLastFrame / SpriteFramesPerRow + 1) * s.size) << s.file;
    }
    for (const MarkerSheet& m : MarkerSheets) {
        const PicturePtr sheet = LoadGameFile(m.file);
        ASSERT_TRUE(sheet) << m.file;
        EXPECT_GE(sheet->width, 8 * MarkerCell) << m.file;
        EXPECT_GE(sheet->height, MarkerCell) << m.file;
    }
    for (const BridgeButton& b : BridgeButtons) {
        const PicturePtr strip = LoadGameFile(b.file);
        ASSERT_TRUE(strip) << b.file;
        EXPECT_GE(strip->width, ButtonSize * std::max<int>(1, b.frames)) << b.file;
        EXPECT_EQ(strip->height, ButtonSize) << b.file;
    }
}

TEST(AssetgenGameContent, TheMainMenuShowsTitleAndButtonsAndLightsTheOneUnderTheCursor) {
    Harness h(GeneratedFolder().string());
    h.platform.MoveMouse(600, 10);
    h.Boot();
    h.Pass(2);
    ASSERT_TRUE(h.gs().MainMenuOn);
    // Title strip and all six buttons cover the screen: nothing is left black.
    for (int y = 5; y < 480; y += 30) EXPECT_NE(h.PixelShown(10, y), 0) << "row " << y;

    // The button under the cursor is drawn from its highlighted half.
    const uint16_t atRest = h.PixelShown(320, 150);
    h.platform.MoveMouse(600, 150);
    h.Pass(2);
    EXPECT_NE(h.PixelShown(320, 150), atRest);
}

}  // namespace
}  // namespace qv::test
