// The meeting lounge: hiring, cards, dismissal, news and the pirates' offers.
#include <gtest/gtest.h>

#include "terminal/crew.h"
#include "tests/station/docked.h"

namespace qv::test {
namespace {

struct Lounge : Docked {
    explicit Lounge(int planet = HomeStation) : Docked(planet) {
        ToWelcome();
        Open("MEETING LOUNGE");
    }
    // Opens the card of the candidate in row r and confirms the hire.
    void HireRow(int r) {
        Click(ListRow(r));
        Click(ConfirmButton);
    }
};

TEST(Lounge, TheCardsNameTheHireFeeAndTheSalary) {
    Docked d;
    const auto med = PersonCard(d.gs, 13, true);
    EXPECT_EQ(med[0], "NAME:            MIRA MED");
    EXPECT_EQ(med[1], "RACE:            HUMAN");
    EXPECT_EQ(med[2], "FUNCTION:        MEDICAL OFFICER");
    EXPECT_EQ(med[3], "SKILL:           POOR");
    EXPECT_EQ(med[4], "SALLARY:         \x8A 2000 + \x8A 180 PER MONTH");
    const auto nobody = PersonCard(d.gs, 0, true);
    EXPECT_EQ(nobody[1], "RACE:            ");
    EXPECT_EQ(nobody[4], "SALLARY:         \x8A 0 + \x8A 0 PER MONTH");
    // The fleet office's card shows the salary alone.
    EXPECT_EQ(PersonCard(d.gs, 30, false)[4], "SALLARY:         \x8A 500 PER MONTH");
    EXPECT_EQ(PersonCard(d.gs, 30, false)[1], "RACE:            HAGEL");
}

TEST(Lounge, HiringTakesTheFeeOnlyWhenThereIsMoreCashThanIt) {
    struct Case {
        double cash;
        bool hired;
    };
    for (const Case c : {Case{500, false}, Case{501, true}}) {
        SCOPED_TRACE(c.cash);
        Lounge l;
        l.gs.Cash = c.cash;
        l.h.ClearCalls();
        l.HireRow(1);  // ANNA NAV, a navigator: 500
        EXPECT_EQ(l.gs.Officer(1).PersonId, c.hired ? 3 : 0);
        EXPECT_EQ(l.Cash(), c.hired ? 1 : 500);
        EXPECT_EQ(l.gs.BarState, 0);
        EXPECT_TRUE(l.Played(c.hired ? SndClick : SndNoMoney, c.hired ? 1 : 5));
        // The people behind the candidate move up.
        EXPECT_EQ(l.gs.StationPeople(HomeStation, 1), c.hired ? 22 : 3);
        EXPECT_EQ(l.gs.StationPeople(HomeStation, 2), c.hired ? 0 : 22);
    }
}

TEST(Lounge, ANewOfficerTakesOverThePostsFlagsAndTheOldOneStaysBehind) {
    for (const int held : {30, 0}) {  // OLAF NAV in the post, or nobody
        SCOPED_TRACE(held);
        Lounge l;
        GameState& gs = l.gs;
        l.Hire(1, held);
        OfficerRec& post = gs.Officer(1);
        post.Health = 12.0, post.Infected = post.Quarantined = post.InTreatment = post.SalaryDue = true;
        post.UnpaidMonths = 3;
        l.HireRow(1);
        EXPECT_EQ(post.PersonId, 3);
        EXPECT_EQ(post.Health.value_or(0), 90);
        EXPECT_EQ(post.UnpaidMonths, 0);
        // The infection, its quarantine and this month's salary go on with the post.
        EXPECT_TRUE(post.Infected && post.Quarantined && post.InTreatment && post.SalaryDue);
        EXPECT_EQ(gs.StationPeople(HomeStation, 1), held != 0 ? 30 : 22);  // OLAF stands where ANNA did
        EXPECT_EQ(l.Cash(), 49500);
    }
}

TEST(Lounge, AHireSetsTheTreatmentAndRepairTimeAndFreesResearch) {
    Lounge l;
    GameState& gs = l.gs;
    gs.ShipHardpoints = 12;
    gs.MedicalPool = 77;
    l.Hire(5, 17);
    gs.ButtState(5, 2) = 1;
    l.HireRow(2);  // the engineer: MED still vacant
    EXPECT_EQ(gs.MedicalPool, 0);
    EXPECT_EQ(gs.RepairPool, 480);
    EXPECT_EQ(gs.ButtState(5, 2), 0);

    gs.StationPeople(HomeStation, 1) = 13;  // MIRA MED, skill 2
    l.HireRow(1);
    EXPECT_EQ(gs.Officer(4).PersonId, 13);
    EXPECT_EQ(gs.MedicalPool, 218);
}

TEST(Lounge, ADismissedOfficerSettlesOnAPlanetOfTheStationsRaceWithoutAStation) {
    Lounge l;
    l.Hire(6, 22);
    l.gs.StationPeople(HumanWilds, 1) = 3;
    l.h.ClearCalls();
    l.Click(DismissZone(6));
    EXPECT_EQ(l.gs.Officer(6).PersonId, 0);
    EXPECT_EQ(l.gs.StationPeople(HumanWilds, 2), 22);
    EXPECT_TRUE(l.Played(SndReport, 1));

    // Every pirate planet has a station: at a pirate base the officer
    // leaves and is listed nowhere.
    Lounge p(PirateBase);
    p.gs.StationPeople(HomeStation, 2) = 0;
    p.Hire(6, 22);
    p.Click(DismissZone(6));
    EXPECT_EQ(p.gs.Officer(6).PersonId, 0);
    for (int planet = 0; planet <= 4; ++planet)
        for (int j = 1; j <= 10; ++j) EXPECT_NE(p.gs.StationPeople(planet, j), 22);
}

TEST(Lounge, NewsShowsTheStationsVersionOfTheStory) {
    Lounge l;
    const int news = LoungeNewsRow(l.gs);
    EXPECT_EQ(news, 3);
    l.Click(ListRow(news));
    EXPECT_EQ(l.gs.BarState, 30);
    EXPECT_TRUE(l.gs.NewsPic);
    // Clicking NEWS again does nothing, not even a sound.
    l.h.ClearCalls();
    l.Click(ListRow(news));
    EXPECT_TRUE(l.Sounds().empty());
    // The story stays for the whole visit.
    const int story = l.gs.NewsIndex;
    l.h.Pass(300);
    EXPECT_EQ(l.gs.NewsIndex, story);
}

TEST(Lounge, ThePiratesSellTheirThreeItems) {
    Lounge l(PirateBase);
    GameState& gs = l.gs;
    const int offer = LoungeNewsRow(gs) + 1;
    l.Click(ListRow(offer));
    ASSERT_EQ(gs.BarState, 31);
    l.Click(PageRow(1));
    ASSERT_EQ(gs.BarState, 41);

    // Too little cash: the refusal, on channel 6 for the decoder.
    gs.Cash = 6999.0;
    l.h.ClearCalls();
    l.Click(ConfirmButton);
    EXPECT_TRUE(l.Played(SndNoMoney, 6));
    EXPECT_EQ(gs.BarState, 41);
    EXPECT_FALSE(gs.HasBlackDecoder);

    // Exactly the price buys it.
    gs.Cash = 7000.0;
    l.Click(ConfirmButton);
    EXPECT_TRUE(gs.HasBlackDecoder);
    EXPECT_EQ(l.Cash(), 0);
    EXPECT_EQ(gs.BarState, 31);
    // An owned item cannot be chosen again.
    l.Click(PageRow(1));
    EXPECT_EQ(gs.BarState, 31);

    gs.Cash = 100.0;
    l.Click(PageRow(3));
    l.h.ClearCalls();
    l.Click(ConfirmButton);
    EXPECT_TRUE(l.Played(SndNoMoney, 1));
}

TEST(Lounge, TheConfirmButtonDoesNothingWithNoCandidateChosen) {
    Lounge l;
    l.Click(ConfirmButton);
    l.Click(CrewRow(2));  // an officer's card
    EXPECT_EQ(l.gs.BarState, 22);
    l.Click(ConfirmButton);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(l.gs.Officer(i).PersonId, 0);
    EXPECT_EQ(l.Cash(), 50000);
}

TEST(Lounge, TheExitReturnsToTheWelcome) {
    Lounge l;
    l.Click(ListRow(1));
    l.Click(SectionExit);
    EXPECT_EQ(l.Section(), 1);
    EXPECT_EQ(l.gs.BarState, 0);
    EXPECT_EQ(l.gs.StationSubScreen, 0);
    EXPECT_EQ(l.gs.TermLine(1), "WELCOME TO EARTHA STATION!");
}

}  // namespace
}  // namespace qv::test
