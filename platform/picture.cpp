#include "platform/picture.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/content_file.h"

namespace qv {

namespace {

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// No picture of the game comes near this many pixels (the largest is a
// little over a million); a header that asks for more is not one of ours.
constexpr int64_t MaxPicturePixels = 32ll << 20;
constexpr int64_t MaxPictureSide = 16384;

// A colour channel of a 16- or 32-bit pixel: where its bits lie and the
// 8-bit value of each of its levels.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    uint8_t level[256] = {};

    explicit Channel(uint32_t m) : mask(m) {
        while (m && !(m & 1u)) { m >>= 1; ++shift; }
        while (m & 1u) { m >>= 1; ++bits; }
        if (bits == 0 || bits > 8) return;
        const uint32_t max = (1u << bits) - 1;
        for (uint32_t v = 0; v <= max; ++v) level[v] = static_cast<uint8_t>((v * 255 + max / 2) / max);
    }

    // The channel of pixel value `v` scaled to 8 bits. A mask with gaps
    // counts its lowest run of bits only.
    int Of(uint32_t v) const {
        const uint32_t c = (v & mask) >> shift;
        return bits > 8 ? static_cast<int>((c >> (bits - 8)) & 0xFF) : level[c & ((1u << bits) - 1)];
    }
};

uint16_t FromBgr(const uint8_t* p) {
    return static_cast<uint16_t>(((p[2] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[0] >> 3));
}

// One row of each kind of pixel, decoded straight into 16 bits.
void IndexedRow(const uint8_t* line, int bpp, int width, const uint16_t* palette, uint16_t* out) {
    // A byte or half a byte a pixel are the common cases (the fight's large
    // sheets): no division per pixel.
    if (bpp == 8) {
        for (int x = 0; x < width; ++x) out[x] = palette[line[x]];
        return;
    }
    if (bpp == 4) {
        for (int x = 0; x + 1 < width; x += 2) {
            out[x] = palette[line[x / 2] >> 4];
            out[x + 1] = palette[line[x / 2] & 15];
        }
        if (width % 2) out[width - 1] = palette[line[width / 2] >> 4];
        return;
    }
    const int perByte = 8 / bpp;
    const int levels = (1 << bpp) - 1;
    for (int x = 0; x < width; ++x) {
        const int shift = 8 - bpp * (x % perByte + 1);
        out[x] = palette[(line[x / perByte] >> shift) & levels];
    }
}

// The pictures are 24-bit: this loop is most of the time a batch of loads
// takes, so it is built for the vector units the machine has.
#if defined(__x86_64__) && !defined(__clang__)
#define QV_VECTOR_LOOP [[gnu::optimize("O3"), gnu::target_clones("avx2", "default")]]
#elif defined(__x86_64__)
#define QV_VECTOR_LOOP [[gnu::target_clones("avx2", "default")]]
#else
#define QV_VECTOR_LOOP
#endif

QV_VECTOR_LOOP void BgrRow(const uint8_t* __restrict line, int width, uint16_t* __restrict out) {
    for (int x = 0; x < width; ++x) out[x] = FromBgr(line + 3 * x);
}

void MaskedRow(const uint8_t* line, int bpp, int width, const Channel (&ch)[3], uint16_t* out) {
    for (int x = 0; x < width; ++x) {
        const uint32_t v = bpp == 16 ? U16(line + 2 * x) : U32(line + 4 * x);
        out[x] = Rgb565(ch[0].Of(v), ch[1].Of(v), ch[2].Of(v));
    }
}

// Picture memory, taken from the system once, at the first picture a
// process loads. Memory a process touches for the first time can be costly
// (on some virtual machines each new page costs tens of microseconds, more
// than decoding it), so the heap is grown at once by about what a new
// game's pictures take, in large pages where the system offers them, and
// the pictures are carved from memory already in place. Pictures stay on
// the heap (no mapping of their own each) and the memory of released ones
// is reused rather than given back.
void ReservePictureMemory() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    constexpr size_t Block = 24u << 20, Blocks = 3;
    const uintptr_t SmallPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE)), LargePage = 2u << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    void* blocks[Blocks] = {};
    for (void*& b : blocks) {
        b = std::malloc(Block);
        if (!b) continue;
        // madvise takes whole pages: the pages that lie wholly inside the block.
        auto inside = [b](uintptr_t page, int advice) {
            const uintptr_t at = reinterpret_cast<uintptr_t>(b);
            const uintptr_t from = (at + page - 1) & ~(page - 1), to = (at + Block) & ~(page - 1);
            return madvise(reinterpret_cast<void*>(from), to - from, advice) == 0;
        };
        inside(LargePage, MADV_HUGEPAGE);
        if (!inside(SmallPage, MADV_POPULATE_WRITE)) std::memset(b, 0, Block);
    }
    for (size_t i = Blocks; i-- > 0;) std::free(blocks[i]);
