#pragma once
// Pictures of the screens, for a person to look at as a player would. They
// are written only when QV_TEST_PICTURES names a folder, and then there:
// never under a fixed name in a shared folder, where two runs would spoil
// each other's pictures, or another user could have planted a link.
// A test that checks a picture's pixels checks them either way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/headless/headless_platform.h"
#include "platform/picture.h"

namespace qv::test {

inline std::optional<std::filesystem::path> PicturesFolder() {
    const char* folder = std::getenv("QV_TEST_PICTURES");
    if (!folder || !*folder) return std::nullopt;
    return std::filesystem::path(folder);
}

// Writes `picture` as <QV_TEST_PICTURES>/<name>.png, when the variable is set.
inline void KeepPicture(const Picture& picture, const std::string& name) {
    const std::optional<std::filesystem::path> folder = PicturesFolder();
    if (!folder) return;
    const std::filesystem::path file = *folder / (name + ".png");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    EXPECT_TRUE(SavePng(picture, file.string())) << "cannot write " << file;
}

}  // namespace qv::test
