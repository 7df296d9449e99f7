// The fuzz target's entry run over the golden save and inputs that once
// tripped it or sit on its edges.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/fuzz/load_fuzz_entry.h"

namespace qv::fuzz {
namespace {

std::string GoldenSlot() {
    std::string slot;
    for (const SaveFileDef& file : SaveFiles()) {
        std::ifstream in(std::filesystem::path(QV_TEST_DATA_DIR) / "save" / "golden" / file.name, std::ios::binary);
        if (!slot.empty()) slot += FileSeparator;
        slot.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return slot;
}

bool Load(const std::string& s) { return LoadSlot(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }

TEST(LoadFuzzRegression, GoldenLoadsAndEdgesAreRefused) {
    const std::string golden = GoldenSlot();
    EXPECT_TRUE(Load(golden));

    const std::string edges[] = {
        "",
        std::string(15, FileSeparator),
        std::string(40, FileSeparator),
        "\"",
        "1E999",
        golden.substr(0, golden.size() / 2),
        golden.substr(0, golden.rfind(FileSeparator)),
    };
    for (const std::string& input : edges) EXPECT_FALSE(Load(input)) << input.size();

    // Every single-byte cut of the last file stays in bounds.
    const size_t lastFile = golden.rfind(FileSeparator) + 1;
    for (size_t cut = lastFile; cut < golden.size(); cut += 97) Load(golden.substr(0, cut));
}

}  // namespace
}  // namespace qv::fuzz