#endif
}

// Keeps its memory from one picture file to the next, so that a batch of
// loads does not ask the system for fresh pages at every file.
class ReadBuffer {
public:
    uint8_t* Take(size_t size) {
        if (size > capacity_) {
            bytes_.reset();
            bytes_ = std::make_unique_for_overwrite<uint8_t[]>(size);
            capacity_ = size;
        }
        return bytes_.get();
    }
    // An unusually large file does not keep its memory after it is read.
    void Trim() {
        if (capacity_ > KeptBytes) {
            bytes_.reset();
            capacity_ = 0;
        }
    }

private:
    static constexpr size_t KeptBytes = 16u << 20;
    std::unique_ptr<uint8_t[]> bytes_;
    size_t capacity_ = 0;
};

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
    if (width <= 0 || height <= 0 || width > MaxPictureSide || height > MaxPictureSide ||
        width * height > MaxPicturePixels)
        return nullptr;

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

    // Palette for indexed pictures; entries the file does not give are black.
    uint16_t palette[256] = {};
    const bool indexed = bpp == 1 || bpp == 4 || bpp == 8;
    if (indexed) {
        const size_t entries = coloursUsed ? std::min<uint32_t>(coloursUsed, 1u << bpp) : (1u << bpp);
        const size_t entrySize = headerSize == 12 ? 3 : 4;
        const size_t at = 14 + headerSize;
        if (at + entries * entrySize > size) return nullptr;
        for (size_t i = 0; i < entries; ++i) palette[i] = FromBgr(data + at + i * entrySize);
    } else if (bpp != 16 && bpp != 24 && bpp != 32) {
        return nullptr;
    }

    // The rows must all be in the file: a header that claims more gives no picture.
    const size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
    if (pixelOffset > size || stride * height > size - pixelOffset) return nullptr;

    auto pic = std::make_unique<Picture>(static_cast<int>(width), static_cast<int>(height));
    const Channel channels[3] = {Channel(masks[0]), Channel(masks[1]), Channel(masks[2])};
    const int w = static_cast<int>(width);
    for (int64_t row = 0; row < height; ++row) {
        const uint8_t* line = data + pixelOffset + stride * row;
        uint16_t* out = &pic->At(0, static_cast<int>(bottomUp ? height - 1 - row : row));
        if (indexed)
            IndexedRow(line, bpp, w, palette, out);
        else if (bpp == 24)
            BgrRow(line, w, out);
        else
            MaskedRow(line, bpp, w, channels, out);
    }
    return pic;
}

PicturePtr LoadBmpFile(const std::string& path) {
    static const bool reserved = (ReservePictureMemory(), true);
    (void)reserved;
    static thread_local ReadBuffer buffer;
    try {
        const ContentFile file(path, MaxPictureFileBytes);
        if (!file.Ok()) return nullptr;
        const size_t size = static_cast<size_t>(file.Size());
        uint8_t* bytes = buffer.Take(size);
        PicturePtr pic = file.ReadAll(bytes) ? DecodeBmp(bytes, size) : nullptr;
        buffer.Trim();
        return pic;
    } catch (const std::bad_alloc&) {
        buffer.Trim();
        return nullptr;
    }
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
    // Black, the colour of every cleared frame, is a byte fill.
    if ((colour & 0xFF) == (colour >> 8))
        std::memset(dst.pixels.data(), colour & 0xFF, dst.pixels.size() * sizeof(uint16_t));
    else
        std::fill(dst.pixels.begin(), dst.pixels.end(), colour);
}

}  // namespace qv
