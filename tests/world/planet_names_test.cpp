// Planet names come from one fixed table by planet number.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/world/world_game.h"
#include "world/planet_names.h"

namespace qv::test {
namespace {

TEST(PlanetNames, FixedByNumberInEveryQuadrant) {
    WorldGame w(71);
    w.gs.PlanName(132) = "KEPT";  // entries without a name keep what they hold
    w.Enter(1);
    const struct {
        int i;
        const char* name;
    } names[] = {{0, ""},        {1, "ABBON"},    {5, "BOONIDUM"}, {32, "NORMAN"}, {70, "NORMAN"},
                 {133, ""},      {234, "EDMATH"}, {306, "EDMATH"}, {318, "MATHANU"}, {319, ""}};
    for (const auto& n : names) EXPECT_EQ(w.gs.PlanName(n.i), n.name) << n.i;
    EXPECT_EQ(w.gs.PlanName(132), "KEPT");
    w.Enter(4);
    EXPECT_EQ(w.gs.PlanName(5), "BOONIDUM");

    // 316 names of 2 to 11 capitals; only NORMAN and EDMATH occur twice.
    std::map<std::string_view, int> seen;
    int named = 0;
    for (std::string_view n : PlanetNames) {
        if (n.empty()) continue;
        ++named;
        ++seen[n];
        EXPECT_TRUE(n.size() >= 2 && n.size() <= 11) << n;
        EXPECT_TRUE(std::all_of(n.begin(), n.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << n;
    }
    EXPECT_EQ(named, 316);
    for (const auto& [n, count] : seen) EXPECT_EQ(count, (n == "NORMAN" || n == "EDMATH") ? 2 : 1) << n;
}

}  // namespace
}  // namespace qv::test
