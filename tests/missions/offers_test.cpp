// The offers of the boards by the captain's level, at an ordinary and at a
// pirate station, and the draws that find nothing.
#include <gtest/gtest.h>

#include <vector>

#include "missions/mission_rules.h"
#include "tests/missions/mission_fixture.h"

namespace qv::test {
namespace {

std::vector<int> Levels(const GameState& gs, int board) {
    std::vector<int> levels;
    for (int s = 1; s <= 10; ++s)
        if (gs.MissOffers(board, s) != 0) levels.push_back(gs.MissSpec(gs.MissOffers(board, s)).Level);
    return levels;
}

TEST(Offers, EachLevelGetsItsBoardsAndTheExplorersAlwaysHaveTheirSurvey) {
    struct Case {
        double xp;
        int level;
        std::vector<int> lounge, exploration, merchant, mercenary;
    };
    const Case cases[] = {
        {0, 1, {1, 1, 2}, {2}, {4, 6}, {6, 8}},
        {999, 1, {1, 1, 2}, {2}, {4, 6}, {6, 8}},
        {1000, 2, {1, 2, 2, 3}, {2}, {4, 6}, {6, 8}},
        {2000, 3, {2, 3, 3, 4}, {2, 2, 2}, {4, 6}, {6, 8}},
        {3999, 3, {2, 3, 3, 4}, {2, 2, 2}, {4, 6}, {6, 8}},
        {4000, 4, {3, 4, 4, 5}, {2}, {4, 4, 4, 5}, {6, 8}},
        {6000, 5, {4, 5, 5, 5}, {2}, {4, 5, 5, 6}, {6, 8}},
        {9000, 6, {5, 5}, {2}, {5, 6, 6, 6}, {6, 6, 6, 7}},
        {13000, 7, {5}, {2}, {6, 6}, {6, 7, 7, 8}},
        {16000, 8, {5}, {2}, {4, 6}, {7, 8, 8, 8}},
        {21000, 9, {5}, {2}, {4, 6}, {8, 8}},
        {30000, 10, {5}, {2}, {4, 6}, {6, 8}},
    };
    MissionDock d;
    DefineMissionSpecs(d.h.game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        d.gs.Experience = c.xp;
        ASSERT_EQ(PlayerLevel(d.gs), c.level);
        a_StationMissionRandomize(d.h.game);
        EXPECT_EQ(Levels(d.gs, 1), c.lounge);
        EXPECT_EQ(Levels(d.gs, 2), c.exploration);
        EXPECT_EQ(d.gs.MissSpec(d.gs.MissOffers(2, 1)).Type, 20);
        EXPECT_EQ(Levels(d.gs, 3), c.merchant);
        EXPECT_EQ(Levels(d.gs, 4), c.mercenary);
    }
}

TEST(Offers, APirateStationOffersThreePirateMissionsAndNoneOfTheBoards) {
    MissionDock d(PirateBase);
    DefineMissionSpecs(d.h.game);
    a_StationMissionRandomize(d.h.game);
    for (int b = 1; b <= 4; ++b)
        for (int s = b == 2 ? 2 : 1; s <= 10; ++s) EXPECT_EQ(d.gs.MissOffers(b, s), 0);
    for (int s = 1; s <= 3; ++s) EXPECT_GE(d.gs.MissSpec(d.gs.MissOffers(5, s)).Type, 100);
}

TEST(Offers, AHeldMissionIsNotOfferedAndADrawThatFindsNothingLeavesItsSlotEmpty) {
    MissionDock d;
    // Only two records in the table: a lounge mission of level 1 and the
    // exploration survey, both held.
    for (int r = 1; r <= 500; ++r) d.gs.MissSpec(r) = MissRec{};
    d.Put(7, 1, 1, 1);
    d.Put(8, 20, 2, 2);
    d.Hold(1, 7);
    d.Hold(2, 8);
    a_StationMissionRandomize(d.h.game);
    for (int b = 1; b <= 5; ++b)
        for (int s = 1; s <= 10; ++s) EXPECT_EQ(d.gs.MissOffers(b, s), 0) << b << "," << s;
    // Released, the lounge offers it (the same record may fill two slots).
    d.Hold(1, 0);
    a_StationMissionRandomize(d.h.game);
    EXPECT_EQ(d.gs.MissOffers(1, 1), 7);
}

}  // namespace
}  // namespace qv::test
