#pragma once
// A folder of a test's or benchmark's own in a shared temporary folder (the
// system's, which TMPDIR may name, or the memory-backed /dev/shm). mkdtemp
// makes it: under a name no other user can guess or take first, new (never
// one that is already there, never through a link), and private to whoever
// runs the tests. Whatever the test writes goes inside it, so a link another
// user plants under a fixed name in /tmp is never followed, not even by a
// run as root. The folder goes, with all it holds, with the object.
#include <filesystem>
#include <string>
#include <string_view>

namespace qv::test {

enum class SharedFolder {
    Temporary,  // the system's temporary folder, or TMPDIR
    Memory,     // /dev/shm, where flushing costs nothing; the temporary folder where there is none
};

class ScratchDir {
public:
    // `tag` only helps a person tell the folders apart ("qv-<tag>-XXXXXX").
    // Throws std::system_error when the folder cannot be made.
    explicit ScratchDir(std::string_view tag = "scratch", SharedFolder where = SharedFolder::Temporary);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::filesystem::path& rel) const { return path_ / rel; }

    // For a test whose copies of the game run as another user: they may pass
    // through to a name inside, but still neither list the folder nor write
    // into it.
    void LetOthersPassThrough() const;

private:
    std::filesystem::path path_;
};

}  // namespace qv::test
