#include "ship/health.h"
#include "tests/ship/ship_test.h"

namespace qv::test {
namespace {

class Health : public ShipRules {
protected:
    double HealthOf(int post) { return gs().Officer(post).Health.value_or(-1); }
};

TEST_F(Health, WeakLifeSupportAndTheVirusCostHealthAndTreatmentHeals) {
    gs().EnergyLifeSupportLevel = 50.0;
    gs().Officer(3).Infected = true;
    UpdateHealth(g());
    EXPECT_DOUBLE_EQ(HealthOf(1), 89);
    EXPECT_DOUBLE_EQ(HealthOf(3), 88.95);

    gs().EnergyLifeSupportLevel = 100.0;
    gs().OfficerTreatment(3) = 50.0;
    SetSkill(3, 3);  // the patient's own skill adds to the healing
    UpdateHealth(g());
    EXPECT_DOUBLE_EQ(HealthOf(1), 89);
    EXPECT_NEAR(HealthOf(3), 88.95 - 0.05 + 0.25 + 0.06, 1e-9);

    gs().Officer(3).Quarantined = true;  // isolated: no loss, no healing
    const double before = HealthOf(3);
    UpdateHealth(g());
    EXPECT_EQ(HealthOf(3), before);

    gs().TimeStep = 0.1 / 60;  // in orbit nothing changes
    gs().EnergyLifeSupportLevel = 0.0;
    UpdateHealth(g());
    EXPECT_DOUBLE_EQ(HealthOf(1), 89);
}

TEST_F(Health, PassingAHundredCuresAndGivesTheTimeBack) {
    gs().Officer(2).Health = 99.9;
    gs().OfficerTreatment(2) = 40.0;
    gs().MedicalPool = 10;
    UpdateHealth(g());
    EXPECT_EQ(HealthOf(2), 100);
    EXPECT_EQ(gs().OfficerTreatment(2), 0.0);
    EXPECT_EQ(gs().MedicalPool, 50);
    EXPECT_EQ(gs().ConsoleLine(2), "CREWMAN " + gs().Person(gs().Officer(2).PersonId).Name + " WAS SUCCESSFULLY CURED!");
    EXPECT_FALSE(gs().PagePending);
    EXPECT_EQ(gs().Speaker, PostMed);
    EXPECT_EQ(LastSound(h), std::make_pair(2, 2));
}

TEST_F(Health, AnOfficerDiesAtHealthZeroAndHisTimeStaysWithThePost) {
    // Life support at 0 costs 2 a pass: from 90 to exactly 0 in 45 passes.
    gs().EnergyLifeSupportLevel = 0.0;
    for (int p = 2; p <= 6; ++p) gs().Officer(p).Health = 100.0;
    gs().OfficerTreatment(1) = 30.0;
    gs().MedicalPool = 5;
    const std::string name = gs().Person(gs().Officer(1).PersonId).Name;
    for (int pass = 0; pass < 44; ++pass) UpdateHealth(g());
    EXPECT_DOUBLE_EQ(HealthOf(1), 2);
    UpdateHealth(g());
    EXPECT_EQ(HealthOf(1), 0);
    EXPECT_EQ(gs().Officer(1).PersonId, 0);
    EXPECT_EQ(gs().OfficerTreatment(1), 30.0);
    EXPECT_EQ(gs().MedicalPool, 5);
    EXPECT_EQ(gs().ConsoleLine(1), "MEDICAL REPORTS INCLUDE:");
    EXPECT_EQ(gs().ConsoleLine(2), "CREWMAN " + name + " HAS DECEASED!");
    EXPECT_TRUE(gs().PagePending);
    EXPECT_EQ(LastSound(h), std::make_pair(8, 3));
    // The walk stopped at the death: the later posts lost nothing this pass.
    EXPECT_DOUBLE_EQ(HealthOf(2), 100 - 2 * 45 + 2);
}

TEST_F(Health, TreatmentTimeGoesToEveryPostBelowFullHealthVacantOrNot) {
    gs().MedicalPool = 100;
    gs().Officer(1).Health = 100.0;
    AllotTreatment(g(), 1, 489);  // full health: nothing, not even the click
    EXPECT_EQ(gs().OfficerTreatment(1), VarNum{});
    EXPECT_EQ(LastSound(h), std::make_pair(0, 0));
    Vacate(2);  // left at 90: the empty post takes time, and keeps it
    AllotTreatment(g(), 2, 406);
    EXPECT_EQ(gs().OfficerTreatment(2), 20.0);
    EXPECT_EQ(gs().MedicalPool, 80);
    UpdateHealth(g());
    EXPECT_EQ(HealthOf(2), 90);
    EXPECT_EQ(gs().OfficerTreatment(2), 20.0);
    gs().MedicalPool = 100;

    gs().ButtState(4, 1) = 1;
    gs().CursorPos = {489, 332};  // post 3's bar: 99 units asked, the pool's 100 can give them
    CheckShipPanels(g());
    EXPECT_EQ(gs().OfficerTreatment(3), 99.0);
    EXPECT_EQ(gs().MedicalPool, 1);
    EXPECT_EQ(LastSound(h), std::make_pair(4, 1));
    gs().CursorPos = {386, 355};  // post 4's last line: asks for 0
    gs().OfficerTreatment(4) = 10.0;
    CheckShipPanels(g());
    EXPECT_EQ(gs().OfficerTreatment(4), 0.0);
    EXPECT_EQ(gs().MedicalPool, 11);
}

TEST_F(Health, QuarantineAndCureNeedAnInfectedOfficerAndASkilledMedic) {
    gs().ButtState(4, 4) = 1;
    gs().Officer(2).Infected = true;
    const auto click = [&](int x, int y) {
        gs().CursorPos = {x, y};
        CheckShipPanels(g());
    };
    SetSkill(PostMed, 1);  // no button is shown, and none acts
    click(400, 322);
    click(480, 322);
    EXPECT_FALSE(gs().Officer(2).Quarantined);
    EXPECT_TRUE(gs().Officer(2).Infected);

    SetSkill(PostMed, 3);  // quarantine only
    click(400, 322);
    EXPECT_TRUE(gs().Officer(2).Quarantined);
    click(480, 322);
    EXPECT_TRUE(gs().Officer(2).Infected);
    click(446, 322);  // between the buttons
    EXPECT_TRUE(gs().Officer(2).Quarantined);

    SetSkill(PostMed, 4);
    gs().Officer(2).Health = 2.0;  // too weak for either
    click(480, 322);
    EXPECT_TRUE(gs().Officer(2).Infected);
    gs().Officer(2).Health = 2.5;
    click(510, 326);
    EXPECT_FALSE(gs().Officer(2).Infected);
    EXPECT_FALSE(gs().Officer(2).Quarantined);
    EXPECT_EQ(LastSound(h), std::make_pair(4, 1));
}

TEST_F(Health, ASevereInjuryStrikesAnOfficerOtherThanTheMedic) {
    for (int p : {1, 2, 3, 5, 6}) Vacate(p);
    gs().ShipEvent(7).Active = true;
    HandleShipEvent7(g());
    EXPECT_TRUE(gs().ShipEvent(7).Active);  // only the medic aboard: it waits
    EXPECT_EQ(HealthOf(4), 90);

    gs().Officer(5).PersonId = 30;
    gs().Officer(5).Health = 80.0;
    HandleShipEvent7(g());
    EXPECT_FALSE(gs().ShipEvent(7).Active);
    EXPECT_GE(HealthOf(5), 32);
    EXPECT_LT(HealthOf(5), 48);
    EXPECT_EQ(gs().ConsoleLine(1), "CAPTAIN! OUR SCIENCE OFFICER " + gs().Person(30).Name);
    EXPECT_EQ(gs().ConsoleLine(2), "HAS BEEN INJURED SEVERELY!");
}

}  // namespace
}  // namespace qv::test
