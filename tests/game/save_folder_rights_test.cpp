// What the player's rights over the save folder mean to a save: a save
// folder the game cannot write into (made read-only to protect a game, or
// another user's) keeps its game, its mode and its files, and every save
// says it was not saved; a save folder the game may replace keeps the
// rights the player gave it; what an earlier save left beside the slot and
// cannot remove never keeps a later save from going in.
//
// The saves run in a copy of the test that has an ordinary player's rights:
// when the tests run as root, to whom no folder is read-only, that copy first
// becomes the unprivileged user, to whom the game folder is handed. A case
// that needs another user's folder runs only as root, and says so otherwise.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>

#include "game/save_game.h"
#include "game/save_slot.h"
#include "game/slot_lock.h"
#include "tests/game/game_dir.h"
#include "tests/game/play.h"
#include "tests/harness/harness.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t PlayerId = 65534;  // the unprivileged user of the system
constexpr uid_t RootId = 0;

bool AsRoot() { return ::geteuid() == RootId; }

// Whether a case that needs root to set up cannot run here; says so.
bool SkippedWithoutRoot(bool needsRoot, const char* what) {
    if (!needsRoot || AsRoot()) return false;
    std::printf("[ skipped  ] \"%s\": setting up another user's files needs root\n", what);
    return true;
}

struct stat StatOf(const fs::path& p) {
    struct stat st{};
    ::lstat(p.c_str(), &st);
    return st;
}

void Own(const fs::path& p, uid_t user) { ASSERT_EQ(::lchown(p.c_str(), user, user), 0) << p; }

// A folder and everything in it to `user` (links as links).
void OwnAll(const fs::path& dir, uid_t user) {
    Own(dir, user);
    for (const auto& e : fs::recursive_directory_iterator(dir)) Own(e.path(), user);
}

// A folder of a save's files, as a save of `game` would write them.
void WriteSet(const fs::path& dir, const std::vector<std::string>& game) {
    fs::create_directories(dir);
    for (size_t i = 0; i < game.size(); ++i) WriteBytes(dir / SaveFiles()[i].name, game[i]);
}

enum class Said { NotSaved, Saved, Wrong };
std::ostream& operator<<(std::ostream& out, Said s) {
    constexpr const char* Names[] = {"not saved", "saved", "a wrong message or a failed copy"};
    return out << Names[int(s)];
}

class FolderRights : public ::testing::Test {
protected:
    void SetUp() override {
        NewGameInFlight(h);
        h.gs().Cash = 1111;
        ASSERT_TRUE(SaveGame(h.game));  // by whoever runs the tests
        oldGame = SlotBytes(h.gs());
        h.gs().Cash = 2222;
        newGame = SlotBytes(h.gs());
        if (AsRoot()) {
            OwnAll(dir.save(), PlayerId);
            Own(dir.str(), PlayerId);
            dir.LetOthersPassThrough();
        }
    }

    // Saves the running game as the player would, in a copy of the test
    // (so that rights dropped stay dropped there).
    Said SaveAsPlayer() {
        return AsPlayer([this] {
            const bool saved = SaveGame(h.game);
            return Says(saved, saved ? "GAME POSITION SAVED!" : "GAME POSITION NOT SAVED!");
        });
    }

    // Loads the saved game as the player would; says whether it is `game`.
    Said LoadAsPlayer(const std::vector<std::string>& game) {
        return AsPlayer([&] {
            const bool loaded = LoadGame(h.game) && SlotBytes(h.gs()) == game;
            return Says(loaded, loaded ? "POSITION LOADED!" : "POSITION NOT LOADED!");
        });
    }

    Said Says(bool done, const char* message) {
        return h.gs().ConsoleLine(2) != message ? Said::Wrong : done ? Said::Saved : Said::NotSaved;
    }

