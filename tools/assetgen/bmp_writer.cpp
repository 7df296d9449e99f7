/*
 * Encodes a Canvas as an uncompressed Windows BMP: a 14-byte file header, a 40-byte info header,
 * an optional palette, then the rows from the canvas bottom up, each padded to a multiple of four
 * bytes. EncodeIndexedBmp first counts the distinct colours and returns EncodeBmp's output as soon
 * as it finds more than 256.
 */
#include "tools/assetgen/bmp_writer.h"

#include <algorithm>
#include <map>

#include "tools/assetgen/little_endian.h"

namespace qv::assetgen {

std::vector<uint8_t> EncodeBmp(const Canvas& canvas) {
    const uint32_t w = canvas.Width(), h = canvas.Height();
    // A width of 5 needs 15 bytes, which rounds up to a 16-byte stride.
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
        // Output row 0 is canvas row h - 1.
        const int y = static_cast<int>(h - 1 - row);
        for (uint32_t x = 0; x < w; ++x) {
            const Rgb c = canvas.Get(static_cast<int>(x), y);
            // Each pixel's bytes go blue, green, red.
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (uint32_t pad = w * 3; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

namespace {

// Packs red, green and blue into one 24-bit number, used both as the map key and as the palette
// word.
uint32_t Key(Rgb c) { return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b; }

}  // namespace

std::vector<uint8_t> EncodeIndexedBmp(const Canvas& canvas) {
    std::map<uint32_t, uint8_t> index;
    // ~0u never equals a 24-bit key, so the first pixel is always counted; repeats of the previous
    // pixel skip the map.
    uint32_t last = ~0u;
    for (const Rgb& c : canvas.Pixels()) {
        const uint32_t key = Key(c);
        if (key == last) continue;
        last = key;
        index.emplace(key, 0);
        if (index.size() > 256) return EncodeBmp(canvas);
    }
    if (index.size() > 256) return EncodeBmp(canvas);
    // The palette always has 16 or 256 entries; unused ones stay black.
    const uint32_t bits = index.size() <= 16 ? 4 : 8;
    const uint32_t colours = 1u << bits;
    uint8_t n = 0;
    // Slots follow ascending packed colour, which is the map's key order.
    for (auto& [key, slot] : index) slot = n++;

    const uint32_t w = canvas.Width(), h = canvas.Height();
    // Width 5 at 4 bits is 20 bits: one 32-bit word, so a 4-byte stride.
    const uint32_t stride = ((w * bits + 31) / 32) * 4;
    const uint32_t dataSize = stride * h;
    const uint32_t headers = 14 + 40 + 4 * colours;

    std::vector<uint8_t> out;
    out.reserve(headers + dataSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, headers + dataSize);
    Put32(out, 0);
    Put32(out, headers);
    Put32(out, 40);
    Put32(out, w);
    Put32(out, h);
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(bits));
    Put32(out, 0);
    Put32(out, dataSize);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, colours);
    Put32(out, 0);
    std::vector<uint32_t> palette(colours, 0);
    for (const auto& [key, slot] : index) palette[slot] = key;
    for (uint32_t key : palette) {
        // Each entry is blue, green, red and a zero byte.
        out.push_back(static_cast<uint8_t>(key));
        out.push_back(static_cast<uint8_t>(key >> 8));
        out.push_back(static_cast<uint8_t>(key >> 16));
        out.push_back(0);
    }

    std::vector<uint8_t> line(stride);
    uint32_t lastKey = Key(canvas.Get(0, 0));
    uint8_t lastSlot = index[lastKey];
    for (uint32_t row = 0; row < h; ++row) {
        const int y = static_cast<int>(h - 1 - row);
        // Clearing matters because 4-bit pixels are ORed in and the padding must be zero.
        std::fill(line.begin(), line.end(), 0);
        for (uint32_t x = 0; x < w; ++x) {
            // Runs of one colour are the rule: look the palette up only on a change.
            const uint32_t key = Key(canvas.Get(static_cast<int>(x), y));
            if (key != lastKey) lastKey = key, lastSlot = index[key];
            const uint8_t slot = lastSlot;
            // At 4 bits an even x fills the high nibble and an odd x the low one.
            if (bits == 8) line[x] = slot;
            else line[x / 2] |= static_cast<uint8_t>(x % 2 ? slot : slot << 4);
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

}  // namespace qv::assetgen
