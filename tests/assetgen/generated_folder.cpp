#include "tests/assetgen/generated_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>

#include "tools/assetgen/generate.h"

namespace qv::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            ("qv_assetgen_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

const fs::path& GeneratedFolder() {
    static const std::unique_ptr<TempFolder> folder = [] {
        auto f = std::make_unique<TempFolder>();
        const assetgen::Report report = assetgen::GenerateContent(f->Path());
        EXPECT_TRUE(report.errors.empty()) << report.errors.front();
        return f;
    }();
    return folder->Path();
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace qv::test
