/*
 * Reads regular files no larger than a caller's cap. ContentFile opens a name relative to a
 * directory descriptor (or the working directory), keeps the descriptor and the size it found, and
 * reads with positioned reads, so reads need no order between them. ReadWholeFile builds on it to
 * fill a byte vector or a string, and leaves the output empty on any failure.
 */
#include "platform/content_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace qv {

namespace {

bool IsRegular(const struct stat& st) { return S_ISREG(st.st_mode); }

}  // namespace

ContentFile::ContentFile(const std::string& path, uint64_t maxBytes) : ContentFile(AT_FDCWD, path, maxBytes) {}

ContentFile::ContentFile(int dir, const std::string& name, uint64_t maxBytes) {
    // Looked at before opening, so that a FIFO or a device is never opened;
    // looked at again once open, for what the name held by then.
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, 0) != 0 || !IsRegular(st)) return;
    const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    // The size is taken from the open descriptor. When it is negative or above maxBytes, the
    // descriptor is closed and fd_ stays unset, so Ok() reports failure.
    if (::fstat(fd, &st) != 0 || !IsRegular(st) || st.st_size < 0 || static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = static_cast<uint64_t>(st.st_size);
}

ContentFile::~ContentFile() {
    if (fd_ >= 0) ::close(fd_);
}

// The source is left with fd_ -1, so its destructor closes nothing and the descriptor is closed
// exactly once.
ContentFile::ContentFile(ContentFile&& other) noexcept : fd_(other.fd_), size_(other.size_) {
    other.fd_ = -1;
    other.size_ = 0;
}

// n is clamped to the bytes left before the recorded size. For example, with size 100, offset 90
// and n 50, at most 10 bytes are read. Interrupted reads are retried, and the loop stops at end of
// file or on an error, so the count can come back short if the file shrank.
size_t ContentFile::ReadAt(uint64_t offset, void* into, size_t n) const {
    if (fd_ < 0 || offset >= size_) return 0;
    if (n > size_ - offset) n = static_cast<size_t>(size_ - offset);
    size_t done = 0;
    while (done < n) {
        const ssize_t got = ::pread(fd_, static_cast<char*>(into) + done, n - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    return done;
}

// True only when every byte of the size recorded at open was read.
bool ContentFile::ReadAll(void* into) const { return Ok() && ReadAt(0, into, static_cast<size_t>(size_)) == size_; }

namespace {

template <typename Bytes>
bool ReadWhole(int dir, const std::string& path, uint64_t maxBytes, Bytes& out) {
    out.clear();
    const ContentFile file(dir, path, maxBytes);
    if (!file.Ok()) return false;
    // An allocation failure is reported as false instead of propagating, and out is still empty
    // from the clear above.
    try {
        out.resize(static_cast<size_t>(file.Size()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    // A short read clears out, so the caller never gets a partial file.
    if (file.ReadAll(out.data())) return true;
    out.clear();
    return false;
}

}  // namespace

bool ReadWholeFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& out) {
    return ReadWhole(AT_FDCWD, path, maxBytes, out);
}

bool ReadWholeFile(const std::string& path, uint64_t maxBytes, std::string& out) {
    return ReadWhole(AT_FDCWD, path, maxBytes, out);
}

bool ReadWholeFile(int dir, const std::string& name, uint64_t maxBytes, std::string& out) {
    return ReadWhole(dir, name, maxBytes, out);
}

}  // namespace qv
