#pragma once
// Opening the game's outside files (pictures, sounds, clips, music, saves)
// so that no file can stop or hang the game: only a regular file is opened
// (a folder, a FIFO or a device is refused at once, never waited on), a
// file larger than its kind ever is is refused, and every read stays within
// the size the file had when it was opened. A file refused for any reason
// is, to the game, a missing file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// Size limits, each far above any real file of its kind.
constexpr uint64_t MaxPictureFileBytes = 64ull << 20;
constexpr uint64_t MaxSoundFileBytes = 64ull << 20;
constexpr uint64_t MaxSaveFileBytes = 4ull << 20;
constexpr uint64_t MaxClipFileBytes = 1ull << 30;
constexpr uint64_t MaxMusicFileBytes = 1ull << 30;

// An open regular file, read-only; move-only, closed with its owner.
class ContentFile {
public:
    // Opens `path` when it names a regular file of at most `maxBytes`;
    // otherwise the file is not open (Ok() is false).
    ContentFile(const std::string& path, uint64_t maxBytes);
    // The same for the file `name` in the open folder `dir`, however that
    // folder has been renamed or replaced since it was opened.
    ContentFile(int dir, const std::string& name, uint64_t maxBytes);
    ~ContentFile();
    ContentFile(ContentFile&& other) noexcept;
    ContentFile& operator=(ContentFile&&) = delete;
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    bool Ok() const { return fd_ >= 0; }
    // The size when it was opened.
    uint64_t Size() const { return size_; }
    // Reads up to `n` bytes at `offset`, never past Size(); the bytes read,
    // 0 at the end or on an error.
    size_t ReadAt(uint64_t offset, void* into, size_t n) const;
    // Reads the whole file (Size() bytes) into `into`; false when the file
    // no longer holds that many.
    bool ReadAll(void* into) const;

private:
    int fd_ = -1;
    uint64_t size_ = 0;
};

// Reads a whole regular file of at most `maxBytes` in one read of its size;
// false (and `out` empty) for anything else.
bool ReadWholeFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& out);
bool ReadWholeFile(const std::string& path, uint64_t maxBytes, std::string& out);
bool ReadWholeFile(int dir, const std::string& name, uint64_t maxBytes, std::string& out);

}  // namespace qv
