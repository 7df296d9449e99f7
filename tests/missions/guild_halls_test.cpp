// The guild halls: joining, the members' pages, equipment and what it does,
// and a guild mission taken from the board.
#include <gtest/gtest.h>

#include "tests/dealer/dealer_scene.h"
#include "tests/missions/mission_fixture.h"

namespace qv::test {
namespace {

// Sets the experience before the named hall opens. Join clicks the join row, then Confirm; a test
// that has not paid the fee stays on that page and can confirm again.
struct Hall : MissionDock {
    explicit Hall(const char* name, double xp = 0) {
        gs.Experience = xp;
        Open(name);
    }
    void Join() {
        Click(ListRow(1));
        Click(ConfirmButton);
    }
};

// For each hall, one point of experience below the threshold is refused at the join row with page
// 204 and the negative sound on that hall's channel. At the threshold, 4999 cash is one short of
// the 5000 fee: the page stays at 1 with the no-money sound. Confirming again with 5000 joins and
// leaves 0.
TEST(GuildHalls, JoiningNeedsTheExperienceAndTheFee) {
    struct Case {
        const char* hall;
        double threshold;
        int guild, negativeChannel;
    };
    for (const Case& c : {Case{"EXPLORATION GUILD", 1000, 1, 7}, Case{"MERCHANT GUILD", 4000, 2, 5},
                          Case{"MERCENARY GUILD", 9000, 3, 5}}) {
        SCOPED_TRACE(c.hall);
        Hall short_of(c.hall, c.threshold - 1);
        short_of.Click(ListRow(1));
        EXPECT_EQ(short_of.gs.StationSubScreen, 204);
        EXPECT_TRUE(short_of.Played(SndNegative, c.negativeChannel));

        Hall h(c.hall, c.threshold);
        h.gs.Cash = 4999.0;
        h.Join();
        EXPECT_EQ(h.gs.StationSubScreen, 1);
        EXPECT_TRUE(h.Played(SndNoMoney, 5));
        EXPECT_FALSE(h.gs.GuildMember(c.guild));
        h.gs.Cash = 5000.0;
        h.Click(ConfirmButton);
        EXPECT_TRUE(h.gs.GuildMember(c.guild));
        EXPECT_EQ(h.Cash(), 0);
        EXPECT_EQ(h.gs.StationSubScreen, 0);
    }
}

// The page is reset to 0 and the calls cleared before each row, so each click's page and sound
// come from that row alone.
TEST(GuildHalls, ANonMemberIsRefusedEveryRowButTheJoin) {
    Hall h("MERCENARY GUILD");
    for (int row : {2, 3, 15}) {
        h.gs.StationSubScreen = 0;
        h.h.ClearCalls();
        h.Click(ListRow(row));
        EXPECT_EQ(h.gs.StationSubScreen, 201) << row;
        EXPECT_TRUE(h.Played(SndMembersOnly, 5));
    }
}

// From 13000 the container costs 3000 and widens a 500 hold to 1500. The repair unit then takes
// the remaining 10000. Virus protection, tried with nothing left, is refused.
TEST(GuildHalls, AMemberBuysEquipmentOnceAndTheContainerWidensTheHold) {
    Hall h("MERCHANT GUILD", 4000);
    h.Join();
    h.gs.Cash = 13000.0;
    h.gs.CargoFree = 500;
    h.Click(ListRow(2));
    ASSERT_EQ(h.gs.StationSubScreen, 2);
    h.Click(PageRow(1));
    EXPECT_EQ(h.gs.StationSubScreen, 301);
    h.Click(ConfirmButton);
    EXPECT_TRUE(h.gs.HasExtraCargo);
    EXPECT_EQ(h.gs.CargoFree, 1500);
    EXPECT_EQ(h.Cash(), 10000);
    EXPECT_EQ(h.gs.StationSubScreen, 2);
    // Owned, its row cannot be chosen again.
    h.Click(PageRow(1));
    EXPECT_EQ(h.gs.StationSubScreen, 2);
    h.Click(PageRow(3));  // AUTOMATIC REPAIR UNIT, 10000: exactly the cash
    h.Click(ConfirmButton);
    EXPECT_TRUE(h.gs.HasAutoRepair);
    EXPECT_EQ(h.Cash(), 0);
    h.Click(PageRow(2));
    h.h.ClearCalls();
    h.Click(ConfirmButton);
    EXPECT_FALSE(h.gs.HasVirusProtect);
    EXPECT_TRUE(h.Played(SndNoMoney, 5));
}

// The expected hold is the bought hull's own room plus the container's 1000, so the wider hold is
// kept across the new hull.
TEST(GuildHalls, TheContainersHoldOutlivesAHullPurchase) {
    AtDealer d;
    d.gs.HasExtraCargo = true;
    d.BuyHull(Explorer);
    EXPECT_EQ(d.gs.CargoFree, 1500 + 1000);
}

// A type 21 record at level 2 on board 2, the exploration guild, offered in its slot 1. The
// experience of 1000 meets that level and pays for joining. HallOffer(1) is the row below the join
// row, and the two passes let the briefing's gates run.
TEST(GuildHalls, AGuildMissionIsBriefedAndAccepted) {
    Hall h("EXPLORATION GUILD", 1000);
    h.Join();
    MissRec& m = h.Put(200, 21, 2, 2);
    m.TargetStation = HumanWilds;
    m.Reward = 1000;
    h.Offer(2, 1, 200);
    h.Click(HallOffer(1));
    h.h.Pass(2);
    ASSERT_EQ(h.gs.StationSubScreen, 100);
    h.Click(ConfirmButton);
    EXPECT_EQ(h.gs.MissCurrent(1), 200);
    EXPECT_EQ(h.gs.StationSubScreen, 0);
    EXPECT_EQ(h.gs.MissOffers(2, 1), 0);
}

}  // namespace
}  // namespace qv::test
