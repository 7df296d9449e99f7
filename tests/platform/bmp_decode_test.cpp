// Every kind of pixel a BMP file can hold comes out as the same 16-bit
// colours, the right way up.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/picture.h"

namespace qv {
namespace {

// Appends v lowest byte first, keeping only `bytes` bytes. Le(out, 0x0102, 2) pushes 0x02 and then
// 0x01.
void Le(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A 3 x 2 picture: `values` are the stored pixel values (palette indexes
// or packed colours), top row first.
struct BmpSpec {
    // Labels each failing assertion with the case it came from.
    const char* what;
    int bpp;
    // 0 stores pixels as they are, 3 reads them through `masks` (bitfields in the BMP format).
    uint32_t compression = 0;
    std::vector<uint32_t> masks = {};    // bitfields, red green blue
    std::vector<uint32_t> palette = {};  // 0xRRGGBB
    bool topDown = false;
    bool coreHeader = false;             // the 12-byte header of the oldest files
    // Indexed [row][column], with row 0 drawn at the top whatever order the file stores the rows
    // in.
    uint32_t values[2][3] = {};
    uint32_t expected[2][3] = {};        // 0xRRGGBB as the decoder must see it
};

// The file is laid out as a 14-byte file header, a 12- or 40-byte info header, the masks, the
// palette, and then rows padded to four bytes.
std::vector<uint8_t> Encode(const BmpSpec& s) {
    const int w = 3, h = 2;
    const uint32_t header = s.coreHeader ? 12 : 40;
    const uint32_t entry = s.coreHeader ? 3 : 4;
    // Masks take 4 bytes each. Palette entries take 3 bytes under the oldest header and 4
    // otherwise.
    const uint32_t extra = static_cast<uint32_t>(s.masks.size() * 4 + s.palette.size() * entry);
    // Rows round up to whole 32-bit words. 3 pixels at 24 bpp are 72 bits, so 3 words or 12 bytes;
    // at 1 bpp the 3 bits still take 4 bytes.
    const uint32_t stride = ((w * s.bpp + 31) / 32) * 4;
    // Where the pixel rows start, written into the file header below.
    const uint32_t offset = 14 + header + extra;
    std::vector<uint8_t> out = {'B', 'M'};
    // File size, then two reserved 16-bit fields written as one zero word, then the pixel offset.
    Le(out, offset + stride * h, 4);
    Le(out, 0, 4);
    Le(out, offset, 4);
    // The header's own size (12 or 40) is what tells a reader which layout follows.
    Le(out, header, 4);
    if (s.coreHeader) {
        // The oldest header holds only 16-bit width, height, plane count and bits per pixel.
        Le(out, w, 2), Le(out, h, 2), Le(out, 1, 2), Le(out, s.bpp, 2);
    } else {
        // A negative height marks rows stored top first. -2 is written as its 32-bit two's
        // complement.
        Le(out, w, 4), Le(out, s.topDown ? static_cast<uint32_t>(-h) : h, 4), Le(out, 1, 2), Le(out, s.bpp, 2);
        Le(out, s.compression, 4), Le(out, stride * h, 4), Le(out, 2835, 4), Le(out, 2835, 4);
        // Colours used is the palette's length, and important colours is 0.
        Le(out, static_cast<uint32_t>(s.palette.size()), 4), Le(out, 0, 4);
    }
    for (uint32_t m : s.masks) Le(out, m, 4);
    // A 0xRRGGBB value written lowest byte first comes out as B, G, R, plus a zero fourth byte in
    // 4-byte entries.
    for (uint32_t c : s.palette) Le(out, c, static_cast<int>(entry));  // B, G, R (and a spare byte)
    for (int r = 0; r < h; ++r) {
        // Bottom-up files store the last picture row first: r = 0 writes values[1].
        const int y = s.topDown ? r : h - 1 - r;
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < w; ++x) {
            const uint32_t v = s.values[y][x];
            const int bit = x * s.bpp;
            if (s.bpp < 8)
                row[bit / 8] |= static_cast<uint8_t>(v << (8 - s.bpp - bit % 8));
            else
                for (int b = 0; b < s.bpp / 8; ++b) row[bit / 8 + b] = static_cast<uint8_t>(v >> (8 * b));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// Cases state their expected colours at 24 bits. Both sides are compared after reduction to 16-bit
// 5-6-5.
uint16_t From24(uint32_t rgb) { return Rgb565(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

// In the ten-bit case, 0x20080200 masked gives 0x200 = 512 of 1023 in each channel, about half,
// hence 0x808080. In the gapped-mask case the red mask 0xF00F counts only its low run 0x000F, so
// 0xFFFF gives full red.
TEST(BmpDecode, EveryPixelFormatGivesTheSameColours) {
    const BmpSpec cases[] = {
        {"24-bit, bottom up", 24, 0, {}, {}, false, false,
         {{0xFF0000, 0x00FF00, 0x0000FF}, {0x808080, 0xFFFFFF, 0x102030}},
         {{0xFF0000, 0x00FF00, 0x0000FF}, {0x808080, 0xFFFFFF, 0x102030}}},
        {"24-bit, top down", 24, 0, {}, {}, true, false,
         {{0xFF0000, 0, 0}, {0, 0, 0x0000FF}},
         {{0xFF0000, 0, 0}, {0, 0, 0x0000FF}}},
        {"24-bit, oldest header", 24, 0, {}, {}, false, true,
         {{0x123456, 0, 0}, {0, 0, 0xFEDCBA}},
         {{0x123456, 0, 0}, {0, 0, 0xFEDCBA}}},
        {"32-bit", 32, 0, {}, {}, false, false,
         {{0xFF0000, 0x00FF00, 0x0000FF}, {0xAA808080, 0, 0x102030}},
         {{0xFF0000, 0x00FF00, 0x0000FF}, {0x808080, 0, 0x102030}}},
        {"16-bit 5-5-5", 16, 0, {}, {}, false, false,
         {{0x7C00, 0x03E0, 0x001F}, {0x4210, 0x7FFF, 0}},
         {{0xFF0000, 0x00FF00, 0x0000FF}, {0x848484, 0xFFFFFF, 0}}},
        {"16-bit 5-6-5 bitfields", 16, 3, {0xF800, 0x07E0, 0x001F}, {}, false, false,
         {{0xF800, 0x07E0, 0x001F}, {0x8410, 0xFFFF, 0}},
         {{0xFF0000, 0x00FF00, 0x0000FF}, {0x848284, 0xFFFFFF, 0}}},
        {"32-bit, ten bits a channel", 32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF}, {}, false, false,
         {{0x3FF00000, 0x000FFC00, 0x000003FF}, {0x20080200, 0, 0}},
         {{0xFF0000, 0x00FF00, 0x0000FF}, {0x808080, 0, 0}}},
        {"8-bit palette", 8, 0, {}, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}, false, false,
         {{1, 2, 3}, {0, 3, 9}},
         {{0xFF0000, 0x00FF00, 0x0000FF}, {0, 0x0000FF, 0}}},  // an index past the palette is black
        {"4-bit palette", 4, 0, {}, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}, false, false,
         {{1, 2, 3}, {3, 0, 1}},
         {{0xFF0000, 0x00FF00, 0x0000FF}, {0x0000FF, 0, 0xFF0000}}},
        {"1-bit palette", 1, 0, {}, {0x000000, 0xFFFFFF}, false, false,
         {{1, 0, 1}, {0, 1, 1}},
         {{0xFFFFFF, 0, 0xFFFFFF}, {0, 0xFFFFFF, 0xFFFFFF}}},
        {"16-bit, a mask with a gap counts its lowest run", 16, 3, {0xF00F, 0x0000, 0x0F00}, {}, false, false,
         {{0xFFFF, 0, 0}, {0, 0, 0}},
         {{0xFF00FF, 0, 0}, {0, 0, 0}}},
    };
    // Each case is encoded, decoded, compared pixel by pixel, and then cut short at every length.
    for (const BmpSpec& c : cases) {
        const std::vector<uint8_t> file = Encode(c);
        const PicturePtr pic = DecodeBmp(file.data(), file.size());
        ASSERT_TRUE(pic) << c.what;
        ASSERT_EQ(pic->width, 3) << c.what;
        ASSERT_EQ(pic->height, 2) << c.what;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(pic->At(x, y), From24(c.expected[y][x])) << c.what << " at " << x << "," << y;
        // Every cut of the file gives no picture and reads nothing outside it.
        for (size_t cut = 0; cut < file.size(); ++cut) {
            // The first `cut` bytes only. A cut of 0 passes an empty buffer.
            const std::vector<uint8_t> part(file.begin(), file.begin() + static_cast<long>(cut));
            EXPECT_EQ(DecodeBmp(part.data(), part.size()), nullptr) << c.what << " cut at " << cut;
        }
    }
}

TEST(BmpDecode, AHeaderThatAsksForTooManyPixelsGivesNoPicture) {
    // A 1-bit picture with no palette and all-zero pixels, used only for its headers.
    BmpSpec s{"", 1};
    std::vector<uint8_t> file = Encode(s);
    // 16384 x 16384 one-bit pixels would fit in 32 MB of file, and take 512 MB.
    for (int i = 0; i < 4; ++i) file[18 + i] = file[22 + i] = static_cast<uint8_t>((16384u >> (8 * i)) & 0xFF);
    // Pads the file by 16384 * 16384 / 8 = 33,554,432 bytes, so the pixel data is really there.
    // Refusal must then come from the size alone, not from the file being short.
    file.resize(file.size() + 16384u * 16384u / 8);
    EXPECT_EQ(DecodeBmp(file.data(), file.size()), nullptr);
}

}  // namespace
}  // namespace qv
