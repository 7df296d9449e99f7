#pragma once
// Where the build wrote the game folder (the generated content beside the
// executable), and where the tests' own data lies in the sources. A copy of
// either can stand in for it, named by QV_TEST_GAME_DIR or QV_TEST_DATA_DIR:
// the test command hands such a copy to the unprivileged user it runs the
// save tests as, when the build lies where that user cannot reach.
#include <cstdlib>
#include <string>

namespace qv::test {

inline std::string FromEnvironmentOr(const char* name, const char* built) {
    const char* set = std::getenv(name);
    return set && *set ? set : built;
}

inline std::string BuiltGameDir() { return FromEnvironmentOr("QV_TEST_GAME_DIR", QV_GAME_DIR); }
inline std::string TestDataDir() { return FromEnvironmentOr("QV_TEST_DATA_DIR", QV_TEST_DATA_DIR); }

}  // namespace qv::test
