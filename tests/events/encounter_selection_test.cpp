// Which encounter the countdown brings: the check when it runs out, its
// slots and what they need, and the story's hero.
#include <string>
#include <vector>

#include "game/save_game.h"
#include "state/loader.h"
#include "tests/events/encounter_scene.h"
#include "tests/game/game_dir.h"
#include "world/catalogue.h"
#include "world/roster.h"

namespace qv::test {
namespace {

// A new game waits 10000 / 0.2 ticks for its first check; when the
// countdown runs out the check uses slot 1, restarts the countdown at
// 1000..1499, moves on to slot 2, and flight enters the encounter with the
// encounter music. While it runs, the countdown stands still.
TEST(EncounterSelection, TheCountdownChecksSlotByslot) {
    Harness h;
    NewGameInFlightWithShip(h);
    GameState& gs = h.gs();
    EXPECT_EQ(gs.EventSlot, 1);
    EXPECT_NEAR(gs.EventCountdown.value_or(0), 10000, 1);
    gs.QuestionOn = gs.OrbitOffer = false;  // the navigator's offer to enter orbit holds the clock
    gs.EventCountdown = 0.3;                // two ticks from the check
    h.ClearCalls();
    for (int i = 0; i < 20 && !gs.EventLoopOn; ++i) h.Pass(1);
    ASSERT_TRUE(gs.EventLoopOn);
    EXPECT_EQ(gs.ShipEvent(EvEncounter).Param, 1);
    EXPECT_EQ(gs.EventSlot, 2);
    const double next = gs.EventCountdown.value_or(0);
    EXPECT_GE(next, 1000);
    EXPECT_LT(next, 1500);
    EXPECT_EQ(h.TracksPlayed(), std::vector<int>{2});
    h.Pass(60);
    EXPECT_EQ(gs.EventCountdown.value_or(0), next) << "the clock is held while the encounter runs";

    // Unmanned slots are used up all the same.
    h.Click(320, OnAnswerLine(5));  // pass the transport by
    ASSERT_FALSE(gs.EventLoopOn);
    gs.Officer(4).PersonId = 0;
    gs.EventCountdown = 0.1;
    for (int i = 0; i < 20 && gs.EventSlot == 2; ++i) h.Pass(1);
    EXPECT_EQ(gs.EventSlot, 3);
    EXPECT_FALSE(gs.ShipEvent(EvEncounter).Active) << "slot 2 needs the medical officer";
}

struct Ship {
    bool scanner = true;
    int scannerOn = 3;  // hardpoint
    int vacant = 0;     // post
};

// What each slot needs: its posts filled and a scanner, broken or not, on
// one of the hull's hardpoints.
TEST(EncounterSelection, ASlotFlagsItsEventWhenItsPostsAndAScannerAreThere) {
    const struct {
        const char* what;
        Ship ship;
        std::vector<int> flagging;
    } cases[] = {
        {"all posts and a scanner", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"no scanner", {false}, {}},
        {"the scanner beyond the hull's hardpoints", {true, 19}, {}},
        {"no medical officer", {true, 3, 4}, {1, 3, 4, 5, 6, 7, 8, 9, 11}},
        {"no communications officer", {true, 3, 2}, {6}},
        {"no engineer", {true, 3, 6}, {2, 3, 4, 5, 6, 8, 9, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        NewGameInFlightWithShip(h);
        GameState& gs = h.gs();
        for (int i = 1; i <= 20; ++i)
            if (gs.HardpointComp(i, 1) == CompScanner) gs.HardpointComp(i, 1) = 0;
        if (c.ship.scanner) {
            gs.HardpointComp(c.ship.scannerOn, 1) = CompScanner;
            gs.HardpointCond(c.ship.scannerOn) = 0.0;  // broken: still a scanner
        }
        if (c.ship.vacant) gs.Officer(c.ship.vacant).PersonId = 0;
        std::vector<int> flagging;
        for (int ne = 0; ne <= 12; ++ne) {
            gs.ShipEvent(EvEncounter).Active = false;
            gs.ShipEvent(EvEncounter).Param = 0;
            gs.Event3Done = false;
            CheckNextEvent(h.game, ne);
            if (!gs.ShipEvent(EvEncounter).Active) continue;
            EXPECT_EQ(gs.ShipEvent(EvEncounter).Param, ne);
            flagging.push_back(ne);
        }
        EXPECT_EQ(flagging, c.flagging);
    }
}

// The life pod comes once a game: a new game brings it back, and a saved
// game keeps whether it has come.
TEST(EncounterSelection, TheLifePodComesOnceAGame) {
    Harness h;
    NewGameInFlightWithShip(h);
    GameState& gs = h.gs();
    CheckNextEvent(h.game, 3);
    ASSERT_TRUE(gs.ShipEvent(EvEncounter).Active);
    EXPECT_TRUE(gs.Event3Done);
    gs.ShipEvent(EvEncounter).Active = false;
    CheckNextEvent(h.game, 3);
    EXPECT_FALSE(gs.ShipEvent(EvEncounter).Active);

    h.Key(27);  // the menu, and a new game from it
    NewGameFromMenu(h);
    EXPECT_FALSE(gs.Event3Done);
    EXPECT_EQ(gs.HeroPersonId, 0);
}

// The hero never holds a post when he is chosen, and is a medical, science
// or engineering officer of good or excellent skill.
TEST(EncounterSelection, TheHeroIsChosenAmongThoseAshore) {
    Harness h;
    NewGameInFlightWithShip(h);
    GameState& gs = h.gs();
    for (int post = 1; post <= 6; ++post) gs.Officer(post).PersonId = static_cast<int16_t>(post);
    for (int seed = 0; seed < 300; ++seed) {
        Randomize(h.game, static_cast<uint64_t>(seed));
        DefineHero(h.game);
        const int hero = gs.HeroPersonId;
        ASSERT_GE(hero, 7);
        ASSERT_LE(hero, 44);
        EXPECT_GE(gs.Person(hero).Role, 4);
        EXPECT_LE(gs.Person(hero).Role, 6);
        EXPECT_GE(gs.Person(hero).Skill, 4);
        EXPECT_LE(gs.Person(hero).Skill, 5);
    }
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// The story's flags go with a saved game and come back with it.
TEST(EncounterSelection, TheStorysFlagsComeBackWithALoad) {
    TempGameDir dir("story");
    Harness h(dir.str());
    NewGameInFlightWithShip(h);
    GameState& gs = h.gs();
    gs.HeroPersonId = 17;
    gs.HeroPortrait = 2;
    gs.Event3Done = true;
    ASSERT_TRUE(SaveGame(h.game));
    gs.HeroPersonId = 0;
    gs.HeroPortrait = 0;
    gs.Event3Done = false;
    ASSERT_TRUE(LoadGame(h.game));
    EXPECT_EQ(gs.HeroPersonId, 17);
    EXPECT_EQ(gs.HeroPortrait, 2);
    EXPECT_TRUE(gs.Event3Done);
    EXPECT_EQ(gs.GeneralReserved2, 1) << "the line keeps the new game's value beside the flags";
}

// Portraits are not saved: a load puts the hero's portrait on the loaded
// game's hero, and gives the running game's hero his own face back.
TEST(EncounterSelection, ALoadDressesTheLoadedGamesHero) {
    TempGameDir dir("hero");
    Harness h(dir.str());
    NewGameInFlightWithShip(h);
    GameState& gs = h.gs();
    const auto pixels = [&](const std::string& face) {
        const PicturePtr pic = LoadBitmapIntoDXS(h.game, "\\gfx\\faces\\" + face + ".bmp");
        return pic ? pic->pixels : std::vector<uint16_t>{};
    };
    const auto wears = [&](int i) { return gs.Person(i).FacePic ? gs.Person(i).FacePic->pixels : std::vector<uint16_t>{}; };
    gs.HeroPersonId = 9;
    gs.HeroPortrait = 1;
    ASSERT_TRUE(SaveGame(h.game));

    // Another story: character 17 joined in the hero's second portrait.
    gs.HeroPersonId = 17;
    gs.HeroPortrait = 2;
    LoadPersonFace(h.game, 17);
    ASSERT_EQ(wears(17), pixels("hero_2"));

    ASSERT_TRUE(LoadGame(h.game));
    EXPECT_EQ(gs.HeroPersonId, 9);
    EXPECT_EQ(wears(9), pixels("hero_1")) << "the hero's portrait";
    EXPECT_EQ(wears(17), pixels("17")) << "his own face again";
    EXPECT_NE(pixels("17"), pixels("hero_2"));
}

}  // namespace
}  // namespace qv::test