    template <class Act>
    Said AsPlayer(Act act) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (AsRoot() && (::setgroups(playerGroups.size(), playerGroups.data()) != 0 || ::setgid(PlayerId) != 0 ||
                             ::setuid(PlayerId) != 0))
                ::_exit(int(Said::Wrong));
            ::_exit(int(act()));
        }
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return Said::Wrong;
        return Said(WEXITSTATUS(status));
    }

    // Leftovers moved out of the slot's way, kept for the player.
    int LeftoversAside() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir.str()))
            if (e.path().filename().string().rfind("save.leftover", 0) == 0) ++n;
        return n;
    }

    // The slot holds `game` and nothing of a save lies beside it.
    void ExpectSlotHolds(const std::vector<std::string>& game) {
        EXPECT_TRUE(SlotOnDisk(dir.save()) == game);
        EXPECT_FALSE(fs::exists(NewSetFolder(dir.save())));
        EXPECT_FALSE(fs::exists(OldSetFolder(dir.save())));
        h.gs().Cash = 0;
        EXPECT_TRUE(LoadGame(h.game));
        EXPECT_TRUE(SlotBytes(h.gs()) == game);
        h.gs().Cash = 2222;
    }

    UsualUmask usualUmask;
    TempGameDir dir{"rights"};
    Harness h{dir.str()};
    std::vector<std::string> oldGame, newGame;
    std::vector<gid_t> playerGroups;  // the groups the player belongs to besides his own
};

struct Protection {
    const char* what;
    bool anotherUsers;  // the folder belongs to someone else (needs root to set up)
    mode_t mode;
};

constexpr Protection Protections[] = {
    {"a save folder made read-only", false, 0555},
    {"a save folder made read-only and private", false, 0500},
    {"another user's save folder", true, 0755},
    {"a save folder the player may write into but not list", false, 0300},
};

TEST_F(FolderRights, AFolderTheGameCannotWriteIntoKeepsItsGame) {
    for (const Protection& p : Protections) {
        SCOPED_TRACE(p.what);
        if (SkippedWithoutRoot(p.anotherUsers, p.what)) continue;
        fs::remove_all(dir.save());
        WriteSet(dir.save(), oldGame);
        if (AsRoot()) OwnAll(dir.save(), p.anotherUsers ? RootId : PlayerId);
        ASSERT_EQ(::chmod(dir.save().c_str(), p.mode), 0);
        const struct stat before = StatOf(dir.save());

        // Neither the first save nor any later one goes in.
        EXPECT_EQ(SaveAsPlayer(), Said::NotSaved);
        EXPECT_EQ(SaveAsPlayer(), Said::NotSaved);
        const struct stat after = StatOf(dir.save());
        EXPECT_EQ(after.st_ino, before.st_ino) << "the folder is the player's own, not a new one";
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        // The game kept there loads, for the player and for whoever runs
        // the tests (root, when they run as root): the sixteen files are
        // found by name, so a folder that cannot be listed loads as well.
        EXPECT_EQ(LoadAsPlayer(oldGame), Said::Saved);
        ExpectSlotHolds(oldGame);

        // With the protection lifted, the next save goes in.
        if (AsRoot()) Own(dir.save(), PlayerId);
        ASSERT_EQ(::chmod(dir.save().c_str(), 0755), 0);
        EXPECT_EQ(SaveAsPlayer(), Said::Saved);
        ExpectSlotHolds(newGame);
    }
}

// A save folder the player keeps private, or shares with a group.
struct Rights {
    const char* what;
    mode_t mode;
    bool sharedGroup;  // the folder's group is one the player belongs to besides his own
    bool savedByRoot;  // the save is made by a copy run as root (needs root)
};

constexpr Rights RightsKept[] = {
    {"a private save folder", 0700, false, false},
    {"a save folder shared with a group, handing the group down", 02770, true, false},
    {"a save folder the group may read", 0750, true, false},
    {"a private save folder saved by a copy run as root", 0700, false, true},
};

constexpr gid_t SharedGroup = 100;

