// Copies of the game on one game folder (a player who starts it more than
// once, or two users who share it): while one saves over and over, another
// loads or saves too, with or without a usable lock file. Every save that
// says it saved leaves the whole set, no load reads a mix of two saves,
// nothing is left beside the slot, the player's own files stay in the slot
// as they were, and the slot ends up holding a game saved last.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <new>
#include <thread>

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
// copies' numbers (100001 and on, 200001 and on) have as many digits, so
// that all their saves have files of one size.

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

// What one copy did, counted in memory all copies see.
struct CopyTally {
    std::atomic<int> saves, failedSaves, brokenSaves;  // broken: said saved, left fewer than sixteen files
    std::atomic<int> loads, failedLoads, mixedLoads;
    std::atomic<int> waits;   // times the copy found the slot busy and waited
    std::atomic<int> lastMark;
};
constexpr int MostCopies = 3;
struct Tallies {
    CopyTally copy[MostCopies];
    std::atomic<int> ready;      // copies started, waiting for the others
    std::atomic<int> loadsTried;
    std::atomic<int> savesDone;  // copies that made all their saves
};

// What stands at "save.lock" when the copies start. A lock file that cannot
// be used must not cost the copies their turns.
enum class LockFile { Usable, Fifo, Folder, Link, Unreadable };

struct Mode {
    const char* name;  // the test's name
    const char* what;
    int savers;   // copies that save `rounds` times each, and on until the loader has tried rounds / 4 loads
    bool loader;  // one more copy loads until the savers are done
    int rounds;
    LockFile lockFile;
    bool loaderWithoutLock = false;  // the loader may not read the game folder either (needs root to set up)
    bool twoUsers = false;  // the second saver is another user, who may write into the game folder but
                            // not read it (needs root to set up)
};

constexpr Mode Modes[] = {
    {"OneSavesOneLoads", "one copy saves, the other loads", 1, true, 300, LockFile::Usable},
    {"BothSave", "both copies save", 2, false, 150, LockFile::Usable},
    {"LockFileAFifo", "two copies save, a third loads, save.lock a FIFO", 2, true, 40, LockFile::Fifo},
    {"LockFileAFolder", "two copies save, a third loads, save.lock a folder", 2, true, 40, LockFile::Folder},
    {"LockFileALink", "two copies save, a third loads, save.lock a link", 2, true, 40, LockFile::Link},
    {"LockFileUnreadable", "two copies save, a third loads, save.lock a file they may not open", 2, true, 40,
     LockFile::Unreadable},
    {"LoaderWithoutLock", "two copies save, a third that can have no lock at all loads", 2, true, 40, LockFile::Fifo,
     true},
    {"TwoUsersOneMayNotReadTheGameFolder",
     "both copies save, one as root and one as a user who may write into the game folder but not read it", 2, false,
     150, LockFile::Usable, false, true},
};

void PrintTo(const Mode& m, std::ostream* os) { *os << m.what; }

