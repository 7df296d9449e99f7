// The fleet office: its menu, translators, loans, fines, charts and the
// starlane location.
#include <gtest/gtest.h>

#include <cmath>

#include "station/fleet_office.h"
#include "tests/station/docked.h"

namespace qv::test {
namespace {

struct Office : Docked {
    explicit Office(int planet = HomeStation) : Docked(planet) {
        ToWelcome();
        Open("FLEET OFFICE");
    }
    // Menu rows: 1 translators, 2 loans, 3 fines, 4 charts, 5 starlane.
    void Page(int row) { Click(ListRow(row)); }
};

TEST(FleetOffice, TheMenuOpensAPageAndANewClickOnTheOpenRowDoesNothing) {
    Office o;
    EXPECT_EQ(o.gs.StationSubScreen, 0);
    o.h.ClearCalls();
    o.Page(1);
    EXPECT_EQ(o.gs.StationSubScreen, 1);
    EXPECT_TRUE(o.Played(SndClick, 1));
    o.h.ClearCalls();
    o.Page(1);
    EXPECT_TRUE(o.Sounds().empty());
    o.Page(8);  // below the menu: an empty page
    EXPECT_EQ(o.gs.StationSubScreen, 8);
    o.Click(SectionExit);
    EXPECT_EQ(o.Section(), 1);
    EXPECT_EQ(o.gs.StationSubScreen, 0);
    EXPECT_EQ(o.gs.TermPrompt, 0);
}

TEST(FleetOffice, ATranslatorCostsExactlyTenThousand) {
    Office o;
    o.gs.Cash = 10000.0;
    o.Page(1);
    o.Click(PageRow(2));  // HAGEL, not owned
    ASSERT_EQ(o.gs.StationSubScreen, 52);
    o.Click(ConfirmButton);
    EXPECT_TRUE(o.gs.Translator(2));
    EXPECT_EQ(o.Cash(), 0);
    EXPECT_EQ(o.gs.StationSubScreen, 1);

    // Short of the price: the refusal, and the row stays chosen.
    o.gs.Translator(2) = false;
    o.gs.Cash = 9999.0;
    o.Click(PageRow(2));
    o.h.ClearCalls();
    o.Click(ConfirmButton);
    EXPECT_TRUE(o.Played(SndNoMoney, 5));
    EXPECT_FALSE(o.gs.Translator(2));
    EXPECT_EQ(o.gs.StationSubScreen, 52);

    // The quadrant lists two races: rows 3 and 4 do not answer.
    o.Click(PageRow(3));
    EXPECT_EQ(o.gs.StationSubScreen, 52);
}

TEST(FleetOffice, ALoanIsTakenAndRepaid) {
    Office o;
    GameState& gs = o.gs;
    o.Page(2);
    o.Click(PageRow(3));  // 25000 asks for more than 2000 experience
    EXPECT_EQ(gs.StationSubScreen, 2);
    o.Click(PageRow(1));
    ASSERT_EQ(gs.StationSubScreen, 101);
    o.Click(ConfirmButton);
    EXPECT_EQ(o.Cash(), 55000);
    EXPECT_TRUE(gs.LoanActive);
    EXPECT_EQ(gs.LoanMonths, 3);
    EXPECT_EQ(gs.LoanDebt.value_or(0), 6000);
    EXPECT_EQ(gs.StationSubScreen, 101);

    // The menu now says what its second row does.
    o.h.Pass(30);
    o.gs.Cash = 5999.0;
    o.h.ClearCalls();
    o.Click(ConfirmButton);
    EXPECT_TRUE(o.Played(SndNoMoney, 5));
    EXPECT_TRUE(gs.LoanActive);
    gs.Cash = 6000.0;
    o.Click(ConfirmButton);
    EXPECT_FALSE(gs.LoanActive);
    EXPECT_EQ(gs.LoanMonths, 0);
    EXPECT_EQ(o.Cash(), 0);
}

TEST(FleetOffice, LoansAskForExperience) {
    struct Case {
        double experience;
        int row;
        bool chosen;
    };
    const Case cases[] = {{0, 2, true}, {1500, 3, false}, {2001, 3, true}, {4000, 4, false}, {4000, 5, false},
                          {4001, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experience + c.row);
        Office o;
        o.gs.Experience = c.experience;
        o.Page(2);
        o.Click(PageRow(c.row));
        EXPECT_EQ(o.gs.StationSubScreen, c.chosen ? 100 + c.row : 2);
    }
}

TEST(FleetOffice, AFineMakesAHostileRaceTolerateThePlayerAgain) {
    Office o;
    GameState& gs = o.gs;
    gs.RaceRelation(1) = 30;
    o.Page(3);
    o.Click(PageRow(1));
    ASSERT_EQ(gs.StationSubScreen, 121);
    o.Click(ConfirmButton);
    EXPECT_EQ(gs.RaceRelation(1), 36);
    EXPECT_EQ(o.Cash(), 50000 - FineFor(30));
    // Now at peace: the button only clicks.
    o.Click(ConfirmButton);
    EXPECT_EQ(o.Cash(), 50000 - FineFor(30));

    // A fine larger than the cash takes it all; a cash below zero stays.
    gs.RaceRelation(2) = 0;
    gs.Cash = 100.0;
    o.Click(PageRow(2));
    o.Click(ConfirmButton);
    EXPECT_EQ(gs.RaceRelation(2), 36);
    EXPECT_EQ(o.Cash(), 0);
    gs.RaceRelation(2) = 35;
    gs.Cash = -40.0;
    o.Click(ConfirmButton);
    EXPECT_EQ(o.Cash(), -40);
    EXPECT_EQ(gs.RaceRelation(2), 36);

    // A row without a race: a click and nothing else.
    o.Click(PageRow(3));
    EXPECT_EQ(gs.StationSubScreen, 123);
    o.Click(ConfirmButton);
    EXPECT_EQ(o.Cash(), -40);
    EXPECT_GT(FineFor(0), FineFor(35));
}

TEST(FleetOffice, StationChartsChartEveryStationButThePirates) {
    Office o;
    GameState& gs = o.gs;
    gs.ChartOffer = 4;
    gs.Cash = 20000.0;
    o.Page(4);
    o.Click(ConfirmButton);
    EXPECT_EQ(o.Cash(), 0);
    EXPECT_TRUE(gs.HasStarCharts);
    EXPECT_TRUE(gs.PlanCharted(HomeStation) && gs.PlanCharted(HagelStation));
    EXPECT_FALSE(gs.PlanCharted(PirateBase) || gs.PlanCharted(HumanWilds));
}

TEST(FleetOffice, AClassChartChartsOnlyPlanetsOfItsClass) {
    Office o;
    GameState& gs = o.gs;
    gs.ChartOffer = 1;  // BARREN: planets 2 and 4
    gs.Cash = 4999.0;
    o.Page(4);
    o.h.ClearCalls();
    o.Click(ConfirmButton);
    EXPECT_TRUE(o.Played(SndNoMoney, 6));
    EXPECT_FALSE(gs.HasStarCharts);
    gs.Cash = 5000.0;
    o.Click(ConfirmButton);
    EXPECT_EQ(o.Cash(), 0);
    EXPECT_FALSE(gs.PlanCharted(HomeStation) || gs.PlanCharted(HagelStation));
    EXPECT_TRUE(gs.PlanCharted(HumanWilds) || gs.PlanCharted(PirateBase));

    // No planet of the class at all: no sale.
    gs.ChartOffer = 2;  // TERRAN: only the home planet
    gs.PlanType(HomeStation) = 5;
    gs.Cash = 9000.0;
    o.Click(ConfirmButton);
    EXPECT_EQ(o.Cash(), 9000);
}

bool NearAPlanet(const GameState& gs) {
    for (int p = 1; p <= gs.PlanCount; ++p)
        if (std::hypot(gs.PlanX(p).value_or(0) - gs.LaneX, gs.PlanY(p).value_or(0) - gs.LaneY) <= 200) return true;
    return false;
}

TEST(FleetOffice, TheStarlaneLiesNearAPlanetInsideTheQuadrantsFirstReaches) {
    Office o;
    GameState& gs = o.gs;
    gs.Cash = 100000.0;
    o.Page(5);
    o.Click(ConfirmButton);
    EXPECT_TRUE(gs.LaneKnown);
    EXPECT_EQ(o.Cash(), 50000);
    const int x = gs.LaneX, y = gs.LaneY;
    EXPECT_TRUE(x > 100 && x < 3000 && y > 100 && y < 3000) << x << "," << y;
    EXPECT_TRUE(NearAPlanet(gs));
    // Bought again: charged again, placed again.
    o.Click(ConfirmButton);
    EXPECT_EQ(o.Cash(), 0);
    EXPECT_TRUE(NearAPlanet(gs));

    // With no planet near the reaches there is nothing to sell.
    for (int p = 1; p <= gs.PlanCount; ++p) gs.PlanX(p) = 4500.0;
    gs.Cash = 60000.0;
    gs.LaneKnown = false;
    o.Click(ConfirmButton);
    EXPECT_EQ(o.Cash(), 60000);
    EXPECT_FALSE(gs.LaneKnown);
}

TEST(FleetOffice, ADismissedOfficerStaysAtThisStationAndCardsOpenFromTheCrewRows) {
    Office o;
    o.Hire(4, 13);
    o.Click(CrewRow(4));
    EXPECT_EQ(o.gs.StationSubScreen, 24);
    o.h.ClearCalls();
    o.Click(DismissZone(4));
    EXPECT_EQ(o.gs.Officer(4).PersonId, 0);
    EXPECT_EQ(o.gs.StationPeople(HomeStation, 3), 13);
    EXPECT_EQ(o.gs.StationSubScreen, 0);
    EXPECT_TRUE(o.Sounds().empty());
}

}  // namespace
}  // namespace qv::test
