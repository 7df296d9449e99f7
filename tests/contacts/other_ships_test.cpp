// Other ships on the bridge: attacks and chases, hunters, a merchant's
// trade offer, waypoints and velocity, movement at the edges, the sprites.
#include <cmath>

#include "contacts/contacts.h"
#include "flight/requests.h"
#include "tests/contacts/contacts_game.h"

namespace qv::test {
namespace {

constexpr int Frigate = 3, HumanScout = 1, HumanTrader = 2, LagewTrader = 10, Pirate = 5;

using ShipBehaviour = ContactsGame;

// A warship that sees the player chases it and, once close, opens fire.
TEST_F(ShipBehaviour, HostileShipChasesThenAttacksByRelationDistanceAndViewer) {
    struct Case {
        int relation;
        double distance;
        int screenMode;
        bool fight, chase;
    } cases[] = {
        {34, 99, 0, false, true},   {34, 49.9, 0, true, false}, {34, 50, 0, false, true},
        {35, 49.9, 0, false, false}, {34, 100, 0, false, false}, {34, 49.9, 1, true, false},
        {34, 49.9, 2, false, true},  {34, 49.9, 6, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "relation " << c.relation << " distance " << c.distance << " mode "
                                        << c.screenMode);
        UseShips(1);
        Place(1, Frigate, c.distance, 0);
        gs.RaceRelation(1) = static_cast<int16_t>(c.relation);
        gs.ScreenMode = static_cast<int16_t>(c.screenMode);
        gs.FightLoopOn = false;
        gs.OppShip = 0;
        DrawOtherShips(h.game);
        StartRequestedFight(h.game);  // as the flight pass does next
        EXPECT_EQ(gs.FightLoopOn, c.fight);
        EXPECT_EQ(gs.OppShip, c.fight ? 1 : 0);
        const bool chasing = gs.OShipDestX(1) == ShipAtX + 10 && gs.OShipDestY(1) == ShipAtY + 6;
        EXPECT_EQ(chasing, c.chase);
    }
}

// The fight is handed over in the middle of the pass: the ships after the
// attacker neither move nor show.
TEST_F(ShipBehaviour, AttackHandsOverToTheFightAndEndsThePass) {
    UseShips(2);
    Place(1, Pirate, 30, 0);
    gs.RaceRelation(7) = 10;
    Place(2, HumanScout, 0, 40);
    gs.OShipVX(2) = 1.0;
    Store(gs.OShipDestX(2), ShipAtX + 500);  // well on its way
    gs.DragView = true;

    DrawOtherShips(h.game);
    StartRequestedFight(h.game);  // as the flight pass does next

    EXPECT_TRUE(gs.FightLoopOn);
    EXPECT_EQ(gs.OppShip, 1);
    EXPECT_FALSE(gs.DragView);
    EXPECT_EQ(h.TracksPlayed(), std::vector<int>{2});
    EXPECT_EQ(X(2), ShipAtX);
}

// A message on the console or combat mode holds every ship where it is,
// but an attacker already in reach still opens fire.
TEST_F(ShipBehaviour, HeldBridgeStopsShipsButNotAnAttack) {
    UseShips(2);
    Place(1, HumanScout, 0, 80);
    Store(gs.OShipDestX(1), ShipAtX + 500);
    gs.OShipVX(1) = 1.0;
    gs.PagePending = true;
    DrawOtherShips(h.game);
    EXPECT_EQ(X(1), ShipAtX);

    gs.PagePending = false;
    gs.ButtState(3, 4) = 1;
    DrawOtherShips(h.game);
    EXPECT_EQ(X(1), ShipAtX);

    gs.ButtState(3, 4) = 0;
    DrawOtherShips(h.game);
    EXPECT_EQ(X(1), ShipAtX + 2);

    gs.PagePending = true;
    Place(2, Frigate, -40, 0);
    gs.RaceRelation(1) = 0;
    DrawOtherShips(h.game);
    StartRequestedFight(h.game);  // as the flight pass does next
    EXPECT_TRUE(gs.FightLoopOn);
    EXPECT_EQ(gs.OppShip, 2);
}

// A hunter comes for the player whatever its kind and the standing; in a
// nebula it still follows from as far as the sensors reach but cannot
// strike. A hunting scout has no way to close in: it roams anew every pass.
TEST_F(ShipBehaviour, HunterAttacksWhateverItsKindAndFollowsIntoANebula) {
    UseShips(1);
    Place(1, HumanScout, 40, 0);
    gs.OShipState(1) = false;
    gs.RaceRelation(1) = 100;
    DrawOtherShips(h.game);
    StartRequestedFight(h.game);  // as the flight pass does next
    EXPECT_TRUE(gs.FightLoopOn);
    EXPECT_EQ(gs.OppShip, 1);

    gs.FightLoopOn = false;
    gs.OppShip = 0;
    gs.InNebula = true;
    Place(1, HumanScout, 30, 0);
    gs.OShipState(1) = false;
    DrawOtherShips(h.game);
    StartRequestedFight(h.game);  // as the flight pass does next
    EXPECT_FALSE(gs.FightLoopOn);
    const int firstX = gs.OShipDestX(1), firstY = gs.OShipDestY(1);
    EXPECT_NE(std::hypot(firstX - X(1), firstY - Y(1)), 0);
    DrawOtherShips(h.game);
    EXPECT_TRUE(gs.OShipDestX(1) != firstX || gs.OShipDestY(1) != firstY);

    // A hunting pirate out of reach but within the sensors heads for the player.
    Place(1, Pirate, 0, 110);
    gs.OShipState(1) = false;
    DrawOtherShips(h.game);
    EXPECT_EQ(gs.OShipDestX(1), ShipAtX + 10);
    EXPECT_EQ(gs.OShipDestY(1), ShipAtY + 6);
}

TEST_F(ShipBehaviour, InANebulaNothingIsDrawnOffersOrChasesByRelation) {
    UseShips(2);
    Place(1, Frigate, 80, 0);
    gs.RaceRelation(1) = 0;
    Place(2, HumanTrader, -60, 0);
    gs.OShipTradeOffer(2) = true;
    gs.RaceRelation(1) = 0;
    gs.InNebula = true;
    ClearBackBuffer();
    DrawOtherShips(h.game);
    EXPECT_NE(gs.OShipDestX(1), ShipAtX + 10);
    EXPECT_EQ(gs.HailShip, 0);
    EXPECT_TRUE(gs.OShipTradeOffer(2));
    for (int x = 121; x < 521; ++x)
        for (int y = 25; y < 265; ++y) ASSERT_EQ(Drawn(x, y), 0) << x << "," << y;
}

// A friendly human merchant in sight offers an exchange once, when the
// bridge is free and the language understood.
TEST_F(ShipBehaviour, FriendlyMerchantHailsOnceWithItsOffer) {
    UseShips(1);
    Place(1, HumanTrader, 60, 0);
    gs.OShipTradeOffer(1) = true;
    gs.RaceRelation(1) = 65;
    gs.Speaker = 4;
    gs.ButtState(2, 8) = 0;

    DrawOtherShips(h.game);

    EXPECT_EQ(gs.HailShip, 1);
    EXPECT_EQ(gs.ScreenMode, 5);
    EXPECT_EQ(gs.ButtState(2, 8), 1);
    EXPECT_FALSE(gs.OShipTradeOffer(1));
    EXPECT_EQ(gs.ConsoleLine(1), "HELLO, FRIENDLY TRAVELLER!");
    EXPECT_EQ(gs.ConsoleLine(2), "WE WERE WONDERING IF YOU WERE INTERESTING IN A");
    EXPECT_EQ(gs.ConsoleLine(3), "COMMODITY EXCHANGE?");
    EXPECT_TRUE(gs.PagePending);
    EXPECT_EQ(gs.ConsoleTimer, -1);
    EXPECT_EQ(gs.Speaker, 4);
    EXPECT_EQ(gs.OfficerFaceOpen(2), 1);
    EXPECT_EQ(gs.OfficerFaceOpen(1), 0);
    EXPECT_TRUE(gs.ButtVisible(2, 3));
    EXPECT_FALSE(gs.ButtVisible(1, 3));
    EXPECT_EQ(h.SoundsPlayed(), (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(h.TracksPlayed(), std::vector<int>{5});
}

TEST_F(ShipBehaviour, MerchantOfferNeedsStandingTypeTranslatorAndAFreeBridge) {
    struct Case {
        const char* what;
        int type, relation;
        bool translator, ignoreComms, pagePending;
        int screenMode;
        bool hails, offerKept;
    } cases[] = {
        {"friendly", HumanTrader, 65, true, false, false, 0, true, false},
        {"not friendly enough", HumanTrader, 64, true, false, false, 0, false, true},
        {"no translator", HumanTrader, 70, false, false, false, 0, false, true},
        {"ignoring calls", HumanTrader, 70, true, true, false, 0, false, false},
        {"message waiting", HumanTrader, 70, true, false, true, 0, false, false},
        {"in orbit", HumanTrader, 70, true, false, false, 3, false, false},
        {"other race's trader", LagewTrader, 90, true, false, false, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseShips(1);
        Place(1, c.type, 60, 0);
        gs.OShipTradeOffer(1) = true;
        gs.HailShip = 0;
        gs.RaceRelation(1) = gs.RaceRelation(3) = static_cast<int16_t>(c.relation);
        gs.Translator(1) = gs.Translator(3) = c.translator;
        gs.ButtState(2, 3) = c.ignoreComms ? 1 : 0;
        gs.PagePending = c.pagePending;
        gs.ScreenMode = static_cast<int16_t>(c.screenMode);
        DrawOtherShips(h.game);
        EXPECT_EQ(gs.HailShip, c.hails ? 1 : 0);
        EXPECT_EQ(gs.OShipTradeOffer(1), c.offerKept);
    }
}

TEST_F(ShipBehaviour, ShipPicksItsNextWaypointOnlyWithinFiveUnitsOfTheLast) {
    UseShips(1);
    gs.ButtState(3, 4) = 1;  // hold the ships still
    Place(1, HumanScout, 200, 0);
    Store(gs.OShipDestX(1), ShipAtX + 205);
    gs.OShipVX(1) = 0.25;
    DrawOtherShips(h.game);
    EXPECT_EQ(gs.OShipDestX(1), ShipAtX + 205);
    EXPECT_EQ(gs.OShipVX(1).value_or(0), 0.25);

    gs.OShipX(1) = ShipAtX + 200.01;
    DrawOtherShips(h.game);
    EXPECT_EQ(gs.OShipDestX(1) >= 0 && gs.OShipDestX(1) < 5000, true);
    const double vx = gs.OShipVX(1).value_or(0), vy = gs.OShipVY(1).value_or(0);
    EXPECT_DOUBLE_EQ(std::max(std::fabs(vx), std::fabs(vy)), 1.0);
}

// Each kind of ship picks its next waypoint in its own area: scouts
// anywhere, traders just left of and above an inhabited planet, warships
// and pirates around home, the pirates farther out.
TEST_F(ShipBehaviour, NextWaypointLiesInTheAreaOfTheShipsKind) {
    ASSERT_GE(gs.PlanCount, 3);
    for (int p = 1; p <= gs.PlanCount; ++p) gs.PlanRace(p) = 0;
    const int market = gs.PlanCount / 2;
    gs.PlanRace(market) = 3;
    const double px = gs.PlanX(market).value_or(0), py = gs.PlanY(market).value_or(0);
    struct Case {
        const char* kind;
        int type;
        double left, right, top, bottom;  // the waypoint's bounds, both included
    } cases[] = {
        {"scout", HumanScout, 0, 4999, 0, 4999},
        {"trader", HumanTrader, px - 50, px - 1, py - 50, py - 1},
        {"patrolling warship", Frigate, ShipAtX + 300 - 125, ShipAtX + 300 + 124, ShipAtY - 125, ShipAtY + 124},
        {"roaming pirate", Pirate, ShipAtX + 300 - 500, ShipAtX + 300 + 499, ShipAtY - 500, ShipAtY + 499},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            Randomize(h.game, seed);
            UseShips(1);
            Place(1, c.type, 300, 0);  // out of sight: no chase
            gs.ButtState(3, 4) = 1;    // hold the ships still
            DrawOtherShips(h.game);
            EXPECT_GE(gs.OShipDestX(1), c.left);
            EXPECT_LE(gs.OShipDestX(1), c.right);
            EXPECT_GE(gs.OShipDestY(1), c.top);
            EXPECT_LE(gs.OShipDestY(1), c.bottom);
        }
    }

    // With no inhabited planet left a trader has nowhere to go: it stays
    // on its waypoint, and the pass still ends.
    gs.PlanRace(market) = 0;
    UseShips(1);
    Place(1, HumanTrader, 300, 0);
    gs.ButtState(3, 4) = 1;
    DrawOtherShips(h.game);
    EXPECT_EQ(gs.OShipDestX(1), ShipAtX + 300);
    EXPECT_EQ(gs.OShipDestY(1), ShipAtY);
}

// The velocity points at the waypoint, the main axis at one unit a step
// slowed by the type; an axis already on the waypoint keeps its component.
TEST_F(ShipBehaviour, VelocityAimsAtTheWaypointAtTheTypesSpeed) {
    UseShips(1);
    Place(1, Frigate, 300, 0);
    gs.RaceRelation(1) = 50;
    // Pin the patrol draw far from home so that the waypoint lies up and left.
    Store(gs.OShipHomeX(1), 1000);
    Store(gs.OShipHomeY(1), 1000);
    gs.ButtState(3, 4) = 1;
    DrawOtherShips(h.game);
    const double dx = gs.OShipDestX(1) - X(1), dy = gs.OShipDestY(1) - Y(1);
    const double main = std::max(std::fabs(dx), std::fabs(dy));
    EXPECT_NEAR(gs.OShipVX(1).value_or(0), dx / main / 1.7, 1e-12);
    EXPECT_NEAR(gs.OShipVY(1).value_or(0), dy / main / 1.7, 1e-12);

    // A chasing warship whose waypoint has exactly its own X keeps its old X component.
    Place(1, Frigate, -10, 60);
    gs.RaceRelation(1) = 0;
    gs.OShipVX(1) = 0.5;
    DrawOtherShips(h.game);
    EXPECT_EQ(gs.OShipDestX(1), ShipAtX + 10 - 0);
    gs.OShipX(1) = ShipAtX + 10;
    gs.OShipVX(1) = 0.5;
    DrawOtherShips(h.game);
    // (0.5, -54 / 100) scaled by 1 / 0.54, then slowed by 1.7.
    EXPECT_NEAR(gs.OShipVX(1).value_or(0), 0.5 / 0.54 / 1.7, 1e-12);
    EXPECT_NEAR(gs.OShipVY(1).value_or(0), -1 / 1.7, 1e-12);
}

// Two steps a pass inside the quadrant; past an edge one step, with the
// waypoint pinned to the ship on that axis.
TEST_F(ShipBehaviour, ShipsAdvanceTwiceAPassAndOnceAtAnEdge) {
    UseShips(1);
    Place(1, HumanScout, 0, 0);
    gs.OShipX(1) = 0.0;
    Store(gs.OShipDestX(1), -300);
    Store(gs.OShipDestY(1), ShipAtY + 300);  // far off: no new waypoint while it creeps out
    gs.OShipVX(1) = -1.0;
    gs.OShipVY(1) = 0.0;
    gs.RaceRelation(1) = 50;
    DrawOtherShips(h.game);
    EXPECT_EQ(X(1), -1);
    EXPECT_EQ(gs.OShipDestX(1), 0);
    DrawOtherShips(h.game);
    EXPECT_EQ(X(1), -2);
    EXPECT_EQ(gs.OShipDestX(1), -1);

    gs.OShipX(1) = 2000.0;
    gs.OShipY(1) = 5000.0;
    Store(gs.OShipDestX(1), 3000);
    Store(gs.OShipDestY(1), 5600);
    gs.OShipVX(1) = 1.0;
    gs.OShipVY(1) = 0.5;
    DrawOtherShips(h.game);
    EXPECT_EQ(X(1), 2002);
    EXPECT_EQ(Y(1), 5000.5);
    EXPECT_EQ(gs.OShipDestY(1), 5000);
}

TEST_F(ShipBehaviour, NeverUsedSlotKeepsItsWaypointAndVelocity) {
    UseShips(0);
    gs.OShipX(1) = 300.0;
    gs.OShipY(1) = 300.0;
    Store(gs.OShipDestX(1), 300);
    Store(gs.OShipDestY(1), 300);
    gs.OShipVX(1) = 0.0;
    gs.OShipVY(1) = 0.0;
    DrawOtherShips(h.game);
    EXPECT_EQ(gs.OShipDestX(1), 300);
    EXPECT_EQ(gs.OShipVX(1).value_or(-1), 0);
    EXPECT_EQ(X(1), 300);
    EXPECT_FALSE(gs.FightLoopOn);
}

TEST_F(ShipBehaviour, SpritesShowInSensorRangeClippedToTheMap) {
    const uint16_t unknown = Rgb565(200, 40, 40), known = Rgb565(40, 200, 40);
    gs.OShipPic(0) = Flat(30, 20, unknown);
    gs.OShipPic(HumanScout) = Flat(30, 20, known);
    gs.ButtState(3, 4) = 1;  // the ships stand still
    UseShips(1);
    Place(1, HumanScout, 0, 0);

    // At the view point: top-left corner at (285, 115).
    ClearBackBuffer();
    DrawOtherShips(h.game);
    EXPECT_EQ(Drawn(285, 115), unknown);
    EXPECT_EQ(Drawn(314, 134), unknown);
    EXPECT_EQ(Drawn(315, 115), 0);
    EXPECT_EQ(Drawn(284, 115), 0);

    gs.OShipScanned(1) = true;
    ClearBackBuffer();
    DrawOtherShips(h.game);
    EXPECT_EQ(Drawn(285, 115), known);
    gs.OShipScanned(1) = false;

    // sx 110: the right 19 columns at x 121..139.
    gs.ViewX = ShipAtX + 175;
    ClearBackBuffer();
    DrawOtherShips(h.game);
    EXPECT_EQ(Drawn(121, 115), unknown);
    EXPECT_EQ(Drawn(139, 115), unknown);
    EXPECT_EQ(Drawn(140, 115), 0);
    EXPECT_EQ(Drawn(120, 115), 0);

    // sx 519 and sy 263 are off the map.
    for (auto [vx, vy] : {std::pair{ShipAtX - 234, ShipAtY}, std::pair{ShipAtX, ShipAtY - 148}}) {
        gs.ViewX = vx;
        gs.ViewY = static_cast<int16_t>(vy);
        ClearBackBuffer();
        DrawOtherShips(h.game);
        for (int x = 0; x < 640; ++x)
            for (int y = 0; y < 300; ++y) ASSERT_EQ(Drawn(x, y), 0);
    }

    // sx 500: cut at x 519, two pixels inside the map's edge.
    gs.ViewX = ShipAtX - 215;
    gs.ViewY = static_cast<int16_t>(ShipAtY);
    ClearBackBuffer();
    DrawOtherShips(h.game);
    EXPECT_EQ(Drawn(518, 115), unknown);
    EXPECT_EQ(Drawn(519, 115), 0);

    // Sensors below full power show nothing.
    gs.ViewX = ShipAtX;
    gs.EnergySensorLevel = 99.0;
    ClearBackBuffer();
    DrawOtherShips(h.game);
    EXPECT_EQ(Drawn(285, 115), 0);
}

}  // namespace
}  // namespace qv::test
