// The answers of the hail dialogue: the exchange on the console and what
// each answer does to the standing, the money, the charts, research, the
// merchant's goods, the pods and the hail itself.
#include <cmath>

#include "tests/contacts/hail_game.h"

namespace qv::test {
namespace {

// These are the ship type numbers these tests pass to Hail.
constexpr int HumanScout = 1, HumanTrader = 2, Frigate = 3, Pirate = 5;
using HailAnswers = HailGame;
using Sounds = std::vector<std::pair<int, int>>;

void ExpectExchange(const GameState& gs, const std::string& words, const std::string& answer) {
    EXPECT_EQ(gs.ConsoleLine(1), "");
    EXPECT_EQ(gs.ConsoleLine(2), words);
    EXPECT_EQ(gs.ConsoleLine(3), "");
    EXPECT_EQ(gs.ConsoleLine(4), "_");
    EXPECT_EQ(gs.ConsoleLine(5), answer);
    EXPECT_EQ(gs.ConsoleLine(6), "");
    EXPECT_EQ(gs.Speaker, 2);
    EXPECT_TRUE(gs.PagePending);
    EXPECT_FALSE(gs.QuestionOn);
    EXPECT_EQ(gs.ConsoleTimer, -1);
}

// Each greeting depends on the ship type and on whether the standing reaches a threshold, for
// example 65 against 64 for a trader and 66 against 50 for a pirate; each greeting adds one point.
TEST_F(HailAnswers, GreetByKindAndStandingAtTheClick) {
    struct Case {
        int type, relation;
        const char *words, *answer;
    } cases[] = {
        {HumanTrader, 65, "HELLO, FRIENDLY TRAVELLER!", " FELLOW GREETINGS, FRIEND!"},
        {HumanTrader, 64, "GREETINGS!", " HELLO CAPTAIN!"},
        {Frigate, 80, "GREETINGS, CAPTAIN!", " THIS IS FEDERAL PATROL. HOW CAN WE BE OF SERVICE?"},
        {Frigate, 40, "GREETINGS, CAPTAIN.", " THIS IS FEDERAL PATROL. WHAT SEEMS TO BE YOUR PROBLEM?"},
        {Pirate, 66, "ARGHH!", " ARGHH, MATIE!"},
        {Pirate, 50, "GREETINGS!", " SAME TO YOU BUDDY!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Hail(c.type, c.relation);
        h.ClearCalls();
        Choose("GREET");
        ExpectExchange(gs, c.words, c.answer);
        EXPECT_EQ(Relation(), c.relation + 1);
        EXPECT_TRUE(gs.OShipGreeted(1));
        EXPECT_EQ(h.SoundsPlayed(), (Sounds{{4, 1}}));
        // After a greeting the redrawn panel no longer lists GREET first.
        DrawHailMessages(h.game);
        EXPECT_NE(gs.PanelLine(1), "GREET");
    }
}

// Worked gains: TRADE INFO gives +7 at 50 and +6 at 40, BUY GOODS +12, EXCHANGE INFO +3, OFFER
// ASSISTANCE +10 and TRADE GOODS +13; 98 to 101 shows the standing is not held at 100.
TEST_F(HailAnswers, StandingAfterEachFriendlyAnswer) {
    struct Case {
        int type, relation;
        const char* option;
        int after;
    } cases[] = {
        {HumanScout, 50, "TRADE INFO", 57},   {HumanScout, 40, "TRADE INFO", 46},
        {HumanTrader, 50, "BUY GOODS", 62},   {HumanScout, 75, "EXCHANGE INFO", 78},
        {HumanScout, 98, "EXCHANGE INFO", 101}, {Frigate, 50, "OFFER ASSISTANCE", 60},
        {HumanTrader, 70, "TRADE GOODS", 83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        Hail(c.type, c.relation);
        Choose(c.option);
        EXPECT_EQ(Relation(), c.after);
    }
}

TEST_F(HailAnswers, TradeInfoAndExchangeInfoAreUsedUp) {
    Hail(HumanScout, 50);
    Choose("TRADE INFO");
    ExpectExchange(gs, "WE HAVE SOME NAVIGATION INFO FOR YOU.", " MOST KIND, CAPTAIN.");
    // OShipTipGiven and OShipDataSwapped mark each answer as used for that ship.
    EXPECT_TRUE(gs.OShipTipGiven(1));

    Hail(HumanScout, 80);
    Choose("EXCHANGE INFO");
    ExpectExchange(gs, "WE ARE INTERESTING IN NAVIGATION DATA EXCHANGE.", " WERY WELL. HERE IS OUR DATA.");
    EXPECT_TRUE(gs.OShipDataSwapped(1));
}

// The exchange charts one to four planets not charted before, and runs
// out gracefully when fewer remain.
TEST_F(HailAnswers, ExchangeInfoChartsUnchartedPlanetsOnly) {
    // Needs at least five planets. In each of 12 seeds the even planets start charted and must
    // stay so, and one to four odd ones must become charted.
    ASSERT_GE(gs.PlanCount, 5);
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Randomize(h.game, seed);
        for (int p = 1; p <= gs.PlanCount; ++p) gs.PlanCharted(p) = p % 2 == 0;
        Hail(HumanScout, 80);
        Choose("EXCHANGE INFO");
        int newly = 0;
        for (int p = 1; p <= gs.PlanCount; ++p) {
            if (p % 2 == 0) {
                EXPECT_TRUE(gs.PlanCharted(p));
            }
            newly += (p % 2 == 1 && gs.PlanCharted(p)) ? 1 : 0;
        }
        EXPECT_GE(newly, 1);
        EXPECT_LE(newly, 4);
    }

    // With only planet 7 uncharted it is the one charted; the next exchange finds nothing left and
    // must still finish and set OShipDataSwapped.
    for (int p = 1; p <= gs.PlanCount; ++p) gs.PlanCharted(p) = p != 7;
    Hail(HumanScout, 80);
    Choose("EXCHANGE INFO");
    EXPECT_TRUE(gs.PlanCharted(7));

    Hail(HumanScout, 80);
    Choose("EXCHANGE INFO");  // nothing left to chart: the answer still ends
    EXPECT_TRUE(gs.OShipDataSwapped(1));
}

TEST_F(HailAnswers, BuyGoodsOpensTheTradeOnFreshGoods) {
    // Over 20 seeds, BUY GOODS opens the trade, uses up the offer, stocks no slaves, firearms or
    // plastics, and keeps every other stock in [0, limit).
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Randomize(h.game, seed);
        Hail(HumanTrader, 50);
        gs.OShipTradeOffer(1) = true;
        Choose("BUY GOODS");
        ExpectExchange(gs, "WHAT KIND OF COMMODITIES ARE YOU OFFERING?", " HOPE YOU WILL FIND SOMETHING INTERESTING.");
        EXPECT_TRUE(gs.TradeOpen);
        EXPECT_FALSE(gs.OShipTradeOffer(1));
        EXPECT_EQ(gs.HailStockSlaves, 0);
        EXPECT_EQ(gs.HailStockFireArms, 0);
        EXPECT_EQ(gs.HailStockPlastics, 0);
        const int16_t stock[] = {gs.HailStockFood,      gs.HailStockWater,     gs.HailStockOre,
                                 gs.HailStockRadioactive, gs.HailStockChemicals, gs.HailStockComputers,
                                 gs.HailStockMachinery, gs.HailStockDrugs,     gs.HailStockMedicals,
                                 gs.HailStockGems,      gs.HailStockAlcohol};
        const int limit[] = {40, 70, 30, 5, 4, 40, 10, 2, 30, 3, 5};
        for (size_t k = 0; k < std::size(stock); ++k) {
            EXPECT_GE(stock[k], 0);
            EXPECT_LT(stock[k], limit[k]);
        }
    }
}

// A friendly merchant's TRADE GOODS opens the trade as BUY GOODS does.
TEST_F(HailAnswers, TradeGoodsOpensTheTradeWithAFriendlyMerchant) {
    Hail(HumanTrader, 80);
    Choose("TRADE GOODS");
    EXPECT_TRUE(gs.TradeOpen);
    EXPECT_EQ(gs.ConsoleLine(2), "WHAT KIND OF COMMODITIES ARE YOU OFFERING?");
}

// Each expected fine here is three credits for every point below 35, e.g. 34 costs 3 and -15 costs
// 150; after paying, the standing is 36 whatever it was before.
TEST_F(HailAnswers, FineIsTakenByStandingAndLeavesTheRaceNeutral) {
    struct Case {
        int type, relation;
        double fine;
        const char *words, *answer;
    } cases[] = {
        {Frigate, 0, 105, "I WOULD LIKE TO PAY FOR MY CRIMES NOW.",
         " SMART CHOICE.  105 CREDITS WERE TAKEN FROM YOUR ACCOUNT!"},
        {Frigate, 34, 3, "I WOULD LIKE TO PAY FOR MY CRIMES NOW.",
         " SMART CHOICE.  3 CREDITS WERE TAKEN FROM YOUR ACCOUNT!"},
        {Pirate, 10, 75, "I WANT TO MAKE UP FOR THE MESS I CAUSED!", " RIGHT! I AM TAKING  75 CREDITS AWAY FROM YOU!"},
        {Frigate, -15, 150, "I WOULD LIKE TO PAY FOR MY CRIMES NOW.",
         " SMART CHOICE.  150 CREDITS WERE TAKEN FROM YOUR ACCOUNT!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        Hail(c.type, c.relation);
        EXPECT_EQ(gs.ButtState(2, 2), 2);
        // 40 credits against fines up to 150, so the cash goes negative, for example to 40 − 105 =
        // −65.
        gs.Cash = 40.0;  // a fine is taken whatever the cash
        // Chooses by row number, the first row, rather than by the option's text.
        Choose(1);
        ExpectExchange(gs, c.words, c.answer);
        EXPECT_EQ(gs.Cash.value_or(0), 40 - c.fine);
        EXPECT_EQ(Relation(), 36);
        EXPECT_EQ(gs.ButtState(2, 2), 0);
        EXPECT_EQ(gs.ScreenMode, 6);
        DrawHailMessages(h.game);
        EXPECT_EQ(gs.PanelLine(1), "GREET");
    }
}

class TechnicalAssist : public HailAnswers {
protected:
    // A hardpoint whose upgrade is under research, not yet upgraded, at the given progress.
    void Research(int hardpoint, double progress) {
        UpgradeRec& u = gs.HardpointUpgrade(hardpoint);
        u.Researching = true;
        u.Upgraded = false;
        u.Progress = progress;
    }
};

TEST_F(TechnicalAssist, HalvesTheWayLeftForThreeCreditsAPoint) {
    struct Case {
        double progress, cash;
        double cost, after;
    } cases[] = {{40, 1000, 180, 70}, {37.5, 1000, 187, 68.75}, {40, 180, 180, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        Research(2, c.progress);
        gs.Cash = c.cash;
        gs.OShipTechHelped(1) = false;
        Hail(HumanScout, 80);
        Choose("TECHNICAL ASSIST");
        EXPECT_EQ(gs.HardpointUpgrade(2).Progress.value_or(0), c.after);
        EXPECT_EQ(gs.Cash.value_or(0), c.cash - c.cost);
        EXPECT_EQ(gs.ConsoleLine(1), " CAPTAIN, WE HAVE ASSISTED YOUR SCIENCE OFFICER IN");
        EXPECT_EQ(gs.ConsoleLine(2), " HIS ATTEMPT TO UPGRADE ONE OF YOUR COMPONENTS.");
        EXPECT_EQ(gs.ConsoleLine(3), std::string(" WE HAVE ALSO TAKEN ") + CreditsSign +
                                         std::to_string(static_cast<int>(c.cost)) + " FOR COMPENSATION!");
        EXPECT_TRUE(gs.OShipTechHelped(1));
    }
}

TEST_F(TechnicalAssist, RefusedWithoutTheCashAndUnavailableWithoutResearch) {
    Research(2, 40);
    gs.Cash = 179.0;
    Hail(HumanScout, 80);
    Choose("TECHNICAL ASSIST");
    EXPECT_EQ(gs.ConsoleLine(1), " WE ARE SORRY, BUT WE ARE UNABLE TO ASSIST YOU!");
    EXPECT_EQ(gs.ConsoleLine(3), " ");
    EXPECT_EQ(gs.Cash.value_or(0), 179);
    EXPECT_EQ(gs.HardpointUpgrade(2).Progress.value_or(0), 40);
    EXPECT_FALSE(gs.OShipTechHelped(1));

    // Nothing in research, an upgrade already done, or a hardpoint with no
    // component: there is nothing to help with and nothing is charged.
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        gs.HardpointUpgrade(2) = UpgradeRec{};
        // Variant 0 has no research, variant 1 a research whose upgrade is already done, and
        // variant 2 a research on hardpoint 9, which has no component.
        if (variant == 1) Research(2, 40), gs.HardpointUpgrade(2).Upgraded = true;
        if (variant == 2) Research(9, 40), gs.HardpointComp(9, 1) = 0;
        gs.Cash = 5000.0;
        Hail(HumanScout, 80);
        Choose("TECHNICAL ASSIST");
        EXPECT_EQ(gs.ConsoleLine(1), " PROVIDED YOUR SCIENTIST IS CURRENTLY NOT RESEARCHING");
        EXPECT_EQ(gs.ConsoleLine(3), " NOT AVAILABLE.");
        EXPECT_EQ(gs.Cash.value_or(0), 5000);
        EXPECT_FALSE(gs.OShipTechHelped(1));
        // Hardpoint 9 is reset so that variant 2's research does not reach the next loop or the
        // next variant.
        gs.HardpointUpgrade(9) = UpgradeRec{};
    }
}

// With two researches running, the merchant helps one and charges once:
// the first whose cost the cash covers.
TEST_F(TechnicalAssist, HelpsOneResearchAndChargesOnce) {
    // From 0, helping costs 50 × 2 × 3 = 300; from 60, it costs 20 × 2 × 3 = 120. With 500 credits
    // hardpoint 1 comes first, reaches 50, and only 300 are taken.
    Research(1, 0);   // 300 credits
    Research(3, 60);  // 120 credits
    gs.Cash = 500.0;
    Hail(HumanScout, 80);
    Choose("TECHNICAL ASSIST");
    EXPECT_EQ(gs.HardpointUpgrade(1).Progress.value_or(0), 50);
    EXPECT_EQ(gs.HardpointUpgrade(3).Progress.value_or(0), 60);
    EXPECT_EQ(gs.Cash.value_or(0), 200);

    // The ship is allowed to help again; 150 credits cannot pay hardpoint 1's 300, so hardpoint 3
    // goes from 60 to 80 for 120, leaving 30.
    gs.OShipTechHelped(1) = false;
    gs.Cash = 150.0;
    Research(1, 0);
    Hail(HumanScout, 80);
    Choose("TECHNICAL ASSIST");
    EXPECT_EQ(gs.HardpointUpgrade(1).Progress.value_or(0), 0);
    EXPECT_EQ(gs.HardpointUpgrade(3).Progress.value_or(0), 80);
    EXPECT_EQ(gs.Cash.value_or(0), 30);
}

// A threatened merchant either dumps a pod where it lies, in a pod slot
// nobody misses, or jumps away; the standing drops either way and the
// hail ends with the hail music still on.
TEST_F(HailAnswers, ThreatDumpsAPodOrTheMerchantJumpsAway) {
    bool complied = false, refused = false;
    // Tries seeds until both outcomes have been seen, at most 16.
    for (uint64_t seed = 1; seed <= 16 && !(complied && refused); ++seed) {
        Randomize(h.game, seed);
        // A pod in sight and a mission's pod must stay where they are.
        Store(gs.PodX(1), ShipAtX + 30), Store(gs.PodY(1), ShipAtY);
        gs.MissCurrent(1) = 4;
        gs.MissSpec(4).X = 1234, gs.MissSpec(4).Y = 2345;
        Store(gs.PodX(2), 1234), Store(gs.PodY(2), 2345);
        // Copies of pod slots 1 to 50, 1-based, so the test can count which slots THREAT changed.
        int16_t podX[51], podY[51];
        for (int k = 1; k <= 50; ++k) podX[k] = gs.PodX(k), podY[k] = gs.PodY(k);

        Hail(HumanTrader, 20);
        h.ClearCalls();
        Choose("THREAT");
        EXPECT_EQ(gs.ScreenMode, 7);
        EXPECT_EQ(gs.SmallDoorMove, 1);
        EXPECT_EQ(gs.ButtState(2, 1), 1);
        EXPECT_TRUE(gs.PanelLine(1).empty());
        // No track is started, so the hail music that was playing goes on.
        EXPECT_TRUE(h.TracksPlayed().empty());
        EXPECT_EQ(gs.PodX(1), ShipAtX + 30);
        EXPECT_EQ(gs.PodX(2), 1234);
        if (gs.HailShip == 1) {
            complied = true;
            ExpectExchange(gs, "DUMP YOUR CARGO OR ELSE...", " OK. NO PROBLEM. DUMPING CARGO.");
            EXPECT_EQ(Relation(), 14);  // 20 - 5, then 15 - 1.5 to the even 14
            int moved = 0;
            // Exactly one slot changes, and some pod ends at the merchant's position, 60 units
            // along x from the ship.
            for (int k = 1; k <= 50; ++k) moved += (gs.PodX(k) != podX[k] || gs.PodY(k) != podY[k]) ? 1 : 0;
            EXPECT_EQ(moved, 1);
            bool atMerchant = false;
            for (int k = 1; k <= 50; ++k) atMerchant |= gs.PodX(k) == ShipAtX + 60 && gs.PodY(k) == ShipAtY;
            EXPECT_TRUE(atMerchant);
        } else {
            refused = true;
            ExpectExchange(gs, "DUMP YOUR CARGO OR ELSE...", " NOT A CHANCE! THE LAW WILL DEAL WITH YOU!");
            // A refused threat ends the hail and moves the merchant to whole coordinates between
            // 100 and 4899, inside the 5000-unit quadrant.
            EXPECT_EQ(gs.HailShip, 0);
            EXPECT_EQ(gs.RaceRelation(1), 15);
            EXPECT_GE(X(1), 100);
            EXPECT_LE(X(1), 4899);
            EXPECT_EQ(X(1), std::floor(X(1)));
            EXPECT_GE(Y(1), 100);
            EXPECT_LE(Y(1), 4899);
        }
    }
    EXPECT_TRUE(complied && refused);
}

// A pod slot that holds no pod (placed nowhere) is the first choice.
TEST_F(HailAnswers, ThreatPrefersAnEmptyPodSlot) {
    gs.PodX(17) = 0, gs.PodY(17) = 0;
    Hail(HumanTrader, 20);
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Randomize(h.game, seed);
        Hail(HumanTrader, 20);
        // Slot 17 is emptied again after each Hail so it is empty when THREAT runs; the test
        // returns on the first seed where the merchant complies.
        gs.PodX(17) = 0, gs.PodY(17) = 0;
        Choose("THREAT");
        if (gs.HailShip == 1) {
            EXPECT_EQ(gs.PodX(17), ShipAtX + 60);
            return;
        }
    }
    ADD_FAILURE() << "the merchant never complied";
}

TEST_F(HailAnswers, EvadeAndCloseHailEndTheHail) {
    Hail(HumanScout, 10);
    h.ClearCalls();
    Choose("EVADE");
    ExpectExchange(gs, "WE ARE JUST MINDING OUR OWN BUSINESS!", " GOOD THINKING. RESUMING PRESENT COURSE.");
    EXPECT_EQ(gs.HailShip, 0);
    EXPECT_EQ(gs.ScreenMode, 7);
    EXPECT_EQ(gs.ButtState(2, 1), 1);
    EXPECT_TRUE(gs.ButtExists(2, 1));
    // EVADE ends the hail and leaves the standing at 10.
    EXPECT_EQ(gs.RaceRelation(1), 10);
    EXPECT_TRUE(h.TracksPlayed().empty());

    Hail(HumanScout, 50);
    gs.OShipGreeted(1) = true;
    gs.ButtVisible(2, 1) = false;
    gs.ButtState(1, 1) = 1;
    gs.ConsoleLine(2) = "KEEP";
    h.ClearCalls();
    Choose("CLOSE HAIL");
    // CLOSE HAIL clears the greeting, restores and shows button (2, 1), resets (1, 1), empties all
    // 30 panel lines and plays track 4; HailShip stays 1 and the console is left as it was.
    EXPECT_FALSE(gs.OShipGreeted(1));
    EXPECT_EQ(gs.ButtState(2, 1), 1);
    EXPECT_TRUE(gs.ButtExists(2, 1));
    EXPECT_TRUE(gs.ButtVisible(2, 1));
    EXPECT_EQ(gs.ButtState(1, 1), 0);
    EXPECT_EQ(gs.ScreenMode, 7);
    EXPECT_EQ(gs.SmallDoorMove, 1);
    EXPECT_EQ(gs.HailShip, 1);
    for (int k = 1; k <= 30; ++k) EXPECT_TRUE(gs.PanelLine(k).empty());
    EXPECT_EQ(gs.ConsoleLine(2), "KEEP");
    EXPECT_EQ(h.TracksPlayed(), std::vector<int>{4});
}

TEST_F(HailAnswers, OfferAssistanceHandsOverToTheEncounter) {
    Hail(Frigate, 50);
    gs.ShipEvent(12).Active = true;
    gs.ConsoleLine(2) = "KEEP";
    Choose("OFFER ASSISTANCE");
    // The answer stops ship event 12 and starts event 20 with Param 18; the console is not written
    // and the screen stays in mode 6.
    EXPECT_FALSE(gs.ShipEvent(12).Active);
    EXPECT_TRUE(gs.ShipEvent(20).Active);
    EXPECT_EQ(gs.ShipEvent(20).Param, 18);
    EXPECT_EQ(gs.ConsoleLine(2), "KEEP");
    EXPECT_EQ(gs.ScreenMode, 6);
}

// Only a row that is shown answers; the trade list takes no answers.
TEST_F(HailAnswers, ClicksOffTheRowsDoNothing) {
    // A trader at standing 10 shows two rows, so row 3 is empty; x 396 and 460 lie outside row 1's
    // width, and y + 9 lies below its band.
    Hail(HumanTrader, 10);  // THREAT, CLOSE HAIL
    gs.Speaker = 5;
    h.ClearCalls();
    for (auto [x, y] : {std::pair{420, HailRowY(3) + 3}, std::pair{396, HailRowY(1) + 3},
                        std::pair{460, HailRowY(1) + 3}, std::pair{420, HailRowY(1) + 9}}) {
        h.platform.MoveMouse(x, y);
        CheckHailSel(h.game);
    }
    EXPECT_TRUE(h.SoundsPlayed().empty());
    EXPECT_EQ(gs.ScreenMode, 6);
    EXPECT_EQ(gs.RaceRelation(1), 10);
    // Speaker goes back to 2 even though no row answered.
    EXPECT_EQ(gs.Speaker, 2);

    // While the trade list is open, a click on a shown row is not taken as an answer.
    gs.TradeOpen = true;
    h.platform.MoveMouse(420, HailRowY(2) + 3);
    CheckHailSel(h.game);
    EXPECT_EQ(gs.ScreenMode, 6);
    EXPECT_TRUE(h.SoundsPlayed().empty());
}

}  // namespace
}  // namespace qv::test
