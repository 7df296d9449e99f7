#pragma once
// A game folder of its own for a test that saves: the generated content is
// linked in, and the save slot (and all that lies beside it) is the test's
// alone. A test that saves hundreds of times can put it on the memory-backed
// folder, where flushing costs nothing.
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>

#include "tests/harness/build_paths.h"
#include "tests/harness/scratch_dir.h"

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
    // The game folder is "game" inside a scratch folder of the test's own:
    // the test may open the game folder to other users as it likes, and
    // still no one else can put anything beside it.
    explicit TempGameDir(const std::string& tag, SharedFolder where = SharedFolder::Temporary)
        : scratch_(tag, where), path_(scratch_ / "game") {
        namespace fs = std::filesystem;
        fs::create_directory(path_);
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(BuiltGameDir(), ec))
            if (entry.path().filename().string().rfind("save", 0) != 0)
                fs::create_symlink(entry.path(), path_ / entry.path().filename(), ec);
    }
    TempGameDir(const TempGameDir&) = delete;
    TempGameDir& operator=(const TempGameDir&) = delete;

    std::string str() const { return path_.string(); }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path save() const { return path_ / "save"; }
    // For a test whose copies of the game run as another user.
    void LetOthersPassThrough() const { scratch_.LetOthersPassThrough(); }

private:
    ScratchDir scratch_;
    std::filesystem::path path_;
};

}  // namespace qv::test
