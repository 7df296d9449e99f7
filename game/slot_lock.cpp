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

}  // namespace

fs::path SlotLockFile(const fs::path& slot) { return slot.parent_path() / (slot.filename().string() + ".lock"); }

SlotLock::SlotLock(const fs::path& slot) {
    fd_ = OpenLockFile(SlotLockFile(slot));
    if (fd_ < 0) return;
    const auto giveUp = std::chrono::steady_clock::now() + SlotLockWait;
    bool waited = false;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) break;
        const bool busy = errno == EWOULDBLOCK;
        if (errno == EINTR) continue;
        if (busy && std::chrono::steady_clock::now() < giveUp) {
            waited = true;
            std::this_thread::sleep_for(LookAgain);
            continue;
        }
        ::close(fd_);
        fd_ = -1;
        state_ = busy ? State::Busy : State::Unavailable;
        return;
    }
    if (waited) ++waits;
    state_ = State::Held;
}

// Closing the file ends the lock.
SlotLock::~SlotLock() {
    if (fd_ >= 0) ::close(fd_);
}

int SlotWaitsSoFar() { return waits; }

}  // namespace qv
