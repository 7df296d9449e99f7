#pragma once
// A 24-bit picture being painted, and a clipped view into one cell of it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv::assetgen {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// Scales a colour's brightness; 1 keeps it, 0 gives black.
Rgb Shade(Rgb c, double f);
// Mixes two colours: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
// A colour of the given hue (0..1) at full saturation and value v.
Rgb Hue(double h, double v = 1.0);

class Canvas {
public:
    Canvas(int w, int h, Rgb fill = kBlack);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb Get(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgb c) { pixels_[Index(x, y)] = c; }
    const std::vector<Rgb>& Pixels() const { return pixels_; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    int width_, height_;
    std::vector<Rgb> pixels_;
};

// A rectangle of a canvas with its own origin; every drawing is clipped to it,
// so a frame of a sheet never paints into its neighbour.
class View {
public:
    View(Canvas& canvas, int x, int y, int w, int h);
    explicit View(Canvas& canvas) : View(canvas, 0, 0, canvas.Width(), canvas.Height()) {}

    int Width() const { return w_; }
    int Height() const { return h_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    void Plot(int x, int y, Rgb c);
    // Blends c over the pixel with coverage a (0..1).
    void Blend(int x, int y, Rgb c, double a);
    Rgb Get(int x, int y) const;

    void Fill(Rgb c);
    void FillRect(int x, int y, int w, int h, Rgb c);
    void FrameRect(int x, int y, int w, int h, int thickness, Rgb c);
    // Top-to-bottom gradient over the rectangle.
    void Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom);
    void Disc(double cx, double cy, double r, Rgb c);
    void Ring(double cx, double cy, double r, double thickness, Rgb c);
    void Line(double x0, double y0, double x1, double y1, Rgb c);
    void Triangle(double x0, double y0, double x1, double y1, double x2, double y2, Rgb c);

private:
    Canvas& canvas_;
    int x_, y_, w_, h_;
};

}  // namespace qv::assetgen