constexpr uid_t PlayerId = 65534;  // the unprivileged user of the system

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

    // Puts the mode's lock file in place. One that no copy may open needs
    // copies without the rights of whoever owns it: when the tests run as
    // root, the copies become the unprivileged user, to whom the game
    // folder is handed. A loader without any lock is the unprivileged user
    // on a game folder it may pass through but not read. Two users share a
    // game folder of root's that the other user may write into but not
    // read, a save folder both may replace, and a lock file of root's.
    void PlaceLockFile(const Mode& m) {
        const fs::path lock = SlotLockFile(dir.save());
        fs::remove_all(lock);
        if (::geteuid() == 0) dir.LetOthersPassThrough();
        if (m.twoUsers) return ShareWithAnotherUser(lock);
        switch (m.lockFile) {
            case LockFile::Usable: break;
            case LockFile::Fifo: ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); break;
            case LockFile::Folder: fs::create_directory(lock); break;
            case LockFile::Link:
                WriteBytes(dir.path() / "elsewhere.lock", "");
                fs::create_symlink(dir.path() / "elsewhere.lock", lock);
                break;
            case LockFile::Unreadable:
                WriteBytes(lock, "");
                ASSERT_EQ(::chmod(lock.c_str(), 0), 0);
                break;
        }
        ASSERT_EQ(::chmod(dir.str().c_str(), m.loaderWithoutLock ? 0711 : 0755), 0);
        playerCopies = ::geteuid() != 0           ? 0
                       : m.lockFile == LockFile::Unreadable ? MostCopies
                       : m.loaderWithoutLock        ? 1
                                                    : 0;
        if (::geteuid() != 0) return;
        const uid_t owner = playerCopies == MostCopies ? PlayerId : 0;
        ASSERT_EQ(::chown(dir.str().c_str(), owner, owner), 0);
        ASSERT_EQ(::chown(dir.save().c_str(), owner, owner), 0);
    }

    void ShareWithAnotherUser(const fs::path& lock) {
        WriteBytes(lock, "");
        ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
        ASSERT_EQ(::chmod(dir.str().c_str(), 0733), 0);
        ASSERT_EQ(::chmod(dir.save().c_str(), 0777), 0);
        playerCopies = 1;
    }

    // The player's own files in the save folder; its folders are open to
    // every user, so that the copy of either user may carry them over.
    void KeepPlayersFiles() {
        KeepPlayersOwnFiles(dir.save());
        for (int n = 1; n <= 40; ++n) WriteBytes(dir.save() / ("log" + std::to_string(n) + ".txt"), std::to_string(n));
        for (const auto& e : fs::recursive_directory_iterator(dir.save())) {
            if (e.is_directory() && !e.is_symlink()) {
                ASSERT_EQ(::chmod(e.path().c_str(), 0777), 0);
            }
        }
        playersFiles = PlayersOwnFiles(dir.save());
    }

    // Copy n: a fork of this process on the same folder. Once all copies
    // are up, a saver makes its rounds, and goes on until the loader has had
    // its share; the loader loads until every saver is done.
    pid_t StartCopy(const Mode& m, int n, int copies) {
        const pid_t child = ::fork();
        if (child != 0) return child;
        const bool player = n >= copies - playerCopies;
        if (player && (::setgroups(0, nullptr) != 0 || ::setgid(PlayerId) != 0 || ::setuid(PlayerId) != 0))
            ::_exit(2);
        ++tallies->ready;
        while (tallies->ready < copies) std::this_thread::yield();
        CopyTally& t = tallies->copy[n];
        const int waitsBefore = SlotWaitsSoFar();
        if (n < m.savers) {
            const int marks = (n + 1) * 100000;
            for (int round = 1; round <= m.rounds || (m.loader && tallies->loadsTried < m.rounds / 4); ++round)
                SaveRound(t, marks + round);
            ++tallies->savesDone;
        } else {
            for (; tallies->savesDone < m.savers; ++tallies->loadsTried) LoadRound(t);
        }
        t.waits = SlotWaitsSoFar() - waitsBefore;
        ::_exit(0);
    }

    // Figures of the run, for the record of what the copies do.
    static void Report(int n, const CopyTally& t) {
        std::printf("[ figures  ] copy %d: saves %d, failed saves %d, saves left short %d, loads %d, failed loads %d, "
                    "mixed loads %d, waits %d\n",
                    n + 1, t.saves.load(), t.failedSaves.load(), t.brokenSaves.load(), t.loads.load(),
                    t.failedLoads.load(), t.mixedLoads.load(), t.waits.load());
    }

    // What lies beside the slot but the lock file: an unfinished save's
    // folders, leftovers moved aside.
    std::vector<std::string> BesideTheSlot() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name.rfind("save.", 0) == 0 && e.path() != SlotLockFile(dir.save())) names.push_back(name);
        }
        return names;
    }

    UsualUmask usualUmask;
    TempGameDir dir{"twocopies", SharedFolder::Memory};
    Harness h{dir.str()};
    Tallies* tallies = nullptr;
    std::vector<size_t> sizes;
    int playerCopies = 0;  // the last copies run as the unprivileged user
    std::map<std::string, std::string> playersFiles;
};

// Each mode is a test of its own, so that the modes run side by side.
class CopiesOnOneFolder : public TwoCopies, public ::testing::WithParamInterface<Mode> {};

TEST_P(CopiesOnOneFolder, NoCopySpoilsAnothersSaveOrLoad) {
    const Mode& m = GetParam();
    if ((m.loaderWithoutLock || m.twoUsers) && ::geteuid() != 0) GTEST_SKIP() << "setting up another user needs root";
    MarkGame(h.gs(), 100000);
    sizes = FileSizes(h.gs());
    ASSERT_TRUE(SaveGame(h.game));
    KeepPlayersFiles();
    PlaceLockFile(m);

    const int copies = m.savers + (m.loader ? 1 : 0);
    pid_t pids[MostCopies] = {};
    for (int n = 0; n < copies; ++n) ASSERT_GT(pids[n] = StartCopy(m, n, copies), 0);
    for (int n = 0; n < copies; ++n) {
        int status = 0;
        ASSERT_EQ(::waitpid(pids[n], &status, 0), pids[n]);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::printf("[ figures  ] %s (%d rounds)\n", m.what, m.rounds);
    for (int n = 0; n < copies; ++n) Report(n, tallies->copy[n]);

    for (int n = 0; n < copies; ++n) {
        SCOPED_TRACE("copy " + std::to_string(n + 1));
        const CopyTally& t = tallies->copy[n];
        EXPECT_EQ(t.brokenSaves + t.failedSaves + t.mixedLoads, 0);
        // A load that can have no lock may find the set it opened taken
        // away by a save: it fails then, and leaves the game as it was.
        if (!m.loaderWithoutLock) {
            EXPECT_EQ(t.failedLoads, 0);
        }
        if (n < m.savers) {
            EXPECT_GE(t.saves, m.rounds);
        } else {
            EXPECT_GT(t.loads, 0);
        }
    }

    // The slot holds a game saved last, whole, with the player's files as
    // they were, and nothing lies beside it.
    EXPECT_EQ(BesideTheSlot(), std::vector<std::string>{});
    EXPECT_EQ(PlayersOwnFiles(dir.save()), playersFiles);
    h.gs().Cash = 0;
    EXPECT_TRUE(LoadGame(h.game));
    EXPECT_TRUE(MarksAgree(h.gs()));
    const int mark = int(h.gs().Cash.value_or(0));
    bool savedLast = false;
    for (int n = 0; n < m.savers; ++n) savedLast = savedLast || mark == tallies->copy[n].lastMark;
    EXPECT_TRUE(savedLast) << mark;
}

INSTANTIATE_TEST_SUITE_P(Mode, CopiesOnOneFolder, ::testing::ValuesIn(Modes),
                         [](const ::testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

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
