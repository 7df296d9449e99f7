#pragma once
// One copy of the game at a time works on the save slot. A player may start
// the game twice on one game folder; without a turn each, one copy's load
// would clear away the set the other is writing, or read half of one save
// and half of the next. Saving, loading and the clean-up of an interrupted
// save each hold an advisory lock on the folder that holds the slot, which
// every copy that can read that folder can lock, whatever lies beside the
// slot. Where the file system keeps no lock on a folder, the lock is on the
// file "save.lock" beside the slot instead. The lock dies with the process
// that holds it, so a copy that crashed never leaves the slot locked.
#include <chrono>
#include <filesystem>

namespace qv {

// How long a copy waits for another copy's save or load: far longer than
// either takes, short enough that a copy stuck on the slot cannot hang
// this one.
constexpr std::chrono::milliseconds SlotLockWait{5000};

class SlotLock {
public:
    enum class State {
        Held,        // this copy's turn
        Busy,        // another copy kept the slot past the wait
        Unavailable  // no lock here: neither the folder nor the lock file
                     // can be opened and locked
    };

    // Takes the lock of `slot`, waiting for another copy when needed.
    explicit SlotLock(const std::filesystem::path& slot);
    ~SlotLock();
    SlotLock(const SlotLock&) = delete;
    SlotLock& operator=(const SlotLock&) = delete;

    State state() const { return state_; }
    bool Held() const { return state_ == State::Held; }

private:
    // Locks the open `fd` (none when negative); keeps it while held.
    State Take(int fd);

    int fd_ = -1;
    State state_ = State::Unavailable;
};

// The lock file of a slot where its folder takes no lock: "save.lock"
// beside "save".
std::filesystem::path SlotLockFile(const std::filesystem::path& slot);

// How many times this process found the slot busy and waited its turn.
int SlotWaitsSoFar();

}  // namespace qv
