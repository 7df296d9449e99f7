#include "state/game.h"

#include <algorithm>
#include <cctype>

namespace qv {

std::string Game::Path(const std::string& gamePath) const {
    // The game writes paths with backslashes and mixed case; our files are
    // lower case under the game folder.
    std::string rel = gamePath;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    std::transform(rel.begin(), rel.end(), rel.begin(), [](unsigned char c) { return std::tolower(c); });
    while (!rel.empty() && rel.front() == '/') rel.erase(rel.begin());
    return platform.GameDir() + "/" + rel;
}

double Rnd(Game& g) {
    // 53 random bits: exactly reproducible from the seed on any library.
    return static_cast<double>(g.rng() >> 11) * 0x1.0p-53;
}

void Randomize(Game& g) { g.rng.seed(g.platform.ClockSeed()); }

void Randomize(Game& g, uint64_t seed) { g.rng.seed(seed); }

}  // namespace qv
