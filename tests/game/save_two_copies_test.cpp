// Two copies of the game on one game folder (a player who starts it twice):
// while one saves over and over, the other loads or saves too. Every save
// that says it saved leaves the whole set, no load reads a mix of two
// saves, and the slot ends up holding the last game saved.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <new>

#include "game/save_files.h"
#include "game/save_game.h"
#include "game/save_slot.h"
#include "game/slot_lock.h"
#include "tests/game/game_dir.h"
#include "tests/game/play.h"
#include "tests/harness/harness.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Each save is told apart by a number written both in the first file and
// in the last one: a load that sees two different numbers read a mix. The
// two copies' numbers have as many digits, so that all their saves have
// files of one size.
constexpr int FirstMarks = 100000, SecondMarks = 200000;

constexpr int LastPlanet = 250;
void MarkGame(GameState& gs, int mark) {
    gs.Cash = mark;
    gs.PlanStation(LastPlanet) = mark;
}
bool MarksAgree(GameState& gs) { return gs.Cash.value_or(-1) == gs.PlanStation(LastPlanet).value_or(-2); }

// The sizes of the sixteen files as any save of the run writes them.
std::vector<size_t> FileSizes(GameState& gs) {
    std::vector<size_t> sizes;
    for (const std::string& bytes : SlotBytes(gs)) sizes.push_back(bytes.size());
    return sizes;
}

// How many of the sixteen files the slot holds whole.
int WholeFilesInSlot(const fs::path& slot, const std::vector<size_t>& sizes) {
    int whole = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        struct stat st{};
        const fs::path file = slot / SaveFiles()[i].name;
        if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == off_t(sizes[i])) ++whole;
    }
    return whole;
}

// What one copy did, counted in memory both copies see.
struct CopyTally {
    std::atomic<int> saves, failedSaves, brokenSaves;  // broken: said saved, left fewer than sixteen files
    std::atomic<int> loads, failedLoads, mixedLoads;
    std::atomic<int> waits;   // times the copy found the slot busy and waited
    std::atomic<int> lastMark;
};
struct Tallies {
    CopyTally first, second;
    std::atomic<bool> done;
};

enum class Other { Loads, Saves };

struct Mode {
    const char* what;
    Other other;
    int rounds;  // saves of each copy that saves
};

constexpr Mode Modes[] = {
    {"one copy saves, the other loads", Other::Loads, 300},
    {"both copies save", Other::Saves, 150},
};

