// The clip decoder and the music reader meet files that are not what they
// should be: each is a missing file (no clip, no music) or plays what it
// holds; none stops or hangs the game.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/content_file.h"
#include "tests/harness/build_paths.h"
#include "tests/sdl/sdl_fixture.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

using SdlOutsideFiles = SdlTest;

enum class Bad { Folder, Fifo, Empty, Truncated, Oversized };

struct BadCase {
    const char* what;
    Bad bad;
    bool neverPlays;  // false: the decoder may play the part it can read
};

constexpr BadCase Cases[] = {
    {"a folder", Bad::Folder, true},          {"a FIFO", Bad::Fifo, true},
    {"an empty file", Bad::Empty, true},      {"a truncated file", Bad::Truncated, false},
    {"a file larger than any of its kind", Bad::Oversized, true},
};

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& path, Bad b, const std::string& good, uint64_t limit) {
    fs::remove_all(path);
    fs::create_directories(path.parent_path());
    if (b == Bad::Folder) {
        fs::create_directory(path);
    } else if (b == Bad::Fifo) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    } else {
        const std::string bytes = b == Bad::Empty ? "" : b == Bad::Truncated ? good.substr(0, good.size() / 2) : good;
        std::ofstream(path, std::ios::binary) << bytes;
        if (b == Bad::Oversized) fs::resize_file(path, limit + 1);  // sparse: no disk taken
    }
}

TEST_F(SdlOutsideFiles, ClipsAndMusicTakeABadFileForAMissingOne) {
    ::alarm(120);  // a FIFO that were opened would block for ever: fail instead
    const fs::path clip = fs::path(BuiltGameDir()) / "anim" / "morvath.mpg";
    if (!fs::exists(clip)) GTEST_SKIP() << "no generated clip at " << clip;
    const std::string goodClip = Bytes(clip);
    const ScratchDir dir("sdl-outside");
    const fs::path goodWav = dir / "tone.wav";
    WriteWav(goodWav, Tone(1.0));
    const std::string goodMusic = Bytes(goodWav);

    SdlPlatform p(dir.str());
    ASSERT_TRUE(p.OpenDisplay()) << p.LastError();
    ASSERT_TRUE(p.OpenSound()) << p.LastError();
    for (const BadCase& c : Cases) {
        Put(dir / "clip.mpg", c.bad, goodClip, MaxClipFileBytes);
        const bool played = p.PlayClip((dir / "clip.mpg").string());
        if (c.neverPlays) {
            EXPECT_FALSE(played) << "clip: " << c.what;
        }

        Put(dir / "music" / "track02.ogg", c.bad, goodMusic, MaxMusicFileBytes);
        p.MusicPlay(2);
        if (c.neverPlays) {
            EXPECT_EQ(p.MusicTrack(), 0) << "music: " << c.what;
        }
        p.MusicStop();
    }
    // The next extension's file plays when the first is not a file at all.
    Put(dir / "music" / "track02.ogg", Bad::Fifo, "", 0);
    fs::copy_file(goodWav, dir / "music" / "track02.wav", fs::copy_options::overwrite_existing);
    p.MusicPlay(2);
    EXPECT_EQ(p.MusicTrack(), 2);
    p.MusicStop();
    EXPECT_TRUE(p.Flip(true));
    ::alarm(0);
}

}  // namespace
}  // namespace qv::test
