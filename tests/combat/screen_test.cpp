// What the fight screen shows: the opponent and its gauges, the ship's
// gauges, the special components, the ticker, the warning lights and the
// static; and the fight timer's counting of the special components.
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "tests/combat/fight_scene.h"
#include "tests/harness/pictures.h"

namespace qv::test {
namespace {

struct Screen : FightScene {
    Screen() {
        Place(1, HumanScout);
        Start(1);
        h.platform.MoveMouse(600, 200);  // out of the way of what is looked at
    }
    // The pixel shown differs from the background's there.
    bool Drawn(int x, int y) const { return h.PixelShown(x, y) != gs.FightBackPic->At(x, y); }
    // How many of the columns from x on, in row y, are drawn over the background.
    int DrawnRun(int x, int y, int max) const {
        int n = 0;
        while (n < max && Drawn(x + n, y)) ++n;
        return n;
    }
};

TEST(FightScreen, TheOpponentsGaugesShowWhatIsLeftOfEachSystem) {
    Screen f;
    GameState& gs = f.gs;
    gs.OppPropulsion = 150;  // of 301: 24.9 columns
    gs.OppWeapons = SystemReported;
    f.h.Pass(1);
    EXPECT_EQ(f.DrawnRun(176, 15, 60), 50) << "the hull, whole";
    EXPECT_EQ(gs.IndiSmallPic->At(23, 18), f.h.PixelShown(308 + 23, 26 + 6)) << "propulsion: 24 columns";
    EXPECT_NE(gs.IndiSmallPic->At(24, 18), f.h.PixelShown(308 + 24, 26 + 6));
    EXPECT_EQ(gs.IndiSmallPic->At(0, 18), f.h.PixelShown(440, 9 + 6)) << "a destroyed system keeps one column";
    EXPECT_NE(gs.IndiSmallPic->At(1, 18), f.h.PixelShown(441, 9 + 6));
}

TEST(FightScreen, TheOpponentsPictureAndMarkerFollowTheApproach) {
    Screen f;
    GameState& gs = f.gs;
    const auto markerAt = [&](int y) {
        for (int x = 565; x < 590; ++x)
            if (f.Drawn(x, y + 12)) return true;
        return false;
    };
    gs.FightApproach = 0.9;
    d_DrawOtherShip(f.g);
    f.h.platform.Flip(true);
    EXPECT_TRUE(markerAt(55));
    gs.FightApproach = 50.4;
    d_DrawFightBack(f.g);
    d_DrawOtherShip(f.g);
    f.h.platform.Flip(true);
    EXPECT_TRUE(markerAt(358));
    EXPECT_FALSE(markerAt(55));
    // Closest, even a scout spans half the view.
    int wide = 0;
    for (int x = 152; x < 474; ++x) wide += f.Drawn(x, 176);
    EXPECT_GT(wide, 180);
}

TEST(FightScreen, TheShipsGaugesShowItsSystemsAndCrew) {
    Screen f;
    GameState& gs = f.gs;
    gs.ShipHull = gs.ShipHullMax * 0.02;
    gs.HardpointCond(5) = 0.0;  // the shield
    gs.Officer(3).Health = 1.0;
    gs.Officer(4).Health = 100.0;
    f.h.Pass(1);
    const auto fill = [&](int y) {
        int n = 0;
        while (n < 65 && f.h.PixelShown(35 + n, y + 7) == gs.IndiLargePic->At(n, 22)) ++n;
        return n;
    };
    EXPECT_EQ(fill(69), 1) << "a hull at 2 % shows one column";
    EXPECT_EQ(fill(89), 0) << "shields gone";
    EXPECT_EQ(fill(109), 65) << "power whole";
    EXPECT_EQ(fill(189 + 40), 0) << "health 1 shows nothing";
    EXPECT_EQ(fill(189 + 60), 65);
}

TEST(FightScreen, SpecialComponentsShowWhenOwnedAndStartOnAClick) {
    Screen f;
    GameState& gs = f.gs;
    gs.HasCmRack = gs.HasEcm = true;
    f.h.Pass(1);
    EXPECT_TRUE(f.Drawn(184, 357)) << "the rack's button";
    EXPECT_FALSE(f.Drawn(184, 383)) << "no virus owned: nothing";
    EXPECT_TRUE(f.Drawn(126, 355)) << "its ready light";

    f.h.ClearCalls();
    f.Press({180, 357});
    EXPECT_EQ(gs.SpecialState(1), 3);
    f.Press({180, 383});
    EXPECT_EQ(gs.SpecialState(2), 0) << "not owned";
    f.Press({180, 369});
    EXPECT_EQ(gs.SpecialState(4), 0) << "between the rows";
    EXPECT_EQ(f.h.SoundsPlayed(), (std::vector<std::pair<int, int>>{{20, 3}}));

    // Active until the second tick, ready again on the fourth.
    std::vector<int> states;
    for (int tick = 0; tick < 4; ++tick) {
        Timer2_Timer(f.g);
        states.push_back(gs.SpecialState(1));
    }
    EXPECT_EQ(states, (std::vector<int>{2, -1, -2, 0}));

    f.Press({180, 430});
    EXPECT_EQ(gs.SpecialState(4), 7);
    int ready = 0;
    for (int tick = 1; tick <= 30 && ready == 0; ++tick) {
        Timer2_Timer(f.g);
        if (gs.SpecialState(4) == 0) ready = tick;
        f.h.ClearCalls();
        f.Press({180, 430});  // a cooling slot takes no click
        if (ready == 0) {
            EXPECT_TRUE(f.h.SoundsPlayed().empty());
        }
    }
    EXPECT_EQ(ready, 15);
}

TEST(FightScreen, TheTickerMovesMessagesUpAndRevealsTheNewOne) {
    Screen f;
    GameState& gs = f.gs;
    PostFightText(gs, "ENEMY SHIP MISSED!");
    PostFightText(gs, "YOUR LASER MISSED!");  // the later post of a frame wins
    f.h.Pass(1);
    EXPECT_EQ(gs.FightText(2), "YOUR LASER MISSED!");
    EXPECT_EQ(gs.FightText(1), "");
    // The new line reveals its glyphs 2, 4 and 6 pixels wide over three frames.
    EXPECT_EQ(gs.LetterCount(2, 1), 1);
    f.h.Pass(2);
    EXPECT_EQ(gs.LetterCount(2, 18), 3);

    const std::string long65(65, 'M');
    PostFightText(gs, long65);
    f.h.Pass(3);
    EXPECT_EQ(gs.FightText(1), "YOUR LASER MISSED!");
    EXPECT_TRUE(f.Drawn(517, 317) || f.Drawn(518, 317) || f.Drawn(519, 317) || f.Drawn(520, 317));
    for (int x = 521; x < 526; ++x) EXPECT_FALSE(f.Drawn(x, 317)) << "a 65-letter message ends at x 521: " << x;

    // While the opponent offers its surrender the ticker says so, whatever is posted.
    gs.OppSurrender = 3;
    gs.FleeCountdown = 4;
    PostFightText(gs, "ENEMY SHIP MISSED!");
    f.h.Pass(1);
    EXPECT_EQ(gs.FightText(1), " ... THE OTHER SHIP IS OFFERING HIS SURRENDER! ...");
    EXPECT_EQ(gs.FightText(2), " ... THE OTHER SHIP IS OFFERING HIS SURRENDER! ...");
    EXPECT_TRUE(f.Drawn(60, 43 + 3)) << "the surrender row offers the acceptance";
}

// A ship with the longest weapon list, sixteen weapons and the three
// special ones, loads 24 + 19 pictures against the fight's 35: its bar stays
// full to the last load.
TEST(FightScreen, TheLoadingBarOfAFightWithManyWeaponsStaysFull) {
    FightScene f;
    GameState& gs = f.gs;
    std::vector<std::pair<int, int>> weapons;
    for (int h = 1; h <= 16; ++h) weapons.emplace_back(h % 2 ? CompWeapon : CompLauncher, h % 2 ? 11 : 2);
    FitShip(f.g, 4, 4, weapons);
    gs.HasDragonBeam = gs.HasRapierMissile = gs.HasShrikeMissile = true;
    f.Place(1, HumanScout);
    f.Start(1);
    ASSERT_EQ(gs.WeaponList(0), 19);
    ASSERT_TRUE(gs.LoadingPic && gs.ProgressBarPic);
    KeepPicture(f.h.platform.LastFrame(), "fight_loading_many");
    // The last frame shown is the loading screen after the 43rd load.
    const auto bar = [&](int x) { return f.h.PixelShown(10 + x, 396 + 20) == gs.ProgressBarPic->At(x, 20); };
    const auto back = [&](int x) { return f.h.PixelShown(x, 396 + 20) == gs.LoadingPic->At(x, 396 + 20); };
    EXPECT_TRUE(bar(0));
    EXPECT_TRUE(bar(610)) << "full: x 10 to 620";
    EXPECT_TRUE(back(621)) << "and no wider";
    EXPECT_EQ(f.h.PixelShown(320, 100), gs.LoadingPic->At(320, 100)) << "the fight's loading picture behind";
}

TEST(FightScreen, WarningLightsShowMissilesInFlightAndHitsOnTheShields) {
    Screen f;
    GameState& gs = f.gs;
    const auto lit = [&](int light) { return f.Drawn(58, 324 + 29 * (light - 1) + 14); };
    f.h.Pass(1);
    for (int light = 1; light <= 5; ++light) EXPECT_FALSE(lit(light)) << light;
    gs.OppShotTimer(2) = 3;  // the scout's launcher
    gs.FightWarningTimer(2) = gs.FightWarningTimer(5) = 2;
    gs.FightWarningTimer(3) = gs.FightWarningTimer(4) = 0;
    f.h.Pass(1);
    EXPECT_TRUE(lit(1));
    EXPECT_TRUE(lit(2));
    EXPECT_FALSE(lit(3));
    EXPECT_FALSE(lit(4));
    EXPECT_TRUE(lit(5));
}

TEST(FightScreen, StaticFlickersOverABadlyDamagedShip) {
    Screen f;
    GameState& gs = f.gs;
    gs.StaticOn = true;
    gs.StaticY = 100;
    gs.StaticFrame = 2;
    f.h.ClearCalls();
    f.h.Pass(1);
    EXPECT_TRUE(f.h.SoundsPlayed().empty()) << "a sound ship: no static";
    gs.ShipHull = gs.ShipHullMax / 5.0;
    f.h.Pass(1);
    ASSERT_FALSE(f.h.SoundsPlayed().empty());
    EXPECT_EQ(f.h.SoundsPlayed().back().first, 6);
    int noisy = 0;
    for (int x = 118; x < 518; ++x) noisy += f.Drawn(x, 100);
    EXPECT_GT(noisy, 100);
    gs.StaticOn = false;
    f.h.ClearCalls();
    f.h.Pass(1);
    EXPECT_TRUE(f.h.SoundsPlayed().empty());
}

TEST(FightScreen, ATickWithoutAHullDoesNothing) {
    Screen f;
    GameState& gs = f.gs;
    gs.AutodestructCountdown = 2;
    gs.ShipHullId(1) = 0;
    Timer2_Timer(f.g);
    EXPECT_EQ(gs.AutodestructCountdown, 2);
    EXPECT_TRUE(gs.FightLoopOn);
}

}  // namespace
}  // namespace qv::test
