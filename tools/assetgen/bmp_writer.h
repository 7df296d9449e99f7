#pragma once
// Windows BMP files, uncompressed, rows bottom-up: 24 bits a pixel, or
// indexed through a palette.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace qv::assetgen {

std::vector<uint8_t> EncodeBmp(const Canvas& canvas);
// With a palette of its own colours: 4 bits a pixel for at most 16, 8 bits
// for at most 256; a picture of more colours is written as EncodeBmp does.
std::vector<uint8_t> EncodeIndexedBmp(const Canvas& canvas);

}  // namespace qv::assetgen
