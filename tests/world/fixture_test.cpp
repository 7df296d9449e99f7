// One whole quadrant for one seed, pinned in a text digest: any change to
// the order or the ranges of the draws shows here. Set QV_UPDATE_FIXTURES=1
// to rewrite the digest after an intended change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/harness/build_paths.h"
#include "tests/world/world_game.h"
#include "world/roster.h"

namespace qv::test {
namespace {

// Renders the quadrant as text with one labelled section per kind of object, so a mismatch shows
// which values moved.
std::string Digest(const GameState& gs) {
    std::ostringstream o;
    o << "ship " << X(gs.ShipX) << " " << X(gs.ShipY) << " chart " << gs.ChartOffer << "\n";
    o << "planets " << gs.PlanCount << ": x y type race station size society ore sprite frame people\n";
    for (int p = 1; p <= gs.PlanCount; ++p)
        o << p << " " << X(gs.PlanX(p)) << " " << X(gs.PlanY(p)) << " " << gs.PlanType(p) << " " << gs.PlanRace(p)
          << " " << X(gs.PlanStation(p)) << " " << gs.PlanSize(p) << " " << gs.PlanSociety(p) << " " << gs.PlanOre(p)
          << " " << X(gs.PlanPicNo(p)) << " " << X(gs.PlanFrame(p)) << " " << gs.StationPeople(p, 1) << ","
          << gs.StationPeople(p, 2) << "\n";
    o << "stock of the first station:";
    // Only the first planet with a non-zero station gets its 14 stock values written. With no
    // station, the label stands alone on its line.
    for (int p = 1; p <= gs.PlanCount; ++p)
        if (X(gs.PlanStation(p)) != 0) {
            for (int k = 1; k <= 14; ++k) o << " " << gs.StationStock(p).Of(k);
            break;
        }
    o << "\nships " << gs.OShipCount << ": type x y, trade offer marked *\n";
    // Six ships are written per line, separated by " | ".
    for (int i = 1; i < gs.OShipCount; ++i)
        o << gs.OShipType(i) << " " << X(gs.OShipX(i)) << " " << X(gs.OShipY(i)) << (gs.OShipTradeOffer(i) ? "*" : "")
          << (i % 6 == 0 ? "\n" : " | ");
    o << "\nnebulas " << X(gs.NebCount) << ":";
    for (int n = 1; n <= X(gs.NebCount); ++n) o << " " << X(gs.NebX(n)) << "," << X(gs.NebY(n)) << "," << X(gs.NebType(n));
    o << "\ndebris and pods (v virus):\n";
    // Exactly 50 debris and pod entries are written, five per line, whatever the quadrant holds.
    for (int i = 1; i <= 50; ++i)
        o << gs.DebrisX(i) << "," << gs.DebrisY(i) << (gs.DebrisVirus(i) ? "v" : "") << " " << gs.PodX(i) << ","
          << gs.PodY(i) << (gs.PodVirus(i) ? "v" : "") << (i % 5 == 0 ? "\n" : " | ");
    return o.str();
}

TEST(Fixture, FirstQuadrantOfSeed2024) {
    WorldGame w(2024);
    w.Enter(1);
    const std::string digest = Digest(w.gs);
    const std::string file = TestDataDir() + "/../world/data/quadrant1_seed2024.txt";
    // Any value of the variable, even an empty one, rewrites the file and skips the comparison.
    if (std::getenv("QV_UPDATE_FIXTURES")) {
        std::ofstream(file) << digest;
        GTEST_SKIP() << "rewrote " << file;
    }
    // The whole file is read and compared byte for byte, so even whitespace or line-ending
    // differences fail.
    std::ifstream in(file);
    ASSERT_TRUE(in) << "missing " << file;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(digest, expected.str());
}

}  // namespace
}  // namespace qv::test
