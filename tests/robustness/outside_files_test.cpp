// No file from outside can stop or hang the game: every loader of outside
// files (pictures, sounds, clips, saves) meets a folder, a FIFO, an empty
// file, a truncated file, a header that claims far more than the file
// holds and a file far larger than any of its kind, and each is taken for a
// missing file: nothing is loaded, the loader returns, the game goes on.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/save_game.h"
#include "platform/content_file.h"
#include "state/loader.h"
#include "shell/sound.h"
#include "tests/game/game_dir.h"
#include "tests/game/play.h"
#include "tests/harness/harness.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

enum class Bad { Folder, Fifo, Empty, Truncated, HugeClaim, Oversized };

const char* Name(Bad b) {
    switch (b) {
        case Bad::Folder: return "a folder";
        case Bad::Fifo: return "a FIFO";
        case Bad::Empty: return "an empty file";
        case Bad::Truncated: return "a truncated file";
        case Bad::HugeClaim: return "a header claiming far more than the file holds";
        case Bad::Oversized: return "a file larger than any of its kind";
    }
    return "";
}

void PutLe(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
}

// A small valid file of each kind.
std::string Bmp() {
    std::string s(54 + 4 * 4 * 3, '\x40');
    s[0] = 'B', s[1] = 'M';
    PutLe(s, 2, static_cast<uint32_t>(s.size())), PutLe(s, 6, 0), PutLe(s, 10, 54), PutLe(s, 14, 40);
    PutLe(s, 18, 4), PutLe(s, 22, 4), PutLe(s, 26, 1 | (24 << 16)), PutLe(s, 30, 0);
    for (size_t at = 34; at < 54; at += 4) PutLe(s, at, 0);
    return s;
}

std::string Wav() {
    std::string s = "RIFF....WAVEfmt ....................data....";
    PutLe(s, 4, 36 + 1000), PutLe(s, 16, 16);
    PutLe(s, 20, 1 | (1 << 16)), PutLe(s, 24, 22050), PutLe(s, 28, 22050), PutLe(s, 32, 1 | (8 << 16));
    PutLe(s, 40, 1000);
    return s + std::string(1000, '\x80');
}

// One loader of outside files: where its file lies, how each kind of bad
// file is made of a good one, and whether a load takes something.
struct Loader {
    const char* what;
    std::string file;
    std::function<std::string(Bad, const std::string& good)> spoil;  // the bad file's bytes
    uint64_t limit;                                                    // the size it refuses past
    std::function<bool()> loads;                                       // checks the missing-file outcome too
    std::vector<Bad> skipped = {};                                     // what it cannot tell from a good file
};

std::string Spoil(Bad b, const std::string& good, const std::string& huge) {
    switch (b) {
        case Bad::Empty: return "";
        case Bad::Truncated: return good.substr(0, good.size() / 2);
        case Bad::HugeClaim: return huge;
        default: return good;
    }
}

class OutsideFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A FIFO that the game opened would block this test for ever: fail it instead.
        ::alarm(120);
        fs::create_directories(dir.str() + "/probe");
        NewGameInFlight(h);
        ASSERT_TRUE(SaveGame(h.game));
    }
    void TearDown() override { ::alarm(0); }

    // Puts `bytes` at `path`, or the kind of non-file `b` asks for.
    static void Put(const fs::path& path, Bad b, const std::string& bytes, uint64_t limit) {
        fs::remove_all(path);
        if (b == Bad::Folder) {
            fs::create_directory(path);
        } else if (b == Bad::Fifo) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        } else {
            WriteBytes(path, bytes);
            // Past the limit without taking the disk: the file is sparse.
            if (b == Bad::Oversized) fs::resize_file(path, limit + 1);
        }
    }

    TempGameDir dir{"outside"};
    Harness h{dir.str()};
};

TEST_F(OutsideFiles, EveryBadFileIsAMissingOneAndTheGameGoesOn) {
    Game& g = h.game;
    GameState& gs = h.gs();
    std::string hugeBmp = Bmp();
    PutLe(hugeBmp, 18, 16000), PutLe(hugeBmp, 22, 16000);
    std::string hugeWav = Wav();
    PutLe(hugeWav, 40, 0x7FFFFFFF);
    const std::string goodSave = ReadBytes(dir.save() / "oships.sav");
    const std::string hugeSave = "500\r\n" + goodSave.substr(goodSave.find('\n') + 1);

    const Loader loaders[] = {
        {"picture", "probe/picture.bmp", [&](Bad b, const std::string& s) { return Spoil(b, s, hugeBmp); },
         MaxPictureFileBytes,
         [&] {
             const int before = gs.LoadCount;
             const bool loaded = LoadBitmapIntoDXS(g, "\\probe\\picture.bmp") != nullptr;
             EXPECT_EQ(gs.LoadCount, before + 1) << "the load counts all the same";
             return loaded;
         }},
        {"sound", "probe/sound.wav", [&](Bad b, const std::string& s) { return Spoil(b, s, hugeWav); },
         MaxSoundFileBytes,
         [&] {
             const bool loaded = LoadWAVIntoDSB(g, g.Path("\\probe\\sound.wav"), 2);
             EXPECT_EQ(gs.SoundBuffer(2), loaded);
             if (loaded) {
                 h.platform.SoundRelease(2);
                 gs.SoundBuffer(2) = false;
             }
             return loaded;
         }},
        {"clip", "probe/clip.mpg", [&](Bad b, const std::string& s) { return Spoil(b, s, s); }, MaxClipFileBytes,
         [&] { return h.platform.PlayClip(g.Path("\\probe\\clip.mpg")); },
         // Only the real clip decoder can tell these from a good clip.
         {Bad::Truncated, Bad::HugeClaim}},
        {"save", "save/oships.sav", [&](Bad b, const std::string& s) { return Spoil(b, s, hugeSave); },
         MaxSaveFileBytes,
         [&] {
             gs.Cash = 777.0;
             const bool loaded = LoadGame(g);
             EXPECT_EQ(gs.ConsoleLine(2), loaded ? "POSITION LOADED!" : "POSITION NOT LOADED!");
             if (!loaded) {
                 EXPECT_EQ(gs.Cash.value_or(0), 777) << "the running game is untouched";
             }
             return loaded;
         }},
    };
    const std::string goods[] = {Bmp(), Wav(), std::string(4096, 'M'), goodSave};

    for (size_t i = 0; i < std::size(loaders); ++i) {
        const Loader& l = loaders[i];
        const fs::path path = fs::path(dir.str()) / l.file;
        SCOPED_TRACE(l.what);
        fs::remove_all(path);
        EXPECT_FALSE(l.loads()) << "a missing file";
        WriteBytes(path, goods[i]);
        EXPECT_TRUE(l.loads()) << "the good file the bad ones are made of";

        for (Bad b : {Bad::Folder, Bad::Fifo, Bad::Empty, Bad::Truncated, Bad::HugeClaim, Bad::Oversized}) {
            if (std::find(l.skipped.begin(), l.skipped.end(), b) != l.skipped.end()) continue;
            Put(path, b, l.spoil(b, goods[i]), l.limit);
            EXPECT_FALSE(l.loads()) << Name(b);
        }
        fs::remove_all(path);
        WriteBytes(path, goods[i]);
    }

    // The game plays on.
    h.Pass(5);
    EXPECT_FALSE(h.Unloaded());
    EXPECT_TRUE(SaveGame(g));
}

}  // namespace
}  // namespace qv::test
