#include <gtest/gtest.h>

#include "tests/harness/harness.h"

namespace qv::test {
namespace {

TEST(Boot, StartsInTheMainMenuWithNoGame) {
    Harness h;
    h.Boot();
    h.Pass(3);
    EXPECT_TRUE(h.gs().MainMenuOn);
    EXPECT_TRUE(h.gs().NoGameRunning);
}

}  // namespace
}  // namespace qv::test
