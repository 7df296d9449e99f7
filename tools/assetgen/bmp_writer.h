#pragma once
// Windows BMP files: 24 bits a pixel, uncompressed, rows bottom-up.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace qv::assetgen {

std::vector<uint8_t> EncodeBmp(const Canvas& canvas);

}  // namespace qv::assetgen
