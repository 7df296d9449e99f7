#pragma once
// Game folders that the content generator fills for the tests.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qv::test {

// An empty folder of its own under the system's temporary folder, removed
// again with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The folder of one whole generator run into an empty folder, which the
// build makes afresh whenever the generator changes. Every test of the
// program shares it and only reads it: a run under the sanitizers takes
// minutes on a busy machine, too long to repeat in each test.
const std::filesystem::path& GeneratedFolder();

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);

}  // namespace qv::test
