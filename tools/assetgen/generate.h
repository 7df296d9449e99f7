#pragma once
// Writes every file of the catalogue that the game folder does not hold yet.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/text.h"

namespace qv::assetgen {

struct Report {
    int written = 0;  // files made by this run
    int kept = 0;     // files that were there already and were left alone
    std::vector<std::string> errors;
};

Report GenerateContent(const std::filesystem::path& gameDir, const std::string& fontFile = kDefaultFontFile);

// The same for a part of the catalogue only: one file, or every file under
// one folder, named relative to the game folder ("gfx/main/0.bmp",
// "gfx/main"). Each file comes out as the whole run would write it.
Report GenerateContentPart(const std::filesystem::path& gameDir, std::string_view part,
                           const std::string& fontFile = kDefaultFontFile);

// Every file the catalogue names, relative to the game folder.
std::vector<std::string> CataloguePaths();

}  // namespace qv::assetgen
