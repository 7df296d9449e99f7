#pragma once
// A game folder of its own for a test that saves: the generated content is
// linked in, and the save slot is the test's alone.
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace qv::test {

class TempGameDir {
public:
    explicit TempGameDir(const std::string& tag) {
        namespace fs = std::filesystem;
        static int serial = 0;
        path_ = fs::temp_directory_path() /
                ("qv_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        fs::remove_all(path_);
        fs::create_directories(path_);
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(QV_GAME_DIR, ec))
            if (entry.path().filename() != "save")
                fs::create_symlink(entry.path(), path_ / entry.path().filename(), ec);
    }
    ~TempGameDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempGameDir(const TempGameDir&) = delete;
    TempGameDir& operator=(const TempGameDir&) = delete;

    std::string str() const { return path_.string(); }
    std::filesystem::path save() const { return path_ / "save"; }

private:
    std::filesystem::path path_;
};

}  // namespace qv::test