class TwoCopies : public ::testing::Test {
protected:
    void SetUp() override {
        NewGameInFlight(h);
        void* shared = ::mmap(nullptr, sizeof(Tallies), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        tallies = new (shared) Tallies{};
    }
    void TearDown() override {
        if (tallies) ::munmap(tallies, sizeof(Tallies));
    }

    void SaveRound(CopyTally& t, int mark) {
        MarkGame(h.gs(), mark);
        if (!SaveGame(h.game)) {
            ++t.failedSaves;
            return;
        }
        ++t.saves;
        t.lastMark = mark;
        if (WholeFilesInSlot(dir.save(), sizes) != 16) ++t.brokenSaves;
    }

    void LoadRound(CopyTally& t) {
        if (!LoadGame(h.game)) {
            ++t.failedLoads;
            return;
        }
        ++t.loads;
        if (!MarksAgree(h.gs())) ++t.mixedLoads;
    }

    // The second copy: a fork of this one, on the same folder, busy until
    // the first is done (and at least as long as the first's rounds when it
    // saves too, so that both end with a save).
    pid_t StartSecondCopy(const Mode& m) {
        const pid_t child = ::fork();
        if (child != 0) return child;
        CopyTally& t = tallies->second;
        for (int round = 1; m.other == Other::Saves ? round <= m.rounds : !tallies->done; ++round) {
            if (m.other == Other::Loads) {
                LoadRound(t);
            } else {
                SaveRound(t, SecondMarks + round);
            }
        }
        t.waits = SlotWaitsSoFar();
        ::_exit(0);
    }

    // Figures of the run, for the record of what two copies do.
    static void Report(const char* what, const CopyTally& t) {
        std::printf("[ figures  ] %s: saves %d, failed saves %d, saves left short %d, loads %d, failed loads %d, "
                    "mixed loads %d, waits %d\n",
                    what, t.saves.load(), t.failedSaves.load(), t.brokenSaves.load(), t.loads.load(),
                    t.failedLoads.load(), t.mixedLoads.load(), t.waits.load());
    }

    TempGameDir dir{"twocopies", fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()};
    Harness h{dir.str()};
    Tallies* tallies = nullptr;
    std::vector<size_t> sizes;
};

TEST_F(TwoCopies, NeitherSpoilsTheOthersSaveNorLoad) {
    for (const Mode& m : Modes) {
        SCOPED_TRACE(m.what);
        fs::remove_all(dir.save());
        tallies->~Tallies();
        new (tallies) Tallies{};
        MarkGame(h.gs(), FirstMarks);
        sizes = FileSizes(h.gs());
        ASSERT_TRUE(SaveGame(h.game));
        const int waitsBefore = SlotWaitsSoFar();

        const pid_t second = StartSecondCopy(m);
        ASSERT_GT(second, 0);
        CopyTally& first = tallies->first;
        for (int round = 1; round <= m.rounds; ++round) SaveRound(first, FirstMarks + round);
        first.waits = SlotWaitsSoFar() - waitsBefore;
        tallies->done = true;
        int status = 0;
        ASSERT_EQ(::waitpid(second, &status, 0), second);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const CopyTally& other = tallies->second;
        std::printf("[ figures  ] %s (%d rounds)\n", m.what, m.rounds);
        Report("first copy", first);
        Report("second copy", other);

        EXPECT_EQ(first.saves, m.rounds);
        EXPECT_EQ(first.brokenSaves + other.brokenSaves, 0);
        EXPECT_EQ(other.failedSaves + other.failedLoads + other.mixedLoads, 0);
        if (m.other == Other::Loads) {
            EXPECT_GT(other.loads, 0);
        } else {
            EXPECT_EQ(other.saves, m.rounds);
        }

        // The slot holds the game saved last, whole, and nothing beside it.
        h.gs().Cash = 0;
        EXPECT_TRUE(LoadGame(h.game));
        EXPECT_TRUE(MarksAgree(h.gs()));
        const int mark = int(h.gs().Cash.value_or(0));
        if (m.other == Other::Loads) {
            EXPECT_EQ(mark, first.lastMark);
        } else {
            EXPECT_TRUE(mark == first.lastMark || mark == other.lastMark) << mark;
        }
        EXPECT_FALSE(fs::exists(NewSetFolder(dir.save())));
        EXPECT_FALSE(fs::exists(OldSetFolder(dir.save())));
    }
}

// A copy that knows no turns (an older build of the game) can still reach
// into the set a save is writing. Whatever it did, the save checks the set
// right before the swap and puts nothing but the whole set it wrote in
// place of the old one.
struct Meddling {
    const char* what;
    void (*meddle)(const fs::path& newSet);
};

constexpr Meddling Meddlings[] = {
    {"a file taken away", [](const fs::path& set) { fs::remove(set / "crew.sav"); }},
    {"a file cut short", [](const fs::path& set) { fs::resize_file(set / "planets.sav", 10); }},
    {"a file added", [](const fs::path& set) { WriteBytes(set / "notes.txt", "x"); }},
    {"a file become a folder",
     [](const fs::path& set) {
         fs::remove(set / "se.sav");
         fs::create_directory(set / "se.sav");
     }},
    {"the folder replaced by a copy of it",
     [](const fs::path& set) {
         const fs::path copy = set.string() + ".copy";
         fs::copy(set, copy);
         fs::remove_all(set);
         fs::rename(copy, set);
     }},
};

TEST(SaveCheck, ASetMeddledWithBeforeTheSwapIsNotPutInPlace) {
    TempGameDir dir("meddled");
    Harness h(dir.str());
    NewGameInFlight(h);
    h.gs().Cash = 1111;
    ASSERT_TRUE(SaveGame(h.game));
    const auto oldGame = SlotOnDisk(dir.save());
    h.gs().Cash = 2222;
    for (const Meddling& m : Meddlings) {
        SCOPED_TRACE(m.what);
        const SlotFaultHook meddleBeforeTheCheck = [&](SlotStep step, int) {
            if (step == SlotStep::CheckNewSet) m.meddle(NewSetFolder(dir.save()));
            return true;
        };
        EXPECT_FALSE(SaveGame(h.game, meddleBeforeTheCheck));
        EXPECT_EQ(h.gs().ConsoleLine(2), "GAME POSITION NOT SAVED!");
        EXPECT_TRUE(SlotOnDisk(dir.save()) == oldGame);
        EXPECT_FALSE(fs::exists(NewSetFolder(dir.save())));
    }
    EXPECT_TRUE(SaveGame(h.game));
    EXPECT_TRUE(SlotOnDisk(dir.save()) == SlotBytes(h.gs()));
}

}  // namespace
}  // namespace qv::test
