/*
 * Checks picture release. UnloadStationBitmaps empties the station screen's pictures, keeps the
 * listed ones as the same objects, and changes nothing on a second call. Kraj empties every
 * picture slot after a random game has loaded the folder's files, but leaves button state and tips
 * as they were. Quitting right after start-up also empties the cursor, menu and story pictures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/picture_catalogue.h"
#include "game/random_game.h"
#include "platform/headless/headless_platform.h"
#include "shell/picture_release.h"
#include "tests/harness/harness.h"
#include "tests/resources/picture_folder.h"

namespace qv::test {
namespace {

// A small picture, so that each slot holds its own non-null object.
PicturePtr Pic() { return std::make_unique<Picture>(2, 2); }

TEST(StationRelease, EmptiesTheStationScreenAndKeepsWhatItReusesLater) {
    HeadlessPlatform platform("/nonexistent/quorvane");
    Game g(platform);
    GameState& s = g.gs;
    std::vector<PicturePtr*> released = {&s.LoadingPic, &s.TermFontPic, &s.StationFontPic, &s.StationBackPic,
                                         &s.StationMarkerPic(1), &s.StationMarkerPic(2)};
    // Icons 1 to 7 are released, while icons 0 and 8 sit in the kept list, which tests both ends
    // of the range.
    for (int i = 1; i <= 7; ++i) released.push_back(&s.StationIconPic(i));
    const std::vector<PicturePtr*> kept = {&s.ProgressBarPic, &s.StationIconPic(0), &s.StationIconPic(8),
                                           &s.TermNoPic,      &s.TermYesPic,        &s.TermContinuePic,
                                           &s.TermConfirmPic, &s.DealerButtsPic,    &s.GuildsPic,
                                           &s.CompPic,        &s.DealerSelectPic,   &s.NewsPic};
    for (PicturePtr* p : released) *p = Pic();
    for (PicturePtr* p : kept) *p = Pic();
    std::vector<const Picture*> keptBefore;
    // Raw pointers are recorded, so the check proves the kept slots hold the same objects and not
    // just any non-null pictures.
    for (PicturePtr* p : kept) keptBefore.push_back(p->get());

    UnloadStationBitmaps(g);
    UnloadStationBitmaps(g);  // twice in a row changes nothing more
    for (PicturePtr* p : released) EXPECT_EQ(*p, nullptr);
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]->get(), keptBefore[i]) << i;
}

TEST(Shutdown, ReleasesEveryPictureOfEveryScreen) {
    PictureFolder folder;
    // The platform reads from the picture folder, so RandomGame loads real files into the
    // catalogue's slots.
    HeadlessPlatform platform(folder.Dir());
    Game g(platform);
    GameState& s = g.gs;
    g.gs.QuadNum = 1;
    RandomGame(g);
    // Pictures of the other screens, slot 0 of the arrays and every portrait.
    std::vector<PicturePtr*> more = {&s.CursorPic,       &s.MenuPic(0),          &s.MenuPic(6),
                                     &s.StoryPic(0),     &s.StoryPic(10),        &s.OrbitPic,
                                     &s.HailPic,         &s.StaticPic(0, 0),     &s.StaticPic(2, 3),
                                     &s.ButtPic(0, 0),   &s.ButtPic(6, 15),      &s.PanelPic(0),
                                     &s.PanelPic(50),    &s.NebPic(0),           &s.ToolIconPic(10),
                                     &s.StationIconPic(0), &s.StationIconPic(10), &s.StationMarkerPic(0),
                                     &s.TermYesPic,      &s.DealerSelectPic,     &s.NewsPic,
                                     &s.EventBackPic,    &s.EventPic,            &s.FightBackPic,
                                     &s.FightWeaponPic(0), &s.FightWeaponPic(15), &s.FightFontPic,
                                     &s.OppShipPic};
    // Slots the game has not loaded are filled by hand, including slot 0 and the last slot of each
    // array.
    for (PicturePtr* p : more) *p = Pic();
    for (PersonRec& person : s.Person) person.FacePic = Pic();
    // A non-picture value set before Kraj, to show that only pictures are cleared.
    s.ButtState(3, 8) = 2;

    Kraj(g);
    for (PicturePtr* p : more) EXPECT_EQ(*p, nullptr);
    // Every person from 0 to 144 must lose the portrait filled above.
    for (int i = 0; i <= 144; ++i) EXPECT_EQ(s.Person(i).FacePic, nullptr) << "person " << i;
    for (const PicFile& p : NewGamePictures) EXPECT_EQ(SlotOf(s, p.slot), nullptr);
    for (int n = 0; n <= 105; ++n) EXPECT_EQ(s.PlanPic(n), nullptr) << n;
    EXPECT_EQ(s.QuadBackPic, nullptr);
    EXPECT_EQ(s.GridPic, nullptr);
    // Pictures only.
    EXPECT_EQ(s.ButtState(3, 8), 2);
    EXPECT_EQ(s.ButtTip(1, 1), "NAVIGATE MODE");
}

TEST(Shutdown, QuitRightAfterStartUpReleasesTheStartUpPictures) {
    Harness h;
    h.Boot();
    // After two passes the main menu must be on; otherwise the test stops here.
    h.Pass(2);
    ASSERT_TRUE(h.gs().MainMenuOn);
    Kraj(h.game);
    EXPECT_EQ(h.gs().CursorPic, nullptr);
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(h.gs().MenuPic(i), nullptr) << i;
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(h.gs().StoryPic(i), nullptr) << i;
}

}  // namespace
}  // namespace qv::test
