// The lounge's board through the game: a briefing opened, a trade mission
// accepted with its hold reserved, and the refusals.
#include <gtest/gtest.h>

#include "tests/missions/mission_fixture.h"

namespace qv::test {
namespace {

// At the home station two people stand before NEWS: offer s is row 3 + s.
Point LoungeOffer(int s) { return ListRow(3 + s); }

struct AtLounge : MissionDock {
    AtLounge() {
        Trade(100, 300, HagelStation, 1234, 77);
        Offer(1, 1, 100);
        gs.CargoFree = 300;
        Open("MEETING LOUNGE");
    }
    void OpenOffer(int s) {
        Click(LoungeOffer(s));
        h.Pass(2);  // the briefing's gates run as it is drawn
    }
};

TEST(Boards, ATradeMissionReservesExactlyItsHold) {
    AtLounge l;
    l.OpenOffer(1);
    ASSERT_EQ(l.gs.StationSubScreen, 100);
    l.h.ClearCalls();
    l.Click(ConfirmButton);
    EXPECT_EQ(l.gs.MissCurrent(1), 100);
    EXPECT_EQ(l.gs.MissStatus(1), 0);
    EXPECT_EQ(l.gs.CargoFree, 0);
    EXPECT_EQ(l.gs.MissOffers(1, 1), 0);
    EXPECT_EQ(l.gs.StationSubScreen, 0);
    EXPECT_TRUE(l.Played(SndClick, 1));
}

TEST(Boards, OneUnitShortOfRoomIsRefusedAndTheOfferStays) {
    AtLounge l;
    l.gs.CargoFree = 299;
    l.OpenOffer(1);
    l.h.ClearCalls();
    l.Click(ConfirmButton);
    EXPECT_EQ(l.gs.StationSubScreen, 202);
    EXPECT_TRUE(l.Played(SndNoCargoRoom, 4));
    EXPECT_EQ(l.gs.MissCurrent(1), 0);
    EXPECT_EQ(l.gs.CargoFree, 299);
    EXPECT_EQ(l.gs.MissOffers(1, 1), 100);
}

TEST(Boards, WithBothSlotsTakenTheBriefingTurnsToTheRefusalAndNothingIsTaken) {
    AtLounge l;
    l.Put(5, 13);
    l.Put(6, 14);
    l.Hold(1, 5);
    l.Hold(2, 6);
    l.OpenOffer(1);
    EXPECT_EQ(l.gs.StationSubScreen, 200);
    l.Click(ConfirmButton);
    EXPECT_EQ(l.gs.MissCurrent(1), 5);
    EXPECT_EQ(l.gs.MissCurrent(2), 6);
    EXPECT_EQ(l.gs.CargoFree, 300);
}

TEST(Boards, AnOfferCodePastTheTenSlotsAndAMissionAlreadyHeldAreRefused) {
    AtLounge l;
    l.gs.StationSubScreen = 110;
    l.h.Pass(2);
    l.Click(ConfirmButton);
    EXPECT_EQ(l.gs.MissCurrent(1), 0);
    EXPECT_EQ(l.gs.CargoFree, 300);
    // The same record in slot 1 and on the board: it cannot take slot 2 too.
    l.Hold(1, 100);
    l.gs.StationSubScreen = 0;
    l.OpenOffer(1);
    l.Click(ConfirmButton);
    EXPECT_EQ(l.gs.MissCurrent(2), 0);
    EXPECT_EQ(l.gs.CargoFree, 300);
}

TEST(Boards, AnOfferAboveTheCaptainsLevelIsRefusedExceptAtThePirates) {
    AtLounge l;
    l.gs.MissSpec(100).Level = 2;
    l.gs.Experience = 999.0;
    l.OpenOffer(1);
    EXPECT_EQ(l.gs.StationSubScreen, 203);
    EXPECT_EQ(l.gs.BarState, 0);
}

}  // namespace
}  // namespace qv::test
