/*
 * Tests of the bridge's three scanner buttons, each calling its handler directly on a fresh
 * Bridge. Butt_2_4 identifies ships in range or reports a hailed one, Butt_5_1 charts a near
 * planet or scans what lies alongside, and Butt_4_2 checks orbit and power for a medical scan.
 * Objects are placed as offsets from 1000 on each axis. Each test then reads the console lines,
 * the speaker, the page flag and the sounds the fixture recorded.
 */
#include "tests/bridge/bridge_fixture.h"

namespace qv::test {
namespace {

// Puts a ship of `type` in slot i and raises OShipCount to i when it is lower, so the slot falls
// inside the counted range; the count is never lowered.
void ShipInSlot(Bridge& b, int i, int16_t type, double x, double y) {
    if (b.gs.OShipCount < i) b.gs.OShipCount = static_cast<int16_t>(i);
    b.gs.OShipType(i) = type;
    b.gs.OShipX(i) = x;
    b.gs.OShipY(i) = y;
}

TEST(ShipScanner, IdentifiesShipsStrictlyWithinSensorRange) {
    Bridge b;
    // Distances from 1000 are 119.9, 120 and 119.5: the two under 120 are identified and exactly
    // 120 is not, so the range test is strict. Two identifications give two sounds, and no page is
    // raised.
    ShipInSlot(b, 1, 3, 1119.9, 1000);
    ShipInSlot(b, 2, 3, 1120, 1000);
    ShipInSlot(b, 3, 3, 1000, 880.5);
    Butt_2_4(b.g);
    EXPECT_TRUE(b.gs.OShipScanned(1));
    EXPECT_FALSE(b.gs.OShipScanned(2));
    EXPECT_TRUE(b.gs.OShipScanned(3));
    EXPECT_EQ(b.Sounds(), (SoundList{{11, 5}, {11, 5}}));
    EXPECT_FALSE(b.gs.PagePending);
    EXPECT_EQ(b.gs.ConsoleLine(2), "");
}

TEST(ShipScanner, UnderPoweredSensorsOnlyRefuse) {
    Bridge b;
    // 99.9 of sensor energy is enough to refuse, even for a ship only 10 away, and nothing is
    // identified.
    b.gs.EnergySensorLevel = 99.9;
    ShipInSlot(b, 1, 3, 1010, 1000);
    Butt_2_4(b.g);
    EXPECT_FALSE(b.gs.OShipScanned(1));
    EXPECT_EQ(b.gs.ConsoleLine(2), "WE DO NOT HAVE ENOUGH POWER ALLOCATED TO THE SENSOR SYSTEMS!");
    EXPECT_EQ(b.gs.Speaker, 2);
    EXPECT_TRUE(b.gs.PagePending);
    EXPECT_EQ(b.Sounds(), (SoundList{{8, 2}}));
}

TEST(ShipScanner, ReportsTheHailedShipByTypeAndStanding) {
    // Each case pairs a ship type and its race's standing with the expected lines. Across the
    // rows, a standing of 35 or less reads armed, 36 to 65 shields up and disarmed, and 66 to 100
    // shields down.
    const struct {
        int16_t type;
        int race;
        int16_t relation;
        const char *line2, *line3;
    } cases[] = {
        {12, 4, 50, "JAYTEES MILITARY", "SHIELDS UP, WEAPONS DISARMED"},
        {19, 7, 35, "PIRATES SCOUT", "SHIELDS UP, WEAPONS ARMED"},
        {14, 5, 36, "MARKEEN", "SHIELDS UP, WEAPONS DISARMED"},
        {5, 7, 65, "PIRATES PIRAT", "SHIELDS UP, WEAPONS DISARMED"},
        {17, 6, 66, "WOOT-AM", "SHIELDS DOWN, WEAPONS DISARMED"},
        {2, 1, 100, "HUMAN TRADER", "SHIELDS DOWN, WEAPONS DISARMED"},
        {9, 3, 0, "LAGEW SCOUT", "SHIELDS UP, WEAPONS ARMED"},
        {7, 2, 120, "HAGEL MILITARY", "OLD LINE"},  // a standing past 100 keeps the line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line2);
        Bridge b;
        // Hailed ships in every slot are reported, and from inside a nebula
        // too, although nothing is identified there.
        ShipInSlot(b, 480, c.type, 1030, 1000);
        b.gs.HailShip = 480;
        b.gs.InNebula = true;
        b.gs.RaceRelation(c.race) = c.relation;
        // Preset so that a standing that writes no third line, as 120 does, is seen to leave this
        // line untouched.
        b.gs.ConsoleLine(3) = "OLD LINE";
        Butt_2_4(b.g);
        EXPECT_FALSE(b.gs.OShipScanned(480));
        EXPECT_EQ(b.gs.ConsoleLine(1), "SCAN RESULTS SHOW:");
        EXPECT_EQ(b.gs.ConsoleLine(2), c.line2);
        EXPECT_EQ(b.gs.ConsoleLine(3), c.line3);
        EXPECT_EQ(b.gs.Speaker, 2);
        EXPECT_TRUE(b.gs.PagePending);
        EXPECT_EQ(b.Sounds(), (SoundList{{11, 5}}));
    }
}

TEST(ScienceScanner, ChartsAndReportsThePlanetInRange) {
    // Planet 2 lies 10 or 30 from the ship and planet 1 far off, and only the near one is charted.
    // In orbit (mode 3) an extra sound comes before the scan's. Race 7 replaces the planet
    // description with the pirate-station line.
    const struct {
        const char* name;
        int16_t mode;
        int race;
        double distance;
        const char* line2;
        SoundList sounds;
    } cases[] = {
        {"from orbit", 3, 1, 10, "TYPE: TERRAN,SIZE: MEDIUM,POP: HUMAN", {{4, 1}, {11, 6}}},
        {"near the planet", 1, 6, 30, "TYPE: TERRAN,SIZE: MEDIUM,POP: WOOTAM", {{11, 6}}},
        {"at a pirate base", 1, 7, 30, "PIRATE STATION! MORVATH SITUATION!", {{11, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge b;
        b.Planet(1, 3000, 3000);
        b.Planet(2, 1000 + c.distance, 1000, 50, c.race);
        b.gs.ScreenMode = c.mode;
        Butt_5_1(b.g);
        EXPECT_TRUE(b.gs.PlanCharted(2));
        EXPECT_FALSE(b.gs.PlanCharted(1));
        EXPECT_EQ(b.gs.ConsoleLine(1), "SCAN RESULTS:");
        EXPECT_EQ(b.gs.ConsoleLine(2), c.line2);
        EXPECT_EQ(b.gs.Speaker, 5);
        EXPECT_TRUE(b.gs.PagePending);
        EXPECT_EQ(b.Sounds(), c.sounds);
        // The button's state is cleared once the scan is done.
        EXPECT_EQ(b.gs.ButtState(5, 1), 0);
    }
}

TEST(ScienceScanner, InANebulaTheDustIsMeasuredAndThePlanetStillCharted) {
    Bridge b;
    b.Planet(1, 1020, 1000);
    b.gs.ScreenMode = 1;
    b.gs.InNebula = true;
    Butt_5_1(b.g);
    EXPECT_TRUE(b.gs.PlanCharted(1));
    const std::string l1 = b.gs.ConsoleLine(1);
    ASSERT_EQ(l1.rfind("THIS NEBULA CONTAINS ", 0), 0u);
    // The dust count is cut out between the 21-character prefix and the 10-character suffix. Only
    // its form is checked: one to four digits.
    const std::string n = l1.substr(21, l1.size() - 21 - 10);
    EXPECT_EQ(l1.substr(l1.size() - 10), " PARTICLES");
    EXPECT_FALSE(n.empty());
    EXPECT_LE(n.size(), 4u);
    EXPECT_EQ(n.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(b.gs.ConsoleLine(2), "OF SPACE DUST PER CUBIC METER!");
    EXPECT_EQ(b.gs.Speaker, 5);
}

TEST(ScienceScanner, InOpenSpaceLooksAtWhatIsAlongside) {
    // A pod 19 away is scanned and one 20 away is not. Inside an asteroid field the asteroid
    // report comes regardless of the pod. The first sound is the same in each case, and only the
    // second tells success from refusal.
    const struct {
        const char* name;
        bool asteroids;
        double podDistance;
        const char* line2;
        SoundList sounds;
    } cases[] = {
        {"a pod 19 away", false, 19, "THAT CARGO CHECKS ALL RIGHT.", {{11, 6}, {11, 6}}},
        {"a pod 20 away", false, 20, "NO OBJECT TO SCAN!", {{11, 6}, {8, 2}}},
        {"an asteroid field", true, 19, "ASTEROID SCAN COMPLETE!", {{11, 6}, {11, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge b;
        b.Planet(1, 3000, 3000);
        b.gs.PodX(30) = static_cast<int16_t>(1000 + c.podDistance);
        b.gs.PodY(30) = 1000;
        b.gs.InAsteroids = c.asteroids;
        Butt_5_1(b.g);
        EXPECT_EQ(b.gs.ConsoleLine(2), c.line2);
        EXPECT_EQ(b.gs.Speaker, 5);
        EXPECT_FALSE(b.gs.PlanCharted(1));
        EXPECT_EQ(b.Sounds(), c.sounds);
    }
}

TEST(ScienceScanner, RefusedWithoutPowerAndWhileTheViewerChanges) {
    // Each of these viewer modes refuses with the refusal sound, leaves the mode as set and starts
    // no pending scan.
    for (int16_t mode : {2, 4, 5, 6, 7}) {
        SCOPED_TRACE(mode);
        Bridge b;
        b.Planet(1, 1010, 1000);
        b.gs.ScreenMode = mode;
        Butt_5_1(b.g);
        EXPECT_EQ(b.gs.ScreenMode, mode);
        EXPECT_FALSE(b.gs.PlanCharted(1));
        EXPECT_FALSE(b.gs.ScanPending);
        EXPECT_EQ(b.Sounds(), (SoundList{{8, 2}}));
    }
    // In orbit with 99 of sensor energy, the power refusal comes instead and nothing is charted.
    Bridge b;
    b.Planet(1, 1010, 1000);
    b.gs.ScreenMode = 3;
    b.gs.EnergySensorLevel = 99.0;
    Butt_5_1(b.g);
    EXPECT_FALSE(b.gs.PlanCharted(1));
    EXPECT_EQ(b.gs.ConsoleLine(2), "WE DO NOT HAVE ENOUGH POWER ALLOCATED TO THE SENSOR SYSTEMS!");
    EXPECT_EQ(b.gs.Speaker, 5);
    EXPECT_EQ(b.Sounds(), (SoundList{{8, 2}}));
}

TEST(MedicalScanner, WantsOrbitAndPower) {
    Bridge b;
    b.gs.ScreenMode = 1;
    b.gs.PodX(1) = 1000;
    b.gs.PodY(1) = 1000;
    b.gs.PodVirus(1) = true;
    Butt_4_2(b.g);
    EXPECT_EQ(b.gs.ConsoleLine(2), "WE MUST ENTER ORBIT FIRST.");
    EXPECT_EQ(b.gs.Speaker, 1);
    EXPECT_EQ(b.Sounds(), (SoundList{{11, 4}}));

    // The mode is still 1, yet now the power refusal comes and the medic speaks, so power is
    // checked before orbit.
    b.gs.EnergySensorLevel = 99.0;
    Butt_4_2(b.g);
    EXPECT_EQ(b.gs.ConsoleLine(2), "WE DO NOT HAVE ENOUGH POWER ALLOCATED TO THE SENSOR SYSTEMS!");
    EXPECT_EQ(b.gs.Speaker, 4);
    EXPECT_EQ(b.Sounds(), (SoundList{{8, 2}}));
}

}  // namespace
}  // namespace qv::test
