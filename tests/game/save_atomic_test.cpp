// A save replaces the slot whole or not at all: a fault at any step of a
// save, or the end of the process there, leaves a slot that loads exactly
// the old game or exactly the new one, with the player's own files beside
// the set and nothing beside the slot once loaded.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "game/save_game.h"
#include "game/save_slot.h"
#include "tests/game/game_dir.h"
#include "tests/game/play.h"
#include "tests/harness/harness.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

enum class Fault { StepFails, ProcessEnds };

struct Mode {
    const char* name;  // the test's name
    const char* what;
    bool oldSetThere;  // a game was saved before
    bool exchange;     // the file system swaps two folders in one step
    Fault fault;
};

constexpr Mode Modes[] = {
    {"StepFails", "a step fails", true, true, Fault::StepFails},
    {"ProcessEnds", "the process ends", true, true, Fault::ProcessEnds},
    {"StepFailsNoExchange", "a step fails, no exchange", true, false, Fault::StepFails},
    {"ProcessEndsNoExchange", "the process ends, no exchange", true, false, Fault::ProcessEnds},
    {"FirstSaveFails", "a first save fails", false, true, Fault::StepFails},
    {"ProcessEndsInAFirstSave", "the process ends in a first save", false, true, Fault::ProcessEnds},
};

void PrintTo(const Mode& m, std::ostream* os) { *os << m.what; }

constexpr double OldCash = 1111, NewCash = 2222, PlayedOnCash = 3333;

class SaveAtomicity : public ::testing::Test {
protected:
    void SetUp() override {
        NewGameInFlight(h);
        h.gs().Cash = OldCash;
        oldGame = SlotBytes(h.gs());
        h.gs().Cash = NewCash;
        newGame = SlotBytes(h.gs());
    }

    // The slot as the mode starts from, and the running game to be saved.
    void PrepareSlot(const Mode& m) {
        fs::remove_all(dir.save());
        if (m.oldSetThere) {
            h.gs().Cash = OldCash;
            ASSERT_TRUE(SaveGame(h.game));
            KeepPlayersOwnFiles(dir.save());
            playersOwn = PlayersOwnFiles(dir.save());
        }
        h.gs().Cash = NewCash;
        h.gs().PagePending = false;
    }

    // Counts the steps of a save; refuses every exchange when the mode has
    // none; at step `faultAt` fails it or ends the process.
    static SlotFaultHook Faults(const Mode& m, int faultAt, int& steps) {
        return [&m, faultAt, &steps](SlotStep step, int) {
            if (step == SlotStep::Exchange && !m.exchange) return false;
            if (steps++ != faultAt) return true;
            if (m.fault == Fault::ProcessEnds) ::_exit(0);
            return false;
        };
    }

