#include "tools/assetgen/bmp_writer.h"

#include "tools/assetgen/little_endian.h"

namespace qv::assetgen {

std::vector<uint8_t> EncodeBmp(const Canvas& canvas) {
    const uint32_t w = canvas.Width(), h = canvas.Height();
    const uint32_t stride = (w * 3 + 3) & ~3u;  // rows are padded to four bytes
    const uint32_t dataSize = stride * h;
    const uint32_t headers = 14 + 40;

    std::vector<uint8_t> out;
    out.reserve(headers + dataSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, headers + dataSize);  // file size
    Put32(out, 0);                   // reserved
    Put32(out, headers);             // pixel data offset
    Put32(out, 40);                  // info header size
    Put32(out, w);
    Put32(out, h);                   // positive: bottom-up rows
    Put16(out, 1);                   // planes
    Put16(out, 24);                  // bits per pixel
    Put32(out, 0);                   // no compression
    Put32(out, dataSize);
    Put32(out, 2835);                // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);                   // no palette
    Put32(out, 0);

    for (uint32_t row = 0; row < h; ++row) {
        const int y = static_cast<int>(h - 1 - row);
        for (uint32_t x = 0; x < w; ++x) {
            const Rgb c = canvas.Get(static_cast<int>(x), y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (uint32_t pad = w * 3; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

}  // namespace qv::assetgen
