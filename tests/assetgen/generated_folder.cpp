/*
 * Finds the shared generated content folder once, checking that it exists, and reads whole files
 * as raw bytes for the tests' own format checks.
 */
#include "tests/assetgen/generated_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace qv::test {

namespace fs = std::filesystem;

const fs::path& GeneratedFolder() {
    // The lambda runs on the first call only, so a missing folder fails that one test; later calls
    // reuse the path.
    static const fs::path folder = [] {
        const fs::path path = QV_ASSETGEN_CONTENT_DIR;
        EXPECT_TRUE(fs::is_directory(path)) << path << " is missing: build the target assetgen_test_content";
        return path;
    }();
    return folder;
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace qv::test
