/*
 * Tests of the tractor beam button Butt_1_8 on a fresh Bridge, with debris and cargo pods placed
 * as offsets from 1000. The handler refuses by place or by a hail, or pulls debris in reach aboard
 * and moves it far away. A pod comes aboard with its virus cleared. An infected pickup infects one
 * present officer, and the medical post's skill decides what is reported. Goods drawn for a pickup
 * come out of CargoFree, and infected debris brings none.
 */
#include "tests/bridge/bridge_fixture.h"
#include "state/nearby.h"

namespace qv::test {
namespace {

// Units of the six commodities a pickup can bring.
int PickupGoods(const GameState& gs) {
    return gs.CargoFood + gs.CargoWater + gs.CargoOre + gs.CargoComputers + gs.CargoMachinery + gs.CargoPlastics;
}

// Places debris j at (x, y) and marks it active, as the tests expect a pulled piece to end up
// inactive.
void DebrisAt(Bridge& b, int j, int16_t x, int16_t y, bool virus = false) {
    b.gs.DebrisX(j) = x;
    b.gs.DebrisY(j) = y;
    b.gs.DebrisVirus(j) = virus;
    b.gs.DebrisActive(j) = true;
}

// Pods have no active flag here, so placing one only sets its position and virus.
void PodAt(Bridge& b, int j, int16_t x, int16_t y, bool virus = false) {
    b.gs.PodX(j) = x;
    b.gs.PodY(j) = y;
    b.gs.PodVirus(j) = virus;
}

TEST(TractorBeam, NothingInReachIsRefusedByPlace) {
    // With nothing near, mode 0 and mode 1 each refuse with their own line, a sound and a page.
    // Mode 7 and any hailed ship give no line, no sound and no page. In the hailed case a pod only
    // 5 away stays where it is.
    const struct {
        int16_t mode, hail;
        const char* line2;
        SoundList sounds;
    } cases[] = {
        {0, 0, "WE MUST CLOSE ON OBJECT IN ORDER TO USE TRACTOR BEAM.", {{8, 3}}},
        {1, 0, "WE CANNOT USE TRACTOR BEAM IN PLANET VICINITY.", {{8, 3}}},
        {7, 0, "", {}},
        {0, 450, "", {}},  // a hailed ship, any slot: the beam does nothing at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line2);
        Bridge b;
        b.gs.ScreenMode = c.mode;
        b.gs.HailShip = c.hail;
        if (c.hail) PodAt(b, 1, 1005, 1000);
        Butt_1_8(b.g);
        EXPECT_EQ(b.gs.ConsoleLine(2), c.line2);
        EXPECT_EQ(b.gs.PagePending, !c.sounds.empty());
        EXPECT_EQ(b.Sounds(), c.sounds);
        if (c.hail) { EXPECT_EQ(b.gs.PodX(1), 1005); }
    }
}

TEST(TractorBeam, DebrisComesAboardOnceAndIsGone) {
    // A free count of 0 checks that a full hold still takes the debris away but adds no goods.
    for (int16_t free : {10, 0}) {
        SCOPED_TRACE(free);
        Bridge b;
        b.gs.CargoFree = free;
        DebrisAt(b, 4, 1019, 1000);
        Butt_1_8(b.g);
        EXPECT_EQ(b.gs.ConsoleLine(2), "DEBRIS HAS BEEN SUCCESSFULY TRACTORED ABOARD.");
        EXPECT_EQ(b.gs.Speaker, 1);
        EXPECT_EQ(b.Sounds(), (SoundList{{5, 5}}));
        // Taken, full hold or not: it lies elsewhere, off the map, and a
        // second pull finds nothing.
        EXPECT_FALSE(b.gs.DebrisActive(4));
        EXPECT_GE(ShipDistance(b.gs, b.gs.DebrisX(4), b.gs.DebrisY(4)), 20);
        EXPECT_GE(b.gs.DebrisX(4), 100);
        EXPECT_LE(b.gs.DebrisX(4), 4899);
        // Goods drawn stay under 20 and come straight out of CargoFree.
        const int goods = PickupGoods(b.gs);
        EXPECT_LT(goods, 20);
        EXPECT_EQ(b.gs.CargoFree, free - goods);
        if (free == 0) { EXPECT_EQ(goods, 0); }
        Butt_1_8(b.g);
        EXPECT_EQ(b.gs.ConsoleLine(2), "WE MUST CLOSE ON OBJECT IN ORDER TO USE TRACTOR BEAM.");
    }
}

TEST(TractorBeam, AllDebrisInReachComesAboardAndGoodsAreDrawnOnce) {
    Bridge b;
    b.gs.CargoFree = 1;  // room for nothing: every draw is 0
    // The two pieces lie 10 away on different axes, and each pull plays its own sound.
    DebrisAt(b, 2, 1010, 1000);
    DebrisAt(b, 9, 1000, 1010);
    Butt_1_8(b.g);
    EXPECT_NE(b.gs.DebrisX(2), 1010);
    EXPECT_NE(b.gs.DebrisY(9), 1010);
    EXPECT_EQ(b.Sounds(), (SoundList{{5, 5}, {5, 5}}));
    EXPECT_EQ(PickupGoods(b.gs), 0);
    EXPECT_EQ(b.gs.CargoFree, 1);
}

TEST(TractorBeam, AVirusInfectsACrewmanAndTheMedicSaysWhatHeSees) {
    struct Case {
        const char* name;
        bool pod;
        int medicSkill;  // 0: the medical post is vacant
        std::vector<std::string> lines;
        int speaker;
    };
    // Medics of skill 3 and 2 name the infected crewman and advise quarantine. A vacant post or a
    // skill-1 medic gives only the weird-object line, spoken by post 4. The placeholder in the
    // fourth line is swapped for the victim's name below.
    const Case cases[] = {
        {"debris, a good medic", false, 3,
         {"", "DEBRIS HAS BEEN SUCCESSFULY TRACTORED ABOARD.", "", "_# HAS BEEN INFECTED",
          "WITH A MALICIOUS VIRUS! WE SHOULD QUARANTINE THE", "INFECTED CREWMEMBERS IMMEDIATELY!"},
         1},
        {"debris, no medic", false, 0, {"", "THERE IS SOMETHING WEIRD ABOUT THAT DEBRIS.", "", "", "", ""}, 4},
        {"pod, a good medic", true, 2,
         {"", "CARGO HAS BEEN SUCCESSFULY TRACTORED ABOARD.", "", "_# HAS BEEN INFECTED",
          "WITH A MALICIOUS VIRUS! WE SHOULD QUARANTINE THE", "INFECTED CREWMEMBERS IMMEDIATELY!"},
         4},
        {"pod, a poor medic", true, 1, {"", "THERE IS SOMETHING WEIRD ABOUT THAT CARGO.", "", "", "", ""}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge b;
        b.gs.CargoFree = 50;
        if (c.medicSkill == 0) b.gs.Officer(4).PersonId = 0;
        else b.gs.Person(4).Skill = static_cast<int16_t>(c.medicSkill);
        if (c.pod) PodAt(b, 5, 1000, 1015, true);
        else DebrisAt(b, 5, 1000, 1015, true);
        DebrisAt(b, 6, 1015, 1000);  // a later clean piece
        Butt_1_8(b.g);

        // Exactly one of the six posts must be infected, and it must be a post with an officer.
        int victims = 0, victim = 0;
        for (int p = 1; p <= 6; ++p)
            if (b.gs.Officer(p).Infected) ++victims, victim = p;
        ASSERT_EQ(victims, 1);
        EXPECT_NE(b.gs.Officer(victim).PersonId, 0);
        std::vector<std::string> expected = c.lines;
        if (expected[3] == "_# HAS BEEN INFECTED")
            expected[3] = "_" + b.gs.Person(b.gs.Officer(victim).PersonId).Name + " HAS BEEN INFECTED";
        EXPECT_EQ(b.Console(), expected);
        EXPECT_EQ(b.gs.Speaker, c.speaker);
        // The search ends at the infection: the clean piece stays.
        EXPECT_EQ(b.gs.DebrisX(6), 1015);
        // Goods follow a pod, never debris that infected someone. A pod comes back clean; debris keeps its virus.
        if (c.pod) {
            EXPECT_FALSE(b.gs.PodVirus(5));
        } else {
            EXPECT_EQ(PickupGoods(b.gs), 0);
            EXPECT_TRUE(b.gs.DebrisVirus(5));
        }
    }
}

TEST(TractorBeam, AVirusThatFindsNobodyGivesThePlainPickup) {
    Bridge b;
    // Even posts are already infected and odd posts vacant, so no officer is left to catch the
    // virus. The pod comes aboard as a plain pickup with its virus cleared.
    for (int p = 1; p <= 6; ++p) b.gs.Officer(p).Infected = p % 2 == 0;
    for (int p = 1; p <= 6; p += 2) b.gs.Officer(p).PersonId = 0;
    PodAt(b, 1, 1000, 1000, true);
    Butt_1_8(b.g);
    EXPECT_EQ(b.gs.ConsoleLine(2), "CARGO HAS BEEN SUCCESSFULY TRACTORED ABOARD.");
    EXPECT_EQ(b.gs.Speaker, 1);
    EXPECT_FALSE(b.gs.PodVirus(1));
}

}  // namespace
}  // namespace qv::test
