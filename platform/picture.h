#pragma once
// A picture is plain memory: 16-bit RGB565 pixels with black (0) as its
// transparent colour. Pictures survive any change of display mode.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;  // row-major, width * height

    Picture() = default;
    Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}

    uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    uint16_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A picture field owns its picture: assigning another one (or nullptr)
// releases the one it held.
using PicturePtr = std::unique_ptr<Picture>;

// Source rectangle of a fast blit, as the game sets it before each blit.
struct SrcRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

enum class BlitMode { Opaque, Keyed };

constexpr uint16_t Rgb565(int r, int g, int b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// Reads a Windows BMP file (1, 4, 8, 16, 24 or 32 bits, uncompressed or
// bitfields) into a picture: the file in one read of its size, decoded
// straight into 16 bits. Every read is bounded by the file; a missing or
// broken file, one that is not a regular file or that is far larger than
// any picture, gives nullptr.
PicturePtr LoadBmpFile(const std::string& path);
PicturePtr DecodeBmp(const uint8_t* data, size_t size);

// Copies source rectangle `src` of `pic` to (x, y) of `dst`. A rectangle
// that reaches outside the picture draws nothing and returns false; the
// destination is clipped to `dst`. Keyed blits skip pixels equal to 0.
bool BltFast(Picture& dst, int x, int y, const Picture* pic, const SrcRect& src, BlitMode mode);

void FillColour(Picture& dst, uint16_t colour);

}  // namespace qv
