/*
 * Implements the colour helpers and the drawing behind the asset pictures. Canvas is a plain
 * row-major array of Rgb, and View maps its own origin onto a rectangle of a canvas, clipping
 * every write to that rectangle. Disc and Ring estimate each pixel's coverage from the distance of
 * its centre to the edge and blend for soft borders, while FillRect, Line and Triangle set pixels
 * outright.
 */
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace qv::assetgen {

namespace {

// Rounds to the nearest integer and clamps to 0..255, so 300.4 gives 255 and -2 gives 0.
uint8_t Clamp8(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

Rgb Shade(Rgb c, double f) { return {Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f)}; }

Rgb Mix(Rgb a, Rgb b, double t) {
    // A t outside 0..1 extrapolates and the clamp catches the result: mixing 100 towards 200 at t
    // = 1.5 gives 250.
    return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t)};
}

Rgb Hue(double h, double v) {
    // Wraps the hue into [0, 1), so 1.25 and -0.75 both act as 0.25.
    h = h - std::floor(h);
    const double k[3] = {std::fmod(5 + h * 6, 6.0), std::fmod(3 + h * 6, 6.0), std::fmod(1 + h * 6, 6.0)};
    double ch[3];
    // Each channel is v less v times a ramp clamped to 0..1. At h = 0, k is {5, 3, 1}, so red
    // keeps v while green and blue fall to 0.
    for (int i = 0; i < 3; ++i) ch[i] = v - v * std::max(0.0, std::min({k[i], 4 - k[i], 1.0}));
    return {Clamp8(ch[0] * 255), Clamp8(ch[1] * 255), Clamp8(ch[2] * 255)};
}

Canvas::Canvas(int w, int h, Rgb fill)
    : width_(w), height_(h), pixels_(static_cast<size_t>(w) * h, fill) {}

View::View(Canvas& canvas, int x, int y, int w, int h) : canvas_(canvas), x_(x), y_(y), w_(w), h_(h) {
    // Keep the view inside its canvas.
    w_ = std::max(0, std::min(w_, canvas.Width() - x_));
    // Only the right and bottom edges are trimmed: a request past the canvas shrinks to what fits,
    // and to 0 if the origin lies beyond it.
    h_ = std::max(0, std::min(h_, canvas.Height() - y_));
}

void View::Plot(int x, int y, Rgb c) {
    if (Inside(x, y)) canvas_.Set(x_ + x, y_ + y, c);
}

// Points outside the view read as black.
Rgb View::Get(int x, int y) const { return Inside(x, y) ? canvas_.Get(x_ + x, y_ + y) : kBlack; }

void View::Blend(int x, int y, Rgb c, double a) {
    if (!Inside(x, y) || a <= 0) return;
    // Full coverage skips mixing; partial coverage mixes with the pixel already there, so drawing
    // order changes the result.
    Plot(x, y, a >= 1 ? c : Mix(Get(x, y), c, a));
}

void View::Fill(Rgb c) { FillRect(0, 0, w_, h_, c); }

void View::FillRect(int x, int y, int w, int h, Rgb c) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(w_, x + w), y1 = std::min(h_, y + h);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) canvas_.Set(x_ + xx, y_ + yy, c);
}

void View::FrameRect(int x, int y, int w, int h, int t, Rgb c) {
    FillRect(x, y, w, t, c);
    FillRect(x, y + h - t, w, t, c);
    FillRect(x, y, t, h, c);
    FillRect(x + w - t, y, t, h, c);
}

void View::Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom) {
    // A one-row gradient uses the top colour and avoids dividing by zero.
    for (int i = 0; i < h; ++i) FillRect(x, y + i, w, 1, Mix(top, bottom, h > 1 ? double(i) / (h - 1) : 0));
}

void View::Disc(double cx, double cy, double r, Rgb c) {
    // The box reaches one pixel past the radius so the soft edge is fully covered.
    const int x0 = static_cast<int>(std::floor(cx - r - 1)), x1 = static_cast<int>(std::ceil(cx + r + 1));
    const int y0 = static_cast<int>(std::floor(cy - r - 1)), y1 = static_cast<int>(std::ceil(cy + r + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Coverage is 1 well inside and falls to 0 over one pixel: with r = 3, a pixel centre
            // at d = 3 gets 0.5.
            Blend(x, y, c, std::clamp(r - d + 0.5, 0.0, 1.0));
        }
}

void View::Ring(double cx, double cy, double r, double t, Rgb c) {
    const int x0 = static_cast<int>(std::floor(cx - r - t)), x1 = static_cast<int>(std::ceil(cx + r + t));
    const int y0 = static_cast<int>(std::floor(cy - r - t)), y1 = static_cast<int>(std::ceil(cy + r + t));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double d = std::abs(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r);
            // Here d is the distance from the circle of radius r, so the painted band is t wide
            // around that circle.
            Blend(x, y, c, std::clamp(t / 2 - d + 0.5, 0.0, 1.0));
        }
}

void View::Line(double x0, double y0, double x1, double y1, Rgb c) {
    // There are more steps than the longer axis span, so each step moves at most one pixel along
    // either axis.
    const int steps = static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        Plot(static_cast<int>(std::floor(x0 + (x1 - x0) * t)), static_cast<int>(std::floor(y0 + (y1 - y0) * t)), c);
    }
}

void View::Triangle(double x0, double y0, double x1, double y1, double x2, double y2, Rgb c) {
    const int minX = static_cast<int>(std::floor(std::min({x0, x1, x2})));
    const int maxX = static_cast<int>(std::ceil(std::max({x0, x1, x2})));
    const int minY = static_cast<int>(std::floor(std::min({y0, y1, y2})));
    const int maxY = static_cast<int>(std::ceil(std::max({y0, y1, y2})));
    auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const double area = edge(x0, y0, x1, y1, x2, y2);
    // Collinear corners give zero area, and the weights below would divide by it.
    if (area == 0) return;
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // Dividing by the signed area makes all three weights non-negative inside for either
            // winding order; pixel centres lying on an edge count as inside.
            const double a = edge(x1, y1, x2, y2, px, py) / area;
            const double b = edge(x2, y2, x0, y0, px, py) / area;
            const double g = edge(x0, y0, x1, y1, px, py) / area;
            if (a >= 0 && b >= 0 && g >= 0) Plot(x, y, c);
        }
}

}  // namespace qv::assetgen
