#pragma once
// A game folder of its own for a test that saves: the generated content is
// linked in, and the save slot (and all that lies beside it) is the test's
// alone. A test that saves hundreds of times can put it on a memory-backed
// folder, where flushing costs nothing.
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/harness/build_paths.h"

namespace qv::test {

// The umask most players work under, for a test whose copies of the game
// run as other users: a file one of them makes is then readable by the
// others whatever umask runs the tests. Declared before the test's game
// folder, so that the folder is made under it too.
class UsualUmask {
public:
    UsualUmask() : was_(::umask(022)) {}
    ~UsualUmask() { ::umask(was_); }
    UsualUmask(const UsualUmask&) = delete;
    UsualUmask& operator=(const UsualUmask&) = delete;

private:
    mode_t was_;
};

class TempGameDir {
public:
    explicit TempGameDir(const std::string& tag,
                         const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        namespace fs = std::filesystem;
        static int serial = 0;
        path_ = base /
                ("qv_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        fs::remove_all(path_);
        fs::create_directories(path_);
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(BuiltGameDir(), ec))
            if (entry.path().filename().string().rfind("save", 0) != 0)
                fs::create_symlink(entry.path(), path_ / entry.path().filename(), ec);
    }
    ~TempGameDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempGameDir(const TempGameDir&) = delete;
    TempGameDir& operator=(const TempGameDir&) = delete;

    std::string str() const { return path_.string(); }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path save() const { return path_ / "save"; }

private:
    std::filesystem::path path_;
};

}  // namespace qv::test
