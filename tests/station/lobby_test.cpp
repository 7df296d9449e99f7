// The lobby: its facility menu, the pictures under the cursor, and the
// hidden money spot.
#include <gtest/gtest.h>

#include "tests/station/docked.h"

namespace qv::test {
namespace {

TEST(Lobby, APirateBaseOffersThreeFacilitiesAndEveryOtherStationSeven) {
    Docked home;
    const char* seven[] = {"MEETING LOUNGE", "COMMODITY EXCHANGE", "SHIP DEALER", "FLEET OFFICE",
                           "MERCHANT GUILD", "EXPLORATION GUILD", "MERCENARY GUILD"};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(home.gs.StationComps(k), seven[k - 1]);
    EXPECT_EQ(home.gs.StationComps(8), "");

    Docked pirates(PirateBase);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(pirates.gs.StationComps(k), seven[k - 1]);
    EXPECT_EQ(pirates.gs.StationComps(4), "");
}

// What the facility picture shows: a pixel from its middle.
uint16_t IconShown(Docked& d, Point hover) {
    d.h.platform.MoveMouse(hover.x, hover.y);
    d.h.Pass(2);
    return d.h.PixelShown(484 + 50, 338 + 30);
}
uint16_t IconPixel(const Docked& d, int slot) { return d.gs.StationIconPic(slot)->At(50, 30); }

TEST(Lobby, TheFacilityUnderTheCursorShowsItsPictureOnceTheMenuIsOpen) {
    Docked d;
    EXPECT_EQ(IconShown(d, MenuRow(1)), IconPixel(d, 0));  // denied while the arrival checks run
    d.ToWelcome();
    EXPECT_EQ(IconShown(d, MenuRow(1)), IconPixel(d, 1));
    // The merchant guild shows _mercenary.bmp's picture, the mercenary guild _merchant.bmp's.
    EXPECT_EQ(IconShown(d, MenuRow(5)), IconPixel(d, 6));
    EXPECT_EQ(IconShown(d, MenuRow(7)), IconPixel(d, 7));
    // Off the menu, nothing.
    const uint16_t empty = IconShown(d, {10, 10});
    EXPECT_NE(empty, IconPixel(d, 7));
    EXPECT_EQ(d.gs.StationMarkerFrame, 0);
}

TEST(Lobby, TheMarkerStepsWhileTheCursorRestsOnAFacility) {
    Docked d;
    d.h.platform.MoveMouse(MenuRow(3).x, MenuRow(3).y);
    d.h.Pass(11);
    EXPECT_NEAR(d.gs.StationMarkerFrame, 1.5, 1e-9);
    d.h.Pass(40);
    EXPECT_LT(d.gs.StationMarkerFrame, 7.0);
    d.h.platform.MoveMouse(10, 10);
    d.h.Pass(1);
    EXPECT_EQ(d.gs.StationMarkerFrame, 0);
}

TEST(Lobby, TheHiddenSpotMultipliesTheMoney) {
    Docked d;
    for (int i = 0; i < 3; ++i) d.Click({47, 48});
    EXPECT_EQ(d.Cash(), 50000000);
    d.Click({50, 48});  // just outside
    EXPECT_EQ(d.Cash(), 50000000);
}

TEST(Lobby, AFacilityOpensOnItsOwnPictureWithTheTerminalCleared) {
    Docked d;
    d.ToWelcome();
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        d.h.Pass(30);
        d.Click(MenuRow(k));
        EXPECT_EQ(d.Section(), k == 4 ? 5 : k == 5 ? 7 : k == 6 ? 6 : k == 7 ? 8 : k + 1);
        EXPECT_EQ(d.gs.LetterCount(1, 1), 0.3);  // cleared, then one step
        ASSERT_TRUE(d.gs.StationBackPic);
        if (k == 3) {
            EXPECT_TRUE(d.gs.DealerSelectPic);
            d.gs.ShipEvent(EvStationVisit).Param = 1;  // the dealer's own exit is the dealer's
            d.gs.StationBackPic = nullptr;
            continue;
        }
        d.Click(SectionExit);
        EXPECT_EQ(d.Section(), 1);
    }
}

}  // namespace
}  // namespace qv::test