TEST_F(FolderRights, ASaveKeepsTheRightsOfTheSaveFolder) {
    for (const Rights& r : RightsKept) {
        SCOPED_TRACE(r.what);
        if (SkippedWithoutRoot(r.savedByRoot, r.what)) continue;
        // Without root, the group shared is one the tests' own user has.
        const gid_t group = !r.sharedGroup ? StatOf(dir.save()).st_gid
                            : AsRoot()     ? SharedGroup
                                           : ::getegid();
        playerGroups = AsRoot() && r.sharedGroup ? std::vector<gid_t>{SharedGroup} : std::vector<gid_t>{};
        ASSERT_EQ(::chown(dir.save().c_str(), uid_t(-1), group), 0);
        ASSERT_EQ(::chmod(dir.save().c_str(), r.mode), 0);
        WriteBytes(dir.save() / "notes.txt", "where I left the freighter");
        const uid_t owner = StatOf(dir.save()).st_uid;

        // Every save, the first one and the next, hands the rights on.
        for (const double cash : {2222.0, 3333.0}) {
            h.gs().Cash = cash;
            const struct stat before = StatOf(dir.save());
            if (r.savedByRoot) {
                EXPECT_TRUE(SaveGame(h.game));
            } else {
                EXPECT_EQ(SaveAsPlayer(), Said::Saved);
            }
            const struct stat after = StatOf(dir.save());
            EXPECT_NE(after.st_ino, before.st_ino) << "the save replaced the folder";
            EXPECT_EQ(after.st_mode & 07777, r.mode);
            EXPECT_EQ(after.st_gid, group);
            EXPECT_EQ(after.st_uid, owner);
            // What a folder that hands its group down makes has that group.
            if (r.mode & S_ISGID) {
                EXPECT_EQ(StatOf(dir.save() / SaveFiles()[0].name).st_gid, group);
            }
            EXPECT_EQ(ReadBytes(dir.save() / "notes.txt"), "where I left the freighter");
            ExpectSlotHolds(SlotBytes(h.gs()));
        }
        EXPECT_EQ(LeftoversAside(), 0);
        h.gs().Cash = 2222;
    }
}

// The first save, into a slot that is not there yet, makes the folder as
// any folder of the player's is made: as the player's umask has it.
TEST_F(FolderRights, AFirstSaveMakesTheSaveFolderWithTheDefaultRights) {
    for (const mode_t umask : {022, 077, 002}) {
        SCOPED_TRACE(umask);
        fs::remove_all(dir.save());
        const mode_t was = ::umask(umask);
        EXPECT_EQ(SaveAsPlayer(), Said::Saved);
        ::umask(was);
        EXPECT_EQ(StatOf(dir.save()).st_mode & 07777, 0777 & ~umask);
        ExpectSlotHolds(newGame);
    }
}

struct Leftover {
    const char* what;
    bool anotherUsers;  // left by someone else (needs root to set up)
    bool setAside;      // where a save sets the old set aside, else where it writes the new one
    bool deeper;        // what cannot be removed is a folder inside the leftover
    bool intoSlot;      // it is the player's own folder, which goes into the slot
};

constexpr Leftover Leftovers[] = {
    {"a read-only old set that an earlier save swapped out", false, false, false, false},
    {"a read-only folder of the player's inside a set left aside", false, true, true, true},
    {"another user's set where a save writes", true, false, false, false},
    {"another user's folder inside a set left aside", true, true, true, false},
};

