// Other-ship placement on hand-made planets.
#include <gtest/gtest.h>

#include "tests/world/world_game.h"
#include "world/ships.h"

namespace qv::test {
namespace {

void MakePlanet(GameState& gs, int p, int race, int society, double x, double y) {
    gs.PlanRace(p) = static_cast<int16_t>(race);
    gs.PlanSociety(p) = static_cast<int16_t>(society);
    gs.PlanX(p) = x;
    gs.PlanY(p) = y;
}

TEST(OtherShips, EscortsByRaceAndSocietyThenGuardsThenWanderers) {
    WorldGame w(31);
    GameState& gs = w.gs;
    gs.QuadNum = 3;
    gs.PlanCount = 5;
    MakePlanet(gs, 1, 0, 8, 500, 500);     // uninhabited: nobody, whatever its society
    MakePlanet(gs, 2, 2, 8, 1000, 1000);   // HAGEL military: four frigates
    MakePlanet(gs, 3, 1, 5, 2000, 2000);   // HUMAN communism: a frigate and a destroyer
    MakePlanet(gs, 4, 7, 9, 3000, 3000);   // pirate base: six guards
    MakePlanet(gs, 5, 4, 2, 4000, 4000);   // feudal JAYTEES: no escort
    PlaceOtherShips(w.game);

    const int expected[] = {0, 7, 7, 7, 7, 3, 4, 5, 5, 5, 5, 5, 5};
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(gs.OShipType(i), expected[i]) << "slot " << i;
    for (int i = 7; i <= 12; ++i) {
        EXPECT_EQ(gs.OShipHomeX(i), 3000);
        EXPECT_GE(X(gs.OShipX(i)), 2500);
        EXPECT_LT(X(gs.OShipX(i)), 3500);
    }
    EXPECT_EQ(gs.OShipCount, 2 * 12 + 52);
    for (int i = 13; i < gs.OShipCount; ++i) {
        const int type = gs.OShipType(i);
        EXPECT_TRUE(type == 1 || type == 6 || type == 15) << "quadrant 3 trades with MARKEEN ships: " << type;
    }
}

TEST(OtherShips, WithoutEscortsFiftyOneWanderers) {
    WorldGame w(32);
    w.gs.QuadNum = 1;
    w.gs.PlanCount = 2;
    MakePlanet(w.gs, 1, 1, 1, 100, 100);
    MakePlanet(w.gs, 2, 2, 2, 200, 200);
    PlaceOtherShips(w.game);
    EXPECT_EQ(w.gs.OShipCount, 52);
    for (int i = 1; i <= 51; ++i) EXPECT_NE(w.gs.OShipType(i), 0);
}

// The wanderer's type draw: a HUMAN scout below 0.2, the quadrant's trader
// from 0.2 (with a trade offer below 0.6), a HAGEL scout from 0.9.
TEST(OtherShips, WandererTypeAtTheThresholds) {
    const struct {
        int quadrant;
        double t;
        int type;
        bool offer;
    } cases[] = {
        {1, 0.0, 1, false},  {1, 0.1999999, 1, false}, {1, 0.2, 2, true},       {2, 0.5, 10, true},
        {3, 0.5999999, 15, true}, {3, 0.6, 15, false}, {4, 0.8999999, 17, false}, {4, 0.9, 6, false},
        {2, 0.9999999, 6, false},
    };
    for (const auto& c : cases) {
        const WandererKind kind = WandererFor(c.quadrant, c.t);
        EXPECT_EQ(kind.Type, c.type) << "quadrant " << c.quadrant << " t " << c.t;
        EXPECT_EQ(kind.TradeOffer, c.offer) << "quadrant " << c.quadrant << " t " << c.t;
    }
}

// A ship placed in a slot that another ship held before starts afresh: not
// scanned, not greeted, no hail option used, no trade offer it was not given.
TEST(OtherShips, ReusedSlotsCarryNothingOfTheirPreviousShip) {
    WorldGame w(33);
    GameState& gs = w.gs;
    for (int i = 1; i <= 500; ++i) {
        gs.OShipScanned(i) = gs.OShipGreeted(i) = gs.OShipDataSwapped(i) = true;
        gs.OShipTechHelped(i) = gs.OShipTipGiven(i) = gs.OShipTradeOffer(i) = gs.OShipUnused(i) = true;
        gs.OShipVX(i) = 3.0;
        gs.OShipHomeX(i) = 1234;
    }
    w.Enter(1);
    int offers = 0;
    for (int i = 1; i < gs.OShipCount; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_FALSE(gs.OShipScanned(i));
        EXPECT_FALSE(gs.OShipGreeted(i));
        EXPECT_FALSE(gs.OShipDataSwapped(i));
        EXPECT_FALSE(gs.OShipTechHelped(i));
        EXPECT_FALSE(gs.OShipTipGiven(i));
        EXPECT_FALSE(gs.OShipUnused(i));
        EXPECT_EQ(X(gs.OShipVX(i)), 0);
        if (gs.OShipType(i) != 2) {
            EXPECT_FALSE(gs.OShipTradeOffer(i));
        }
        if (gs.OShipType(i) == 1 || gs.OShipType(i) == 6 || gs.OShipType(i) == 2) {
            EXPECT_EQ(gs.OShipHomeX(i), 0) << "a wanderer has no home";
        }
        offers += gs.OShipTradeOffer(i);
    }
    EXPECT_GT(offers, 0);
    EXPECT_EQ(gs.OShipType(gs.OShipCount), 0) << "the free slot holds no ship of the previous quadrant";
    EXPECT_FALSE(gs.OShipScanned(gs.OShipCount));
    EXPECT_TRUE(gs.OShipScanned(gs.OShipCount + 1)) << "slots past the free one are left alone";
}

}  // namespace
}  // namespace qv::test
