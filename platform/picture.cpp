#include "platform/picture.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace qv {

namespace {

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

int MaskShift(uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1u)) { mask >>= 1; ++s; }
    return s;
}

int MaskBits(uint32_t mask) {
    mask >>= MaskShift(mask);
    int n = 0;
    while (mask & 1u) { mask >>= 1; ++n; }
    return n;
}

// Scales a channel of `bits` bits to 8 bits.
int Expand(uint32_t v, int bits) {
    if (bits <= 0) return 0;
    if (bits >= 8) return static_cast<int>(v >> (bits - 8));
    uint32_t max = (1u << bits) - 1;
    return static_cast<int>((v * 255 + max / 2) / max);
}

}  // namespace

PicturePtr DecodeBmp(const uint8_t* data, size_t size) {
    if (size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return nullptr;
    const uint32_t pixelOffset = U32(data + 10);
    const uint32_t headerSize = U32(data + 14);
    if (headerSize < 12 || 14ull + headerSize > size) return nullptr;

    int64_t width, height;
    int bpp;
    uint32_t compression = 0, coloursUsed = 0;
    uint32_t masks[3] = {0, 0, 0};
    if (headerSize == 12) {
        width = U16(data + 18);
        height = static_cast<int16_t>(U16(data + 20));
        bpp = U16(data + 24);
    } else {
        if (headerSize < 40) return nullptr;
        width = static_cast<int32_t>(U32(data + 18));
        height = static_cast<int32_t>(U32(data + 22));
        bpp = U16(data + 28);
        compression = U32(data + 30);
        coloursUsed = U32(data + 46);
    }
    const bool bottomUp = height > 0;
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;

    if (compression == 3 && (bpp == 16 || bpp == 32)) {
        const size_t maskAt = 14 + 40;  // after a plain header, or inside a V4/V5 one
        if (maskAt + 12 > size) return nullptr;
        for (int i = 0; i < 3; ++i) masks[i] = U32(data + maskAt + 4 * i);
    } else if (compression != 0) {
        return nullptr;  // run-length and embedded images are not read
    } else if (bpp == 16) {
        masks[0] = 0x7C00; masks[1] = 0x03E0; masks[2] = 0x001F;
    } else if (bpp == 32) {
        masks[0] = 0xFF0000; masks[1] = 0x00FF00; masks[2] = 0x0000FF;
    }

    // Palette for indexed pictures.
    std::vector<uint16_t> palette;
    if (bpp == 1 || bpp == 4 || bpp == 8) {
        const size_t entries = coloursUsed ? std::min<uint32_t>(coloursUsed, 1u << bpp) : (1u << bpp);
        const size_t entrySize = headerSize == 12 ? 3 : 4;
        const size_t at = 14 + headerSize;
        if (at + entries * entrySize > size) return nullptr;
        palette.resize(1u << bpp, 0);
        for (size_t i = 0; i < entries; ++i) {
            const uint8_t* e = data + at + i * entrySize;
            palette[i] = Rgb565(e[2], e[1], e[0]);
        }
    } else if (bpp != 16 && bpp != 24 && bpp != 32) {
        return nullptr;
    }

    const size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
    if (pixelOffset > size || stride * height > size - pixelOffset) return nullptr;

    auto pic = std::make_unique<Picture>(static_cast<int>(width), static_cast<int>(height));
    const int shifts[3] = {MaskShift(masks[0]), MaskShift(masks[1]), MaskShift(masks[2])};
    const int bits[3] = {MaskBits(masks[0]), MaskBits(masks[1]), MaskBits(masks[2])};
    for (int64_t row = 0; row < height; ++row) {
        const uint8_t* line = data + pixelOffset + stride * row;
        const int y = static_cast<int>(bottomUp ? height - 1 - row : row);
        for (int x = 0; x < width; ++x) {
            uint16_t c;
            switch (bpp) {
                case 1: c = palette[(line[x / 8] >> (7 - x % 8)) & 1]; break;
                case 4: c = palette[(line[x / 2] >> (x % 2 ? 0 : 4)) & 15]; break;
                case 8: c = palette[line[x]]; break;
                case 24: c = Rgb565(line[3 * x + 2], line[3 * x + 1], line[3 * x]); break;
                default: {
                    const uint32_t v = bpp == 16 ? U16(line + 2 * x) : U32(line + 4 * x);
                    c = Rgb565(Expand((v & masks[0]) >> shifts[0], bits[0]),
                               Expand((v & masks[1]) >> shifts[1], bits[1]),
                               Expand((v & masks[2]) >> shifts[2], bits[2]));
                }
            }
            pic->At(x, y) = c;
        }
    }
    return pic;
}

PicturePtr LoadBmpFile(const std::string& path) {
    // One read of the whole file: a new game loads some hundreds of them.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const std::streamoff size = in.tellg();
    if (size < 0) return nullptr;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return nullptr;
    return DecodeBmp(bytes.data(), bytes.size());
}

namespace {

// Copies the pixels of a row that are not 0, four at a time: the keyed
// blits draw most of every frame, so this loop is the game's hottest.
void KeyedRow(uint16_t* d, const uint16_t* s, int w) {
    constexpr uint64_t Low = 0x7FFF7FFF7FFF7FFFull;
    int i = 0;
    for (; i + 4 <= w; i += 4) {
        uint64_t sv, dv;
        std::memcpy(&sv, s + i, sizeof sv);
        if (sv == 0) continue;
        std::memcpy(&dv, d + i, sizeof dv);
        // The top bit of each 16-bit lane is set where that source pixel is
        // not 0; spread it over the lane.
        const uint64_t lit = (((sv & Low) + Low) | sv) & ~Low;
        const uint64_t mask = (lit >> 15) * 0xFFFF;
        dv = (sv & mask) | (dv & ~mask);
        std::memcpy(d + i, &dv, sizeof dv);
    }
    for (; i < w; ++i)
        if (s[i] != 0) d[i] = s[i];
}

}  // namespace

bool BltFast(Picture& dst, int x, int y, const Picture* pic, const SrcRect& src, BlitMode mode) {
    if (!pic) return false;
    if (src.Left < 0 || src.Top < 0 || src.Right > pic->width || src.Bottom > pic->height ||
        src.Left >= src.Right || src.Top >= src.Bottom)
        return false;
    // Clip the destination to the target.
    int sx = src.Left, sy = src.Top;
    int w = src.Right - src.Left, h = src.Bottom - src.Top;
    if (x < 0) { sx -= x; w += x; x = 0; }
    if (y < 0) { sy -= y; h += y; y = 0; }
    w = std::min(w, dst.width - x);
    h = std::min(h, dst.height - y);
    if (w <= 0 || h <= 0) return true;
    for (int row = 0; row < h; ++row) {
        const uint16_t* s = &pic->pixels[static_cast<size_t>(sy + row) * pic->width + sx];
        uint16_t* d = &dst.pixels[static_cast<size_t>(y + row) * dst.width + x];
        if (mode == BlitMode::Opaque)
            std::memcpy(d, s, sizeof(uint16_t) * w);
        else
            KeyedRow(d, s, w);
    }
    return true;
}

void FillColour(Picture& dst, uint16_t colour) {
    // Black, which every flip leaves, is a plain clear of the bytes.
    if ((colour >> 8) == (colour & 0xFF))
        std::memset(dst.pixels.data(), colour & 0xFF, dst.pixels.size() * sizeof(uint16_t));
    else
        std::fill(dst.pixels.begin(), dst.pixels.end(), colour);
}

}  // namespace qv