    // Saves with a fault at step `faultAt`; returns whether the game says
    // it was saved (the process that ended there never says).
    bool SaveWithFault(const Mode& m, int faultAt) {
        int steps = 0;
        if (m.fault == Fault::StepFails) {
            const bool saved = SaveGame(h.game, Faults(m, faultAt, steps));
            EXPECT_EQ(h.gs().ConsoleLine(2), saved ? "GAME POSITION SAVED!" : "GAME POSITION NOT SAVED!");
            EXPECT_TRUE(h.gs().PagePending);
            EXPECT_TRUE(SlotBytes(h.gs()) == newGame) << "a save never changes the running game";
            return saved;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            SaveGame(h.game, Faults(m, faultAt, steps));
            ::_exit(3);  // the save ran past the step where it should have ended
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not reach step " << faultAt;
        return false;
    }

    int StepsOfAWholeSave(const Mode& m) {
        PrepareSlot(m);
        int steps = 0;
        EXPECT_TRUE(SaveGame(h.game, Faults(m, -1, steps)));
        return steps;
    }

    TempGameDir dir{"atomic", SharedFolder::Memory};
    Harness h{dir.str()};
    std::vector<std::string> oldGame, newGame;
    std::map<std::string, std::string> playersOwn;
};

// Each mode is a test of its own: a mode saves, forks and loads once for
// every step of a save, and the modes can then run side by side.
class SaveFaults : public SaveAtomicity, public ::testing::WithParamInterface<Mode> {};

TEST_P(SaveFaults, AFaultAtAnyStepLeavesTheOldGameOrTheNewOne) {
    const Mode& m = GetParam();
    const int steps = StepsOfAWholeSave(m);
    EXPECT_GE(steps, 16 + 4) << m.what;
    for (int faultAt = 0; faultAt < steps; ++faultAt) {
        SCOPED_TRACE(std::string(m.what) + " at step " + std::to_string(faultAt));
        PrepareSlot(m);
        const bool saved = SaveWithFault(m, faultAt);

        // Play on, then load what the slot holds.
        GameState& gs = h.gs();
        gs.Cash = PlayedOnCash;
        const bool loaded = LoadGame(h.game);
        const auto game = SlotBytes(gs);
        if (saved) {
            EXPECT_TRUE(loaded);
            EXPECT_TRUE(game == newGame);
        } else if (loaded) {
            EXPECT_TRUE(game == oldGame || game == newGame);
            if (m.fault == Fault::StepFails) {
                EXPECT_TRUE(game == oldGame);
            }
        } else {
            EXPECT_FALSE(m.oldSetThere) << "the old game was lost";
            EXPECT_EQ(gs.Cash.value_or(0), PlayedOnCash);
        }
        EXPECT_FALSE(fs::exists(NewSetFolder(dir.save())));
        EXPECT_FALSE(fs::exists(OldSetFolder(dir.save())));
        // Whatever became of the save, the player's own files are in
        // the slot once it is loaded.
        if (m.oldSetThere) {
            EXPECT_EQ(PlayersOwnFiles(dir.save()), playersOwn);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Mode, SaveFaults, ::testing::ValuesIn(Modes),
                         [](const ::testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

TEST_F(SaveAtomicity, ASaveAfterAnInterruptedOneFinishesItFirst) {
    // The process ended with the old set aside and the slot missing; the
    // next save puts the old set back before it replaces it.
    const Mode& noExchange = Modes[3];
    PrepareSlot(noExchange);
    const SlotFaultHook endBeforeMoveIn = [](SlotStep step, int) {
        if (step == SlotStep::MoveIn) ::_exit(0);
        return step != SlotStep::Exchange;
    };
    const pid_t child = ::fork();
    if (child == 0) {
        SaveGame(h.game, endBeforeMoveIn);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_FALSE(fs::exists(dir.save()));
    ASSERT_TRUE(fs::exists(OldSetFolder(dir.save())));

    // This save fails at its first file: the old game must still be there.
    EXPECT_FALSE(SaveGame(h.game, [](SlotStep step, int) { return step != SlotStep::WriteFile; }));
    EXPECT_TRUE(SlotOnDisk(dir.save()) == oldGame);
    EXPECT_TRUE(SaveGame(h.game));
    EXPECT_TRUE(SlotOnDisk(dir.save()) == newGame);
    EXPECT_FALSE(fs::exists(OldSetFolder(dir.save())));
}

TEST_F(SaveAtomicity, ASlotThatIsALinkStaysALink) {
    TempGameDir elsewhere("elsewhere");
    fs::create_directories(elsewhere.save());
    fs::create_directory_symlink(elsewhere.save(), dir.save());
    ASSERT_TRUE(SaveGame(h.game));
    ASSERT_TRUE(SaveGame(h.game));
    EXPECT_TRUE(fs::is_symlink(dir.save()));
    EXPECT_TRUE(SlotOnDisk(elsewhere.save()) == newGame);
    h.gs().Cash = PlayedOnCash;
    EXPECT_TRUE(LoadGame(h.game));
    EXPECT_TRUE(SlotBytes(h.gs()) == newGame);
}

}  // namespace
}  // namespace qv::test
