// Whole fights played by clicks on the fight screen, with the game's own
// seed: a victory, the player's surrender, a flight, self-destruction, the
// next hostile ship attacking at once, and the main menu over a fight.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "game/save_game.h"
#include "shell/do_events.h"
#include "tests/game/game_dir.h"
#include "tests/combat/fight_scene.h"
#include "tests/harness/pictures.h"

namespace qv::test {
namespace {

constexpr int VulcanEnergy = 360;

// Keeps the frame last shown, to look at (fight_<name>.png).
void Keep(const FightScene& f, const std::string& name) { KeepPicture(f.h.platform.LastFrame(), "fight_" + name); }

// Fires weapon row 1 at `target` whenever it can until `done` holds:
// ready, no shot on its way and the charge enough for a shot.
bool FireUntil(FightScene& f, int target, const std::function<bool()>& done, int limit = 60 * 300) {
    GameState& gs = f.gs;
    f.Click(WeaponRow(1));
    bool kept = false;
    for (int n = 0; n < limit && !done(); ++n) {
        const bool canFire = gs.WeaponReload(1) < 0 && gs.BeamShotFrame == -1 && gs.MissileShotFrame == -1 &&
                             gs.FightWeaponsEnergy - 5 >= VulcanEnergy;
        if (canFire && gs.FightLoopOn)
            f.Click(TargetButton(target));
        else
            f.h.Pass(1);
        if (!kept && gs.BeamShotFrame >= 6) {
            Keep(f, "firing");
            kept = true;
        }
    }
    return done();
}

bool InFlight(const GameState& gs) { return gs.RunLoopOn && !gs.FightLoopOn && !gs.MainMenuOn; }

// The bridge is back as it was: its pictures, its timer and its music.
void ExpectBackInFlight(FightScene& f) {
    const GameState& gs = f.gs;
    EXPECT_TRUE(InFlight(gs));
    EXPECT_TRUE(gs.Timer1Enabled);
    EXPECT_FALSE(gs.Timer2Enabled);
    EXPECT_NE(gs.StarPic1, nullptr);
    EXPECT_NE(gs.ShipPic(0), nullptr);
    EXPECT_EQ(gs.FightBackPic, nullptr);
    EXPECT_EQ(gs.OppShipPic, nullptr);
    EXPECT_EQ(gs.FightWeaponPic(1), nullptr);
    EXPECT_EQ(gs.LoadMode, 0);
    EXPECT_EQ(gs.DestX, gs.ShipX);
    EXPECT_EQ(gs.DestY, gs.ShipY);
    ASSERT_FALSE(f.h.TracksPlayed().empty());
    EXPECT_EQ(f.h.TracksPlayed().back(), 4) << "the flight's own music";
}

TEST(FightPlay, AWeakOpponentIsBeatenByClicksOnTheWeapons) {
    FightScene f;
    GameState& gs = f.gs;
    f.Place(1, HumanScout);
    gs.Experience = 100.0;
    gs.DebrisActive(7) = true;  // a wreck elsewhere on the map stays there
    gs.DebrisX(7) = 4000;
    gs.RaceRelation(1) = 50;
    f.Start(1);
    ASSERT_TRUE(gs.FightLoopOn);
    EXPECT_EQ(gs.RaceRelation(1), 30) << "the attacked race takes it badly";
    EXPECT_EQ(gs.OppClass, 1);
    EXPECT_EQ(gs.OppHull, 501);
    EXPECT_EQ(f.h.TracksPlayed().back(), 2);

    f.h.Pass(1);
    Keep(f, "start");
    f.WishApproach(40);
    f.Seconds(4);
    Keep(f, "approach");
    bool offered = false;
    ASSERT_TRUE(FireUntil(f, TargetHull, [&] {
        offered = offered || gs.OppSurrender == 3;
        return gs.OppExploFrame >= 0;
    }));
    EXPECT_EQ(gs.OppHull, 0);
    EXPECT_TRUE(offered) << "the scout offered its surrender on the way";
    EXPECT_EQ(gs.OppSurrender, 0) << "the offer went with the ship";
    // The ships draw apart before the explosion plays; then the fight ends.
    ASSERT_TRUE(f.PassUntil([&] { return gs.OppExploFrame > 20; }, 60 * 10));
    Keep(f, "explosion");
    ASSERT_TRUE(f.PassUntil([&] { return !gs.FightLoopOn; }, 60 * 10));
    f.h.Pass(1);
    Keep(f, "victory");

    EXPECT_DOUBLE_EQ(gs.Experience.value_or(0), 150) << "a scout's worth";
    EXPECT_EQ(gs.DebrisX(7), 4000);
    int wrecks = 0, at = 0;
    for (int k = 1; k <= 50; ++k)
        if (gs.DebrisActive(k) && k != 7) ++wrecks, at = k;
    ASSERT_EQ(wrecks, 1);
    const double sx = gs.ShipX.value_or(0), sy = gs.ShipY.value_or(0);
    // The seed's draws: the free slot, and 1..50 units left of and above the ship.
    EXPECT_EQ(at, 6);
    EXPECT_EQ(gs.DebrisX(at) - sx, -49);
    EXPECT_EQ(gs.DebrisY(at) - sy, -5);
    EXPECT_TRUE(gs.OShipState(1));
    EXPECT_GE(gs.OShipX(1).value_or(0), 100);
    EXPECT_LE(gs.OShipX(1).value_or(0), 4899);
    EXPECT_GT(ShipDistance(gs, gs.OShipX(1).value_or(0), gs.OShipY(1).value_or(0)), 50) << "the wreck's ship is gone";
    ExpectBackInFlight(f);
    f.h.Pass(5);
    EXPECT_TRUE(InFlight(gs)) << "nothing else attacks";
}

// The surrender row as shown has the look at rows `top`..`top` + 8 of its
// picture: 0 the player's own surrender, 9 the acceptance of an offer.
bool SurrenderRowLooks(const FightScene& f, int top) {
    const Picture& pic = *f.gs.SurrenderPic;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 90; ++x)
            if (pic.At(x, top + y) != 0 && f.h.PixelShown(18 + x, 39 + y) != pic.At(x, top + y)) return false;
    return true;
}

// A ship blown apart offers no surrender, whether or not it offered one
// before, and the player has nothing left to surrender to or flee from: a
// click on the command panel while the ships draw apart or while the
// explosion plays does nothing, whichever row it hits. The two victory
// lines stay in the ticker and the surrender row keeps its own look while
// the explosion runs, until the fight ends in a victory.
TEST(FightPlay, AWonFightSaysSoUntilItEnds) {
    const std::string_view victory = "  .... VICTORY! .... VICTORY! .... VICTORY! ....";
    const std::string_view obliterated = "ENEMY SHIP HAS BEEN OBLITERATED. YOU ARE VICTORIOUS!";
    const std::string_view offer = " ... THE OTHER SHIP IS OFFERING HIS SURRENDER! ...";
    struct Case {
        int type;
        bool offers;  // at hull 40, before the last hit
        int worth;    // the victory's experience
    } cases[] = {{PirateOneEye, false, 100}, {HumanScout, true, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FightScene f;
        GameState& gs = f.gs;
        f.Place(1, c.type);
        f.NothingElseNear();
        gs.Experience = 100.0;
        gs.Cash = 5000.0;
        f.Start(1);
        gs.OppHull = 40;  // one hit from its end, once the shields are gone
        gs.OppShields = SystemReported;
        f.WishApproach(40);
        f.Seconds(4);
        EXPECT_EQ(gs.OppSurrender, c.offers ? 3 : 0);
        if (c.offers) {
            EXPECT_EQ(gs.FightText(2), offer);
            EXPECT_TRUE(SurrenderRowLooks(f, 9)) << "the row offers the acceptance";
        }
        ASSERT_TRUE(FireUntil(f, TargetHull, [&] { return gs.OppExploFrame >= 0; }));
        f.h.platform.MoveMouse(600, 200);  // off the panels
        f.h.ClearCalls();
        // The surrender row once while the ships draw apart; every row while
        // the blast is shown, the flee row often enough that an attempt
        // would succeed.
        std::vector<Point> blastClicks = {SurrenderRow, SelfDestructRow};
        blastClicks.insert(blastClicks.end(), 30, FleeRow);
        size_t blastClicked = 0;
        bool clickedApart = false;
        int passes = 0, clickPass = 0, keptAt = 0;
        while (gs.FightLoopOn && passes < 60 * 10) {
            const bool apart = !clickedApart;
            const bool blast = !apart && gs.OppExploFrame > 0 && blastClicked < blastClicks.size();
            if (apart || blast) {
                f.Click(apart ? SurrenderRow : blastClicks[blastClicked++]);
                f.h.platform.MoveMouse(600, 200);
                clickedApart = true;
                clickPass = passes + 1;
            } else {
                f.h.Pass(1);
            }
            ++passes;
            if (!gs.FightLoopOn) break;  // the bridge is back
            ASSERT_EQ(gs.PlayerSurrenderCountdown, 0) << "pass " << passes;
            ASSERT_EQ(gs.FleeCountdown, 0) << "pass " << passes;
            ASSERT_EQ(gs.AutodestructCountdown, 0) << "pass " << passes;
            ASSERT_EQ(gs.OppSurrender, 0) << "pass " << passes;
            ASSERT_EQ(gs.OppHull, 0) << "pass " << passes << ": still a victory";
            ASSERT_EQ(gs.FightText(1), victory) << "pass " << passes;
            ASSERT_EQ(gs.FightText(2), obliterated) << "pass " << passes;
            // The pass of a click drew its frame with the pointer on the row.
            if (passes != clickPass) {
                ASSERT_TRUE(SurrenderRowLooks(f, 0)) << "pass " << passes;
            }
            if (blastClicked == blastClicks.size() && keptAt == 0 && passes == clickPass + 5) {
                Keep(f, "won_" + std::to_string(c.type));
                keptAt = passes;
            }
        }
        EXPECT_FALSE(gs.FightLoopOn);
        EXPECT_EQ(blastClicked, blastClicks.size()) << "every click while the blast was shown";
        EXPECT_NE(keptAt, 0);
        EXPECT_GT(passes, 170) << "the whole explosion";
        for (const auto& sound : f.h.SoundsPlayed())
            EXPECT_NE(sound, std::make_pair(4, 3)) << "the command panel stays silent";
        // The victory's aftermath: its experience and no surrender fee.
        EXPECT_DOUBLE_EQ(gs.Experience.value_or(0), 100 + c.worth);
        EXPECT_DOUBLE_EQ(gs.Cash.value_or(0), 5000);
        EXPECT_TRUE(InFlight(gs));
    }
}

// A countdown of the fight timer ends on the tick that brings it to 1:
// until then the fight goes on.
bool RunsDownAndEnds(FightScene& f, const int16_t& countdown) {
    if (!f.PassUntil([&] { return countdown == 2; }, 60 * 10)) return false;
    EXPECT_TRUE(f.gs.FightLoopOn) << "one tick to go";
    return f.PassUntil([&] { return !f.gs.FightLoopOn; }, 70);
}

TEST(FightPlay, SurrenderingToAHunterCostsOnceAndTheHunterGoesItsWay) {
    FightScene f;
    GameState& gs = f.gs;
    f.Place(1, HumanScout, 30, 0);
    gs.OShipState(1) = false;  // a mission's hunter
    gs.Cash = 500.0;
    f.h.Pass(1);  // it strikes as soon as it is near
    ASSERT_TRUE(gs.FightLoopOn);
    EXPECT_EQ(gs.OppShip, 1);

    f.h.ClearCalls();
    f.Click(SurrenderRow);
    EXPECT_EQ(gs.PlayerSurrenderCountdown, 5);
    EXPECT_EQ(f.h.SoundsPlayed(), (std::vector<std::pair<int, int>>{{4, 3}}));
    f.h.Pass(1);
    EXPECT_EQ(gs.FightText(1), " ... YOU HAVE SURRENDERED ...");
    EXPECT_EQ(gs.FightText(2), " ... YOU HAVE SURRENDERED ...");
    ASSERT_TRUE(RunsDownAndEnds(f, gs.PlayerSurrenderCountdown));

    // A scout's fee of 1000..4999, even into debt.
    const double cash = gs.Cash.value_or(0);
    EXPECT_LE(cash, 500 - 1000);
    EXPECT_GE(cash, 500 - 4999);
    EXPECT_EQ(cash, std::floor(cash));
    ExpectBackInFlight(f);
    EXPECT_TRUE(gs.OShipState(1)) << "paid off, the hunter hunts no more";
    f.h.Pass(60);
    EXPECT_TRUE(InFlight(gs)) << "no second fight, no second fee";
    EXPECT_EQ(gs.Cash.value_or(0), cash);
}

TEST(FightPlay, SurrenderingToAFrigateLeavesNoDebtAndMakesPeaceWithItsRace) {
    FightScene f;
    GameState& gs = f.gs;
    f.Place(1, HumanFrigate, 30, 0);
    gs.RaceRelation(1) = 10;
    gs.Cash = 800.0;
    f.Start(1);
    f.h.Pass(1);
    f.Click(SurrenderRow);
    ASSERT_TRUE(RunsDownAndEnds(f, gs.PlayerSurrenderCountdown));
    EXPECT_EQ(gs.Cash.value_or(-1), 0) << "a fee above what the player has takes all of it";
    EXPECT_EQ(gs.RaceRelation(1), 36);
    EXPECT_EQ(gs.OShipX(1).value_or(0), gs.ShipX.value_or(0) + 30) << "the frigate stays where it is";
    f.h.Pass(60);
    EXPECT_TRUE(InFlight(gs)) << "at peace, it does not attack again";
}

TEST(FightPlay, AFlightEndsOnTheLastTickOfItsCountdownWithAMinorHullDamage) {
    FightScene f;
    GameState& gs = f.gs;
    f.Place(1, HumanScout, 30, 0);
    f.Start(1);
    f.h.Pass(1);
    // At the far end of the approach the scout's weapons do not reach.
    int attempts = 0;
    while (gs.FleeCountdown == 0 && attempts < 200) {
        f.h.ClearCalls();
        f.Click(FleeRow);
        ++attempts;
        if (gs.FleeCountdown == 0) {
            EXPECT_TRUE(f.h.SoundsPlayed().empty()) << "a failed attempt is silent";
        }
    }
    ASSERT_EQ(gs.FleeCountdown, 6) << "one attempt in ten succeeds";
    EXPECT_EQ(f.h.SoundsPlayed(), (std::vector<std::pair<int, int>>{{4, 3}}));
    f.h.Pass(1);
    EXPECT_EQ(gs.FightText(2), " ... SUCCEEDED SUFFERING JUST A MINOR HULL DAMAGE ...");

    const double before = gs.ShipHull.value_or(0);
    ASSERT_TRUE(RunsDownAndEnds(f, gs.FleeCountdown));
    // The escape's scratch (a tenth at most, in whole points), then a third of what is left.
    const double escaped = gs.ShipHull.value_or(0) * 3 / 2;
    EXPECT_NEAR(escaped, std::round(escaped), 1e-9);
    EXPECT_LE(escaped, before);
    EXPECT_GE(escaped, before - before / 10);
    EXPECT_GT(ShipDistance(gs, gs.OShipX(1).value_or(0), gs.OShipY(1).value_or(0)), 50) << "the scout is gone";
    ExpectBackInFlight(f);
}

TEST(FightPlay, SelfDestructionShowsTheDeathPictureAndTheMainMenu) {
    FightScene f;
    GameState& gs = f.gs;
    f.Place(1, HumanFrigate, 30, 0);
    gs.EventLoopOn = false;
    f.Start(1);
    f.h.Pass(1);
    f.Click(SelfDestructRow);
    EXPECT_EQ(gs.AutodestructCountdown, 5);
    f.h.Pass(1);
    EXPECT_EQ(gs.FightText(2), " ... AUTODESTRUCTION SEQUENCE ENGAGED ...");
    ASSERT_TRUE(f.PassUntil([&] { return gs.AutodestructCountdown == 2; }, 60 * 5));
    ASSERT_TRUE(gs.FightLoopOn);

    // The last tick: the death picture waits for a click, then the menu.
    f.h.platform.QueueClick(320, 240);
    Timer2_Timer(f.g);
    EXPECT_FALSE(gs.FightLoopOn);
    EXPECT_FALSE(gs.Timer2Enabled);
    EXPECT_FALSE(gs.Timer1Enabled);
    EXPECT_TRUE(gs.ShipEvent(EvGameLost).Active);
    EXPECT_EQ(gs.ShipEvent(EvGameLost).Param, 1);
    EXPECT_TRUE(gs.MainMenuOn);
    EXPECT_TRUE(gs.NoGameRunning);
    EXPECT_FALSE(gs.RunLoopOn || gs.EventLoopOn || gs.StationLoopOn);
    EXPECT_EQ(gs.FightBackPic, nullptr) << "the fight's pictures are released";
    ASSERT_NE(gs.StoryPic(8), nullptr);
    EXPECT_EQ(f.h.PixelShown(320, 100), gs.StoryPic(8)->At(320, 100)) << "the death picture was shown";
    EXPECT_EQ(f.h.TracksPlayed().back(), 2);
    f.h.Pass(1);
    EXPECT_EQ(RunningScreen(gs), Screen::MainMenu);
}

TEST(FightPlay, TheMainMenuOverAFightStopsItsCountdownsAndItsFire) {
    FightScene f;
    GameState& gs = f.gs;
    f.Place(1, HumanFrigate, 30, 0);
    f.Start(1);
    f.WishApproach(50);
    f.Seconds(2);
    f.Click(SelfDestructRow);
    f.h.Key(VkEscape);
    ASSERT_TRUE(gs.MainMenuOn);
    const int16_t countdown = gs.AutodestructCountdown;
    const auto timers = gs.OppShotTimer;
    const auto reloads = gs.WeaponReload;
    f.h.ClearCalls();
    f.Seconds(20);
    EXPECT_EQ(gs.AutodestructCountdown, countdown);
    for (int row = 0; row <= OppWeaponRowsMax; ++row) EXPECT_EQ(gs.OppShotTimer(row), timers(row)) << row;
    for (int row = 0; row <= WeaponRowsMax; ++row) EXPECT_EQ(gs.WeaponReload(row), reloads(row)) << row;
    EXPECT_TRUE(f.h.SoundsPlayed().empty()) << "no shot is fired or lands";
    EXPECT_TRUE(gs.FightLoopOn);

    f.h.MenuClick(2);  // Resume
    EXPECT_FALSE(gs.MainMenuOn);
    EXPECT_EQ(RunningScreen(gs), Screen::Fight);
    EXPECT_TRUE(f.PassUntil([&] { return gs.AutodestructCountdown < countdown; }, 70)) << "the fight goes on";
}

// An encounter that fell due while a page waited on the bridge still waits
// when a ship attacks meanwhile: the menu's Resume goes back into the fight.
TEST(FightPlay, ResumeGoesBackIntoAFightOverAWaitingEncounter) {
    FightScene f;
    GameState& gs = f.gs;
    f.Place(1, HumanFrigate, 30, 0);
    gs.ShipEvent(EvEncounter).Active = true;
    gs.ShipEvent(EvEncounter).Param = 4;
    f.Start(1);
    f.h.Key(VkEscape);
    f.h.MenuClick(2);  // Resume
    EXPECT_TRUE(gs.FightLoopOn);
    EXPECT_EQ(RunningScreen(gs), Screen::Fight);
    EXPECT_NE(gs.FightBackPic, nullptr);
    EXPECT_TRUE(gs.Timer2Enabled);
    EXPECT_TRUE(gs.ShipEvent(EvEncounter).Active) << "the encounter waits on";
}

// The menu's Load over a fight closes it: its timer and pictures go, and
// flight runs on what was loaded.
TEST(FightPlay, LoadingAGameOverAFightClosesIt) {
    TempGameDir dir("combat_load");
    Harness h(dir.str());
    NewGameInFlightWithShip(h);
    GameState& gs = h.gs();
    ASSERT_TRUE(SaveGame(h.game));
    gs.OShipType(1) = HumanFrigate;
    gs.OppShip = 1;
    d_FightLoop(h.game);
    ASSERT_TRUE(gs.FightLoopOn);
    h.Pass(1);
    h.Key(VkEscape);
    h.MenuClick(3);  // Load
    EXPECT_FALSE(gs.FightLoopOn);
    EXPECT_FALSE(gs.Timer2Enabled);
    EXPECT_TRUE(gs.Timer1Enabled);
    EXPECT_EQ(gs.FightBackPic, nullptr);
    EXPECT_EQ(gs.OppShipPic, nullptr);
    EXPECT_NE(gs.StarPic1, nullptr);
    h.Pass(1);
    EXPECT_EQ(RunningScreen(gs), Screen::Flight);
}

TEST(FightPlay, AnotherHostileShipInSightAttacksAsSoonAsTheFightIsWon) {
    FightScene f;
    GameState& gs = f.gs;
    f.Place(1, PirateOneEye, 30, 0);
    f.Place(2, PirateOneEye, -60, 40);
    gs.RaceRelation(7) = 50;
    f.Start(1);
    EXPECT_EQ(gs.RaceRelation(7), 30);
    gs.OppHull = 40;  // all but beaten
    f.WishApproach(40);
    ASSERT_TRUE(FireUntil(f, TargetHull, [&] { return gs.OppExploFrame >= 0; }));
    const double experience = gs.Experience.value_or(0);
    f.h.ClearCalls();
    ASSERT_TRUE(f.PassUntil([&] { return gs.OppShip == 2; }, 60 * 10));

    EXPECT_TRUE(gs.FightLoopOn) << "the next fight begins at once";
    EXPECT_DOUBLE_EQ(gs.Experience.value_or(0), experience + 100) << "a pirate's worth";
    EXPECT_EQ(gs.RaceRelation(7), 10) << "the pirates take the second attack badly too";
    EXPECT_EQ(gs.OppHull, 2501);
    EXPECT_EQ(gs.FightApproach, 0);
    EXPECT_NE(gs.FightBackPic, nullptr);
    EXPECT_EQ(gs.StarPic1, nullptr) << "the bridge was not loaded in between";
    EXPECT_TRUE(gs.Timer2Enabled);
    EXPECT_FALSE(gs.Timer1Enabled);
    EXPECT_EQ(f.h.TracksPlayed(), std::vector<int>{2}) << "the fight's music again";
}

TEST(FightPlay, AFightFromAnEncounterReturnsToFlight) {
    FightScene f;
    GameState& gs = f.gs;
    f.Place(1, HumanTrader, 3000, 0);
    f.Place(2, PirateOneEye, 2000, 0);
    f.Place(3, HumanScout, 2500, 0);
    // The encounter's answer: the encounter is over, a pirate somewhere is drawn.
    gs.RunLoopOn = false;
    gs.EventLoopOn = true;
    gs.ShipEvent(EvEncounter).Active = false;
    gs.OppShip = static_cast<int16_t>(PickOpponent(f.g, {5, 8, 19}));
    ASSERT_EQ(gs.OppShip, 2);
    d_FightLoop(f.g);
    ASSERT_TRUE(gs.FightLoopOn);
    f.h.Pass(1);
    EXPECT_EQ(RunningScreen(gs), Screen::Fight);
    gs.OppWeapons = 0;  // crippled, it offers its surrender
    f.h.Pass(1);
    ASSERT_EQ(gs.OppSurrender, 3);
    f.Click(SurrenderRow);  // accepted
    EXPECT_FALSE(gs.EventLoopOn);
    ExpectBackInFlight(f);
}

// Only a ship that is there, of a type that has a race, a class and a hull,
// can be fought; anything else starts nothing and flight goes on.
TEST(FightPlay, NoFightWithoutAShipToFight) {
    FightScene f;
    GameState& gs = f.gs;
    f.Place(1, HumanScout);
    f.Place(2, 0);
    f.Place(3, 20);
    gs.OShipType(4) = 0;  // the free slot after the last ship
    for (int slot : {0, 2, 3, 4, 500}) {
        SCOPED_TRACE(slot);
        f.h.ClearCalls();
        f.Start(slot);
        EXPECT_FALSE(gs.FightLoopOn);
        EXPECT_NE(gs.StarPic1, nullptr) << "the bridge keeps its pictures";
        EXPECT_TRUE(f.h.TracksPlayed().empty());
        EXPECT_TRUE(gs.Timer1Enabled);
        f.h.Pass(1);
        EXPECT_TRUE(InFlight(gs));
    }
}

TEST(FightPlay, TheOpponentDrawnAtRandomIsAShipThatExistsOfAWantedType) {
    FightScene f;
    GameState& gs = f.gs;
    f.Place(1, HumanTrader, 3000, 0);
    f.Place(2, PirateOneEye, 2000, 0);
    f.Place(3, 19, 2000, 100);
    f.Place(4, 15, 2000, 200);
    gs.OShipType(0) = 5;  // slot 0 is never a ship
    std::set<int> drawn;
    for (int n = 0; n < 200; ++n) drawn.insert(PickOpponent(f.g, {5, 8, 19}));
    EXPECT_EQ(drawn, (std::set<int>{2, 3}));
    EXPECT_EQ(PickOpponent(f.g, {7, 12}), 0) << "none of those types: no fight";
    gs.OShipCount = 0;
    EXPECT_EQ(PickOpponent(f.g, {5, 8, 19}), 0);
}

}  // namespace
}  // namespace qv::test
