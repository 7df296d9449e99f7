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

// Opens the lock file, making it when it is not there yet. A file this copy
// makes may be opened by every user whatever this copy's umask: it holds
// nothing, and a copy run by another user must be able to meet this one on
// it. One that this copy may not write (made by a copy run with other
// rights) serves as well: the lock needs no write. Only a plain file will
// do: the open never follows a link nor waits on a pipe.
int OpenLockFile(const fs::path& file) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | flags, 0644);
    if (fd >= 0) {
        ::fchmod(fd, 0644);
    } else {
        fd = ::open(file.c_str(), O_RDWR | flags);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | flags);
    }
    if (fd < 0) return -1;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Locks the open `fd`, waiting until `giveUp` while another copy has it.
SlotLock::State TakeTurn(int fd, std::chrono::steady_clock::time_point giveUp) {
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

// The lock file comes first, then the folder: every copy takes them in this
// one order, so a copy holding one never waits on a copy that waits for it.
// Either alone is this copy's turn when the other cannot be had here (no
// right to open it, or a file system that locks no folders); one that
// another copy keeps past the wait is not.
SlotLock::SlotLock(const fs::path& slot) {
    const auto giveUp = std::chrono::steady_clock::now() + SlotLockWait;
    fileFd_ = OpenLockFile(SlotLockFile(slot));
    folderFd_ = OpenSlotFolder(slot);
    for (int* fd : {&fileFd_, &folderFd_}) {
        if (*fd < 0) continue;
        const State taken = TakeTurn(*fd, giveUp);
        if (taken == State::Held) {
            state_ = State::Held;
            continue;
        }
        ::close(*fd);
        *fd = -1;
        if (taken == State::Busy) {
            Release();
            state_ = State::Busy;
            return;
        }
    }
}

// Closing a file ends its lock.
void SlotLock::Release() {
    for (int* fd : {&fileFd_, &folderFd_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

SlotLock::~SlotLock() { Release(); }

int SlotWaitsSoFar() { return waits; }

}  // namespace qv
