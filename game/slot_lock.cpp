#include "game/slot_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace qv {

namespace fs = std::filesystem;

namespace {

std::atomic<int> waits{0};

// How often a waiting copy looks again: a save or a load holds the slot for
// a few milliseconds.
constexpr std::chrono::milliseconds LookAgain{2};

// The folder that holds the slot, opened to be locked: reading it is all a
// copy needs.
int OpenSlotFolder(const fs::path& slot) {
    const fs::path folder = slot.has_parent_path() ? slot.parent_path() : fs::path(".");
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Opens the lock file, making it when it is not there yet. One that this
// copy may not write (left by a copy run with other rights) serves as well:
// the lock needs no write. Only a plain file will do: the open never
// follows a link nor waits on a pipe.
int OpenLockFile(const fs::path& file) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | flags);
    if (fd < 0) return -1;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Locks the open `fd`, waiting up to the wait while another copy has it.
SlotLock::State TakeTurn(int fd) {
    const auto giveUp = std::chrono::steady_clock::now() + SlotLockWait;
    bool waited = false;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return SlotLock::State::Unavailable;
        if (std::chrono::steady_clock::now() >= giveUp) return SlotLock::State::Busy;
        waited = true;
        std::this_thread::sleep_for(LookAgain);
    }
    if (waited) ++waits;
    return SlotLock::State::Held;
}

}  // namespace

fs::path SlotLockFile(const fs::path& slot) { return slot.parent_path() / (slot.filename().string() + ".lock"); }

// The folder comes first, so that every copy that can lock it meets every
// other there, whatever stands at "save.lock". The lock file serves only
// where the folder cannot be locked (a file system that locks no folders).
SlotLock::SlotLock(const fs::path& slot) {
    if (Take(OpenSlotFolder(slot)) == State::Unavailable) Take(OpenLockFile(SlotLockFile(slot)));
}

SlotLock::State SlotLock::Take(int fd) {
    state_ = fd < 0 ? State::Unavailable : TakeTurn(fd);
    if (state_ == State::Held) {
        fd_ = fd;
    } else if (fd >= 0) {
        ::close(fd);
    }
    return state_;
}

// Closing the file ends the lock.
SlotLock::~SlotLock() {
    if (fd_ >= 0) ::close(fd_);
}

int SlotWaitsSoFar() { return waits; }

}  // namespace qv
