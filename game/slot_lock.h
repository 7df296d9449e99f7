#pragma once
// One copy of the game at a time works on the save slot. A player may start
// the game twice on one game folder, or two users may share one; without a
// turn each, one copy's load would clear away the set the other is writing,
// or read half of one save and half of the next. Saving, loading and the
// clean-up of an interrupted save each hold two advisory locks: one on the
// file "save.lock" beside the slot, which every copy that may write into the
// game folder (or open the file) can lock, and one on the folder that holds
// the slot, which every copy that may read that folder can lock. A copy
// takes each of the two it can have, so any two copies that can lock at all
// share at least one: a copy that may read the game folder but not open
// "save.lock" still meets, on the folder, a copy that has both; one that may
// only write into the folder meets the others on the file. A copy that can
// have neither works without a turn, and so never saves. A lock dies with
// the process that holds it, so a copy that crashed never leaves the slot
// locked.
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
        Held,        // this copy's turn: every lock it can have is its own
        Busy,        // another copy kept the slot past the wait
        Unavailable  // no lock here: neither the lock file nor the folder
                     // can be opened and locked
    };

    // Takes the locks of `slot`, the lock file first and then the folder
    // (one order for every copy, so that two never wait on each other),
    // waiting for another copy when needed.
    explicit SlotLock(const std::filesystem::path& slot);
    ~SlotLock();
    SlotLock(const SlotLock&) = delete;
    SlotLock& operator=(const SlotLock&) = delete;

    State state() const { return state_; }
    bool Held() const { return state_ == State::Held; }

private:
    void Release();

    int fileFd_ = -1;    // "save.lock", when this copy holds it
    int folderFd_ = -1;  // the folder that holds the slot, when this copy holds it
    State state_ = State::Unavailable;
};

// The lock file of a slot: "save.lock" beside "save".
std::filesystem::path SlotLockFile(const std::filesystem::path& slot);

// How many times this process found the slot busy and waited its turn.
int SlotWaitsSoFar();

}  // namespace qv
