/*
 * Checks where PlaceAsteroidFields puts the asteroid fields. A fixed seed must give the list
 * recorded in the data file. SetUpNewGameResources must give the same fields as seeding by hand
 * with the platform's first clock seed, and use exactly 441 random draws for them. Over 20 seeds
 * every field must lie on a 250-unit grid inside a 5000-unit quadrant, in sorted order, with slot
 * 0 left empty.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/asteroids.h"
#include "game/random_game.h"
#include "platform/headless/headless_platform.h"
#include "state/game.h"

namespace qv::test {
namespace {

// Reads slots 1 to AstCount. A missing coordinate becomes -1, so a hole shows up in the comparison
// instead of passing silently.
std::vector<std::pair<double, double>> Fields(const GameState& s) {
    std::vector<std::pair<double, double>> fields;
    for (int i = 1; i <= s.AstCount.value_or(0); ++i) fields.emplace_back(s.AstX(i).value_or(-1), s.AstY(i).value_or(-1));
    return fields;
}

TEST(AsteroidFields, FixedSeedGivesTheseFields) {
    HeadlessPlatform platform("/nonexistent/quorvane");
    Game g(platform);
    g.gs.QuadSize = 5000;
    Randomize(g, 20240601);
    PlaceAsteroidFields(g);
    // Column by column, each column from the top.
    const std::vector<std::pair<double, double>> expected = {
#include "tests/resources/data/asteroids_20240601.inc"
    };
    EXPECT_EQ(Fields(g.gs), expected);
}

TEST(AsteroidFields, TakeTheFirst441DrawsAfterTheNewGameReseed) {
    constexpr uint64_t seed = 777;
    HeadlessPlatform platform("/nonexistent/quorvane", seed);
    Game g(platform);
    SetUpNewGameResources(g);  // its one reseed takes the platform's first clock seed

    HeadlessPlatform p2("/nonexistent/quorvane");
    Game reference(p2);
    reference.gs.QuadSize = 5000;
    Randomize(reference, seed);
    PlaceAsteroidFields(reference);
    EXPECT_EQ(Fields(g.gs), Fields(reference.gs));

    // Exactly 441 draws: the next value is the 442nd after the reseed.
    Randomize(reference, seed);
    // The grid has 21 positions on each axis (0 to 5000 in steps of 250), so 21 * 21 = 441: one
    // draw per grid point.
    for (int i = 0; i < 441; ++i) Rnd(reference);
    EXPECT_EQ(Rnd(g), Rnd(reference));
}

TEST(AsteroidFields, LieOnTheGridInsideTheQuadrant) {
    HeadlessPlatform platform("/nonexistent/quorvane");
    Game g(platform);
    g.gs.QuadSize = 5000;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Randomize(g, seed);
        PlaceAsteroidFields(g);
        const auto fields = Fields(g.gs);
        // At most one field per grid point, so never more than 441.
        EXPECT_LE(fields.size(), 441u);
        for (size_t i = 0; i < fields.size(); ++i) {
            const auto [x, y] = fields[i];
            EXPECT_EQ(static_cast<int>(x) % 250, 0);
            EXPECT_EQ(static_cast<int>(y) % 250, 0);
            EXPECT_TRUE(x >= 0 && x <= 5000 && y >= 0 && y <= 5000);
            if (i > 0) {
                // Pairs compare x first and then y, so a strictly rising list means sorted by
                // column and, within a column, by y.
                EXPECT_LT(fields[i - 1], fields[i]) << "fields are numbered column by column";
            }
        }
        // Numbering starts at 1, so slot 0 must have no value.
        EXPECT_FALSE(g.gs.AstX(0).has_value());
    }
}

}  // namespace
}  // namespace qv::test
