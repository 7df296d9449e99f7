#pragma once
// Game folders that the content generator fills for the tests.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness/scratch_dir.h"

namespace qv::test {

// The folder of one whole generator run into an empty folder, which the
// build makes afresh whenever the generator changes. Every test of the
// program shares it and only reads it: a run under the sanitizers takes
// minutes on a busy machine, too long to repeat in each test.
const std::filesystem::path& GeneratedFolder();

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);

}  // namespace qv::test