TEST_F(FolderRights, ALeftoverThatCannotBeRemovedNeverBlocksASave) {
    for (const Leftover& l : Leftovers) {
        SCOPED_TRACE(l.what);
        if (SkippedWithoutRoot(l.anotherUsers, l.what)) continue;
        const fs::path left = l.setAside ? OldSetFolder(dir.save()) : NewSetFolder(dir.save());
        const fs::path locked = l.deeper ? left / "kept" : left;
        WriteSet(left, oldGame);
        WriteSet(locked, oldGame);
        if (AsRoot()) OwnAll(left, l.anotherUsers ? RootId : PlayerId);
        ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);

        // The save goes in, and so does the next one; what could not be
        // removed is kept aside, or in the slot when it is the player's.
        const int aside = LeftoversAside();
        EXPECT_EQ(SaveAsPlayer(), Said::Saved);
        ExpectSlotHolds(newGame);
        EXPECT_EQ(LeftoversAside(), aside + (l.intoSlot ? 0 : 1));
        h.gs().Cash = 3333;
        EXPECT_EQ(SaveAsPlayer(), Said::Saved);
        ExpectSlotHolds(SlotBytes(h.gs()));
        h.gs().Cash = 2222;
        if (l.intoSlot) {
            EXPECT_TRUE(SlotOnDisk(dir.save() / "kept") == oldGame);
            EXPECT_EQ(StatOf(dir.save() / "kept").st_mode & 07777, 0555u);
            ASSERT_EQ(::chmod((dir.save() / "kept").c_str(), 0755), 0);
            fs::remove_all(dir.save() / "kept");
        }
    }
}

// A folder the player keeps in the save folder and made read-only (a copy
// of a game kept safe) stays where it is, as it is, through every save.
TEST_F(FolderRights, AReadOnlyFolderOfThePlayersStaysInTheSaveFolder) {
    const fs::path kept = dir.save() / "kept";
    WriteSet(kept, oldGame);
    if (AsRoot()) OwnAll(kept, PlayerId);
    ASSERT_EQ(::chmod(kept.c_str(), 0555), 0);
    for (const double cash : {2222.0, 3333.0}) {
        h.gs().Cash = cash;
        EXPECT_EQ(SaveAsPlayer(), Said::Saved);
        ExpectSlotHolds(SlotBytes(h.gs()));
        EXPECT_TRUE(SlotOnDisk(kept) == oldGame);
        EXPECT_EQ(StatOf(kept).st_mode & 07777, 0555u);
        EXPECT_EQ(LeftoversAside(), 0);
    }
}

// A copy that can have no lock at all (a game folder it may write into but
// not read, and no lock file to be had) never saves without its turn: the
// save says it was not saved and leaves nothing. It still loads.
TEST_F(FolderRights, ACopyWithoutALockSavesNothingButLoads) {
    fs::remove(SlotLockFile(dir.save()));
    ASSERT_EQ(::mkfifo(SlotLockFile(dir.save()).c_str(), 0644), 0);
    if (AsRoot()) Own(dir.str(), RootId);
    ASSERT_EQ(::chmod(dir.str().c_str(), AsRoot() ? 0733 : 0333), 0);
    EXPECT_EQ(SaveAsPlayer(), Said::NotSaved);
    ASSERT_EQ(::chmod(dir.str().c_str(), 0755), 0);
    ExpectSlotHolds(oldGame);
    EXPECT_EQ(LeftoversAside(), 0);
    ASSERT_EQ(::chmod(dir.str().c_str(), AsRoot() ? 0733 : 0333), 0);
    EXPECT_EQ(LoadAsPlayer(oldGame), Said::Saved);
}

// A game folder the player may not write into (a game installed for all
// users): there is no lock file to be had, yet the saved game there loads,
// and a save says it was not saved and changes nothing.
TEST_F(FolderRights, AGameFolderThePlayerCannotWriteIntoStillLoads) {
    fs::remove(SlotLockFile(dir.save()));
    if (AsRoot()) Own(dir.str(), RootId);
    ASSERT_EQ(::chmod(dir.str().c_str(), AsRoot() ? 0755 : 0555), 0);
    EXPECT_EQ(LoadAsPlayer(oldGame), Said::Saved);
    EXPECT_EQ(SaveAsPlayer(), Said::NotSaved);
    EXPECT_EQ(LoadAsPlayer(oldGame), Said::Saved);
    EXPECT_FALSE(fs::exists(SlotLockFile(dir.save())));
    EXPECT_TRUE(SlotOnDisk(dir.save()) == oldGame);
}

}  // namespace
}  // namespace qv::test
