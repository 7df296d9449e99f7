/*
 * Checks HandleShipEvent8. It damages a component whose condition is above 20 to about half; with
 * none above 20, a worn-out component may be destroyed and its weight freed. The record is cleared
 * when the event acts and stays active when it finds nothing.
 */
#include "tests/ship/ship_test.h"

namespace qv::test {
namespace {

using Malfunction = ShipRules;

TEST_F(Malfunction, AComponentAboveTwentyPointsIsDamagedToHalf) {
    for (int i = 1; i <= 8; ++i) gs().HardpointCond(i) = 10.0;
    gs().HardpointCond(WeaponHp) = 100.0;
    gs().HardpointCond(GeneratorHp) = 500.0;  // a generator is never a candidate
    gs().ShipEvent(8).Active = true;
    HandleShipEvent8(g());
    // A condition of 100 ends in [40, 60): roughly halved, with some spread.
    EXPECT_GE(*gs().HardpointCond(WeaponHp), 40);
    EXPECT_LT(*gs().HardpointCond(WeaponHp), 60);
    EXPECT_EQ(gs().HardpointCond(GeneratorHp), 500.0);
    EXPECT_FALSE(gs().ShipEvent(8).Active);
    EXPECT_EQ(gs().ConsoleLine(1), "CAPTAIN! OUR HUMAN LASER CANNON");
    EXPECT_EQ(gs().Speaker, PostMed);
}

TEST_F(Malfunction, WithNothingToDamageAWornOutComponentMayExplode) {
    gs().ShipHardpoints = 1;  // every draw falls on the generator
    gs().HardpointCond(GeneratorHp) = 1.5;
    const int16_t carry = gs().ShipCarryFree;
    gs().ShipEvent(8).Active = true;
    HandleShipEvent8(g());
    EXPECT_EQ(gs().HardpointComp(GeneratorHp, 1), 0);
    // Destroying the generator frees 200 units of carry space.
    EXPECT_EQ(gs().ShipCarryFree, carry + 200);
    EXPECT_EQ(gs().ConsoleLine(2), "HUMAN SOLAR COLLECTOR THAT HAS BEEN CAUGHT IN");
    EXPECT_FALSE(gs().ShipEvent(8).Active);

    // An empty hardpoint: nothing happens and the record waits.
    gs().ShipEvent(8).Active = true;
    HandleShipEvent8(g());
    EXPECT_TRUE(gs().ShipEvent(8).Active);
}

}  // namespace
}  // namespace qv::test
