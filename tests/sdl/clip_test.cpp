/*
 * Checks SdlPlatform::PlayClip on SDL's dummy drivers. Files that cannot play return false, and
 * the test prints how long the black lasted. The display still flips afterwards, and a built clip
 * plays through.
 */
#include <filesystem>

#include "tests/harness/build_paths.h"
#include "tests/sdl/sdl_fixture.h"

namespace qv::test {
namespace {

using SdlClip = SdlTest;

TEST_F(SdlClip, AFileThatCannotPlayGivesAMomentOfBlackAndFalse) {
    const ScratchDir dir("sdl-clip");
    {
        std::ofstream junk(dir / "junk.mpg", std::ios::binary);
        // 37 is odd, so i * 37 cut to a char runs through all 256 byte values every 256 bytes;
        // 4096 bytes is sixteen such runs.
        for (int i = 0; i < 4096; ++i) junk.put(static_cast<char>(i * 37));
    }
    std::ofstream(dir / "empty.mpg").close();
    SdlPlatform p(dir.str());
    // The missing file is never written, so there are three failures: none, junk and zero bytes.
    for (const char* name : {"missing.mpg", "junk.mpg", "empty.mpg"}) {
        const double start = p.Now();
        EXPECT_FALSE(p.PlayClip((dir / name).string())) << name;
        std::printf("%s: %.2f s of black\n", name, p.Now() - start);
    }
    // The game's display is back afterwards.
    EXPECT_TRUE(p.Flip(true));
}

TEST_F(SdlClip, PlaysAGeneratedClipToItsEnd) {
    // Needs the clip the build generates.
    const std::filesystem::path clip = std::filesystem::path(BuiltGameDir()) / "anim" / "morvath.mpg";
    if (!std::filesystem::exists(clip)) GTEST_SKIP() << "no generated clip at " << clip;
    SdlPlatform p(BuiltGameDir());
    ASSERT_TRUE(p.OpenDisplay()) << p.LastError();
    EXPECT_TRUE(p.PlayClip(clip.string()));
    EXPECT_TRUE(p.Flip(true));
    InputEvent ev;
    // Playing the clip must leave no input queued for the game.
    EXPECT_FALSE(p.PollEvent(ev));
}

}  // namespace
}  // namespace qv::test
